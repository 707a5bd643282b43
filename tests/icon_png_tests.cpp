// The icon theme's PNGs as the desktop reads them: each size read back from the build, with its alpha channel; and
// the Windows icon file, image by image the same pixels.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "art/picture.h"
#include "console/state.h"
#include "file_text.h"
#include "host/sdl/sdl_host.h"
#include "run_program.h"
#include "test_folder.h"

namespace {

// The macro expands to a comma-separated list, so the sizes tested follow the build's setting.
constexpr int icon_sizes_px[] = {VELMIRATH_ICON_SIZES};
constexpr int window_icon_px = VELMIRATH_WINDOW_ICON_PX;

struct Rgba {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    // A half-transparent pixel counts as opaque here; DrawsInTheScenePalette is the test that
    // demands an alpha of 255.
    bool opaque() const { return alpha != 0; }
    // A transparent pixel has no colour: 0, 0, 0 with alpha 0 is not the palette's black.
    bool is(const host::Rgb& c) const { return opaque() && red == c.red && green == c.green && blue == c.blue; }
};

struct Png {
    int width_px = 0;
    int height_px = 0;
    int bit_depth = 0;
    // No PNG has type -1, so a file that could not be read is not taken for one with a real type.
    int colour_type = -1;
    std::vector<Rgba> pixels;

    // Rows lie one after the other from the top: in a 16 pixel wide image, x 3, y 2 is pixel 35.
    // The index is not checked, so callers compare the sizes first.
    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width_px + x)]; }
};

std::string icon_path(int size_px) {
    const std::string size = std::to_string(size_px);
    return std::string(VELMIRATH_ICON_DIR) + "/" + size + "x" + size + "/apps/velmirath.png";
}

// The header as the file states it, then the pixels converted to RGBA by libpng.
Png read_png(const std::string& path) {
    Png png;
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 8 bytes of signature and four fields of 4 bytes make 24, so the depth is byte 24 and the
    // colour type byte 25. They are taken from the raw bytes because the conversion below gives
    // 8-bit RGBA whatever the file holds.
    constexpr std::size_t header_end = 26;  // the signature, then IHDR's length, name, width, height, depth, type
    if (bytes.size() < header_end || !std::equal(signature.begin(), signature.end(), bytes.begin())) return png;
    png.bit_depth = bytes[24];
    png.colour_type = bytes[25];

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return png;
    image.format = PNG_FORMAT_RGBA;
    png.width_px = static_cast<int>(image.width);
    png.height_px = static_cast<int>(image.height);
    // Rgba is four single bytes in libpng's RGBA order, so libpng can write straight into the
    // vector.
    png.pixels.resize(static_cast<std::size_t>(png.width_px) * static_cast<std::size_t>(png.height_px));
    // Dropping the pixels makes a failed decoding visible to the callers, which compare the pixel
    // count with the size.
    if (png_image_finish_read(&image, nullptr, png.pixels.data(), 0, nullptr) == 0) png.pixels.clear();
    return png;
}

// gtest calls SetUp before each test, so the icon is read anew every time. If one of its
// assertions fails, the test's body is not run, which is why the tests can index pixels without
// checks of their own.
class IconPng : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        png_ = read_png(icon_path(size()));
        ASSERT_EQ(png_.width_px, size()) << icon_path(size());
        ASSERT_EQ(png_.height_px, size());
        ASSERT_EQ(png_.pixels.size(), static_cast<std::size_t>(size() * size()));
    }
    int size() const { return GetParam(); }
    const Png& png() const { return png_; }

private:
    Png png_;
};

TEST_P(IconPng, HasAnAlphaChannel) {
    constexpr int rgba_colour_type = 6;
    // The type is the file's own, so a palette PNG with transparent entries fails even though it
    // would decode to the same pixels.
    EXPECT_EQ(png().colour_type, rgba_colour_type);
    EXPECT_EQ(png().bit_depth, 8);
}

// The corners, and every pixel of the edge rows and columns: a line or a column of colour there is a stray.
TEST_P(IconPng, EdgesAreTransparent) {
    const int last = size() - 1;
    for (int i = 0; i < size(); ++i) {
        EXPECT_FALSE(png().at(i, 0).opaque()) << "top row, x " << i;
        EXPECT_FALSE(png().at(i, last).opaque()) << "bottom row, x " << i;
        EXPECT_FALSE(png().at(0, i).opaque()) << "left column, y " << i;
        EXPECT_FALSE(png().at(last, i).opaque()) << "right column, y " << i;
    }
}

