// The window's picture on the processor: the same as enlarging and then smoothing, black bars, and drawing only
// what a change reaches giving exactly what drawing everything gives.
#include <gtest/gtest.h>

#include <span>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "console/state.h"
#include "host/sdl/picture_scaler.h"

namespace host {
namespace {

// The scene mode's sixteen colours, as the console shows them.
const std::span<const Rgb> palette = console::geometry(console::Mode::Scene).palette;

// A picture the tests can write to, paired with the sixteen-colour palette. The three members must
// agree: pixels holds width_px * height_px entries, row by row. The defaults agree at 640 x 350,
// so another size has to bring its own vector, as random_frame does.
struct TestFrame {
    int width_px = 640;
    int height_px = 350;
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(640 * 350);

    Frame frame() const { return Frame{width_px, height_px, pixels, palette, {}}; }
    std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width_px + x)]; }
};

// Takes the generator by reference so that it advances: successive calls give different frames,
// while a fixed seed repeats the same sequence on the next run. The values stay within 0 to 15,
// the indices of the sixteen colours.
TestFrame random_frame(std::mt19937& random, int width_px = 640, int height_px = 350) {
    TestFrame f{width_px, height_px, std::vector<std::uint8_t>(static_cast<std::size_t>(width_px * height_px))};
    // Draws int and narrows afterwards, because the standard does not allow
    // uniform_int_distribution over an 8-bit type.
    std::uniform_int_distribution<int> colour(0, 15);
    for (auto& p : f.pixels) p = static_cast<std::uint8_t>(colour(random));
    return f;
}

// Draws the whole drawable, bars included, with rows packed at a pitch of its width. The buffer
// starts at zero, so a pixel that draw left out would stay 0x00000000 and differ from the opaque
// black 0xFF000000.
std::vector<std::uint32_t> draw_all(const PictureScaler& scaler, const Frame& frame) {
    const PixelSize d = scaler.drawable_size();
    std::vector<std::uint32_t> out(static_cast<std::size_t>(d.width_px) * static_cast<std::size_t>(d.height_px));
    scaler.draw(frame, {0, 0, d.width_px, d.height_px}, out, d.width_px);
    return out;
}

std::uint32_t argb(const Rgb& c) {
    return 0xFF000000U | std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
}

// Shapes and scales that take different paths: exactly 4:3, wider, taller, smaller than the 640 x
// 350 frame, one pixel larger than it, and exactly twice its width.
const PixelSize drawables[] = {{1024, 768}, {900, 500}, {600, 700},   {1920, 1080}, {333, 250},
                               {320, 240},  {641, 351}, {1280, 1050}, {2880, 2160}};

// One buffer is drawn in full once and then only patched, so errors from the single changes would
// pile up in it until the comparison at the end.
TEST(PictureScaler, DrawingWhatAChangeReachesGivesWhatDrawingEverythingGives) {
    std::mt19937 random(7);
    for (const PixelSize drawable : drawables) {
        SCOPED_TRACE(testing::Message() << drawable.width_px << "x" << drawable.height_px);
        TestFrame f = random_frame(random);
        PictureScaler scaler;
        scaler.configure({f.width_px, f.height_px}, drawable);
        std::vector<std::uint32_t> partly = draw_all(scaler, f.frame());

        // A typed cell, a lone pixel at each corner, a scrolled band, a block of the melt.
        const FrameRect changes[] = {{16, 336, 8, 14}, {0, 0, 1, 1},      {639, 0, 1, 1},    {0, 349, 1, 1},
                                     {639, 349, 1, 1}, {0, 14, 640, 322}, {301, 151, 49, 49}};
        // The band covers rows 14 to 335, which leaves the typed cell and the four corners outside
        // it; the block lies inside the band and therefore comes after it.
        for (const FrameRect& c : changes) {
            std::uniform_int_distribution<int> colour(0, 15);
            for (int y = c.y_px; y < c.y_px + c.height_px; ++y) {
                for (int x = c.x_px; x < c.x_px + c.width_px; ++x)
                    f.at(x, y) = static_cast<std::uint8_t>(colour(random));
            }
            scaler.draw(f.frame(), scaler.reach(c), partly, drawable.width_px);
        }
        // The full drawing uses the same scaler and the final frame, so a difference means that
        // reach returned too small a rectangle or that a partial draw computed a pixel
        // differently.
        EXPECT_EQ(partly, draw_all(scaler, f.frame()));
    }
}

