// What a player's machine spends per screen, on number entry and on a whole game, and the memory of a long soak.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "art/picture_tables.h"
#include "console/number_conversion.h"
#include "console/screen.h"
#include "console/state.h"
#include "game/all_locations.h"
#include "home/locations.h"
#include "home/start_up.h"
#include "process_memory.h"
#include "replay/run_headless.h"
#include "screens/location.h"

namespace {

const replay::RunOptions no_trace{".", false};

std::string repeated(std::string_view commands, long times) {
    std::string script;
    for (long i = 0; i < times; ++i) script += commands;
    return script;
}

using bench::status_kib;

void per_cycle_counter(benchmark::State& state, long cycles_per_run) {
    state.SetItemsProcessed(state.iterations() * cycles_per_run);
    state.counters["us_per_cycle"] =
        benchmark::Counter(static_cast<double>(state.iterations() * cycles_per_run),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

constexpr long cycles_per_run = 200;

// One cycle of the location that ends where it began, the screen drawn again: its first examine message and a key
// (the message, a key, the screen again), or, where it has none, an empty entry, which draws the screen again.
std::string cycle_at(const screens::Location& location) {
    int choice_number = 1;
    for (const screens::Action& action : location.choices) {
        if (action.kind == screens::ActionKind::examine) {
            return "type " + std::to_string(choice_number) + "\nkeys Enter Shift\n";
        }
        ++choice_number;
    }
    return "keys Enter\n";
}

// A location cycle of each location of the game: clear, picture, title and menu, a number read, the examine
// message and its wait (the world selection has none: an empty entry draws it again).
void BM_ScreenCycle(benchmark::State& state) {
    const screens::Location& location = *game::all_locations()[static_cast<std::size_t>(state.range(0))];
    const std::string script = repeated(cycle_at(location), cycles_per_run);
    for (auto _ : state) {
        const auto result = replay::run_headless(
            script, [&] { screens::walk(location); }, no_trace);
        benchmark::DoNotOptimize(result.status);
    }
    state.SetLabel(std::string(location.id));
    per_cycle_counter(state, cycles_per_run);
}
BENCHMARK(BM_ScreenCycle)
    ->DenseRange(0, static_cast<int>(game::all_locations().size()) - 1)
    ->Unit(benchmark::kMicrosecond);

// Each picture of the list drawn on a cleared screen.
void BM_Picture(benchmark::State& state) {
    const art::Picture& picture = *art::all_pictures()[static_cast<std::size_t>(state.range(0))];
    replay::run_headless(
        "",
        [&] {
        console::set_mode(console::scene_mode_code);
        for (auto _ : state) {
            console::clear_screen();
            art::draw_picture(picture);
            benchmark::DoNotOptimize(console::state().pixels.data());
        }
        },
        no_trace);
    state.SetLabel(std::string(picture.id));
}
BENCHMARK(BM_Picture)->DenseRange(0, static_cast<int>(art::all_pictures().size()) - 1)->Unit(benchmark::kMicrosecond);

// Entries as players type them, and the longest one: 255 characters, a digit at each end.
constexpr std::size_t full_entry_blanks = 253;
const std::array<std::string, 9> typical_entries = {
    "", "1", " 4 ", "12", "abc", "99999", "1e2", "&H1F", "1" + std::string(full_entry_blanks, ' ') + "2"};

void BM_ConvertEntry(benchmark::State& state) {
    const std::string& entry = typical_entries[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        const console::Conversion conversion = console::convert_entry(entry);
        benchmark::DoNotOptimize(conversion);
    }
    if (entry.size() > 16) {
        state.SetLabel("a full entry of 255 characters");
    } else {
        std::string label(1, '"');
        label.append(entry);
        label.push_back('"');
        state.SetLabel(label);
    }
}
BENCHMARK(BM_ConvertEntry)->DenseRange(0, static_cast<int>(typical_entries.size()) - 1);

std::string playthrough_script() {
    std::ifstream file(std::string(VELMIRATH_TEST_DATA) + "/playthrough.script", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The whole game from the logo to the melt in virtual time, as the replay tool plays it (with its trace)
// and as a measurement runs it (without one).
void BM_Playthrough(benchmark::State& state) {
    const std::string script = playthrough_script();
    const bool keep_trace = state.range(0) != 0;
    if (script.empty()) {
        state.SkipWithError("tests/data/playthrough.script cannot be read");
        return;
    }
    // The script's snapshots are written as the replay tool writes them, out of the way.
    const std::filesystem::path snap_dir = std::filesystem::temp_directory_path() / "velmirath-bench-snapshots";
    std::filesystem::create_directories(snap_dir);
    for (auto _ : state) {
        const auto result = replay::run_headless(script, [] { home::start_up(); }, {snap_dir.string(), keep_trace});
        if (result.status != 0) state.SkipWithError("the playthrough did not end the game");
        benchmark::DoNotOptimize(result.trace.data());
    }
    state.SetLabel(keep_trace ? "with its trace" : "without a trace");
}
BENCHMARK(BM_Playthrough)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The soak's 100,000 location cycles through every world: the resident memory at the first cycle and at the
// last, and the most the benchmark process has held.
void BM_SoakMemory(benchmark::State& state) {
    constexpr std::string_view tour =
        "type 2\nkeys Enter Shift\ntype 3\nkeys Enter\ntype 4\nkeys Enter Shift\ntype 1\nkeys Enter\n"
        "type 1\nkeys Enter\ntype 3\nkeys Enter Shift\ntype 1\nkeys Enter\ntype 1\nkeys Enter\n"
        "type 1\nkeys Enter\ntype 2\nkeys Enter\ntype 3\nkeys Enter Shift\ntype 4\nkeys Enter\n"
        "type 3\nkeys Enter\ntype 1\nkeys Enter\ntype 2\nkeys Enter Shift\ntype 4\nkeys Enter\n"
        "type 4\nkeys Enter\ntype 2\nkeys Enter Shift\ntype 4\nkeys Enter\ntype 1\nkeys Enter\n";
    constexpr long cycles_per_tour = 20;
    constexpr long soak_cycles = 100'000;
    const std::string script = repeated(tour, soak_cycles / cycles_per_tour);
    long before_kib = 0;
    long after_kib = 0;
    for (auto _ : state) {
        const auto result = replay::run_headless(
            script,
            [&] {
            before_kib = status_kib("VmRSS");  // the script is read by now
            try {
                screens::walk(home::outside_house);
            } catch (const host::ProgramEnd&) {
                after_kib = status_kib("VmRSS");  // the script ran out, the run not yet undone
                throw;
            }
            },
            no_trace);
        benchmark::DoNotOptimize(result.status);
    }
    state.counters["rss_before_kib"] = static_cast<double>(before_kib);
    state.counters["rss_end_kib"] = static_cast<double>(after_kib);
    state.counters["rss_growth_kib"] = static_cast<double>(after_kib - before_kib);
    state.counters["rss_peak_kib"] = static_cast<double>(status_kib("VmHWM"));
    per_cycle_counter(state, soak_cycles);
}
BENCHMARK(BM_SoakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