// Enough of the icon is drawn to be seen at its size, and the background around it is not filled in.
TEST_P(IconPng, OpaquePixelsCoverAFifthToHalfOfTheIcon) {
    const auto opaque =
        std::count_if(png().pixels.begin(), png().pixels.end(), [](const Rgba& p) { return p.opaque(); });
    // For 16 by 16 pixels this allows 52 to 128 opaque ones out of 256.
    const double share = static_cast<double>(opaque) / static_cast<double>(png().pixels.size());
    EXPECT_GE(share, 0.2);
    EXPECT_LE(share, 0.5);
}

TEST_P(IconPng, DrawsInTheScenePalette) {
    const auto& palette = console::geometry(console::Mode::Scene).palette;
    for (int y = 0; y < size(); ++y) {
        for (int x = 0; x < size(); ++x) {
            const Rgba& p = png().at(x, y);
            if (!p.opaque()) continue;
            EXPECT_EQ(p.alpha, 255) << x << ", " << y;
            EXPECT_TRUE(std::any_of(palette.begin(), palette.end(), [&p](const host::Rgb& c) { return p.is(c); }))
                << "colour " << int{p.red} << ", " << int{p.green} << ", " << int{p.blue} << " at " << x << ", " << y;
        }
    }
}

// Down the middle, as on the title screen: the star, the doorway's frame, its light, the ground.
TEST_P(IconPng, ShowsTheStarOverTheDoorwayAndItsLightOverTheGround) {
    const auto& palette = console::geometry(console::Mode::Scene).palette;
    // The first row from the top in which one of the colours appears within the middle quarter of
    // the width: columns 6 to 9 at 16 pixels, 18 to 29 at 48. A colour that is not found gives
    // size(), one past the last row.
    const auto first_row_of = [&](std::initializer_list<std::uint8_t> colours) {
        for (int y = 0; y < size(); ++y) {
            for (int x = size() * 3 / 8; x < size() * 5 / 8; ++x) {
                for (const std::uint8_t c : colours) {
                    if (png().at(x, y).is(palette[c])) return y;
                }
            }
        }
        return size();
    };
    const int star = first_row_of({art::yellow});
    const int frame = first_row_of({art::light_grey, art::dark_grey});
    const int light = first_row_of({art::blue});
    const int ground = first_row_of({art::green});
    EXPECT_LT(star, frame);
    EXPECT_LT(frame, light);
    EXPECT_LT(light, ground);
    // With the three comparisons before it, this proves that the four parts were found, as a
    // missing one would have given size().
    EXPECT_LT(ground, size());
    EXPECT_GT(ground - frame, size() / 3) << "the doorway stands tall";
}

// Across the doorway, two thirds down: the frame on each side is at least a 32nd of the icon thick, and from
// 24 pixels up at least 2 pixels; between them the doorway's light.
TEST_P(IconPng, FrameIsThickEnoughForItsSize) {
    const auto& palette = console::geometry(console::Mode::Scene).palette;
    const auto is_frame = [&](const Rgba& p) {
        return p.is(palette[art::light_grey]) || p.is(palette[art::dark_grey]);
    };
    const int y = size() * 2 / 3;
    // This gives 1 at 16 pixels, 2 at 24 and 64, and 8 at 256.
    const int least_px = std::max({1, size() / 32, size() >= 24 ? 2 : 1});
    // Walks inward from one edge: past the transparent pixels, then along the frame. It returns
    // the frame's thickness and the first x beyond it. The bounds are tested before the pixel is
    // read, so an empty row ends with thickness 0.
    const auto frame_from = [&](int x, int step) {
        while (x >= 0 && x < size() && !png().at(x, y).opaque()) x += step;
        int thickness = 0;
        for (; x >= 0 && x < size() && is_frame(png().at(x, y)); x += step) ++thickness;
        return std::array<int, 2>{thickness, x};
    };
    const auto [left_px, inside_from] = frame_from(0, 1);
    const auto [right_px, inside_to] = frame_from(size() - 1, -1);
    EXPECT_GE(left_px, least_px) << "row " << y;
    EXPECT_GE(right_px, least_px) << "row " << y;
    // In an empty row the walks end at size() and -1, so this assertion also keeps the loop below
    // inside the image.
    ASSERT_LT(inside_from, inside_to);
    for (int x = inside_from; x <= inside_to; ++x) {
        EXPECT_TRUE(png().at(x, y).is(palette[art::blue]) || png().at(x, y).is(palette[art::white])) << "x " << x;
    }
}

