// What the console drew since it last presented the screen, kept row by row, and the rectangles that cover it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "host/host.h"

namespace console {

// Each row keeps the span of columns drawn in it. Presenting turns the rows into rectangles: consecutive rows
// whose spans meet share one, so a typed character is one small rectangle and a whole picture one large one.
template <int width_px, int height_px>
class DirtyRegion {
public:
    // At most this many rectangles; the rows beyond the last one join it.
    static constexpr std::size_t max_rectangles = 16;

    // Pixels in columns [left, right) of rows [top, bottom) may have changed. Clipped to the screen's bounds.
    void mark(int left, int top, int right, int bottom) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, width_px);
        bottom = std::min(bottom, height_px);
        if (left >= right || top >= bottom) return;
        for (int y = top; y < bottom; ++y) {
            Span& row = rows_[static_cast<std::size_t>(y)];
            row.left = std::min(row.left, static_cast<std::int16_t>(left));
            row.right = std::max(row.right, static_cast<std::int16_t>(right));
        }
        first_row_ = std::min(first_row_, top);
        end_row_ = std::max(end_row_, bottom);
    }

    void mark_pixel(int x, int y) { mark(x, y, x + 1, y + 1); }

    bool empty() const { return first_row_ >= end_row_; }

    // The rectangles covering every pixel marked since the last call, top to bottom; the marks are forgotten.
    // The span stays valid until the next call.
    std::span<const host::FrameRect> take() {
        std::size_t count = 0;
        for (int y = first_row_; y < end_row_; ++y) {
            Span& row = rows_[static_cast<std::size_t>(y)];
            if (row.left >= row.right) continue;
            const int left = row.left;
            const int right = row.right;
            row = Span{};
            if (count > 0) {
                host::FrameRect& last = rectangles_[count - 1];
                const bool adjoins =
                    last.y_px + last.height_px == y && left <= last.x_px + last.width_px && right >= last.x_px;
                if (adjoins || count == max_rectangles) {
                    widen(last, left, y, right);
                    continue;
                }
            }
            rectangles_[count++] = host::FrameRect{left, y, right - left, 1};
        }
        first_row_ = height_px;
        end_row_ = 0;
        return {rectangles_.data(), count};
    }

private:
    struct Span {
        std::int16_t left = static_cast<std::int16_t>(width_px);  // empty while left >= right
        std::int16_t right = 0;
    };

    static void widen(host::FrameRect& r, int left, int y, int right) {
        const int new_left = std::min(r.x_px, left);
        const int new_right = std::max(r.x_px + r.width_px, right);
        r.height_px = y + 1 - r.y_px;
        r.x_px = new_left;
        r.width_px = new_right - new_left;
    }

    std::array<Span, static_cast<std::size_t>(height_px)> rows_{};
    int first_row_ = height_px;  // the marked rows lie in [first_row_, end_row_)
    int end_row_ = 0;
    std::array<host::FrameRect, max_rectangles> rectangles_{};
};

}  // namespace console
