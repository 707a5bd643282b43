// The icon's three files: a PNG, the window icon's table, a Windows icon file.
#include "icon_encoders.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace icon {
namespace {

// The icon as 8-bit RGBA: each pixel its palette colour, opaque, except the background, which is fully
// transparent black.
std::vector<std::uint8_t> rgba_of(const Icon& icon) {
    constexpr std::uint8_t opaque = 255;
    constexpr std::uint8_t transparent = 0;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(icon.pixels.size() * 4);
    for (const std::uint8_t index : icon.pixels) {
        const host::Rgb c = index == background ? host::Rgb{} : icon.palette[index];
        rgba.insert(rgba.end(), {c.red, c.green, c.blue, index == background ? transparent : opaque});
    }
    return rgba;
}

png_image png_image_of(const Icon& icon) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(icon.size_px);
    image.height = static_cast<png_uint_32>(icon.size_px);
    image.format = PNG_FORMAT_RGBA;
    return image;
}

// The same PNG's bytes, for an icon file's largest image.
std::string png_bytes(const Icon& icon) {
    const std::vector<std::uint8_t> rgba = rgba_of(icon);
    png_image image = png_image_of(icon);
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr) == 0) return {};
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr) == 0) return {};
    bytes.resize(size);
    return bytes;
}

// The lowest bytes of value, at most 4, least significant first.
void put_le(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFU));
}

// One image of an icon file: a 32-bit device-independent bitmap with alpha, rows from the bottom up, of twice the
// height, since the opacity mask follows the colours: one bit a pixel, every row padded to 32 bits, set where the
// pixel is transparent (the background, as in the PNG: black with an alpha of 0).
std::string icon_bitmap(const Icon& icon) {
    constexpr std::uint32_t bitmap_header_bytes = 40;
    constexpr std::uint32_t bits_per_pixel = 32;
    const auto size = static_cast<std::uint32_t>(icon.size_px);
    const std::uint32_t mask_row_bytes = (size + 31) / 32 * 4;
    std::string out;
    put_le(out, bitmap_header_bytes, 4);
    put_le(out, size, 4);
    put_le(out, 2 * size, 4);
    put_le(out, 1, 2);  // planes
    put_le(out, bits_per_pixel, 2);
    put_le(out, 0, 4);  // no compression
    put_le(out, size * size * 4 + mask_row_bytes * size, 4);
    out.append(16, '\0');  // resolution and palette: unused
    const std::vector<std::uint8_t> rgba = rgba_of(icon);
    std::string mask;
    for (int y = icon.size_px - 1; y >= 0; --y) {
        std::vector<std::uint8_t> mask_row(mask_row_bytes, 0);
        for (int x = 0; x < icon.size_px; ++x) {
            const std::uint8_t* p = &rgba[static_cast<std::size_t>(y * icon.size_px + x) * 4];
            out.push_back(static_cast<char>(p[2]));
            out.push_back(static_cast<char>(p[1]));
            out.push_back(static_cast<char>(p[0]));
            out.push_back(static_cast<char>(p[3]));
            if (p[3] == 0) mask_row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80U >> (x % 8));
        }
        for (const std::uint8_t bits : mask_row) mask.push_back(static_cast<char>(bits));
    }
    return out + mask;
}

}  // namespace

bool write_table(const std::string& path, const Icon& icon) {
    std::ofstream out(path);
    out << "// The window's icon, the portal of the title screen: written by make-icon when the program is built.\n"
           "#include \"host/sdl/sdl_host.h\"\n\n"
           "namespace host {\nnamespace {\n\n"
           "constexpr int icon_size_px = "
        << icon.size_px << ";\n\nconstexpr std::uint8_t icon_pixels[] = {\n";
    for (int y = 0; y < icon.size_px; ++y) {
        out << "   ";
        for (int x = 0; x < icon.size_px; ++x) {
            out << ' ' << int{icon.pixels[static_cast<std::size_t>(y * icon.size_px + x)]} << ',';
        }
        out << '\n';
    }
    out << "};\n\nconstexpr Rgb icon_palette[] = {\n";
    for (const host::Rgb& c : icon.palette) {
        out << "    {" << int{c.red} << ", " << int{c.green} << ", " << int{c.blue} << "},\n";
    }
    out << "};\n\n}  // namespace\n\n"
           "Frame window_icon() { return Frame{icon_size_px, icon_size_px, icon_pixels, icon_palette, {}}; }\n\n"
           "}  // namespace host\n";
    out.close();
    return static_cast<bool>(out);
}

bool write_png(const std::string& path, const Icon& icon, std::string& error) {
    const std::vector<std::uint8_t> rgba = rgba_of(icon);
    png_image image = png_image_of(icon);
    if (png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0) return true;
    error = "cannot write " + path + ": " + image.message;
    png_image_free(&image);
    std::remove(path.c_str());  // no half-written icon for the build to take as made
    return false;
}

bool write_ico(const std::string& path, std::span<const Icon> icons) {
    constexpr int smallest_png_px = 256;
    std::vector<std::string> images;
    std::vector<int> sizes_px;
    for (const Icon& icon : icons) {
        images.push_back(icon.size_px >= smallest_png_px ? png_bytes(icon) : icon_bitmap(icon));
        if (images.back().empty()) return false;
        sizes_px.push_back(icon.size_px);
    }
    constexpr std::uint32_t directory_bytes = 6;
    constexpr std::uint32_t entry_bytes = 16;
    constexpr std::uint32_t bits_per_pixel = 32;
    std::string out;
    put_le(out, 0, 2);
    put_le(out, 1, 2);  // an icon, not a cursor
    put_le(out, static_cast<std::uint32_t>(images.size()), 2);
    auto offset = static_cast<std::uint32_t>(directory_bytes + entry_bytes * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto side = static_cast<std::uint32_t>(sizes_px[i] % 256);  // 0 stands for 256
        put_le(out, side, 1);
        put_le(out, side, 1);
        put_le(out, 0, 2);  // no palette
        put_le(out, 1, 2);  // planes
        put_le(out, bits_per_pixel, 2);
        put_le(out, static_cast<std::uint32_t>(images[i].size()), 4);
        put_le(out, offset, 4);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const std::string& image : images) out += image;
    std::ofstream file(path, std::ios::binary);
    file << out;
    file.close();
    if (file) return true;
    std::remove(path.c_str());  // no half-written icon for the build to take as made
    return false;
}

}  // namespace icon
