// Build-time tool: draws the program's icon, the portal of the title screen, and writes it as a PNG, as a table or as
// a Windows icon file.
//
//   make-icon png SIZE OUT.png      the icon, SIZE × SIZE pixels with an alpha channel, for the desktop's icon theme
//                                   and the web page (above 256 pixels, SIZE a whole multiple of a size drawn)
//   make-icon table SIZE OUT.cpp    the same pixels as the definition of host::window_icon()
//   make-icon ico SIZE OUT.ico      the icon at each size Windows shows, up to SIZE, for the program's resource
//
// The console itself draws the icon into a SIZE × SIZE viewport. From 32 pixels up it draws the portal picture's
// doorway and beacon through a window over them, each line with a round pen as thick as the size can carry (the
// line drawn again through windows shifted by whole pixels), so that no size shows the screen's one-pixel lines,
// which fade when the desktop shows them small. At 16 and 24 pixels, where that detail would blur into a blot, it
// draws a simplified portal laid out pixel by pixel.
//
// Colour 0, black, is the icon's background and becomes transparent. So the icon draws none of the picture's black
// and shows the doorway filled with blue, its light, where the screen shows it black.
#include <png.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/picture.h"
#include "art/picture_tables.h"
#include "console/draw.h"
#include "console/screen.h"
#include "console/state.h"
#include "replay/run_headless.h"

