// The soak: long walks and a storm of random keys through the headless host, counting heap allocations.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "allocation_counter.h"
#include "console/state.h"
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

// One tour from outside_house through every home location, the world selection and the three worlds
// (with the leaf, so that the dark world opens), back to outside_house: 20 location cycles.
constexpr std::string_view tour =
    "type 2\nkeys Enter Shift\n"      // outside_house: the well
    "type 3\nkeys Enter\n"            // to the road
    "type 4\nkeys Enter Shift\n"      // road: the road
    "type 1\nkeys Enter\n"            // to outside_tower
    "type 1\nkeys Enter\n"            // to inside_tower
    "type 3\nkeys Enter Shift\n"      // inside_tower: the marbles
    "type 1\nkeys Enter\n"            // to inside_cave
    "type abc\nkeys Enter\n"          // a refused entry, asked again on the same screen
    "type 1\nkeys Enter\n"            // to the portal
    "type 1\nkeys Enter\n"            // to the world selection
    "type 2\nkeys Enter\n"            // the metal world
    "type 3\nkeys Enter Shift\n"      // tecknikus: the tank
    "type 4\nkeys Enter\n"            // back to the world selection
    "type 3\nkeys Enter\n"            // the nature world
    "type 1\nkeys Enter\n"            // to euraria_cave
    "type 2\nkeys Enter Shift\n"      // the tree: the leaf
    "type 4\nkeys Enter\n"            // back to the world selection
    "type 4\nkeys Enter\n"            // the dark world
    "type 2\nkeys Enter Shift\n"      // demror: the ornitos
    "type 4\nkeys Enter\n"            // back to the world selection
    "type 1\nkeys Enter\n";           // home to outside_house
constexpr long cycles_per_tour = 20;  // numbers read; the refused entry reads none
constexpr long soak_cycles = 100'000;

// From outside_house straight to the dark world's cave, then the finale, the credits and the melt.
constexpr std::string_view to_the_end =
    "type 3\nkeys Enter\ntype 1\nkeys Enter\ntype 1\nkeys Enter\ntype 1\nkeys Enter\n"
    "type 1\nkeys Enter\ntype 1\nkeys Enter\ntype 4\nkeys Enter\ntype 1\nkeys Enter\n"
    "keys Shift\n"  // the finale
    "wait 8\n";     // the credits run out, then the melt ends the game
constexpr long cycles_to_the_end = 8;

TEST(Soak, AHundredThousandLocationCyclesAndTheEndingAllocateNothingAfterTheFirstCycle) {
    require_counting();
    std::string script;
    for (long i = 0; i < soak_cycles / cycles_per_tour; ++i) script += tour;
    script += to_the_end;
    const SoakRun run = soak(script, [] { screens::walk(home::outside_house); });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.cycles, soak_cycles + cycles_to_the_end);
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