// The names become 48px and the like. gtest requires them to be unique, so a size may appear once
// in the list.
INSTANTIATE_TEST_SUITE_P(EverySize, IconPng, testing::ValuesIn(icon_sizes_px),
                         [](const testing::TestParamInfo<int>& size) { return std::to_string(size.param) + "px"; });

// The window's icon is the theme's icon of its size, pixel for pixel, colour 0 transparent.
TEST(WindowIconPng, IsTheThemesIconOfItsSize) {
    const host::Frame icon = host::window_icon();
    ASSERT_EQ(icon.width_px, window_icon_px);
    const Png png = read_png(icon_path(window_icon_px));
    ASSERT_EQ(png.width_px, icon.width_px);
    ASSERT_EQ(png.pixels.size(), icon.pixels.size());
    // The window's icon holds palette indices while the PNG holds colours, so each index is looked
    // up first. Equal widths and equal pixel counts, asserted above, make the heights equal too.
    for (std::size_t i = 0; i < icon.pixels.size(); ++i) {
        const std::uint8_t index = icon.pixels[i];
        if (index == 0) {
            ASSERT_FALSE(png.pixels[i].opaque()) << "pixel " << i;
        } else {
            ASSERT_TRUE(png.pixels[i].is(icon.palette[index])) << "pixel " << i;
        }
    }
}

// Reads count bytes, at most 4, starting with the last and most significant: 00 01 gives 256. The
// cast stops a negative char from spreading its sign over the upper bits, and at() throws if the
// file is too short.
std::uint32_t little_endian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8U | static_cast<std::uint8_t>(bytes.at(at + static_cast<std::size_t>(i)));
    }
    return value;
}