namespace {

using art::Segment;

// The portal at 16 pixels, in the icon's pixels, symmetric about column 7: a star of eight rays on a cyan post over
// the doorway's outline, three sparkles in its light, the ground under it.
constexpr Segment portal_16px[] = {
    // ground
    {1, 14, 13, 14, art::green, art::line},
    // doorway: the outline, left post, left corner, top, right corner, right post
    {4, 13, 4, 8, art::light_grey, art::line},
    {4, 8, 6, 6, art::light_grey, art::line},
    {6, 6, 8, 6, art::light_grey, art::line},
    {8, 6, 10, 8, art::light_grey, art::line},
    {10, 8, 10, 13, art::light_grey, art::line},
    // sparkles
    {6, 9, 6, 9, art::white, art::line},
    {8, 11, 8, 11, art::white, art::line},
    {6, 12, 6, 12, art::white, art::line},
    // beacon: the star and its post
    {5, 3, 9, 3, art::yellow, art::line},
    {7, 1, 7, 5, art::yellow, art::line},
    {5, 1, 9, 5, art::yellow, art::line},
    {9, 1, 5, 5, art::yellow, art::line},
    {7, 5, 7, 5, art::cyan, art::line},
};

// The portal at 24 pixels, symmetric about column 11: the doorway with the picture's light and dark outlines.
constexpr Segment portal_24px[] = {
    // ground
    {3, 21, 19, 21, art::green, art::line},
    // doorway: the light outer outline
    {7, 20, 7, 12, art::light_grey, art::line},
    {7, 12, 10, 9, art::light_grey, art::line},
    {10, 9, 12, 9, art::light_grey, art::line},
    {12, 9, 15, 12, art::light_grey, art::line},
    {15, 12, 15, 20, art::light_grey, art::line},
    // doorway: the dark inner outline
    {8, 20, 8, 12, art::dark_grey, art::line},
    {8, 12, 10, 10, art::dark_grey, art::line},
    {10, 10, 12, 10, art::dark_grey, art::line},
    {12, 10, 14, 12, art::dark_grey, art::line},
    {14, 12, 14, 20, art::dark_grey, art::line},
    // sparkles
    {12, 12, 12, 12, art::white, art::line},
    {10, 15, 10, 15, art::white, art::line},
    {12, 18, 12, 18, art::white, art::line},
    // beacon: the star, its rays up and across longer than the slanting ones, and its post
    {11, 1, 11, 7, art::yellow, art::line},
    {8, 4, 14, 4, art::yellow, art::line},
    {9, 2, 13, 6, art::yellow, art::line},
    {13, 2, 9, 6, art::yellow, art::line},
    {11, 7, 11, 8, art::cyan, art::line},
};

// The portal at 32 pixels, symmetric about column 15: the picture's star still too small to draw ray by ray.
constexpr Segment portal_32px[] = {
    // ground
    {3, 29, 27, 29, art::green, art::line},
    // doorway: the light outer outline
    {8, 28, 8, 13, art::light_grey, art::line},
    {8, 13, 12, 9, art::light_grey, art::line},
    {12, 9, 18, 9, art::light_grey, art::line},
    {18, 9, 22, 13, art::light_grey, art::line},
    {22, 13, 22, 28, art::light_grey, art::line},
    // doorway: the dark inner outline
    {9, 28, 9, 13, art::dark_grey, art::line},
    {9, 13, 12, 10, art::dark_grey, art::line},
    {12, 10, 18, 10, art::dark_grey, art::line},
    {18, 10, 21, 13, art::dark_grey, art::line},
    {21, 13, 21, 28, art::dark_grey, art::line},
    // sparkles
    {12, 14, 12, 14, art::white, art::line},
    {18, 16, 18, 16, art::white, art::line},
    {14, 19, 14, 19, art::white, art::line},
    {17, 22, 17, 22, art::white, art::line},
    {12, 25, 12, 25, art::white, art::line},
    {16, 27, 16, 27, art::white, art::line},
    // beacon: the star, its bright core and its rays, and its post
    {14, 3, 16, 5, art::yellow, art::filled_box},
    {15, 1, 15, 7, art::yellow, art::line},
    {12, 4, 18, 4, art::yellow, art::line},
    {13, 2, 17, 6, art::yellow, art::line},
    {17, 2, 13, 6, art::yellow, art::line},
    {15, 8, 15, 8, art::cyan, art::line},
};

struct SimplifiedPortal {
    int size_px = 0;
    std::span<const Segment> segments;
};

constexpr SimplifiedPortal simplified_portals[] = {{16, portal_16px}, {24, portal_24px}, {32, portal_32px}};
constexpr int smallest_detailed_px = 48;
// Below this the beacon's green rays, which lie between the star's yellow ones, would only blur the star's points.
constexpr int smallest_with_rays_px = 64;

// The scene mode's pixels fill a 4:3 screen, so a pixel shows 1400/1920 as wide as it is high; the icon keeps the
// portal's shape on the screen.
constexpr double pixel_aspect = 1400.0 / 1920.0;

constexpr int smallest_size_px = 8;
constexpr int largest_drawn_px = 256;  // the viewport must fit in the scene mode's 350 rows
// Larger icons (a web app's splash screen asks for 512 pixels) are drawn at a whole fraction of their size, at
// most largest_drawn_px, and each pixel repeated: the screen's own blocky pixels, and never a blur.
constexpr int largest_size_px = 1024;

constexpr std::uint8_t background = art::black;
constexpr std::uint8_t doorway_light = art::blue;

// The sizes Windows' shell shows a program's icon at, from lists and menus at 100% and 125% to large tiles; each is
// drawn at its own size, as the icon theme's PNGs are.
constexpr int windows_icon_sizes_px[] = {16, 20, 24, 32, 40, 48, 64, 256};

constexpr const char* usage = "usage: make-icon png|table|ico SIZE OUT\n";

struct Icon {
    int size_px = 0;
    std::vector<std::uint8_t> pixels;  // palette indices, row after row; colour 0 is transparent
    std::vector<host::Rgb> palette;
};

// The pen for the doorway's outlines and its ground: about a 32nd of the icon, and never thinner than 2 pixels,
// so that the lines still show when the desktop draws the icon at half its size.
int outline_pen_px(int size_px) { return std::max(2, static_cast<int>(std::lround(size_px / 32.0))); }

// The beacon's rays lie a few pixels apart and the sparkles are single points: a pen half as thick keeps them apart.
int fine_pen_px(int size_px) { return std::max(1, outline_pen_px(size_px) / 2); }

// The margin of transparent pixels around the drawing, so that no line touches the icon's edge.
int margin_px(int size_px) { return std::max(1, size_px / 16); }

struct Bounds {
    double left = 1e9;
    double top = 1e9;
    double right = -1e9;
    double bottom = -1e9;
};

Bounds bounds_of(std::span<const Segment> segments) {
    Bounds b;
    for (const Segment& s : segments) {
        b.left = std::min({b.left, 1.0 * s.x1, 1.0 * s.x2});
        b.right = std::max({b.right, 1.0 * s.x1, 1.0 * s.x2});
        b.top = std::min({b.top, 1.0 * s.y1, 1.0 * s.y2});
        b.bottom = std::max({b.bottom, 1.0 * s.y1, 1.0 * s.y2});
    }
    return b;
}

// The window that maps the drawing's bounds, centred, into the icon less its margin and the pen's width, with the
// screen's proportions. The window spans the viewport's pixel centres 0 to SIZE - 1, as the console maps it.
struct IconWindow {
    double left = 0.0;
    double top = 0.0;
    double units_per_px_x = 1.0;
    double units_per_px_y = 1.0;
    int size_px = 0;

