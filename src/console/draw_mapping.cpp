// The drawing's coordinates: colours, logical points mapped to pixels, the viewport and the window.
#include "console/draw_mapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "console/draw.h"
#include "console/state.h"

namespace console {
namespace {

// Turns logical coordinates into pixels and keeps the state this depends on: the clip rectangle,
// the viewport's origin and spans, the window with its scales, and the graphics cursor. map_point
// applies the window if one is on, adds the viewport's origin and moves the cursor. The scales are
// derived from both the viewport's spans and the window's bounds, so set_window recomputes them,
// and set_viewport does too while a window is on. set_pixel and fill_rect do not clip; their
// callers must pass coordinates that lie on the screen.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "window mapping rounds products formed with a 64-bit mantissa");

// Beyond this a mapped coordinate cannot be held as a pixel; window mappings that land there are errors.
constexpr long double max_mapped_coordinate = 1.0e15L;

std::int64_t mapped_coordinate(long double value, std::string_view operation, Caller caller) {
    // The negated test also catches NaN, and it must precede the cast, which is undefined for
    // values that do not fit.
    if (!(std::fabs(value) <= max_mapped_coordinate)) illegal_function_call(operation, caller);
    return static_cast<std::int64_t>(value);
}

void compute_window_scales() {
    DrawingState& d = state().drawing;
    // The span is the distance between the first and last pixel, not their count: a span of 319
    // over a window from 0 to 100 gives 3.19, so 100 lands on pixel 319. Equal bounds would divide
    // by zero; set_window refuses them.
    d.window.scale_x = static_cast<double>(d.span_w) / (d.window.x2 - d.window.x1);
    d.window.scale_y = static_cast<double>(d.span_h) / (d.window.y2 - d.window.y1);
}

// -1 means none for the viewport's fill and border.
bool optional_colour_valid(int colour) { return colour == -1 || (colour >= 0 && colour < current_geometry().colours); }

}  // namespace

void require_graphics_mode(std::string_view operation, Caller caller) {
    if (state().mode == Mode::StartupText) illegal_function_call(operation, caller);
}

std::uint8_t resolve_colour(int colour, std::string_view operation, Caller caller) {
    if (colour == drawing_colour) return state().drawing_colour;
    if (colour < 0 || colour >= current_geometry().colours) illegal_function_call(operation, caller);
    return static_cast<std::uint8_t>(colour);
}

long double round_half_even(long double value) { return std::rint(value); }

Pixel map_point(long double x, long double y, std::string_view operation, Caller caller) {
    DrawingState& d = state().drawing;
    Pixel p;
    if (d.window.on) {
        const Window& w = d.window;
        const auto scale_x = static_cast<long double>(w.scale_x);
        const auto scale_y = static_cast<long double>(w.scale_y);
        const long double px = round_half_even((x - static_cast<long double>(w.x1)) * scale_x);
        // Without screen orientation y grows upwards, so it is measured from the upper bound y2
        // and negated: in a window from 0 to 100 with scale 1.99, y = 100 gives row 0 and y = 0
        // gives row 199.
        const long double py = w.screen_oriented ? round_half_even((y - static_cast<long double>(w.y1)) * scale_y)
                                                 : -round_half_even((y - static_cast<long double>(w.y2)) * scale_y);
        // The limit on the mapped value leaves ample room to add the origin in 64 bits.
        p.x = mapped_coordinate(px, operation, caller) + d.origin_x;
        p.y = mapped_coordinate(py, operation, caller) + d.origin_y;
    } else {
        p.x = mapped_coordinate(round_half_even(x), operation, caller) + d.origin_x;
        p.y = mapped_coordinate(round_half_even(y), operation, caller) + d.origin_y;
    }
    const auto saturate = [](std::int64_t v) {
        return static_cast<int>(
            std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    // Only the cursor is clamped to int; the returned pixel keeps its full value for clipping. The
    // cursor has moved even if the caller then rejects the operation.
    d.cursor_x = saturate(p.x);
    d.cursor_y = saturate(p.y);
    return p;
}

Pixel map_point(int x, int y, std::string_view operation, Caller caller) {
    return map_point(static_cast<long double>(x), static_cast<long double>(y), operation, caller);
}

void set_pixel(std::int64_t x, std::int64_t y, std::uint8_t colour) {
    state().pixels[static_cast<std::size_t>(y * current_geometry().width_px + x)] = colour;
    state().drawn.mark_pixel(static_cast<int>(x), static_cast<int>(y));
}

ClipRect whole_screen() {
    const ModeGeometry& g = current_geometry();
    return ClipRect{0, 0, g.width_px - 1, g.height_px - 1};
}

void fill_rect(const ClipRect& r, std::uint8_t colour) {
    const int width = current_geometry().width_px;
    // ClipRect includes its right and bottom edges, while mark takes bounds one past them.
    state().drawn.mark(r.left, r.top, r.right + 1, r.bottom + 1);
    for (int y = r.top; y <= r.bottom; ++y) {
        std::uint8_t* row = state().pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
        std::fill(row + r.left, row + r.right + 1, colour);
    }
}

void put_cursor_at_mapping_centre() {
    DrawingState& d = state().drawing;
    if (d.viewport == ViewportKind::Relative) {
        // A clip from 10 to 19 gives 10 + 10 / 2 = 15, the right one of the two middle pixels.
        d.cursor_x = d.clip.left + (d.clip.right - d.clip.left + 1) / 2;
        d.cursor_y = d.clip.top + (d.clip.bottom - d.clip.top + 1) / 2;
    } else {
        d.cursor_x = current_geometry().centre_x;
        d.cursor_y = current_geometry().centre_y;
    }
}

void set_viewport(int x1, int y1, int x2, int y2, int fill, int border, int absolute, Caller caller) {
    require_graphics_mode("set_viewport", caller);
    DrawingState& d = state().drawing;
    const ClipRect screen = whole_screen();
    // The old viewport is dropped before the arguments are checked, so a refused call leaves the
    // clip at the whole screen and the origin at 0.
    d.clip = screen;
    d.viewport = ViewportKind::None;
    d.origin_x = 0;
    d.origin_y = 0;

    const ClipRect view{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    // The corners are sorted, so testing the low sides against 0 and the high sides against the
    // screen is enough. A view one pixel wide or high is refused.
    if (view.left < 0 || view.top < 0 || view.left == view.right || view.top == view.bottom ||
        view.right > screen.right || view.bottom > screen.bottom) {
        illegal_function_call("set_viewport", caller);
    }
    if (!optional_colour_valid(fill) || !optional_colour_valid(border)) illegal_function_call("set_viewport", caller);

    d.clip = view;
    if (absolute == 0) {
        d.viewport = ViewportKind::Relative;
        // Relative coordinates count from the view's corner; a view from 10 to 109 has a span of
        // 99.
        d.origin_x = view.left;
        d.origin_y = view.top;
        d.span_w = view.right - view.left;
        d.span_h = view.bottom - view.top;
    } else {
        d.viewport = ViewportKind::Absolute;
        // An absolute viewport narrows only the clip; coordinates still map over the whole screen.
        d.span_w = screen.right;
        d.span_h = screen.bottom;
    }
    if (fill != -1) fill_rect(view, static_cast<std::uint8_t>(fill));
    if (border != -1) {
        // The border lies one pixel outside the view and is clipped to the screen, so a side
        // beyond the screen's edge is not drawn.
        outline(Pixel{view.left - 1, view.top - 1}, Pixel{view.right + 1, view.bottom + 1},
                static_cast<std::uint8_t>(border), screen);
    }
    put_cursor_at_mapping_centre();
    // The spans have just changed, and the window's scales depend on them.
    if (d.window.on) compute_window_scales();
}

void set_window(float x1, float y1, float x2, float y2, int screen_oriented, Caller caller) {
    require_graphics_mode("set_window", caller);
    double left = x1;
    double right = x2;
    double low = y1;
    double high = y2;
    if (left > right) std::swap(left, right);
    if (low > high) std::swap(low, high);
    // Written so that a NaN bound fails too.
    if (!(left < right) || !(low < high)) illegal_function_call("set_window", caller);
    Window& w = state().drawing.window;
    w.on = true;
    w.screen_oriented = screen_oriented != 0;
    w.x1 = left;
    w.x2 = right;
    w.y1 = low;
    w.y2 = high;
    compute_window_scales();
}

void clear_viewport() {
    // Returns quietly in text mode, where the drawing operations report an error.
    if (state().mode == Mode::StartupText) return;
    fill_rect(state().drawing.clip, 0);
    put_cursor_at_mapping_centre();
}

}  // namespace console
