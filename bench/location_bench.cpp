// What a location cycle costs in the headless host, and whether a long walk grows the memory.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "home/locations.h"
#include "process_memory.h"
#include "replay/run_headless.h"
#include "screens/location.h"

namespace {

using bench::resident_kib;

std::string repeated(const std::string& commands, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += commands;
    return script;
}

constexpr int cycles_per_run = 1000;
const replay::RunOptions no_trace{".", false};

// One cycle of outside_house: clear, picture, title and menu, an entry of 0 that redraws it.
void BM_LocationCycle(benchmark::State& state) {
    const std::string script = repeated("keys Enter\n", cycles_per_run);
    for (auto _ : state) {
        const auto result = replay::run_headless(
            script, [] { screens::walk(home::outside_house); }, no_trace);
        benchmark::DoNotOptimize(result.status);
    }
    state.SetItemsProcessed(state.iterations() * cycles_per_run);
    state.counters["us_per_cycle"] =
        benchmark::Counter(static_cast<double>(state.iterations() * cycles_per_run),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_LocationCycle)->Unit(benchmark::kMillisecond);

// 10,000 steps between the house and the road: the resident memory before and after.
void BM_Walk(benchmark::State& state) {
    constexpr int steps = 10000;
    const std::string script = repeated("type 3\nkeys Enter\ntype 5\nkeys Enter\n", steps / 2);
    long growth_kib = 0;
    for (auto _ : state) {
        long before = 0;
        const auto result = replay::run_headless(
            script,
            [&] {
            before = resident_kib();  // the script is read by now
            screens::walk(home::outside_house);
            },
            no_trace);
        benchmark::DoNotOptimize(result.status);
        growth_kib = resident_kib() - before;
    }
    state.SetItemsProcessed(state.iterations() * steps);
    state.counters["rss_growth_kib"] = static_cast<double>(growth_kib);
}
BENCHMARK(BM_Walk)->Unit(benchmark::kMillisecond);

}  // namespace
