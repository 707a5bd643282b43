// The window host's presentation arithmetic: the 4:3 area, the whole-factor upscale, the first window size.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "host/common/frame_colours.h"
#include "host/sdl/presentation.h"

namespace host {
namespace {

TEST(SdlPresentation, PictureAreaIsTheLargestCentred4By3AreaOfTheDrawable) {
    struct Case {
        PixelSize drawable;
        PixelRect area;
    };
    // The side that limits the picture is kept whole and the other follows from it: 1080 × 4 / 3 =
    // 1440, leaving 480 pixels, 240 on each side. An odd rest puts the extra pixel right or below:
    // 1000 - 935 = 65 gives 32 on the left and 33 on the right.
    const Case cases[] = {
        {{1920, 1080}, {240, 0, 1440, 1080}},  // wide: bars left and right
        {{800, 1000}, {0, 200, 800, 600}},     // tall: bars above and below
        {{1024, 768}, {0, 0, 1024, 768}},      // exactly 4:3: no bars
        {{1366, 768}, {171, 0, 1024, 768}},
        {{1001, 700}, {34, 0, 933, 700}},  // 933.3 rounds down
        {{1000, 701}, {32, 0, 935, 701}},  // 934.7 rounds up
        {{0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawable.width_px << "x" << c.drawable.height_px);
        EXPECT_EQ(picture_area(c.drawable), c.area);
    }
}

TEST(SdlPresentation, PictureAreaFitsFillsOneSideAndIsCentredForAnyDrawable) {
    // Steps of 37 and 29 share no factor with 3 or 4, so the sizes run through every remainder
    // that rounding to 4:3 can meet.
    for (int width = 1; width <= 4000; width += 37) {
        for (int height = 1; height <= 3000; height += 29) {
            SCOPED_TRACE(testing::Message() << width << "x" << height);
            const PixelRect area = picture_area({width, height});
            ASSERT_GE(area.x_px, 0);
            ASSERT_GE(area.y_px, 0);
            ASSERT_LE(area.x_px + area.width_px, width);
            ASSERT_LE(area.y_px + area.height_px, height);
            // One side must be filled completely; otherwise a smaller centred area would pass the
            // other checks.
            ASSERT_TRUE(area.width_px == width || area.height_px == height);
            // 4:3 to the nearest pixel.
            ASSERT_LE(std::abs(area.width_px * 3 - area.height_px * 4), 2);
            // The bars on opposite sides may differ by the one pixel that an odd rest leaves.
            ASSERT_LE(std::abs((width - area.x_px - area.width_px) - area.x_px), 1);
            ASSERT_LE(std::abs((height - area.y_px - area.height_px) - area.y_px), 1);
        }
    }
}

TEST(SdlPresentation, UpscaleUsesTheSmallestWholeFactorPerAxisThatCoversTheArea) {
    struct Case {
        PixelSize frame;
        PixelSize area;
        // {0, 0} sets no limit.
        PixelSize max_texture;
        PixelSize upscaled;
    };
    // Each axis takes its own factor: 1440 / 640 = 2.25 becomes 3 and 1080 / 350 = 3.09 becomes 4.
    // A texture limit of 2048 lowers 9 × 13 to 3 × 5, the largest whole factors that fit, even
    // though the area is then no longer covered.
    const Case cases[] = {
        {{640, 350}, {1440, 1080}, {0, 0}, {1920, 1400}},  // 3 × 4
        {{320, 200}, {1440, 1080}, {0, 0}, {1600, 1200}},  // 5 × 6
        {{640, 350}, {1152, 864}, {0, 0}, {1280, 1050}},   // 2 × 3
        {{640, 350}, {1280, 1050}, {0, 0}, {1280, 1050}},  // exact multiples stay exact
        {{640, 350}, {1281, 1051}, {0, 0}, {1920, 1400}},  // one pixel more takes the next factor
        {{640, 350}, {400, 300}, {0, 0}, {640, 350}},      // never below the frame's own size
        {{640, 350}, {0, 0}, {0, 0}, {640, 350}},
        {{640, 350}, {5760, 4320}, {0, 0}, {5760, 4550}},        // 9 × 13
        {{640, 350}, {5760, 4320}, {2048, 2048}, {1920, 1750}},  // within the renderer's largest texture
        {{320, 200}, {960, 720}, {16384, 16384}, {960, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width_px << "x" << c.frame.height_px << " into " << c.area.width_px
                                        << "x" << c.area.height_px);
        EXPECT_EQ(upscaled_size(c.frame, c.area, c.max_texture), c.upscaled);
    }
}

TEST(SdlPresentation, OnlyThePartOfTheWindowOnTheDisplaysIsDrawn) {
    const PixelRect screen{0, 0, 1280, 1024};
    const PixelRect right_screen{1280, 0, 1920, 1080};
    struct Case {
        // In desktop coordinates, like the displays, so it may be negative.
        PixelRect window;
        std::vector<PixelRect> displays;
        // Counted from the window's own corner: for a window at x = -18000, the screen's left edge
        // lies 18000 pixels into it.
        PixelRect visible;
    };
    // Several displays count as the one rectangle around them: 1280 + 1920 = 3200 wide and 1080
    // high, although the first is only 1024 high.
    const Case cases[] = {
        {{100, 100, 800, 600}, {screen}, {0, 0, 800, 600}},    // within the screen: all of it
        {{0, 0, 20000, 16000}, {screen}, {0, 0, 1280, 1024}},  // far larger than the screen
        {{-18000, -14000, 20000, 16000}, {screen}, {18000, 14000, 1280, 1024}},
        {{1000, 900, 800, 600}, {screen}, {0, 0, 280, 124}},                 // half off the screen
        {{2000, 2000, 800, 600}, {screen}, {0, 0, 0, 0}},                    // off every screen: nothing
        {{0, 0, 20000, 16000}, {screen, right_screen}, {0, 0, 3200, 1080}},  // two screens side by side
        {{0, 0, 800, 600}, {}, {0, 0, 800, 600}},                            // no display known: all of it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width_px << "x" << c.window.height_px << " at " << c.window.x_px
                                        << "," << c.window.y_px);
        EXPECT_EQ(visible_part(c.window, c.displays), c.visible);
    }
}

TEST(SdlPresentation, WindowOpensAtTheLargest4By3SizeWithinEightyPercentOfTheDesktop) {
    struct Case {
        PixelSize usable;
        PixelSize window;
    };
    // The result is a whole multiple of 4 × 3. For 1024 × 768, 80% is 819.2 × 614.4, which holds
    // 204 such units: 816 × 612. An empty desktop still gives one unit, so the window never has a
    // zero side.
    const Case cases[] = {
        {{1920, 1050}, {1120, 840}},                               // 80%: 1536 × 840, the height decides
        {{1024, 768}, {816, 612}},    {{1080, 1920}, {864, 648}},  // a portrait desktop: the width decides
        {{2560, 1400}, {1492, 1119}}, {{0, 0}, {4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.usable.width_px << "x" << c.usable.height_px);
        EXPECT_EQ(initial_window_size(c.usable), c.window);
    }
}

TEST(SdlPresentation, FramePixelsBecomeOpaqueRgbOfTheirPaletteEntry) {
    const std::array<Rgb, 3> palette{{{0x00, 0x00, 0x00}, {0x12, 0x34, 0x56}, {0xFF, 0x00, 0x80}}};
    const std::array<std::uint8_t, 4> pixels{1, 2, 0, 7};  // 7 lies outside this palette
    // The list of changed rectangles is empty, yet the conversion covers the whole frame.
    const Frame frame{2, 2, pixels, palette, {}};
    std::array<std::uint32_t, 4> argb{};
    convert_to_argb(frame, argb);
    // The index outside the palette becomes opaque black instead of reading past its end.
    EXPECT_EQ(argb, (std::array<std::uint32_t, 4>{0xFF123456, 0xFFFF0080, 0xFF000000, 0xFF000000}));
}

TEST(SdlPresentation, ARectangleOfTheFrameIsConvertedIntoRowsOfItsPitchAndNothingElse) {
    const std::array<Rgb, 3> palette{{{0x00, 0x00, 0x00}, {0x12, 0x34, 0x56}, {0xFF, 0x00, 0x80}}};
    // 3 x 3: the rectangle is the lower right 2 x 2.
    const std::array<std::uint8_t, 9> pixels{0, 0, 0, 0, 1, 2, 0, 2, 1};
    const Frame frame{3, 3, pixels, palette, {}};
    constexpr std::uint32_t untouched = 0x11111111;
    // Two rows of four pixels, wider than the rectangle's two, so that writing past a row's end
    // shows.
    std::array<std::uint32_t, 8> argb{};
    argb.fill(untouched);
    // The output begins at the rectangle's corner, not the frame's, and the pitch of 4 counts
    // pixels.
    convert_to_argb(frame, FrameRect{1, 1, 2, 2}, argb, 4);
    EXPECT_EQ(argb, (std::array<std::uint32_t, 8>{0xFF123456, 0xFFFF0080, untouched, untouched, 0xFFFF0080, 0xFF123456,
                                                  untouched, untouched}));

    std::array<std::uint8_t, 3 * 3 * 4> rgba{};
    rgba.fill(0x11);
    // Here the pitch counts bytes: 12 for a row of three pixels. The start is (1 × 3 + 1) × 4 =
    // 16, so the second row begins at 28.
    convert_to_rgba(frame, FrameRect{1, 1, 2, 2}, std::span(rgba).subspan(4 * 4), 3 * 4);  // at (1, 1) of 3 x 3
    // Bytes in memory order: red, green, blue, then full alpha.
    const std::array<std::uint8_t, 4> first{0x12, 0x34, 0x56, 0xFF};
    const std::array<std::uint8_t, 4> second{0xFF, 0x00, 0x80, 0xFF};
    EXPECT_TRUE(std::equal(first.begin(), first.end(), rgba.begin() + 16));
    EXPECT_TRUE(std::equal(second.begin(), second.end(), rgba.begin() + 20));
    EXPECT_TRUE(std::equal(second.begin(), second.end(), rgba.begin() + 28));
    EXPECT_TRUE(std::equal(first.begin(), first.end(), rgba.begin() + 32));
    EXPECT_EQ(rgba[0], 0x11);
    EXPECT_EQ(rgba[15], 0x11) << "the row above the rectangle";
    // Byte 24 starts the last row, just after the first converted row ends at 23, so it would
    // change if the rows ran on without the pitch.
    EXPECT_EQ(rgba[24], 0x11) << "the column left of it";
}

}  // namespace
}  // namespace host
