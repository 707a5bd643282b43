// The window's picture on the processor: the frame enlarged sharp by whole factors and fitted to the 4:3 area
// smoothly, in one pass, for any rectangle of the drawable alone.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "host/host.h"
#include "host/sdl/presentation.h"

namespace host {

// Every drawable pixel of the picture area blends at most two frame columns and two frame rows: the frame is
// enlarged nearest-neighbour by the whole factors of upscaled_size(), and that enlargement is sampled linearly at
// the centre of each drawable pixel. Computing both steps at once needs no enlarged copy, and since every pixel
// depends only on the frame pixels its samples reach, drawing the rectangles that a change reaches gives exactly
// what drawing everything gives.
class PictureScaler {
public:
    // Prepares the tables for a frame of this size on a drawable of this size (nothing for an empty frame).
    void configure(PixelSize frame, PixelSize drawable);

    PixelSize frame_size() const { return frame_; }
    PixelSize drawable_size() const { return drawable_; }
    PixelRect area() const { return area_; }

    // The drawable pixels whose samples reach into the frame rectangle: all that drawing it anew can change.
    // Empty (width 0) for an empty rectangle.
    PixelRect reach(const FrameRect& changed) const;

    // Writes the drawable's pixels in rect, 0xFFRRGGBB each, into rows of pitch_px pixels that start at the
    // drawable's origin: black outside the picture area (and everywhere for an empty frame), the frame inside.
    // The frame must have the configured size.
    void draw(const Frame& frame, PixelRect rect, std::span<std::uint32_t> pixels, int pitch_px) const;

private:
    // One drawable column (or row) of the area: the two frame columns (rows) it blends, and the second's weight.
    struct Tap {
        int first = 0;
        int second = 0;
        std::uint32_t weight = 0;  // of the second, in 1/weight_one
    };

    // The drawable range [first, end) along one axis that frame index i reaches.
    struct Reach {
        int first = 0;
        int end = 0;
    };

    // Fill the tables in place, so that sizes seen before allocate nothing.
    static void fill_taps(std::vector<Tap>& result, int frame_px, int upscaled_px, int area_px);
    static void fill_reaches(std::vector<Reach>& result, const std::vector<Tap>& taps, int frame_px);

    PixelSize frame_;
    PixelSize drawable_;
    PixelRect area_;
    std::vector<Tap> column_taps_;     // one a column of the area
    std::vector<Tap> row_taps_;        // one a row of the area
    std::vector<Reach> column_reach_;  // one a frame column, in the area's columns
    std::vector<Reach> row_reach_;     // one a frame row, in the area's rows

    // Two frame rows scaled across, as draw() needs them: each frame row is scaled once a draw, whatever the
    // number of drawable rows that blend it. A drawable's width each, indexed by the drawable's column.
    struct ScaledRow {
        int frame_row = -1;  // none
        std::vector<std::uint32_t> pixels;
    };
    mutable std::array<ScaledRow, 2> scaled_rows_;
};

}  // namespace host
