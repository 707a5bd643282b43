// The icon's geometry: the window that maps a drawing into the icon with the screen's proportions, round pens
// made of shifted windows, and the fill inside an outline.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "art/picture.h"

namespace icon {

// The scene mode's pixels fill a 4:3 screen, so a pixel shows 1400/1920 as wide as it is high; the icon keeps the
// portal's shape on the screen.
inline constexpr double pixel_aspect = 1400.0 / 1920.0;

// The pen for the doorway's outlines and its ground: about a 32nd of the icon, and never thinner than 2 pixels,
// so that the lines still show when the desktop draws the icon at half its size.
int outline_pen_px(int size_px);

// The beacon's rays lie a few pixels apart and the sparkles are single points: a pen half as thick keeps them apart.
int fine_pen_px(int size_px);

// The margin of transparent pixels around the drawing, so that no line touches the icon's edge.
int margin_px(int size_px);

struct Bounds {
    double left = 1e9;
    double top = 1e9;
    double right = -1e9;
    double bottom = -1e9;
};

Bounds bounds_of(std::span<const art::Segment> segments);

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
    void set(int shift_x_px, int shift_y_px) const;
};

IconWindow window_over(const Bounds& b, int size_px, int pen_px);

// The pixel offsets of a round pen of the given thickness.
std::vector<std::array<int, 2>> pen_offsets(int thickness_px);

// Fills the inside of the outline that one colour's lines make, row by row: the doorway's outline is convex and
// open only at its foot. Each row is filled down to the next, so that no pixel row between two of the drawing's
// rows is missed when the icon is larger than the drawing; inset, in the drawing's units, keeps the fill's rounded
// ends from showing outside the outline drawn over it.
void fill_inside(std::span<const art::Segment> segments, std::uint8_t outline, std::uint8_t fill, double inset);

}  // namespace icon
