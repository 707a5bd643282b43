// What the drawing primitives and the melt effect cost: the melt's 700 block copies should take under 2 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <functional>

#include "art/picture_tables.h"
#include "console/draw.h"
#include "console/screen.h"
#include "console/state.h"
#include "ending/melt.h"
#include "replay/run_headless.h"

namespace {

const replay::RunOptions no_trace{".", false};

// Runs the benchmark's loop inside a headless console in the scene mode (the headless pace takes no time).
void in_scene_mode(const std::function<void()>& loop) {
    replay::run_headless(
        "",
        [&] {
        console::set_mode(console::scene_mode_code);
        loop();
        },
        no_trace);
}

// The credits screen's melt: 700 steps of get_block and put_block on 49 x 49 blocks.
void BM_Melt(benchmark::State& state) {
    in_scene_mode([&] {
        art::draw_picture(art::credits_art);
        for (auto _ : state) {
            ending::melt_screen();
            benchmark::DoNotOptimize(console::state().pixels.data());
        }
    });
    state.SetItemsProcessed(state.iterations() * 700);
}
BENCHMARK(BM_Melt)->Unit(benchmark::kMicrosecond);

// One block copy pair of the melt, alone.
void BM_BlockCopy(benchmark::State& state) {
    in_scene_mode([&] {
        std::array<std::int16_t, 3001> buffer{};
        for (auto _ : state) {
            console::get_block(300.0F, 100.0F, 348.0F, 148.0F, buffer);
            console::put_block(300.0F, 101.0F, buffer, 3);
            benchmark::DoNotOptimize(buffer.data());
        }
    });
}
BENCHMARK(BM_BlockCopy);

// The largest picture, 199 segments.
void BM_DrawPicture(benchmark::State& state) {
    in_scene_mode([&] {
        for (auto _ : state) {
            art::draw_picture(art::world_select);
            benchmark::DoNotOptimize(console::state().pixels.data());
        }
    });
}
BENCHMARK(BM_DrawPicture)->Unit(benchmark::kMicrosecond);

// A line across the screen with both ends far outside it, so that the clipping runs in full.
void BM_ClippedLine(benchmark::State& state) {
    in_scene_mode([&] {
        for (auto _ : state) {
            console::draw_line(-30000, -30000, 30000, 29000, 15);
            benchmark::DoNotOptimize(console::state().pixels.data());
        }
    });
}
BENCHMARK(BM_ClippedLine);

void BM_FillScreen(benchmark::State& state) {
    in_scene_mode([&] {
        for (auto _ : state) {
            console::fill_box(0, 0, 639, 349, 9);
            benchmark::DoNotOptimize(console::state().pixels.data());
        }
    });
}
BENCHMARK(BM_FillScreen);

// The logo's largest ring, through a window and clipped by a viewport.
void BM_LogoCircle(benchmark::State& state) {
    replay::run_headless(
        "",
        [&] {
        console::set_mode(console::logo_mode_code);
        console::set_viewport(80, 80, 200, 125, -1, 1, -1);
        console::set_window(-160.0F / 9.0F, -100.0F / 9.0F, 160.0F / 9.0F, 100.0F / 9.0F, 0);
        for (auto _ : state) {
            console::draw_circle(0, 0, 10.0F, console::drawing_colour);
            benchmark::DoNotOptimize(console::state().pixels.data());
        }
        },
        no_trace);
}
BENCHMARK(BM_LogoCircle);

}  // namespace
