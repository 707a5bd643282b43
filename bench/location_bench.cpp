// What a location cycle costs in the headless host, and a long walk.
#include <benchmark/benchmark.h>

#include <string>

#include "home/locations.h"
#include "host/headless_host.h"
#include "screens/location.h"

namespace {

// One cycle: clear, picture, title and menu, an entry of "2" and the examine message; the key that
// ends the message's wait starts the next cycle.
void BM_LocationCycle(benchmark::State& state) {
    std::string script;
    for (int i = 0; i < 1000; ++i) script += "type 2\nkeys Enter\nkeys Esc\n";
    for (auto _ : state) {
        const auto result = host::run_headless(script, [] { screens::walk(home::outside_house); });
        benchmark::DoNotOptimize(result.status);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LocationCycle)->Unit(benchmark::kMillisecond);

// Walking between the house and the road 10,000 times: no stack or memory grows.
void BM_Walk(benchmark::State& state) {
    std::string script;
    for (int i = 0; i < 5000; ++i) script += "type 3\nkeys Enter\ntype 5\nkeys Enter\n";
    for (auto _ : state) {
        const auto result = host::run_headless(script, [] { screens::walk(home::outside_house); });
        benchmark::DoNotOptimize(result.status);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Walk)->Unit(benchmark::kMillisecond);

}  // namespace