TEST(PictureScaler, AChangeReachesOnlyAFewDrawablePixelsAroundItsOwn) {
    PictureScaler scaler;
    scaler.configure({640, 350}, {1024, 768});
    // 1.6 drawable columns and about 2.19 drawable rows a frame pixel; the smoothing adds at most one on each side.
    const PixelRect cell = scaler.reach({16, 336, 8, 14});
    // The integer divisions round down: 8 * 16 / 10 + 2 is 14 columns, 14 * 768 / 350 + 2 is 32
    // rows, and 16 * 1024 / 640 - 1 puts the left edge at 24 or later.
    EXPECT_LE(cell.width_px, 8 * 16 / 10 + 2);
    EXPECT_LE(cell.height_px, 14 * 768 / 350 + 2);
    EXPECT_GE(cell.x_px, 16 * 1024 / 640 - 1);
    // A change without width reaches nothing, whatever its height. The whole frame reaches exactly
    // the picture area, so the smoothing margin is cut off at its edges.
    EXPECT_EQ(scaler.reach({0, 0, 0, 5}), PixelRect{});
    EXPECT_EQ(scaler.reach({0, 0, 640, 350}), (PixelRect{0, 0, 1024, 768}));

    // The same scaler is configured again. The result is in drawable coordinates, so it includes
    // the left bar: (1366 - 1024) / 2 = 171.
    scaler.configure({640, 350}, {1366, 768});  // bars left and right
    EXPECT_EQ(scaler.reach({0, 0, 640, 350}), (PixelRect{171, 0, 1024, 768}));
}

// The same picture the long way: the frame enlarged by whole factors, nearest-neighbour, then each drawable pixel
// of the area sampled linearly at its centre, in double precision.
std::vector<std::uint32_t> reference(const TestFrame& f, PixelSize drawable) {
    const PixelRect area = picture_area(drawable);
    const PixelSize up = upscaled_size({f.width_px, f.height_px}, {area.width_px, area.height_px}, {});
    // These divisions leave no remainder, since the upscale is a whole multiple of the frame on
    // each axis: for 1024 x 768, 640 x 350 becomes 1280 x 1050, factors 2 and 3.
    const int fx = up.width_px / f.width_px;
    const int fy = up.height_px / f.height_px;
    // Clamping repeats the edge pixels, which the neighbour at x0 + 1 or y0 + 1 needs. With 320 x
    // 200 on 1600 x 1200 the last column samples at 1599, and its neighbour 1600 is read as 1599
    // again.
    const auto enlarged = [&](int x, int y) {
        x = std::clamp(x, 0, up.width_px - 1);
        y = std::clamp(y, 0, up.height_px - 1);
        return palette[f.pixels[static_cast<std::size_t>((y / fy) * f.width_px + x / fx)]];
    };
    // Prefilled with opaque black, because the loops below write only the picture area and the
    // bars must still compare equal.
    std::vector<std::uint32_t> out(static_cast<std::size_t>(drawable.width_px * drawable.height_px), 0xFF000000U);
    for (int y = 0; y < area.height_px; ++y) {
        // Maps pixel centres, not corners: adding 0.5 goes to the centre and subtracting it
        // returns to an index. For row 0 of 768 from 1050 rows, 0.5 * 1050 / 768 - 0.5 is about
        // 0.18, so row 0 weighs 0.82 and row 1 0.18.
        const double sy = std::max(0.0, (y + 0.5) * up.height_px / area.height_px - 0.5);
        const int y0 = static_cast<int>(std::floor(sy));
        const double ty = sy - y0;
        for (int x = 0; x < area.width_px; ++x) {
            const double sx = std::max(0.0, (x + 0.5) * up.width_px / area.width_px - 0.5);
            const int x0 = static_cast<int>(std::floor(sx));
            const double tx = sx - x0;
            // Blends along x on both rows, then between the rows. The weights add up to 1, so a
            // channel stays within 0 to 255 and cannot spill into its neighbour when the pixel is
            // packed.
            const auto channel = [&](std::uint8_t Rgb::*c) {
                const double top = (1 - tx) * (enlarged(x0, y0).*c) + tx * (enlarged(x0 + 1, y0).*c);
                const double bottom = (1 - tx) * (enlarged(x0, y0 + 1).*c) + tx * (enlarged(x0 + 1, y0 + 1).*c);
                return static_cast<std::uint32_t>(std::lround((1 - ty) * top + ty * bottom));
            };
            out[static_cast<std::size_t>((area.y_px + y) * drawable.width_px + area.x_px + x)] =
                0xFF000000U | channel(&Rgb::red) << 16 | channel(&Rgb::green) << 8 | channel(&Rgb::blue);
        }
    }
    return out;
}

