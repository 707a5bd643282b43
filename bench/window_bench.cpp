// What a present costs the window host in a real window: nothing changed, a typed digit, the whole picture, and
// whether a thousand presents grow the resident memory. Needs an X server; scripts/measure-latency.sh starts one
// (the window opens at 80% of its screen, 1024 x 768 on a 1280 x 1024 one).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "art/picture_tables.h"
#include "console/screen.h"
#include "console/state.h"
#include "host/sdl/picture_scaler.h"
#include "host/sdl/sdl_host.h"
#include "process_memory.h"
#include "replay/run_headless.h"

namespace {

using bench::resident_kib;

// The first location as the console draws it, copied out of a headless run.
struct Scene {
    std::vector<std::uint8_t> pixels;
    std::vector<host::Rgb> palette;
    int width_px = 0;
    int height_px = 0;

    Scene() {
        replay::run_headless(
            "",
            [this] {
            console::set_mode(console::scene_mode_code);
            art::draw_picture(art::outside_house);
            const host::Frame f = console::frame();
            pixels.assign(f.pixels.begin(), f.pixels.end());
            palette.assign(f.palette.begin(), f.palette.end());
            width_px = f.width_px;
            height_px = f.height_px;
            },
            {".", false});
    }

    host::Frame frame(std::span<const host::FrameRect> changed) const {
        return host::Frame{width_px, height_px, pixels, palette, changed};
    }
};

Scene& scene() {
    static Scene the_scene;
    return the_scene;
}

// One window for every benchmark, opened at the first; none without a display.
host::SdlHost* window() {
    static std::unique_ptr<host::SdlHost> the_window = [] {
        try {
            auto opened = std::make_unique<host::SdlHost>();
            const std::array<host::FrameRect, 1> whole{{{0, 0, scene().width_px, scene().height_px}}};
            opened->present(scene().frame(whole));  // shows it
            return opened;
        } catch (const host::ProgramEnd&) {
            return std::unique_ptr<host::SdlHost>();
        }
    }();
    return the_window.get();
}

std::string window_size() {
    SDL_Window* shown = SDL_GetWindowFromID(1);  // the host's one window
    int width = 0;
    int height = 0;
    if (shown != nullptr) SDL_GetWindowSizeInPixels(shown, &width, &height);
    return std::to_string(width) + "x" + std::to_string(height);
}

bool have_window(benchmark::State& state) {
    if (window() != nullptr) {
        state.SetLabel(window_size());
        return true;
    }
    state.SkipWithError("no display to open the window on (scripts/measure-latency.sh runs this in Xvfb)");
    return false;
}

// The entry's cell and the cursor's after it, at the bottom left, as a typed digit changes them.
constexpr std::array<host::FrameRect, 2> typed_digit{{{16, 336, 8, 14}, {24, 336, 8, 14}}};

void draw_digit(Scene& s, std::uint8_t colour) {
    for (int y = 336; y < 350; ++y) {
        for (int x = 16; x < 32; ++x) {
            s.pixels[static_cast<std::size_t>(y * s.width_px + x)] = (x + y) % 3 == 0 ? colour : std::uint8_t{0};
        }
    }
}

void BM_PresentNothingChanged(benchmark::State& state) {
    if (!have_window(state)) return;
    for (auto _ : state) window()->present(scene().frame({}));
}
BENCHMARK(BM_PresentNothingChanged);

void BM_PresentTypedDigit(benchmark::State& state) {
    if (!have_window(state)) return;
    std::uint8_t colour = 0;
    for (auto _ : state) {
        colour = static_cast<std::uint8_t>(colour == 15 ? 14 : 15);
        draw_digit(scene(), colour);
        window()->present(scene().frame(typed_digit));
    }
}
BENCHMARK(BM_PresentTypedDigit)->Unit(benchmark::kMicrosecond);

void BM_PresentWholePicture(benchmark::State& state) {
    if (!have_window(state)) return;
    const std::array<host::FrameRect, 1> whole{{{0, 0, scene().width_px, scene().height_px}}};
    for (auto _ : state) window()->present(scene().frame(whole));
}
BENCHMARK(BM_PresentWholePicture)->Unit(benchmark::kMillisecond);

// The scaler alone, the whole drawable: what a whole picture costs on the processor before the display copies it.
void BM_ScaleWholePicture(benchmark::State& state) {
    const host::PixelSize drawable{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    host::PictureScaler scaler;
    scaler.configure({scene().width_px, scene().height_px}, drawable);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(drawable.width_px) *
                                   static_cast<std::size_t>(drawable.height_px));
    for (auto _ : state) {
        scaler.draw(scene().frame({}), {0, 0, drawable.width_px, drawable.height_px}, out, drawable.width_px);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ScaleWholePicture)
    ->Args({1024, 768})
    ->Args({1920, 1440})
    ->Args({2880, 2160})
    ->Unit(benchmark::kMillisecond);

// A thousand presents of every kind, once the window has shown each: the resident memory must stay as it was.
void BM_ThousandPresentsResidentGrowth(benchmark::State& state) {
    if (!have_window(state)) return;
    const std::array<host::FrameRect, 1> whole{{{0, 0, scene().width_px, scene().height_px}}};
    const auto mixed = [&](int i) {
        draw_digit(scene(), static_cast<std::uint8_t>(i % 2 == 0 ? 15 : 14));
        window()->present(scene().frame(typed_digit));
        window()->present(scene().frame({}));
        if (i % 50 == 0) window()->present(scene().frame(whole));
    };
    for (int i = 0; i < 100; ++i) mixed(i);  // every page the presents touch, touched once
    long growth_kib = 0;
    for (auto _ : state) {
        const long before = resident_kib();
        for (int i = 0; i < 1000; ++i) mixed(i);
        growth_kib = resident_kib() - before;
    }
    state.counters["resident_growth_KiB"] = static_cast<double>(growth_kib);
}
BENCHMARK(BM_ThousandPresentsResidentGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
