// Each picture drawn alone, compared byte for byte with its golden PNG in tests/data/pictures.
//
// scripts/update-golden-pictures.sh writes the golden files anew, on purpose, after a picture was changed.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "art/picture_tables.h"
#include "console/screen.h"
#include "console/state.h"
#include "file_text.h"
#include "picture_checks.h"
#include "replay/snapshot_png.h"

namespace {

namespace fs = std::filesystem;

using test_files::read_file;

// The RGB pixels of a PNG file, empty when it cannot be read.
std::vector<std::uint8_t> read_rgb(const fs::path& path, int& width_px, int& height_px) {
    png_image image{};
    // libpng's simplified calls refuse a png_image whose version is not set, so this comes first;
    // the other fields start as zero.
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return {};
    // Set between the two read calls: the first fills in the file's own format, and this one asks
    // for a conversion. PNG_IMAGE_SIZE depends on it, so the buffer is sized afterwards, 24 bytes
    // for 4 by 2 pixels.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return {};
    width_px = static_cast<int>(image.width);
    height_px = static_cast<int>(image.height);
    return pixels;
}

// An image of the differences: white where the two pictures differ, the golden picture dimmed elsewhere.
bool write_difference(const fs::path& golden, const fs::path& actual, const fs::path& out) {
    int golden_width = 0;
    int golden_height = 0;
    int actual_width = 0;
    int actual_height = 0;
    const std::vector<std::uint8_t> a = read_rgb(golden, golden_width, golden_height);
    const std::vector<std::uint8_t> b = read_rgb(actual, actual_width, actual_height);
    // The loop indexes both pictures with one offset, so their sizes must agree.
    if (a.empty() || b.empty() || golden_width != actual_width || golden_height != actual_height) return false;
    std::vector<std::uint8_t> difference(a.size());
    for (std::size_t i = 0; i + 2 < a.size(); i += 3) {
        const bool differs = a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
        for (std::size_t c = 0; c < 3; ++c) {
            // A quarter of 255 is 63, so a dimmed pixel cannot be mistaken for a white one; 200
            // becomes 50.
            difference[i + c] = differs ? std::uint8_t{0xFF} : static_cast<std::uint8_t>(a[i + c] / 4);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(golden_width);
    image.height = static_cast<png_uint_32>(golden_height);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, out.c_str(), 0, difference.data(), 0, nullptr) != 0;
}

TEST(GoldenPictures, EachPictureDrawnAloneMatchesItsGoldenFileByteForByte) {
    const fs::path golden_dir = fs::path(VELMIRATH_TEST_DATA) / "pictures";
    const fs::path out_dir = fs::path(VELMIRATH_TEST_OUTPUT) / "pictures";
    fs::create_directories(out_dir);
    for (const art::Picture* picture : art::all_pictures()) {
        const std::string id(picture->id);
        SCOPED_TRACE(id);
        // Drawing fills the shared console frame that write_png is given below, so it must come
        // first.
        picture_checks::draw_alone(*picture);
        const fs::path actual = out_dir / (id + ".png");
        std::string error;
        ASSERT_TRUE(replay::write_png(actual.string(), console::frame(), error)) << error;
        const fs::path golden = golden_dir / (id + ".png");
        // The files are compared, not the pixels: a change in the PNG encoding alone fails too,
        // with no white in the difference image. A missing golden file reads as empty and so
        // differs.
        if (read_file(actual) == read_file(golden)) {
            // Pictures that match leave no file behind, so the folder points to the ones to look
            // at.
            fs::remove(actual);
            continue;
        }
        const fs::path difference = out_dir / (id + ".difference.png");
        const bool shown = write_difference(golden, actual, difference);
        // ADD_FAILURE does not end the test, so one run reports the remaining pictures as well.
        ADD_FAILURE() << id << " differs from " << golden << "; as drawn now: " << actual
                      << (shown ? "; the differing pixels in white: " + difference.string() : std::string());
    }
}

}  // namespace
