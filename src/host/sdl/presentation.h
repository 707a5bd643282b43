// The arithmetic of showing a frame in a window: the 4:3 picture area, the sharp upscale, the first window size.
#pragma once

#include <span>

#include "host/host.h"

namespace host {

struct PixelSize {
    int width_px = 0;
    int height_px = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelRect {
    int x_px = 0;
    int y_px = 0;
    int width_px = 0;
    int height_px = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The largest 4:3 area centred in the drawable; what is left over on two sides shows as black bars.
// Both graphics modes fill this same area, so their pixels are not square.
PixelRect picture_area(PixelSize drawable);

// The size of the texture that the frame is enlarged into with nearest-neighbour sampling: on each axis the
// frame's size times a whole factor, so that every frame pixel covers the same number of texture pixels. The
// factor is the smallest whose enlargement covers the picture area, so that the linear filtering that then fits
// the texture into the area only ever shrinks it a little and each edge blends over less than one window pixel;
// it stays within max_texture (a side of 0 means no limit) and is at least 1.
PixelSize upscaled_size(PixelSize frame, PixelSize area, PixelSize max_texture);

// The part of a window (its place and size on the desktop) that lies on the displays, in the window's own
// coordinates: the smallest rectangle holding all of its overlaps with them, empty (width 0) when it lies on none,
// and the whole window when no display is known. Only this part can be seen, so only this part is drawn: a window
// that another client made far larger than any screen costs no more memory than the screens.
PixelRect visible_part(PixelRect window, std::span<const PixelRect> displays);

// The size the window opens at: the largest 4:3 size within about 80% of the desktop's usable area.
PixelSize initial_window_size(PixelSize usable);

}  // namespace host
