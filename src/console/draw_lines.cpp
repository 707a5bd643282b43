// Lines and boxes: the clipping to the viewport and the rasteriser.
#include <algorithm>
#include <cstdlib>

#include "console/draw.h"
#include "console/draw_mapping.h"
#include "console/state.h"

namespace console {
namespace {

// 2·r·m of the clipper can pass 64 bits for ends far beyond the 16-bit range, so it is formed wider.
__extension__ typedef __int128 WideInt;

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
    if ((code & left_of) != 0) {
        p = Pixel{clip.left, crossing(p.x, p.y, other.x, other.y, clip.left)};
    } else if ((code & right_of) != 0) {
        p = Pixel{clip.right, crossing(p.x, p.y, other.x, other.y, clip.right)};
    } else if ((code & above) != 0) {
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
    if (b.x < a.x) std::swap(a, b);
    const int width = current_geometry().width_px;
    const auto dx = static_cast<int>(b.x - a.x);
    const auto dy = static_cast<int>(b.y - a.y);
    const int steps_y = std::abs(dy);
    const auto top = static_cast<int>(std::min(a.y, b.y));
    state().drawn.mark(static_cast<int>(a.x), top, static_cast<int>(b.x) + 1, top + steps_y + 1);
    const std::ptrdiff_t row_step = dy < 0 ? -width : width;
    std::uint8_t* const pixels = state().pixels.data();
    auto at = static_cast<std::ptrdiff_t>(a.y * width + a.x);
    const bool x_major = steps_y < dx;
    const int major = x_major ? dx : steps_y;
    const int minor = x_major ? steps_y : dx;
    const std::ptrdiff_t major_step = x_major ? 1 : row_step;
    const std::ptrdiff_t minor_step = x_major ? row_step : 1;
    int error = 4 * minor - major;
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

}  // namespace

void clipped_line(Pixel a, Pixel b, std::uint8_t colour, const ClipRect& clip) {
    for (int step = 0; step <= max_clip_steps; ++step) {
        const unsigned code_a = outcode(a, clip);
        const unsigned code_b = outcode(b, clip);
        if ((code_a | code_b) == inside) {
            rasterise(a, b, colour);
            return;
        }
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
    clipped_line(Pixel{p1.x, p2.y}, Pixel{p2.x, p2.y}, colour, clip);
    clipped_line(Pixel{p1.x, p1.y}, Pixel{p2.x, p1.y}, colour, clip);
    clipped_line(Pixel{p2.x, p1.y}, Pixel{p2.x, p2.y}, colour, clip);
    clipped_line(Pixel{p1.x, p1.y}, Pixel{p1.x, p2.y}, colour, clip);
}

namespace {

// What every box and line operation starts with: the graphics mode checked, the colour resolved and both corners
// mapped to pixels, each failure named after the operation.
struct MappedCorners {
    Pixel a;
    Pixel b;
    std::uint8_t colour = 0;
};

MappedCorners map_corners(const char* operation, int x1, int y1, int x2, int y2, int colour, Caller caller) {
    require_graphics_mode(operation, caller);
    const std::uint8_t c = resolve_colour(colour, operation, caller);
    const Pixel a = map_point(x1, y1, operation, caller);
    const Pixel b = map_point(x2, y2, operation, caller);
    return MappedCorners{a, b, c};
}

}  // namespace

void draw_line(int x1, int y1, int x2, int y2, int colour, Caller caller) {
    const MappedCorners m = map_corners("draw_line", x1, y1, x2, y2, colour, caller);
    clipped_line(m.a, m.b, m.colour, state().drawing.clip);
}

void draw_box(int x1, int y1, int x2, int y2, int colour, Caller caller) {
    const MappedCorners m = map_corners("draw_box", x1, y1, x2, y2, colour, caller);
    outline(m.a, m.b, m.colour, state().drawing.clip);
}

void fill_box(int x1, int y1, int x2, int y2, int colour, Caller caller) {
    const MappedCorners m = map_corners("fill_box", x1, y1, x2, y2, colour, caller);
    const Pixel& a = m.a;
    const Pixel& b = m.b;
    const ClipRect& clip = state().drawing.clip;
    const std::int64_t left = std::min(a.x, b.x);
    const std::int64_t right = std::max(a.x, b.x);
    const std::int64_t top = std::min(a.y, b.y);
    const std::int64_t bottom = std::max(a.y, b.y);
    if (right < clip.left || left > clip.right || bottom < clip.top || top > clip.bottom) return;
    fill_rect(ClipRect{static_cast<int>(std::max<std::int64_t>(left, clip.left)),
                       static_cast<int>(std::max<std::int64_t>(top, clip.top)),
                       static_cast<int>(std::min<std::int64_t>(right, clip.right)),
                       static_cast<int>(std::min<std::int64_t>(bottom, clip.bottom))},
              m.colour);
}

}  // namespace console
