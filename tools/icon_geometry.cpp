// The icon's geometry: the window over a drawing, round pens, the fill inside an outline.
#include "icon_geometry.h"

#include <algorithm>
#include <cmath>

#include "console/draw.h"

namespace icon {
namespace {

using art::Segment;

// The extent of the outline of one colour's lines on row y, from its leftmost to its rightmost crossing.
struct RowExtent {
    // A row that no line of the colour crosses keeps left above right, which fill_inside takes as
    // nothing to fill.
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
        // A level line would divide by zero here, so it gives both its ends instead. A slanting
        // one is interpolated: from (8, 13) to (12, 9), row 11 gives 8 + 4 * (-2) / (-4) = 10.
        const double x = low == high ? s.x1 : s.x1 + (s.x2 - s.x1) * static_cast<double>(y - s.y1) / (s.y2 - s.y1);
        const double other_end = low == high ? s.x2 : x;
        e.left = std::min({e.left, x, other_end});
        e.right = std::max({e.right, x, other_end});
    }
    return e;
}

}  // namespace

// Sizes 48 and 64 get 2 pixels, 256 gets 8.
int outline_pen_px(int size_px) { return std::max(2, static_cast<int>(std::lround(size_px / 32.0))); }

int fine_pen_px(int size_px) { return std::max(1, outline_pen_px(size_px) / 2); }

int margin_px(int size_px) { return std::max(1, size_px / 16); }

// With no segments the bounds stay inverted, left above right and top above bottom.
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

void IconWindow::set(int shift_x_px, int shift_y_px) const {
    constexpr double off_halfway_px = 1.0 / 16.0;
    const double span = size_px - 1;
    // Moving the window left moves the drawing right, hence the subtraction. The console keeps
    // this window for all later drawing until the next call.
    const double x1 = left - (shift_x_px + off_halfway_px) * units_per_px_x;
    const double y1 = top - (shift_y_px + off_halfway_px) * units_per_px_y;
    console::set_window(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x1 + span * units_per_px_x),
                        static_cast<float>(y1 + span * units_per_px_y), 1);
}

IconWindow window_over(const Bounds& b, int size_px, int pen_px) {
    // At 256 pixels with a pen of 8, 255 - 32 - 7 leaves 216.
    const double room_px = size_px - 1 - 2 * margin_px(size_px) - (pen_px - 1);
    const double width = b.right - b.left;
    const double height = b.bottom - b.top;
    // The tighter direction sets the scale: bounds 192 wide and 100 high count as 140 by 100, so
    // the width decides.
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

std::vector<std::array<int, 2>> pen_offsets(int thickness_px) {
    std::vector<std::array<int, 2>> offsets;
    const double centre = (thickness_px - 1) / 2.0;
    const double radius_squared = thickness_px * thickness_px / 4.0;
    for (int dy = 0; dy < thickness_px; ++dy) {
        for (int dx = 0; dx < thickness_px; ++dx) {
            const double x = dx - centre;
            const double y = dy - centre;
            // At thickness 4 a corner lies 1.5 from the centre each way, and 4.5 exceeds 4, so 12
            // of the 16 offsets remain. Up to 3 the whole square stays.
            if (thickness_px <= 3 || x * x + y * y <= radius_squared) {
                offsets.push_back({dx - thickness_px / 2, dy - thickness_px / 2});
            }
        }
    }
    return offsets;
}

void fill_inside(std::span<const Segment> segments, std::uint8_t outline, std::uint8_t fill, double inset) {
    const Bounds b = bounds_of(segments);
    const int bottom = static_cast<int>(b.bottom);
    for (int y = static_cast<int>(b.top); y <= bottom; ++y) {
        const RowExtent e = outline_on_row(segments, outline, y);
        // With no inset the fill covers the outline's own pixels too, so the outline must be drawn
        // after it.
        const int left = static_cast<int>(std::ceil(e.left + inset));
        const int right = static_cast<int>(std::floor(e.right - inset));
        if (left > right) continue;
        // Where the next row starts further in, or has no outline and so a left of 1e9, filling
        // down to it would spill outside the shape.
        const bool has_row_below = y < bottom && outline_on_row(segments, outline, y + 1).left <= e.left + inset;
        console::fill_box(left, y, right, has_row_below ? y + 1 : y, fill);
    }
}

}  // namespace icon