TEST(PictureScaler, IsTheWholeFactorEnlargementSampledLinearly) {
    std::mt19937 random(11);
    for (const PixelSize drawable :
         {PixelSize{1024, 768}, PixelSize{900, 500}, PixelSize{600, 700}, PixelSize{333, 250}, PixelSize{1600, 1200}}) {
        for (const PixelSize frame_size : {PixelSize{640, 350}, PixelSize{320, 200}}) {
            SCOPED_TRACE(testing::Message() << frame_size.width_px << "x" << frame_size.height_px << " on "
                                            << drawable.width_px << "x" << drawable.height_px);
            const TestFrame f = random_frame(random, frame_size.width_px, frame_size.height_px);
            PictureScaler scaler;
            scaler.configure(frame_size, drawable);
            const std::vector<std::uint32_t> ours = draw_all(scaler, f.frame());
            const std::vector<std::uint32_t> theirs = reference(f, drawable);
            int worst = 0;
            for (std::size_t i = 0; i < ours.size(); ++i) {
                // Compares byte by byte, alpha included, since a difference of whole words would
                // let a step in red outweigh everything else. The bytes become int first so that
                // the subtraction can go negative.
                for (const int shift : {0, 8, 16, 24}) {
                    const int a = static_cast<int>((ours[i] >> shift) & 0xFF);
                    const int b = static_cast<int>((theirs[i] >> shift) & 0xFF);
                    worst = std::max(worst, std::abs(a - b));
                }
            }
            EXPECT_LE(worst, 2) << "no channel further than rounding from the two-step picture";
        }
    }
}

TEST(PictureScaler, EachFrameEdgeBlendsOverOneDrawablePixelAtMostAndTheBarsAreBlack) {
    // Stripes eight columns wide, alike in every row, so blending between rows changes nothing and
    // one row through the middle of the picture shows every vertical edge.
    TestFrame stripes;
    for (int y = 0; y < stripes.height_px; ++y) {
        for (int x = 0; x < stripes.width_px; ++x)
            stripes.at(x, y) = static_cast<std::uint8_t>(x / 8 % 2 == 0 ? 15 : 1);
    }
    for (const PixelSize drawable : drawables) {
        SCOPED_TRACE(testing::Message() << drawable.width_px << "x" << drawable.height_px);
        PictureScaler scaler;
        scaler.configure({640, 350}, drawable);
        const std::vector<std::uint32_t> out = draw_all(scaler, stripes.frame());
        const PixelRect area = scaler.area();
        const int y = area.y_px + area.height_px / 2;
        const auto at = [&](int x) { return out[static_cast<std::size_t>(y * drawable.width_px + x)]; };
        // Areas narrower than the frame, such as the 320 columns of 320 x 240, skip this check and
        // go straight to the bars.
        if (area.width_px >= 640) {
            int blended_in_a_row = 0;
            for (int x = area.x_px; x < area.x_px + area.width_px; ++x) {
                const bool pure = at(x) == argb(palette[15]) || at(x) == argb(palette[1]);
                // Counts neighbouring blended columns only; a pure one resets the count. Samples
                // lie at least one enlarged column apart, 1.25 for an area of 1024, so no two of
                // them can fall between the same two columns.
                blended_in_a_row = pure ? 0 : blended_in_a_row + 1;
                ASSERT_LE(blended_in_a_row, 1) << "at column " << x;
            }
        }
        for (int x = 0; x < area.x_px; ++x) ASSERT_EQ(at(x), 0xFF000000U) << "left bar, column " << x;
        for (int x = area.x_px + area.width_px; x < drawable.width_px; ++x) ASSERT_EQ(at(x), 0xFF000000U);
        for (int row = 0; row < area.y_px; ++row) {
            ASSERT_EQ(out[static_cast<std::size_t>(row * drawable.width_px + area.x_px)], 0xFF000000U);
        }
    }
}

TEST(PictureScaler, TheStartUpTextModeShowsBlack) {
    PictureScaler scaler;
    scaler.configure({0, 0}, {800, 600});
    // Filled with a value that is not black, so a pixel draw failed to write would show. The frame
    // size of zero also must not upset the scaling arithmetic.
    std::vector<std::uint32_t> out(800 * 600, 0x12345678U);
    scaler.draw(Frame{}, {0, 0, 800, 600}, out, 800);
    for (const std::uint32_t p : out) ASSERT_EQ(p, 0xFF000000U);
}

}  // namespace
}  // namespace host
