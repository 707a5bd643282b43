// The drawing operations' shared ground: pixels after mapping, colours, clipping and the mapping itself.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/fatal.h"
#include "console/state.h"

namespace console {

// Pixel coordinates after mapping. Wider than the 16-bit points they come from, so that no
// difference or product in the clipping can overflow.
struct Pixel {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

void require_graphics_mode(std::string_view operation, Caller caller);

// -1 is the drawing colour; anything else must be one of the mode's colours.
std::uint8_t resolve_colour(int colour, std::string_view operation, Caller caller);

// Rounds to the nearest integer, halves to even: the default rounding mode, which nothing changes.
long double round_half_even(long double value);

// Logical coordinates to a pixel, through the window when one is set; the result becomes the graphics cursor.
Pixel map_point(long double x, long double y, std::string_view operation, Caller caller);
Pixel map_point(int x, int y, std::string_view operation, Caller caller);

void set_pixel(std::int64_t x, std::int64_t y, std::uint8_t colour);
ClipRect whole_screen();
void fill_rect(const ClipRect& r, std::uint8_t colour);

// The line from a to b, clipped to clip; and a box's outline drawn the same way, edge by edge.
void clipped_line(Pixel a, Pixel b, std::uint8_t colour, const ClipRect& clip);
void outline(const Pixel& p1, const Pixel& p2, std::uint8_t colour, const ClipRect& clip);

}  // namespace console