    // Moved by whole pixels, which moves everything drawn through it by as much. The sixteenth of a pixel more
    // keeps every point off the console's halfway rounding, which the float bounds of a shifted window would
    // otherwise tip either way, leaving gaps in a thick line.
    void set(int shift_x_px, int shift_y_px) const {
        constexpr double off_halfway_px = 1.0 / 16.0;
        const double span = size_px - 1;
        const double x1 = left - (shift_x_px + off_halfway_px) * units_per_px_x;
        const double y1 = top - (shift_y_px + off_halfway_px) * units_per_px_y;
        console::set_window(static_cast<float>(x1), static_cast<float>(y1),
                            static_cast<float>(x1 + span * units_per_px_x),
                            static_cast<float>(y1 + span * units_per_px_y), 1);
    }
};

IconWindow window_over(const Bounds& b, int size_px, int pen_px) {
    const double room_px = size_px - 1 - 2 * margin_px(size_px) - (pen_px - 1);
    const double width = b.right - b.left;
    const double height = b.bottom - b.top;
    const double px_per_unit_y = room_px / std::max(height, width * pixel_aspect);
    const double px_per_unit_x = px_per_unit_y * pixel_aspect;
    IconWindow w;
    w.size_px = size_px;
    w.units_per_px_x = 1.0 / px_per_unit_x;
    w.units_per_px_y = 1.0 / px_per_unit_y;
    const double span = size_px - 1;
    w.left = (b.left + b.right) / 2.0 - span / 2.0 * w.units_per_px_x;
    w.top = (b.top + b.bottom) / 2.0 - span / 2.0 * w.units_per_px_y;
    return w;
}

// The pixel offsets of a round pen of the given thickness.
std::vector<std::array<int, 2>> pen_offsets(int thickness_px) {
    std::vector<std::array<int, 2>> offsets;
    const double centre = (thickness_px - 1) / 2.0;
    const double radius_squared = thickness_px * thickness_px / 4.0;
    for (int dy = 0; dy < thickness_px; ++dy) {
        for (int dx = 0; dx < thickness_px; ++dx) {
            const double x = dx - centre;
            const double y = dy - centre;
            if (thickness_px <= 3 || x * x + y * y <= radius_squared) {
                offsets.push_back({dx - thickness_px / 2, dy - thickness_px / 2});
            }
        }
    }
    return offsets;
}

// The extent of the outline of one colour's lines on row y, from its leftmost to its rightmost crossing.
struct RowExtent {
    double left = 1e9;
    double right = -1e9;
};

RowExtent outline_on_row(std::span<const Segment> segments, std::uint8_t outline, int y) {
    RowExtent e;
    for (const Segment& s : segments) {
        if (s.colour != outline || s.kind != art::line) continue;
        const int low = std::min(s.y1, s.y2);
        const int high = std::max(s.y1, s.y2);
        if (y < low || y > high) continue;
        const double x = low == high ? s.x1 : s.x1 + (s.x2 - s.x1) * static_cast<double>(y - s.y1) / (s.y2 - s.y1);
        const double other_end = low == high ? s.x2 : x;
        e.left = std::min({e.left, x, other_end});
        e.right = std::max({e.right, x, other_end});
    }
    return e;
}

// Fills the inside of the outline that one colour's lines make, row by row: the doorway's outline is convex and
// open only at its foot. Each row is filled down to the next, so that no pixel row between two of the drawing's
// rows is missed when the icon is larger than the drawing; inset, in the drawing's units, keeps the fill's rounded
// ends from showing outside the outline drawn over it.
void fill_inside(std::span<const Segment> segments, std::uint8_t outline, std::uint8_t fill, double inset) {
    const Bounds b = bounds_of(segments);
    const int bottom = static_cast<int>(b.bottom);
    for (int y = static_cast<int>(b.top); y <= bottom; ++y) {
        const RowExtent e = outline_on_row(segments, outline, y);
        const int left = static_cast<int>(std::ceil(e.left + inset));
        const int right = static_cast<int>(std::floor(e.right - inset));
        if (left > right) continue;
        const bool has_row_below = y < bottom && outline_on_row(segments, outline, y + 1).left <= e.left + inset;
        console::fill_box(left, y, right, has_row_below ? y + 1 : y, fill);
    }
}

// The doorway's light inside its outlines, and the picture's dark grey between the outer and the inner outline, so
// that the frame stays whole where two thick outlines do not quite meet.
void fill_doorway(std::span<const Segment> segments, double inset) {
    const bool has_inner_outline =
        std::any_of(segments.begin(), segments.end(), [](const Segment& s) { return s.colour == art::dark_grey; });
    if (has_inner_outline) {
        fill_inside(segments, art::light_grey, art::dark_grey, inset);
        fill_inside(segments, art::dark_grey, doorway_light, inset);
    } else {
        fill_inside(segments, art::light_grey, doorway_light, inset);
    }
}

// The part of the portal picture that the icon shows: every line within the bounds of the doorway and its beacon.
// That takes the platform's top edge as the doorway's ground and leaves out the platform's sides and the lamp
// pillars beside it, which would only make the doorway smaller.
std::vector<Segment> doorway_and_beacon() {
    std::vector<Segment> doorway_lines;
    for (const Segment& s : art::portal.segments) {
        if (s.colour == art::light_grey || s.colour == art::yellow) doorway_lines.push_back(s);
    }
    const Bounds b = bounds_of(doorway_lines);
    const auto within = [&b](int x, int y) { return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom; };
    std::vector<Segment> part;
    for (const Segment& s : art::portal.segments) {
        if (s.colour != background && within(s.x1, s.y1) && within(s.x2, s.y2)) part.push_back(s);
    }
    return part;
}

void draw_detailed(int size_px) {
    const std::vector<Segment> segments = doorway_and_beacon();
    const int outline_pen = outline_pen_px(size_px);
    const IconWindow window = window_over(bounds_of(segments), size_px, outline_pen);
    const auto outline_pen_offsets = pen_offsets(outline_pen);
    const auto fine_pen_offsets = pen_offsets(fine_pen_px(size_px));
    int doorway_top = 1 << 20;
    for (const Segment& s : segments) {
        if (s.colour == art::light_grey) doorway_top = std::min({doorway_top, int{s.y1}, int{s.y2}});
    }

    window.set(0, 0);
    fill_doorway(segments, window.units_per_px_x / 2.0);
    // Segment by segment, so that each lies over the ones before it as in the picture.
    for (const Segment& s : segments) {
        const bool beacon = std::max(s.y1, s.y2) <= doorway_top;
        if (beacon && s.colour == art::green && size_px < smallest_with_rays_px) continue;
        const bool sparkle = s.x1 == s.x2 && s.y1 == s.y2;
        for (const auto& [dx, dy] : beacon || sparkle ? fine_pen_offsets : outline_pen_offsets) {
            window.set(dx, dy);
            art::draw_segment(s);
        }
    }
}

// The simplified portal made for the size, or the largest one smaller, centred; below the smallest, the smallest
// through a window that shrinks it.
void draw_simplified(int size_px) {
    const SimplifiedPortal* chosen = &simplified_portals[0];
    for (const SimplifiedPortal& p : simplified_portals) {
        if (p.size_px <= size_px) chosen = &p;
    }
    if (chosen->size_px > size_px) {
        console::set_window(0.0F, 0.0F, static_cast<float>(chosen->size_px - 1),
                            static_cast<float>(chosen->size_px - 1), 1);
    } else {
        const int offset_px = (size_px - chosen->size_px) / 2;
        console::set_viewport(offset_px, offset_px, offset_px + chosen->size_px - 1, offset_px + chosen->size_px - 1,
                              -1, -1, 0);
    }
    fill_doorway(chosen->segments, 0.0);
    for (const Segment& s : chosen->segments) art::draw_segment(s);
}

Icon draw_icon(int size_px) {
    replay::run_headless("", [size_px] {
        console::set_mode(console::scene_mode_code);
        console::set_viewport(0, 0, size_px - 1, size_px - 1, background, -1, 0);
        if (size_px < smallest_detailed_px) {
            draw_simplified(size_px);
        } else {
            draw_detailed(size_px);
        }
    });
    const host::Frame screen = console::frame();
    Icon icon;
    icon.size_px = size_px;
    icon.palette.assign(screen.palette.begin(), screen.palette.end());
    for (int y = 0; y < size_px; ++y) {
        const auto row =
            screen.pixels.subspan(static_cast<std::size_t>(y * screen.width_px), static_cast<std::size_t>(size_px));
        icon.pixels.insert(icon.pixels.end(), row.begin(), row.end());
    }
    return icon;
}

// How many times each drawn pixel is repeated across and down for an icon of the size: 1 up to largest_drawn_px;
// 0 when the size is no whole multiple of a size that can be drawn.
int enlargement_for(int size_px) {
    const int factor = (size_px + largest_drawn_px - 1) / largest_drawn_px;
    return size_px % factor == 0 ? factor : 0;
}

Icon enlarged(const Icon& drawn, int factor) {
    Icon icon;
    icon.size_px = drawn.size_px * factor;
    icon.palette = drawn.palette;
    icon.pixels.reserve(static_cast<std::size_t>(icon.size_px) * static_cast<std::size_t>(icon.size_px));
    for (int y = 0; y < icon.size_px; ++y) {
        for (int x = 0; x < icon.size_px; ++x) {
            icon.pixels.push_back(drawn.pixels[static_cast<std::size_t>(y / factor * drawn.size_px + x / factor)]);
        }
    }
    return icon;
}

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

// The icon as an 8-bit RGBA PNG file.
bool write_png(const std::string& path, const Icon& icon, std::string& error) {
    const std::vector<std::uint8_t> rgba = rgba_of(icon);
    png_image image = png_image_of(icon);
    if (png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0) return true;
    error = "cannot write " + path + ": " + image.message;
    png_image_free(&image);
    std::remove(path.c_str());  // no half-written icon for the build to take as made
    return false;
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

// An icon file: its directory of images, then the images, every size of windows_icon_sizes_px up to largest_px.
// The 256-pixel image is a PNG, as Windows takes it at that size: 4 KB where its bitmap takes 270. The smaller ones
// are bitmaps, which every part of Windows reads.
bool write_ico(const std::string& path, int largest_px) {
    constexpr int smallest_png_px = 256;
    std::vector<std::string> images;
    std::vector<int> sizes_px;
    for (const int size_px : windows_icon_sizes_px) {
        if (size_px > largest_px) continue;
        const Icon icon = draw_icon(size_px);
        images.push_back(size_px >= smallest_png_px ? png_bytes(icon) : icon_bitmap(icon));
        if (images.back().empty()) return false;
        sizes_px.push_back(size_px);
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << usage;
        return 2;
    }
    const std::string_view format = argv[1];
    const std::string_view size_text = argv[2];
    int size_px = 0;
    const auto [end, error] = std::from_chars(size_text.data(), size_text.data() + size_text.size(), size_px);
    if ((format != "png" && format != "table" && format != "ico") || error != std::errc{} ||
        end != size_text.data() + size_text.size() || size_px < smallest_size_px || size_px > largest_size_px ||
        (format != "png" && size_px > largest_drawn_px) || enlargement_for(size_px) == 0) {
        std::cerr << usage;
        return 2;
    }
    if (format == "ico") {
        if (write_ico(argv[3], size_px)) return 0;
        std::cerr << "make-icon: cannot write " << argv[3] << '\n';
        return 1;
    }
    const int factor = enlargement_for(size_px);
    const Icon icon = factor == 1 ? draw_icon(size_px) : enlarged(draw_icon(size_px / factor), factor);
    if (format == "table") {
        if (write_table(argv[3], icon)) return 0;
        std::cerr << "make-icon: cannot write " << argv[3] << '\n';
        return 1;
    }
    std::string message;
    if (!write_png(argv[3], icon, message)) {
        std::cerr << "make-icon: " << message << '\n';
        return 1;
    }
    return 0;
}
