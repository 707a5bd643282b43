// The pixel operations: lines, boxes, the viewport and window, circles and block copies.
#include "console/draw.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "console/state.h"

namespace console {
namespace {

// A platform whose long double is no wider than double fails to build here, because extra rounding
// in map_point could put a mapped point one pixel off.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "window mapping rounds products formed with a 64-bit mantissa");
// load_group and store_group copy eight pixels with memcpy and take pixel 0 to be the lowest byte,
// as their shifting loops do; in the other byte order the two paths would disagree.
static_assert(std::endian::native == std::endian::little,
              "the block buffer's words are read as bytes in the PC's byte order");

// Pixel coordinates after mapping. Wider than the 16-bit points they come from, so that no
// difference or product in the clipping can overflow.
struct Pixel {
    // Screen pixels with the viewport's origin already added. They may lie far outside the screen
    // until a caller clips or rejects them.
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// 2·r·m of the clipper can pass 64 bits for ends far beyond the 16-bit range, so it is formed wider.
__extension__ typedef __int128 WideInt;

// Beyond this a mapped coordinate cannot be held as a pixel; window mappings that land there are errors.
constexpr long double max_mapped_coordinate = 1.0e15L;

// A radius past the 16-bit pixel range cannot be drawn.
constexpr long double max_radius_px = 32767.0L;

// Vertical size of a circle per 256 of its horizontal radius: the pixels are taller than wide.
constexpr std::int64_t logo_aspect = 213;
constexpr std::int64_t scene_aspect = 187;
constexpr std::int64_t aspect_denominator = 256;

// The four bits of a scene-mode colour live in four planes; the logo mode packs 2-bit pixels in one.
constexpr int scene_planes = 4;
constexpr int logo_bits_per_pixel = 2;
// The header is two 16-bit words: the row width in bits, then the height in rows.
constexpr int block_header_bytes = 4;

// How put_block combines the block with the screen.
enum class BlockAction : int { Or = 0, And = 1, Inverted = 2, Replace = 3, ExclusiveOr = 4 };

// The code after this check, and after the other argument checks here, has no fallback of its own
// and counts on illegal_function_call not returning.
void require_graphics_mode(std::string_view operation, Caller caller) {
    if (state().mode == Mode::StartupText) illegal_function_call(operation, caller);
}

// -1 is the drawing colour; anything else must be one of the mode's colours.
std::uint8_t resolve_colour(int colour, std::string_view operation, Caller caller) {
    // The current drawing colour is taken as stored; the range check below applies to colours the
    // caller names.
    if (colour == drawing_colour) return state().drawing_colour;
    if (colour < 0 || colour >= current_geometry().colours) illegal_function_call(operation, caller);
    return static_cast<std::uint8_t>(colour);
}

// -1 means none for the viewport's fill and border.
bool optional_colour_valid(int colour) { return colour == -1 || (colour >= 0 && colour < current_geometry().colours); }

// Rounds to the nearest integer, halves to even: the default rounding mode, which nothing changes.
long double round_half_even(long double value) { return std::rint(value); }

// The comparison is negated so that NaN fails along with infinities and huge values. The check
// must come before the cast, since converting a value outside the 64-bit range is undefined.
std::int64_t mapped_coordinate(long double value, std::string_view operation, Caller caller) {
    if (!(std::fabs(value) <= max_mapped_coordinate)) illegal_function_call(operation, caller);
    return static_cast<std::int64_t>(value);
}

// Logical coordinates to a pixel, through the window when one is set; the result becomes the graphics cursor.
Pixel map_point(long double x, long double y, std::string_view operation, Caller caller) {
    // Moves the graphics cursor as well as returning the pixel, so callers with two points map
    // them in order and leave the cursor at the second. A failed mapping leaves the cursor where
    // it was.
    DrawingState& d = state().drawing;
    Pixel p;
    if (d.window.on) {
        const Window& w = d.window;
        const auto scale_x = static_cast<long double>(w.scale_x);
        const auto scale_y = static_cast<long double>(w.scale_y);
        const long double px = round_half_even((x - static_cast<long double>(w.x1)) * scale_x);
        // Without screen orientation y grows upwards, so distances are taken from the upper bound
        // y2 and negated. With y1 = 0, y2 = 100 and a scale of 1.99, y = 100 gives row 0 and y = 0
        // gives -round(-199) = 199, before the origin is added.
        const long double py = w.screen_oriented ? round_half_even((y - static_cast<long double>(w.y1)) * scale_y)
                                                 : -round_half_even((y - static_cast<long double>(w.y2)) * scale_y);
        p.x = mapped_coordinate(px, operation, caller) + d.origin_x;
        p.y = mapped_coordinate(py, operation, caller) + d.origin_y;
    } else {
        p.x = mapped_coordinate(round_half_even(x), operation, caller) + d.origin_x;
        p.y = mapped_coordinate(round_half_even(y), operation, caller) + d.origin_y;
    }
    // The cursor is kept as int, so far-off points are clamped for it alone. The returned pixel
    // stays unclamped, because clamping an end would change the slope of a line through it.
    const auto saturate = [](std::int64_t v) {
        return static_cast<int>(
            std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    d.cursor_x = saturate(p.x);
    d.cursor_y = saturate(p.y);
    return p;
}

// Integers go through the same long double path, which holds them exactly, so the window and the
// rounding treat both kinds of argument alike.
Pixel map_point(int x, int y, std::string_view operation, Caller caller) {
    return map_point(static_cast<long double>(x), static_cast<long double>(y), operation, caller);
}

// Has no bounds check: x and y must already lie on the screen, or the write lands in another row
// or outside the pixels.
void set_pixel(std::int64_t x, std::int64_t y, std::uint8_t colour) {
    state().pixels[static_cast<std::size_t>(y * current_geometry().width_px + x)] = colour;
}

// ClipRect's right and bottom are inclusive, hence the -1; the clipping tests and fill loops here
// depend on that.
ClipRect whole_screen() {
    const ModeGeometry& g = current_geometry();
    return ClipRect{0, 0, g.width_px - 1, g.height_px - 1};
}

// One bit per edge, so that codes can be combined: a point beyond a corner has two bits set, and a
// point within the rectangle has none.
enum Outcode : unsigned { inside = 0, left_of = 1, right_of = 2, above = 4, below = 8 };

unsigned outcode(const Pixel& p, const ClipRect& clip) {
    unsigned code = inside;
    if (p.x < clip.left) code |= left_of;
    if (p.x > clip.right) code |= right_of;
    if (p.y < clip.top) code |= above;
    if (p.y > clip.bottom) code |= below;
    return code;
}

// Where the line from (p_major, p_minor) to (q_major, q_minor) crosses major = edge, in the integer
// steps of the clipper: quotient and remainder of the slope, the remainder's share truncated, then halved
// by an arithmetic shift that sends halves away from zero.
std::int64_t crossing(std::int64_t p_major, std::int64_t p_minor, std::int64_t q_major, std::int64_t q_minor,
                      std::int64_t edge) {
    // The two major coordinates must differ, or the divisions by d fail. From (-1, 0) to (1, 1)
    // with edge 0: d = 2, q = 0, r = 1, m = 1, t = 1, so h = 1 and the crossing is at 1. With the
    // far end at (1, -1), t = -1 and the shift gives -1.
    const std::int64_t d = q_major - p_major;
    const std::int64_t n = q_minor - p_minor;
    const std::int64_t q = n / d;
    const std::int64_t r = n - q * d;
    const std::int64_t m = edge - p_major;
    const auto t = static_cast<std::int64_t>((2 * static_cast<WideInt>(r) * m) / d);
    const std::int64_t h = t >= 0 ? (t + 1) >> 1 : t >> 1;
    return p_minor + q * m + h;
}

// Moves p onto the first edge it lies beyond, in the order left, right, top, bottom.
void move_onto_edge(Pixel& p, const Pixel& other, unsigned code, const ClipRect& clip) {
    // Settles one edge per call. A point beyond a corner may need a second call, which then works
    // from the rounded crossing found here, not from the original end.
    if ((code & left_of) != 0) {
        p = Pixel{clip.left, crossing(p.x, p.y, other.x, other.y, clip.left)};
    } else if ((code & right_of) != 0) {
        p = Pixel{clip.right, crossing(p.x, p.y, other.x, other.y, clip.right)};
    } else if ((code & above) != 0) {
        // For the horizontal edges y is the major axis, so each point's coordinates are passed
        // swapped and the result is an x.
        p = Pixel{crossing(p.y, p.x, other.y, other.x, clip.top), clip.top};
    } else {
        p = Pixel{crossing(p.y, p.x, other.y, other.x, clip.bottom), clip.bottom};
    }
}

// Both ends lie inside the clip rectangle. The minor coordinate steps once the exact line has passed a
// quarter of a pixel beyond the current one, which the error term tracks exactly: it is
// 4·|minor|·(i + 1) + 3·major − 4·major·(steps so far + 1). Starting from the left end makes both
// directions alike.
void rasterise(Pixel a, Pixel b, std::uint8_t colour) {
    // After the swap dx is never negative, so the x step is always +1 and only the row step needs
    // a sign. Clipping beforehand is also what makes the casts to int below valid.
    if (b.x < a.x) std::swap(a, b);
    const int width = current_geometry().width_px;
    const auto dx = static_cast<int>(b.x - a.x);
    const auto dy = static_cast<int>(b.y - a.y);
    const int steps_y = std::abs(dy);
    const std::ptrdiff_t row_step = dy < 0 ? -width : width;
    std::uint8_t* const pixels = state().pixels.data();
    auto at = static_cast<std::ptrdiff_t>(a.y * width + a.x);
    const bool x_major = steps_y < dx;
    const int major = x_major ? dx : steps_y;
    const int minor = x_major ? steps_y : dx;
    const std::ptrdiff_t major_step = x_major ? 1 : row_step;
    const std::ptrdiff_t minor_step = x_major ? row_step : 1;
    // For (0,0) to (4,1), major = 4 and minor = 1, so the error starts at 0: after the first pixel
    // the row steps at once and the error becomes -12, then -8, -4, 0. The pixels are (0,0),
    // (1,1), (2,1), (3,1), (4,1).
    int error = 4 * minor - major;
    // Both ends are drawn, so a line of equal ends is one pixel. The offset moves once more after
    // the last pixel but is not used again, which is why an offset is kept and not a pointer.
    for (int i = 0; i <= major; ++i) {
        pixels[at] = colour;
        at += major_step;
        if (error >= 0) {
            at += minor_step;
            error += 4 * (minor - major);
        } else {
            error += 4 * minor;
        }
    }
}

// Each step puts one end onto an edge, so a few steps settle any line; the bound only guards the loop.
constexpr int max_clip_steps = 8;

// Moves one end per round, a until it is inside and then b, and recomputes both codes each time,
// since a point moved onto one edge can still lie beyond another.
void clipped_line(Pixel a, Pixel b, std::uint8_t colour, const ClipRect& clip) {
    for (int step = 0; step <= max_clip_steps; ++step) {
        const unsigned code_a = outcode(a, clip);
        const unsigned code_b = outcode(b, clip);
        if ((code_a | code_b) == inside) {
            rasterise(a, b, colour);
            return;
        }
        // A shared bit means both ends lie beyond the same edge, so no part is visible. Past this
        // test, a bit set in one code is clear in the other, so the ends differ along that axis
        // and crossing does not divide by zero.
        if ((code_a & code_b) != 0) return;
        if (code_a != inside) {
            move_onto_edge(a, b, code_a, clip);
        } else {
            move_onto_edge(b, a, code_b, clip);
        }
    }
}

// The order in which an outline's edges are drawn: bottom, top, right, left.
void outline(const Pixel& p1, const Pixel& p2, std::uint8_t colour, const ClipRect& clip) {
    // Each edge is clipped by itself, so a box partly outside shows just its visible sides, with
    // no line drawn along the clip edge. The corners may come in any order; bottom and right hold
    // when p2 is the lower right one.
    clipped_line(Pixel{p1.x, p2.y}, Pixel{p2.x, p2.y}, colour, clip);
    clipped_line(Pixel{p1.x, p1.y}, Pixel{p2.x, p1.y}, colour, clip);
    clipped_line(Pixel{p2.x, p1.y}, Pixel{p2.x, p2.y}, colour, clip);
    clipped_line(Pixel{p1.x, p1.y}, Pixel{p1.x, p2.y}, colour, clip);
}

// The rectangle must already lie on the screen, as nothing is clipped here. Its edges are
// inclusive, while std::fill stops before its end pointer, hence the + 1.
void fill_rect(const ClipRect& r, std::uint8_t colour) {
    const int width = current_geometry().width_px;
    for (int y = r.top; y <= r.bottom; ++y) {
        std::uint8_t* row = state().pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
        std::fill(row + r.left, row + r.right + 1, colour);
    }
}

// Reads the viewport kind and the clip rectangle, so both must be set first. A relative viewport
// from column 100 to 199 gives 100 + 100 / 2 = 150; an absolute one uses the centre of the whole
// screen.
void put_cursor_at_mapping_centre() {
    DrawingState& d = state().drawing;
    if (d.viewport == ViewportKind::Relative) {
        d.cursor_x = d.clip.left + (d.clip.right - d.clip.left + 1) / 2;
        d.cursor_y = d.clip.top + (d.clip.bottom - d.clip.top + 1) / 2;
    } else {
        d.cursor_x = current_geometry().centre_x;
        d.cursor_y = current_geometry().centre_y;
    }
}

// Must run again whenever the window's bounds or the spans change. A span is the distance from
// first to last pixel, not their number: a relative viewport over columns 10 to 209 has span 199,
// so a window from 0 to 100 gets scale 1.99 and x = 100 lands on 10 + 199 = 209, the last column.
void compute_window_scales() {
    DrawingState& d = state().drawing;
    d.window.scale_x = static_cast<double>(d.span_w) / (d.window.x2 - d.window.x1);
    d.window.scale_y = static_cast<double>(d.span_h) / (d.window.y2 - d.window.y1);
}

// The packing of a mode's pixels into a block's planes.
struct BlockFormat {
    int planes = 1;
    int bits_per_pixel = 1;
};

// Any mode but Logo counts as four planes, so callers must have ruled out the text mode first.
BlockFormat block_format() {
    if (state().mode == Mode::Logo) return BlockFormat{1, logo_bits_per_pixel};
    return BlockFormat{scene_planes, 1};
}

// Each plane's row is padded to a whole byte: 5 pixels of 2 bits are 10 bits and take 2 bytes, and
// 9 pixels of 1 bit also take 2.
std::int64_t plane_row_bytes(std::int64_t width_px, const BlockFormat& f) {
    return (width_px * f.bits_per_pixel + 7) / 8;
}

// A block of 10 by 3 pixels takes 4 + 4 * 2 * 3 = 28 bytes with four planes, and 4 + 3 * 3 = 13 in
// the packed 2-bit format.
std::int64_t block_bytes(std::int64_t width_px, std::int64_t height_px, const BlockFormat& f) {
    return block_header_bytes + f.planes * plane_row_bytes(width_px, f) * height_px;
}

// Byte i of each word is pixel i of a group of eight, for the plane conversions below.
std::uint64_t load_group(const std::uint8_t* pixels, int count) {
    // A short group reads exactly count pixels, so it does not run past the row's end, and its
    // unused bytes stay zero, which makes the padding bits of a packed row zero too.
    std::uint64_t group = 0;
    if (count == 8) {
        std::memcpy(&group, pixels, sizeof group);
        return group;
    }
    for (int i = 0; i < count; ++i) group |= std::uint64_t{pixels[i]} << (8 * i);
    return group;
}

// A short group writes exactly count pixels; the padding bits of a block are dropped instead of
// overwriting the screen to its right.
void store_group(std::uint8_t* pixels, int count, std::uint64_t group) {
    if (count == 8) {
        std::memcpy(pixels, &group, sizeof group);
        return;
    }
    for (int i = 0; i < count; ++i) pixels[i] = static_cast<std::uint8_t>(group >> (8 * i));
}

constexpr std::uint64_t low_bit_of_each_byte = 0x0101010101010101;
// Multiplying the eight low bits by this gathers bit 8i into bit 63 - i, with no carries between them.
constexpr std::uint64_t gather_to_top_byte = 0x8040201008040201;

// One plane's byte of eight pixels: bit `plane` of pixel 0 in the most significant bit.
std::uint8_t plane_byte(std::uint64_t group, int plane) {
    // The shift brings the wanted plane to bit 0 of each byte, and the mask removes the other
    // planes and whatever slid in from the neighbouring byte.
    const std::uint64_t bits = (group >> plane) & low_bit_of_each_byte;
    // If only pixel 0 has the bit, bits is 1 and the top byte of the product is 0x80. If only
    // pixel 7 has it, bits is 1 << 56 and the result is 0x01; what overflows 64 bits is dropped
    // harmlessly.
    return static_cast<std::uint8_t>((bits * gather_to_top_byte) >> 56);
}

// The inverse: each bit of a plane byte spread to the low bit of its pixel's byte, the first pixel's from the top bit.
constexpr std::array<std::uint64_t, 256> spread_table = [] {
    // Entry 0x80 is 1, which is pixel 0, and entry 0x01 is 1 << 56, which is pixel 7, so looking
    // up a plane_byte result restores that plane's bits.
    std::array<std::uint64_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        for (unsigned i = 0; i < 8; ++i) table[b] |= std::uint64_t{(b >> (7 - i)) & 1U} << (8 * i);
    }
    return table;
}();

constexpr int pixels_per_byte_logo = 4;
constexpr unsigned logo_pixel_mask = 3;

void pack_row(const std::uint8_t* pixels, int width_px, const BlockFormat& f, std::uint8_t* out) {
    if (f.planes == 1) {
        // The first pixel goes into the top two bits, and places past the width are filled with
        // zero without reading the screen. Three pixels 1, 2, 3 give 64 + 32 + 12 = 0x6C.
        for (int x = 0; x < width_px; x += pixels_per_byte_logo) {
            unsigned byte = 0;
            for (int i = 0; i < pixels_per_byte_logo; ++i) {
                const unsigned value = x + i < width_px ? pixels[x + i] & logo_pixel_mask : 0U;
                byte |= value << (6 - 2 * i);
            }
            *out++ = static_cast<std::uint8_t>(byte);
        }
        return;
    }
    // The planes of one row follow each other, plane 0 first, before the next row begins;
    // unpack_row and the row strides of get_block and put_block rely on the same order.
    const auto row_bytes = static_cast<std::size_t>(plane_row_bytes(width_px, f));
    std::uint8_t* plane_out[scene_planes] = {out, out + row_bytes, out + 2 * row_bytes, out + 3 * row_bytes};
    const auto pack_group = [&](std::uint64_t group, std::size_t byte) {
        for (int plane = 0; plane < scene_planes; ++plane) plane_out[plane][byte] = plane_byte(group, plane);
    };
    const int full_groups = width_px / 8;
    for (int g = 0; g < full_groups; ++g) pack_group(load_group(pixels + 8 * g, 8), static_cast<std::size_t>(g));
    // With a width of 10, one full group fills byte 0 of each plane and the remaining 2 pixels go
    // to the top bits of byte 1.
    if (const int rest = width_px % 8; rest != 0) {
        pack_group(load_group(pixels + 8 * full_groups, rest), static_cast<std::size_t>(full_groups));
    }
}

// The reverse of pack_row: it writes exactly width_px pixels and ignores padding bits, so it can
// write directly to the screen.
void unpack_row(const std::uint8_t* in, int width_px, const BlockFormat& f, std::uint8_t* pixels) {
    if (f.planes == 1) {
        for (int x = 0; x < width_px; ++x) {
            const unsigned byte = in[x / pixels_per_byte_logo];
            pixels[x] = static_cast<std::uint8_t>((byte >> (6 - 2 * (x % pixels_per_byte_logo))) & logo_pixel_mask);
        }
        return;
    }
    const auto row_bytes = static_cast<std::size_t>(plane_row_bytes(width_px, f));
    const auto unpack_group = [&](std::size_t byte) {
        // The table's bytes are 0 or 1, so shifts of up to 3 stay within each pixel's byte and the
        // four planes join without carries. A first pixel set in planes 0 and 2 comes back as 1 |
        // 4 = 5.
        return spread_table[in[byte]] | spread_table[in[row_bytes + byte]] << 1 |
               spread_table[in[2 * row_bytes + byte]] << 2 | spread_table[in[3 * row_bytes + byte]] << 3;
    };
    const int full_groups = width_px / 8;
    for (int g = 0; g < full_groups; ++g) store_group(pixels + 8 * g, 8, unpack_group(static_cast<std::size_t>(g)));
    if (const int rest = width_px % 8; rest != 0) {
        store_group(pixels + 8 * full_groups, rest, unpack_group(static_cast<std::size_t>(full_groups)));
    }
}

std::uint8_t combine(BlockAction action, std::uint8_t screen, std::uint8_t block, std::uint8_t colour_mask) {
    switch (action) {
    case BlockAction::Or:
        return static_cast<std::uint8_t>(screen | block);
    case BlockAction::And:
        return static_cast<std::uint8_t>(screen & block);
    case BlockAction::Inverted:
        // The complement is formed as an int with all high bits set, so the mask is needed to get
        // back to a valid colour: 5 under mask 15 becomes 10. The screen's old pixel plays no
        // part.
        return static_cast<std::uint8_t>(~block & colour_mask);
    case BlockAction::Replace:
        return block;
    case BlockAction::ExclusiveOr:
        // Putting the same block twice at the same place restores the screen, as the second
        // exclusive-or undoes the first.
        return static_cast<std::uint8_t>(screen ^ block);
    }
    return block;
}

}  // namespace

// The mode and colour are checked before any mapping, so a refused colour leaves the graphics
// cursor alone; after a successful call it stands at the second end, even if clipping left nothing
// to draw.
void draw_line(int x1, int y1, int x2, int y2, int colour, Caller caller) {
    require_graphics_mode("draw_line", caller);
    const std::uint8_t c = resolve_colour(colour, "draw_line", caller);
    const Pixel a = map_point(x1, y1, "draw_line", caller);
    const Pixel b = map_point(x2, y2, "draw_line", caller);
    clipped_line(a, b, c, state().drawing.clip);
}

void draw_box(int x1, int y1, int x2, int y2, int colour, Caller caller) {
    require_graphics_mode("draw_box", caller);
    const std::uint8_t c = resolve_colour(colour, "draw_box", caller);
    const Pixel a = map_point(x1, y1, "draw_box", caller);
    const Pixel b = map_point(x2, y2, "draw_box", caller);
    outline(a, b, c, state().drawing.clip);
}

void fill_box(int x1, int y1, int x2, int y2, int colour, Caller caller) {
    require_graphics_mode("fill_box", caller);
    const std::uint8_t c = resolve_colour(colour, "fill_box", caller);
    const Pixel a = map_point(x1, y1, "fill_box", caller);
    const Pixel b = map_point(x2, y2, "fill_box", caller);
    const ClipRect& clip = state().drawing.clip;
    const std::int64_t left = std::min(a.x, b.x);
    const std::int64_t right = std::max(a.x, b.x);
    const std::int64_t top = std::min(a.y, b.y);
    const std::int64_t bottom = std::max(a.y, b.y);
    // Must come before the narrowing below: once the box is known to overlap the clip rectangle,
    // all four limits fall inside it and fit an int. Without it, a box wholly outside would give
    // fill_rect reversed limits.
    if (right < clip.left || left > clip.right || bottom < clip.top || top > clip.bottom) return;
    fill_rect(ClipRect{static_cast<int>(std::max<std::int64_t>(left, clip.left)),
                       static_cast<int>(std::max<std::int64_t>(top, clip.top)),
                       static_cast<int>(std::min<std::int64_t>(right, clip.right)),
                       static_cast<int>(std::min<std::int64_t>(bottom, clip.bottom))},
              c);
}

void set_viewport(int x1, int y1, int x2, int y2, int fill, int border, int absolute, Caller caller) {
    require_graphics_mode("set_viewport", caller);
    DrawingState& d = state().drawing;
    const ClipRect screen = whole_screen();
    // The old viewport is dropped before the new one is checked, so a refused call leaves the
    // whole screen as the clip rectangle and the origin at 0.
    d.clip = screen;
    d.viewport = ViewportKind::None;
    d.origin_x = 0;
    d.origin_y = 0;

    // The corners are screen pixels in any order; they go through neither the window nor the
    // previous viewport's origin.
    const ClipRect view{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    // Equal edges are refused, so a viewport is at least two pixels each way and its spans are at
    // least 1, which keeps the window scales above zero.
    if (view.left < 0 || view.top < 0 || view.left == view.right || view.top == view.bottom ||
        view.right > screen.right || view.bottom > screen.bottom) {
        illegal_function_call("set_viewport", caller);
    }
    if (!optional_colour_valid(fill) || !optional_colour_valid(border)) illegal_function_call("set_viewport", caller);

    d.clip = view;
    // A relative viewport moves the origin to its corner and becomes the area a window maps onto.
    // An absolute one merely clips: coordinates still count from the screen's corner and a window
    // still spans the whole screen.
    if (absolute == 0) {
        d.viewport = ViewportKind::Relative;
        d.origin_x = view.left;
        d.origin_y = view.top;
        d.span_w = view.right - view.left;
        d.span_h = view.bottom - view.top;
    } else {
        d.viewport = ViewportKind::Absolute;
        d.span_w = screen.right;
        d.span_h = screen.bottom;
    }
    if (fill != -1) fill_rect(view, static_cast<std::uint8_t>(fill));
    // The border lies one pixel outside the view, so it is clipped to the screen; clipped to the
    // view it would vanish. A view starting at column 0 puts its left side at -1, and that side is
    // not drawn.
    if (border != -1) {
        outline(Pixel{view.left - 1, view.top - 1}, Pixel{view.right + 1, view.bottom + 1},
                static_cast<std::uint8_t>(border), screen);
    }
    put_cursor_at_mapping_centre();
    // The window's logical bounds survive a viewport change, but the spans behind its scales have
    // just changed.
    if (d.window.on) compute_window_scales();
}

void set_window(float x1, float y1, float x2, float y2, int screen_oriented, Caller caller) {
    require_graphics_mode("set_window", caller);
    double left = x1;
    double right = x2;
    double low = y1;
    double high = y2;
    // The bounds are sorted so that both scales are positive; the direction of y comes from
    // screen_oriented alone, not from the order of the arguments.
    if (left > right) std::swap(left, right);
    if (low > high) std::swap(low, high);
    // Written so that a NaN bound fails too.
    if (!(left < right) || !(low < high)) illegal_function_call("set_window", caller);
    // Nothing is stored until the bounds have passed, so a refused call keeps the previous window.
    // Unequal bounds also keep compute_window_scales from dividing by zero.
    Window& w = state().drawing.window;
    w.on = true;
    w.screen_oriented = screen_oriented != 0;
    w.x1 = left;
    w.x2 = right;
    w.y1 = low;
    w.y2 = high;
    compute_window_scales();
}

void draw_circle(int cx, int cy, float radius, int colour, Caller caller) {
    require_graphics_mode("draw_circle", caller);
    const std::uint8_t c = resolve_colour(colour, "draw_circle", caller);
    const Pixel centre = map_point(cx, cy, "draw_circle", caller);
    // The negated test refuses NaN as well as negative radii. The centre has been mapped by now,
    // so a refused radius still leaves the cursor there.
    if (!(radius >= 0.0F)) illegal_function_call("draw_circle", caller);
    const Window& w = state().drawing.window;
    // The radius follows the window's horizontal scale alone; the vertical size comes from the
    // mode's aspect, so a window with unequal scales does not distort the circle further.
    const long double scaled = w.on ? static_cast<long double>(radius) * static_cast<long double>(w.scale_x)
                                    : static_cast<long double>(radius);
    const long double rounded = round_half_even(scaled);
    if (!(rounded <= max_radius_px)) illegal_function_call("draw_circle", caller);
    const auto r = static_cast<std::int64_t>(rounded);

    const std::int64_t aspect = state().mode == Mode::Logo ? logo_aspect : scene_aspect;
    // Adding half the denominator rounds to the nearest pixel, as v is not negative here. A radius
    // of 100 becomes (213 * 100 + 128) / 256 = 83 rows in the logo mode and (187 * 100 + 128) /
    // 256 = 73 in the others.
    const auto squeeze = [aspect](std::int64_t v) {
        return (aspect * v + aspect_denominator / 2) / aspect_denominator;
    };
    const ClipRect& clip = state().drawing.clip;
    // Points outside the clip rectangle are dropped one by one, which also meets set_pixel's need
    // for coordinates on the screen.
    const auto plot = [&](std::int64_t x, std::int64_t y) {
        if (x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom) set_pixel(x, y, c);
    };
    std::int64_t x = 0;
    std::int64_t y = r;
    // Walks an eighth of an unsqueezed circle from (0, r) to the diagonal and mirrors each point
    // eight ways. For r = 2 the decision runs -1, 2, 5 and the points are (0,2), (1,2), (2,1). A
    // radius of 0 plots the centre and stops.
    std::int64_t decision = 1 - r;
    for (;;) {
        const std::int64_t x_squeezed = squeeze(x);
        const std::int64_t y_squeezed = squeeze(y);
        plot(centre.x + y, centre.y + x_squeezed);
        plot(centre.x + y, centre.y - x_squeezed);
        plot(centre.x - y, centre.y + x_squeezed);
        plot(centre.x - y, centre.y - x_squeezed);
        plot(centre.x + x, centre.y + y_squeezed);
        plot(centre.x + x, centre.y - y_squeezed);
        plot(centre.x - x, centre.y + y_squeezed);
        plot(centre.x - x, centre.y - y_squeezed);
        if (x >= y) break;
        // Both corrections use x and y from before the step, so each must be added before its
        // coordinate changes.
        if (decision >= 0) {
            decision += 2 - 2 * y;
            --y;
        }
        decision += 2 * x + 3;
        ++x;
    }
}

void get_block(float x1, float y1, float x2, float y2, std::span<std::int16_t> buffer, Caller caller) {
    require_graphics_mode("get_block", caller);
    const Pixel a = map_point(static_cast<long double>(x1), static_cast<long double>(y1), "get_block", caller);
    const Pixel b = map_point(static_cast<long double>(x2), static_cast<long double>(y2), "get_block", caller);
    const ClipRect screen = whole_screen();
    const std::int64_t left = std::min(a.x, b.x);
    const std::int64_t top = std::min(a.y, b.y);
    const std::int64_t right = std::max(a.x, b.x);
    const std::int64_t bottom = std::max(a.y, b.y);
    // Tested against the whole screen and not the viewport, so pixels outside the viewport can be
    // read; a block partly off the screen is refused, not cut.
    if (left < screen.left || top < screen.top || right > screen.right || bottom > screen.bottom) {
        illegal_function_call("get_block", caller);
    }
    const auto width_px = static_cast<int>(right - left + 1);
    const auto height_px = static_cast<int>(bottom - top + 1);
    const BlockFormat f = block_format();
    const auto buffer_bytes = static_cast<std::int64_t>(buffer.size()) * 2;
    // Checked before the first write, so a buffer that is too short stays unchanged. Passing also
    // guarantees that the two header words exist.
    if (buffer_bytes < block_bytes(width_px, height_px, f)) illegal_function_call("get_block", caller);

    // The width is stored in bits of one plane: 10 pixels are stored as 20 in the logo mode and as
    // 10 in the others. put_block divides it back.
    buffer[0] = static_cast<std::int16_t>(width_px * f.bits_per_pixel);
    buffer[1] = static_cast<std::int16_t>(height_px);
    // The words are filled as bytes, as the block layout counts them.
    auto* out = reinterpret_cast<std::uint8_t*>(buffer.data()) + block_header_bytes;
    const auto row_stride = static_cast<std::ptrdiff_t>(f.planes * plane_row_bytes(width_px, f));
    const int screen_width = current_geometry().width_px;
    for (int row = 0; row < height_px; ++row) {
        const std::uint8_t* pixels =
            state().pixels.data() + (static_cast<std::ptrdiff_t>(top) + row) * screen_width + left;
        pack_row(pixels, width_px, f, out + row * row_stride);
    }
}

void put_block(float x, float y, std::span<const std::int16_t> buffer, int action, Caller caller) {
    require_graphics_mode("put_block", caller);
    const Pixel at = map_point(static_cast<long double>(x), static_cast<long double>(y), "put_block", caller);
    if (action < static_cast<int>(BlockAction::Or) || action > static_cast<int>(BlockAction::ExclusiveOr)) {
        illegal_function_call("put_block", caller);
    }
    const BlockFormat f = block_format();
    // The header can be read only once two words are known to be there; the full size is checked
    // below, when the dimensions are known.
    if (buffer.size() < 2) illegal_function_call("put_block", caller);
    const int width_bits = buffer[0];
    const int height_px = buffer[1];
    const int width_px = width_bits / f.bits_per_pixel;
    const auto buffer_bytes = static_cast<std::int64_t>(buffer.size()) * 2;
    // The header comes from the caller's buffer, so zero or negative sizes, a width that is no
    // whole number of pixels (15 bits in the logo mode) and sizes larger than the buffer are all
    // refused before any pixel is touched.
    if (width_px < 1 || height_px < 1 || width_bits % f.bits_per_pixel != 0 ||
        buffer_bytes < block_bytes(width_px, height_px, f)) {
        illegal_function_call("put_block", caller);
    }
    const ClipRect& clip = state().drawing.clip;
    const ClipRect screen = whole_screen();
    const std::int64_t right = at.x + width_px - 1;
    const std::int64_t bottom = at.y + height_px - 1;
    // Blocks are not clipped. The top left corner must be on the screen and the bottom right one
    // inside the clip rectangle, so a block may start left of or above the viewport and is then
    // drawn whole.
    if (at.x < screen.left || at.y < screen.top || right < clip.left || right > clip.right || bottom < clip.top ||
        bottom > clip.bottom) {
        illegal_function_call("put_block", caller);
    }

    const auto* in = reinterpret_cast<const std::uint8_t*>(buffer.data()) + block_header_bytes;
    const auto row_stride = static_cast<std::ptrdiff_t>(f.planes * plane_row_bytes(width_px, f));
    const int screen_width = current_geometry().width_px;
    const auto how = static_cast<BlockAction>(action);
    // With 16 colours the mask is 15 and with 4 it is 3; this works as a mask because the number
    // of colours is a power of two.
    const auto colour_mask = static_cast<std::uint8_t>(current_geometry().colours - 1);
    std::array<std::uint8_t, max_width_px> block_row{};
    for (int row = 0; row < height_px; ++row) {
        std::uint8_t* pixels = state().pixels.data() + (static_cast<std::ptrdiff_t>(at.y) + row) * screen_width + at.x;
        // Replacing needs nothing from the screen, so the row is unpacked straight onto it; the
        // other actions go through block_row, since they may need the old pixels.
        if (how == BlockAction::Replace) {
            unpack_row(in + row * row_stride, width_px, f, pixels);
            continue;
        }
        unpack_row(in + row * row_stride, width_px, f, block_row.data());
        for (int i = 0; i < width_px; ++i) {
            pixels[i] = combine(how, pixels[i], block_row[static_cast<std::size_t>(i)], colour_mask);
        }
    }
}

void clear_viewport() {
    // In the text mode this returns quietly, where the drawing calls above report an error.
    if (state().mode == Mode::StartupText) return;
    // Fills just the clip rectangle with colour 0; the viewport, its origin and the window stay as
    // they are, while the cursor returns to the centre.
    fill_rect(state().drawing.clip, 0);
    put_cursor_at_mapping_centre();
}

}  // namespace console
