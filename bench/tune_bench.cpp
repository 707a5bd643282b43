// What the speaker's band-limited square wave costs the audio thread, for a low, a middle and the highest note.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "host/common/square_wave.h"

namespace {

constexpr int rate_hz = 48000;
constexpr std::size_t buffer_frames = 512;  // what the window host's device asks for

void BM_RenderOneSecondOfTone(benchmark::State& state) {
    const auto divisor = static_cast<std::uint16_t>(state.range(0));
    std::vector<float> buffer(buffer_frames);
    for (auto _ : state) {
        host::SquareWave wave(rate_hz, {0.12f, 0.1f});
        wave.queue({divisor, 583});  // about 1 s of ticks
        for (int rendered = 0; rendered < rate_hz; rendered += static_cast<int>(buffer_frames)) {
            wave.render(buffer);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * rate_hz);
}
BENCHMARK(BM_RenderOneSecondOfTone)->Arg(18356)->Arg(1139)->Arg(150)->Unit(benchmark::kMicrosecond);

}  // namespace
