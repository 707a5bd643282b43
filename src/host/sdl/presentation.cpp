// The arithmetic of showing a frame in a window: the 4:3 picture area, the sharp upscale, the first window size.
#include "host/sdl/presentation.h"

#include <algorithm>
#include <cstddef>

namespace host {
namespace {

constexpr int aspect_width = 4;  // the screen of the display the game was made for is 4:3
constexpr int aspect_height = 3;
constexpr int usable_share_percent = 80;  // a window that leaves room for the desktop around it

// The smallest whole factor by which size covers room, within limit when there is one, and at least 1.
int whole_factor(int size, int room, int limit) {
    if (size <= 0) return 1;
    int factor = (room + size - 1) / size;
    if (limit > 0) factor = std::min(factor, limit / size);
    return std::max(factor, 1);
}

}  // namespace

PixelRect picture_area(PixelSize drawable) {
    const int width = std::max(drawable.width_px, 0);
    const int height = std::max(drawable.height_px, 0);
    PixelRect area;
    if (width * aspect_height >= height * aspect_width) {
        // Wider than 4:3: full height, bars left and right. Rounded to the nearest pixel.
        area.height_px = height;
        area.width_px = (2 * height * aspect_width + aspect_height) / (2 * aspect_height);
    } else {
        area.width_px = width;
        area.height_px = (2 * width * aspect_height + aspect_width) / (2 * aspect_width);
    }
    area.x_px = (width - area.width_px) / 2;
    area.y_px = (height - area.height_px) / 2;
    return area;
}

PixelSize upscaled_size(PixelSize frame, PixelSize area, PixelSize max_texture) {
    const int factor_x = whole_factor(frame.width_px, area.width_px, max_texture.width_px);
    const int factor_y = whole_factor(frame.height_px, area.height_px, max_texture.height_px);
    return PixelSize{frame.width_px * factor_x, frame.height_px * factor_y};
}

PixelRect visible_part(PixelRect window, std::span<const PixelRect> displays) {
    if (displays.empty()) return PixelRect{0, 0, window.width_px, window.height_px};
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool any = false;
    for (const PixelRect& display : displays) {
        const int x0 = std::max(window.x_px, display.x_px);
        const int y0 = std::max(window.y_px, display.y_px);
        const int x1 = std::min(window.x_px + window.width_px, display.x_px + display.width_px);
        const int y1 = std::min(window.y_px + window.height_px, display.y_px + display.height_px);
        if (x1 <= x0 || y1 <= y0) continue;
        left = any ? std::min(left, x0) : x0;
        top = any ? std::min(top, y0) : y0;
        right = any ? std::max(right, x1) : x1;
        bottom = any ? std::max(bottom, y1) : y1;
        any = true;
    }
    if (!any) return PixelRect{};
    return PixelRect{left - window.x_px, top - window.y_px, right - left, bottom - top};
}

PixelSize initial_window_size(PixelSize usable) {
    const int room_width = usable.width_px * usable_share_percent / 100;
    const int room_height = usable.height_px * usable_share_percent / 100;
    const int units = std::max(std::min(room_width / aspect_width, room_height / aspect_height), 1);
    return PixelSize{units * aspect_width, units * aspect_height};
}

}  // namespace host
