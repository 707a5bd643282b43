// The window host itself, on SDL's dummy video and audio drivers: presenting and pacing touch no heap at all, and the
// title says when the game waits for any key.
#include <SDL.h>
#include <gtest/gtest.h>

#include <span>

#include <array>
#include <cstdlib>
#include <random>
#include <vector>

#include "allocation_counter.h"
#include "console/state.h"
#include "host/sdl/sdl_host.h"

namespace host {
namespace {

// The scene mode's sixteen colours, as the console shows them.
const std::span<const Rgb> palette = console::geometry(console::Mode::Scene).palette;

constexpr int width_px = 640;
constexpr int height_px = 350;

TEST(SdlHost, PresentingAndPacingAllocateNothing) {
    if (!allocation_counter::sees_allocations()) {
        GTEST_SKIP() << "the replaced operator new does not see this build's allocations (a sanitizer's runtime "
                        "takes them first)";
    }
    // SDL's own drivers without a display or a sound device: the dummy video keeps a window surface of 32-bit
    // pixels, as the X11 one does, so the host takes the same path as on a desktop.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlHost window;

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_px * height_px));
    std::mt19937 random(3);
    std::uniform_int_distribution<int> colour(0, 15);
    for (auto& p : pixels) p = static_cast<std::uint8_t>(colour(random));
    const std::array<FrameRect, 1> whole{{{0, 0, width_px, height_px}}};
    const std::array<FrameRect, 2> typed{{{16, 336, 8, 14}, {24, 336, 8, 14}}};  // a digit, and the cursor
    const auto frame = [&](std::span<const FrameRect> changed) {
        return Frame{width_px, height_px, pixels, palette, changed};
    };
    window.present(frame(whole));  // the first frame shows the window

    allocation_counter::allocations = 0;
    allocation_counter::counting = true;
    for (int i = 0; i < 1000; ++i) {
        pixels[static_cast<std::size_t>(340 * width_px + 18)] = static_cast<std::uint8_t>(i % 16);
        window.present(frame(typed));
        window.present(frame({}));  // nothing changed
        if (i % 100 == 0) window.present(frame(whole));
        if (i % 10 == 0) {
            EXPECT_EQ(window.pace(frame(typed), Duration{0}), EventKind::Timeout);
        }
    }
    allocation_counter::counting = false;
    EXPECT_EQ(allocation_counter::allocations.load(), 0);
}

// The window's title says when the game waits for any key, and no more once it goes on.
TEST(SdlHost, TheTitleSaysWhenTheGameWaitsForAnyKey) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlHost window;
    SDL_Window* shown = nullptr;  // the host's one window, whatever number SDL gave it
    for (Uint32 id = 1; shown == nullptr && id < 1000; ++id) shown = SDL_GetWindowFromID(id);
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(shown), "Velmirath");
    for (const bool waiting : {true, true, false, true, false}) {
        window.set_title_hint(waiting);
        EXPECT_STREQ(SDL_GetWindowTitle(shown), waiting ? "Velmirath - press any key" : "Velmirath");
    }
}

}  // namespace
}  // namespace host
