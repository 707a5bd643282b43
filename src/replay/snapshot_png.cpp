// Writing a frame as an indexed PNG file, each pixel its palette colour, so that a failed write never leaves a
// broken file behind.
#include "replay/snapshot_png.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace replay {
namespace {

std::string reason(int error_number) { return std::strerror(error_number); }

// A new, empty file beside path, open for writing; its name is in temporary_path. Null when none can be made.
std::FILE* open_temporary_beside(const std::string& path, std::string& temporary_path) {
    std::vector<char> name(path.begin(), path.end());
    const std::string suffix = ".tmp-XXXXXX";
    name.insert(name.end(), suffix.begin(), suffix.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return nullptr;
    temporary_path = name.data();
    // mkstemp makes the file private; the snapshot gets the permissions of any file the user makes.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, static_cast<mode_t>(0666) & ~mask);
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        const int saved = errno;
        close(fd);
        std::remove(temporary_path.c_str());
        errno = saved;
    }
    return file;
}

// Encodes the frame into the open file; false when libpng reports a failure (a short write among them).
bool encode(std::FILE* file, const host::Frame& frame) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, &info);
        errno = ENOMEM;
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
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width_px), static_cast<png_uint_32>(frame.height_px), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool write_png(const std::string& path, const host::Frame& frame, std::string& error) {
    if (frame.width_px <= 0 || frame.height_px <= 0) {
        error = "the screen shows no graphics mode";
        return false;
    }
    std::string temporary;
    std::FILE* file = open_temporary_beside(path, temporary);
    if (file == nullptr) {
        error = "cannot write " + path + ": " + reason(errno);
        return false;
    }
    errno = 0;
    const bool encoded = encode(file, frame);
    const int encode_errno = errno;
    // A full disk may show only when the last buffer is written, at the flush of fclose.
    const bool flushed = std::fflush(file) == 0;
    const int flush_errno = errno;
    const bool closed = std::fclose(file) == 0;
    const int close_errno = errno;
    if (!encoded || !flushed || !closed) {
        const int why = !encoded ? encode_errno : !flushed ? flush_errno : close_errno;
        error = "cannot write " + path + ": " + (why != 0 ? reason(why) : std::string("the encoder failed"));
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + reason(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool can_write_into(const std::string& folder, std::string& error) {
    if (folder.empty()) {
        error = "the folder's name is empty";
        return false;
    }
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) {
        error = reason(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        error = reason(ENOTDIR);
        return false;
    }
    std::string probe;
    std::FILE* file = open_temporary_beside(folder + "/.velmirath-replay", probe);
    if (file == nullptr) {
        error = reason(errno);
        return false;
    }
    std::fclose(file);
    std::remove(probe.c_str());
    return true;
}

}  // namespace replay
