// The window's icon: the title screen's portal, drawn at the build, in the scene palette and the screen's proportions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "art/picture.h"
#include "console/state.h"
#include "host/sdl/sdl_host.h"

namespace {

struct Extent {
    int left = 1 << 20;
    int right = -1;
    int top = 1 << 20;
    int bottom = -1;

    bool found() const { return right >= 0; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

Extent extent_of(const host::Frame& icon, std::uint8_t colour) {
    Extent e;
    for (int y = 0; y < icon.height_px; ++y) {
        for (int x = 0; x < icon.width_px; ++x) {
            if (icon.pixels[static_cast<std::size_t>(y * icon.width_px + x)] != colour) continue;
            e.left = std::min(e.left, x);
            e.right = std::max(e.right, x);
            e.top = std::min(e.top, y);
            e.bottom = std::max(e.bottom, y);
        }
    }
    return e;
}

TEST(WindowIcon, IsASquareInTheScenePalette) {
    const host::Frame icon = host::window_icon();
    ASSERT_GT(icon.width_px, 0);
    EXPECT_EQ(icon.width_px, icon.height_px);
    ASSERT_EQ(icon.pixels.size(), static_cast<std::size_t>(icon.width_px * icon.height_px));
    const auto& scene = console::geometry(console::Mode::Scene).palette;
    ASSERT_EQ(icon.palette.size(), scene.size());
    for (std::size_t i = 0; i < scene.size(); ++i) {
        EXPECT_EQ(icon.palette[i].red, scene[i].red) << "colour " << i;
        EXPECT_EQ(icon.palette[i].green, scene[i].green) << "colour " << i;
        EXPECT_EQ(icon.palette[i].blue, scene[i].blue) << "colour " << i;
    }
    for (const std::uint8_t index : icon.pixels) ASSERT_LT(index, scene.size());
}

// The gate (light grey) stands under its star (yellow), centred, and keeps the shape it has on the 4:3 screen:
// 133 pixels wide and 126 high in the picture, whose pixels show 1400/1920 as wide as high.
TEST(WindowIcon, ShowsThePortalUnderItsStarInTheScreensProportions) {
    const host::Frame icon = host::window_icon();
    const Extent gate = extent_of(icon, art::light_grey);
    const Extent star = extent_of(icon, art::yellow);
    ASSERT_TRUE(gate.found());
    ASSERT_TRUE(star.found());
    EXPECT_LT(star.bottom, gate.top + icon.height_px / 8) << "the star stands on top of the gate";
    EXPECT_LT(star.top, gate.top);

    const int size = icon.width_px;
    EXPECT_NEAR(gate.left + gate.right, size - 1, 2) << "the gate is centred";
    EXPECT_NEAR(star.left + star.right, size - 1, 2) << "the star is centred";

    const double on_screen_ratio = 133.0 * 1400.0 / 1920.0 / 126.0;
    const double icon_ratio = static_cast<double>(gate.width()) / static_cast<double>(gate.height());
    EXPECT_NEAR(icon_ratio, on_screen_ratio, 0.06);
    EXPECT_GT(gate.height(), size / 2) << "the gate fills the icon";
}

}  // namespace
