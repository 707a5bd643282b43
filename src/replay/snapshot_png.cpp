// Writing a frame as an indexed PNG file, each pixel its palette colour.
#include "replay/snapshot_png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace replay {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool write_png(const std::string& path, const host::Frame& frame, std::string& error) {
    if (frame.width_px <= 0 || frame.height_px <= 0) {
        error = "the screen shows no graphics mode";
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        error = "out of memory";
        return false;
    }
    std::vector<png_color> palette;
    for (const host::Rgb& c : frame.palette) palette.push_back(png_color{c.red, c.green, c.blue});
    std::vector<png_bytep> rows;
    for (int y = 0; y < frame.height_px; ++y) {
        // libpng reads the rows without changing them; its interface simply lacks const.
        rows.push_back(const_cast<png_bytep>(frame.pixels.data() + static_cast<std::ptrdiff_t>(y) * frame.width_px));
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "cannot write " + path;
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width_px), static_cast<png_uint_32>(frame.height_px), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace replay
