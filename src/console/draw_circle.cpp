// Circles, squeezed vertically as the mode's pixels are taller than wide.
#include <cstdint>

#include "console/draw.h"
#include "console/draw_mapping.h"
#include "console/state.h"

namespace console {
namespace {

// A radius past the 16-bit pixel range cannot be drawn.
constexpr long double max_radius_px = 32767.0L;

// Vertical size of a circle per 256 of its horizontal radius: the pixels are taller than wide.
constexpr std::int64_t logo_aspect = 213;
constexpr std::int64_t scene_aspect = 187;
constexpr std::int64_t aspect_denominator = 256;

}  // namespace

// Walks one eighth of the circle, x rising from 0 and y falling from the radius, and mirrors each
// step to eight points whose vertical offsets are squeezed.
void draw_circle(int cx, int cy, float radius, int colour, Caller caller) {
    require_graphics_mode("draw_circle", caller);
    const std::uint8_t c = resolve_colour(colour, "draw_circle", caller);
    const Pixel centre = map_point(cx, cy, "draw_circle", caller);
    // Written as a negation so that a NaN radius fails along with negative ones.
    if (!(radius >= 0.0F)) illegal_function_call("draw_circle", caller);
    const Window& w = state().drawing.window;
    // Only the window's horizontal scale counts; the height follows from the aspect.
    const long double scaled = w.on ? static_cast<long double>(radius) * static_cast<long double>(w.scale_x)
                                    : static_cast<long double>(radius);
    const long double rounded = round_half_even(scaled);
    if (!(rounded <= max_radius_px)) illegal_function_call("draw_circle", caller);
    const auto r = static_cast<std::int64_t>(rounded);

    const std::int64_t aspect = state().mode == Mode::Logo ? logo_aspect : scene_aspect;
    const auto squeeze = [aspect](std::int64_t v) {
        // Adding half the denominator rounds to nearest: for 187, v = 5 gives (935 + 128) / 256 =
        // 4, where plain truncation gives 3.
        return (aspect * v + aspect_denominator / 2) / aspect_denominator;
    };
    const ClipRect& clip = state().drawing.clip;
    const auto plot = [&](std::int64_t x, std::int64_t y) {
        // Each point is tested by itself, because set_pixel does no bounds check and the centre
        // may lie off the screen.
        if (x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom) set_pixel(x, y, c);
    };
    std::int64_t x = 0;
    std::int64_t y = r;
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
        // Tested after plotting, so radius 0 still draws its centre.
        if (x >= y) break;
        if (decision >= 0) {
            // Uses y before it is decremented. Radius 3 starts with decision -2 and visits (0, 3),
            // (1, 3) and (2, 2).
            decision += 2 - 2 * y;
            --y;
        }
        decision += 2 * x + 3;
        ++x;
    }
}

}  // namespace console
