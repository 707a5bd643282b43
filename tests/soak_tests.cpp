// The soak: long tours of every location and a storm of random keys through the headless host, counting heap allocations.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "allocation_counter.h"
#include "console/state.h"
#include "game/all_locations.h"
#include "home/locations.h"
#include "home/start_up.h"
#include "host/headless/headless_host.h"
#include "replay/run_headless.h"
#include "screens/location.h"

using allocation_counter::allocations;
using allocation_counter::counting;

namespace {

// Passes everything on to the headless host, and turns the allocation count on once the first
// location cycle has read its number: from then on a cycle must not touch the heap.
// Counts the location cycles by their choices, and counts allocations from the end of the first one on.
class CycleCounter final : public console::TraceSink {
public:
    void choice_read(int /*value*/) override {
        if (++cycles_ == 1) counting = true;
    }
    void program_ended(int /*status*/) override { counting = false; }

    long cycles() const { return cycles_; }

private:
    long cycles_ = 0;
};

struct SoakRun {
    std::optional<int> status;  // none when the body returned
    long cycles = 0;
    long allocations_after_first_cycle = 0;
};

template <typename Body>
SoakRun soak(const std::string& script, Body body) {
    SoakRun run;
    allocations = 0;
    const auto result = replay::run_headless(
        script,
        [&] {
        CycleCounter counter;
        console::attach(console::machine(), &counter);
        try {
            body();
        } catch (...) {
            run.cycles = counter.cycles();
            counting = false;
            throw;
        }
        run.cycles = counter.cycles();
        counting = false;
        },
        {".", false});
    counting = false;
    run.status = result.status;
    run.allocations_after_first_cycle = allocations.load();
    return run;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized_build = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized_build = true;
#else
constexpr bool sanitized_build = false;
#endif
#else
constexpr bool sanitized_build = false;
#endif

void require_counting() {
    if (allocation_counter::sees_allocations()) return;
    if (sanitized_build)
        GTEST_SKIP() << "the sanitizer's runtime takes operator new before this binary's "
                        "replacement, so allocations cannot be counted in this build";
    FAIL() << "the replaced operator new does not see allocations";
}

// One tour of every location of the game, in the list's order: each examine message of the location and a key,
// then its first choice that leaves the screen, which run_location returns without carrying it out, so that the
// tour goes on to the next location of the list; the first location hears a refused entry too, asked again on the
// same screen.
struct Tour {
    std::string script;
    long cycles = 0;  // numbers read; the refused entry reads none
};

Tour tour_of_every_location() {
    Tour tour;
    for (const screens::Location* location : game::all_locations()) {
        int number = 1;
        int way_out = 0;
        for (const screens::Action& action : location->choices) {
            if (action.kind == screens::ActionKind::examine) {
                tour.script += "type " + std::to_string(number) + "\nkeys Enter Shift\n";
                ++tour.cycles;
            } else if (way_out == 0 && action.kind != screens::ActionKind::redraw) {
                way_out = number;
            }
            ++number;
        }
        if (tour.cycles == 0) tour.script += "type abc\nkeys Enter\n";
        EXPECT_NE(way_out, 0) << location->id << " has no way out";
        tour.script += "type " + std::to_string(way_out) + "\nkeys Enter\n";
        ++tour.cycles;
    }
    return tour;
}

void walk_the_tours(long tours) {
    for (long i = 0; i < tours; ++i) {
        for (const screens::Location* location : game::all_locations()) screens::run_location(*location);
    }
}

constexpr long soak_cycles = 100'000;

// From outside_house to the nature world's cave for the leaf, then through the dark world's cave to the finale, the
// credits and the melt.
constexpr std::string_view to_the_end =
    "type 3\nkeys Enter\ntype 1\nkeys Enter\ntype 1\nkeys Enter\ntype 1\nkeys Enter\n"
    "type 1\nkeys Enter\ntype 1\nkeys Enter\n"        // the road, the tower, its cave, the portal, the world selection
    "type 3\nkeys Enter\ntype 1\nkeys Enter\n"        // the nature world and its cave
    "type 2\nkeys Enter Shift\ntype 4\nkeys Enter\n"  // the leaf, back to the world selection
    "type 4\nkeys Enter\ntype 1\nkeys Enter\n"        // the dark world and its cave
    "keys Shift\n"                                    // the finale
    "wait 8\n";                                       // the credits run out, then the melt ends the game
constexpr long cycles_to_the_end = 12;

TEST(Soak, AHundredThousandLocationCyclesAndTheEndingAllocateNothingAfterTheFirstCycle) {
    require_counting();
    const Tour tour = tour_of_every_location();
    const long tours = soak_cycles / tour.cycles;
    std::string script;
    for (long i = 0; i < tours; ++i) script += tour.script;
    script += to_the_end;
    const SoakRun run = soak(script, [tours] {
        walk_the_tours(tours);
        screens::walk(home::outside_house);
    });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.cycles, tours * tour.cycles + cycles_to_the_end);
    EXPECT_GE(run.cycles, soak_cycles - tour.cycles);
    EXPECT_EQ(run.allocations_after_first_cycle, 0);
}

// Every key the keyboard has except Ctrl+C, which ends the game on purpose; digits and Enter come
// often, so that the storm walks between screens instead of only editing entries.
std::string random_key_script(unsigned seed, int keys) {
    static const std::vector<std::string_view> rare_keys = {
        "Space", "Backspace", "Tab",       "Esc",        "Del",       "Ins",      "Home",  "End",  "Left", "Right",
        "Up",    "Down",      "Ctrl+Left", "Ctrl+Right", "Ctrl+Home", "Ctrl+End", "Shift", "Ctrl", "Alt",  "F1",
        "F10",   "a",         "Z",         "e",          "D",         "&",        "H",     "%",    "#",    "!",
        ".",     "-",         "+",         ",",          "\"",        "\\",       "~"};
    constexpr int keys_per_line = 8;
    constexpr unsigned wait_one_in = 50;  // now and then a little time passes, for the timed waits
    std::mt19937 random(seed);
    std::uniform_int_distribution<unsigned> pick(0, 99);
    std::string script;
    for (int pressed = 0; pressed < keys;) {
        if (random() % wait_one_in == 0) script += "wait 4\n";
        script += "keys";
        for (int k = 0; k < keys_per_line; ++k, ++pressed) {
            const unsigned roll = pick(random);
            script += ' ';
            if (roll < 35) {
                script += static_cast<char>('0' + roll % 6);
            } else if (roll < 65) {
                script += "Enter";
            } else {
                script += rare_keys[roll % rare_keys.size()];
            }
        }
        script += '\n';
    }
    return script;
}

TEST(Soak, AStormOfRandomKeysNeverEndsTheGameBadlyNorAllocatesPerCycle) {
    require_counting();
    constexpr int storms = 5;
    constexpr int keys_per_storm = 40'000;
    for (unsigned seed = 1; seed <= storms; ++seed) {
        const SoakRun run = soak(random_key_script(seed, keys_per_storm), [] { home::start_up(); });
        // 0: the storm found the way to the end; 3: the keys ran out with the game still going.
        EXPECT_TRUE(run.status == 0 || run.status == host::HeadlessHost::script_end_status)
            << "seed " << seed << " status " << run.status.value_or(-1);
        EXPECT_GT(run.cycles, 100) << "seed " << seed;
        EXPECT_EQ(run.allocations_after_first_cycle, 0) << "seed " << seed;
    }
}

}  // namespace