// make-icon ico SIZE holds every size Windows shows up to SIZE, each image the same pixels as make-icon png draws at
// its size: below 256 pixels a 32-bit bitmap (rows from the bottom up, blue, green, red, alpha, and an opacity mask
// set exactly where the pixel is transparent), at 256 pixels the PNG itself.
TEST(WindowsIcon, HoldsEachSizeUpToTheLargestAsThePngOfThatSize) {
    struct Case {
        int largest_px;
        std::vector<int> sizes_px;
    };
    const std::filesystem::path dir = test_files::fresh_test_folder();
    for (const Case& c : {Case{256, {16, 20, 24, 32, 40, 48, 64, 256}}, Case{48, {16, 20, 24, 32, 40, 48}}}) {
        const std::string ico_path = (dir / ("icon-" + std::to_string(c.largest_px) + ".ico")).string();
        // The single quotes keep a path with spaces in one piece for the shell.
        const std::string command =
            std::string("'") + VELMIRATH_MAKE_ICON + "' ico " + std::to_string(c.largest_px) + " '" + ico_path + "'";
        ASSERT_EQ(test_programs::status_of(command), 0) << command;
        const std::string ico = test_files::read_file(ico_path);
        ASSERT_GE(ico.size(), 6U);
        EXPECT_EQ(little_endian(ico, 0, 2), 0U);
        EXPECT_EQ(little_endian(ico, 2, 2), 1U) << "an icon, not a cursor";
        ASSERT_EQ(little_endian(ico, 4, 2), c.sizes_px.size());
        // The first image lies behind the 6 byte header and a 16 byte entry for each size: at 134
        // for eight sizes, at 102 for six. Each image's length is then added, so gaps and overlaps
        // show up as a wrong offset.
        std::size_t next_image = 6 + 16 * c.sizes_px.size();
        for (std::size_t i = 0; i < c.sizes_px.size(); ++i) {
            const int size_px = c.sizes_px[i];
            const auto size = static_cast<std::uint32_t>(size_px);
            const std::size_t entry = 6 + 16 * i;
            SCOPED_TRACE("the " + std::to_string(size_px) + " px image of make-icon ico " +
                         std::to_string(c.largest_px));
            EXPECT_EQ(little_endian(ico, entry, 1), size % 256) << "the width, 0 for 256";
            EXPECT_EQ(little_endian(ico, entry + 1, 1), size % 256);
            EXPECT_EQ(little_endian(ico, entry + 6, 2), 32U) << "bits a pixel";
            ASSERT_EQ(little_endian(ico, entry + 12, 4), next_image) << "the images follow each other";
            const std::size_t image = next_image;
            const std::string png_path = (dir / ("icon-" + std::to_string(size_px) + ".png")).string();
            const std::string png_command =
                std::string("'") + VELMIRATH_MAKE_ICON + "' png " + std::to_string(size_px) + " '" + png_path + "'";
            ASSERT_EQ(test_programs::status_of(png_command), 0) << png_command;
            if (size_px == 256) {
                const std::string png_file = test_files::read_file(png_path);
                ASSERT_EQ(little_endian(ico, entry + 8, 4), png_file.size());
                next_image += png_file.size();
                // Checked before the image's bytes are read, because the pixel loop below indexes
                // the file without bounds checks.
                ASSERT_LE(next_image, ico.size());
                EXPECT_EQ(ico.substr(image, png_file.size()), png_file) << "the PNG as make-icon png writes it";
                continue;
            }
            // One bit a pixel, with rows filled up to a multiple of 4 bytes: 4 bytes for 20
            // pixels, 8 for 40. A 16 pixel image thus takes 40 + 1024 + 64 = 1128 bytes.
            const std::uint32_t mask_row_bytes = (size + 31) / 32 * 4;
            const std::uint32_t image_bytes = 40 + size * size * 4 + mask_row_bytes * size;
            ASSERT_EQ(little_endian(ico, entry + 8, 4), image_bytes);
            next_image += image_bytes;
            ASSERT_LE(next_image, ico.size());
            EXPECT_EQ(little_endian(ico, image, 4), 40U) << "the bitmap's header";
            EXPECT_EQ(little_endian(ico, image + 4, 4), size);
            EXPECT_EQ(little_endian(ico, image + 8, 4), 2 * size) << "the colours and the mask";
            EXPECT_EQ(little_endian(ico, image + 14, 2), 32U);
            EXPECT_EQ(little_endian(ico, image + 16, 4), 0U) << "not compressed";

            const Png png = read_png(png_path);
            ASSERT_EQ(png.width_px, size_px);
            const std::size_t colours = image + 40;
            const std::size_t mask = colours + std::size_t{size} * size * 4;
            int differing = 0;
            for (int y = 0; y < size_px; ++y) {
                // The bitmap's last row is the top of the picture: at 16 pixels, y 0 is row 15.
                // The mask is stored in the same order.
                const auto row = static_cast<std::size_t>(size_px - 1 - y);
                for (int x = 0; x < size_px; ++x) {
                    const std::size_t at = colours + (row * size + static_cast<std::size_t>(x)) * 4;
                    const Rgba bitmap{static_cast<std::uint8_t>(ico[at + 2]), static_cast<std::uint8_t>(ico[at + 1]),
                                      static_cast<std::uint8_t>(ico[at]), static_cast<std::uint8_t>(ico[at + 3])};
                    const Rgba& p = png.at(x, y);
                    const auto mask_byte =
                        static_cast<std::uint8_t>(ico[mask + row * mask_row_bytes + static_cast<std::size_t>(x / 8)]);
                    // The highest bit is the leftmost pixel: x 10 is in byte 1 under 0x20.
                    const bool masked = (mask_byte & (0x80U >> static_cast<unsigned>(x % 8))) != 0;
                    // Colours count only where the pixel is opaque; the alpha and the mask must
                    // agree everywhere.
                    const bool same =
                        bitmap.alpha == p.alpha && masked == !p.opaque() &&
                        (!p.opaque() || (bitmap.red == p.red && bitmap.green == p.green && bitmap.blue == p.blue));
                    // Counted instead of asserted, so a wrong image gives one failure and not one
                    // for each pixel.
                    if (!same) ++differing;
                }
            }
            EXPECT_EQ(differing, 0) << "pixels differ from make-icon png " << size_px;
        }
        EXPECT_EQ(next_image, ico.size()) << "nothing after the last image";
    }
}

}  // namespace
