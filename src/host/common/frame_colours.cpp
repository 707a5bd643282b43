// A frame's palette indices turned into the 32-bit colours that a window or a canvas shows.
#include "host/common/frame_colours.h"

#include <algorithm>

namespace host {
namespace {

// Converts a frame, or a rectangle of it, by looking up each pixel's palette index and writing the
// colour with full opacity. One template does the clipping and the lookup, and the two rectangle
// converters give it a lambda that places the pixel by the caller's pitch. The whole-frame
// versions pass a rectangle covering the frame. Output that no pixel maps to keeps its old
// contents.
constexpr std::uint8_t opaque = 0xFF;
constexpr std::size_t rgba_bytes = 4;

// Each part is widened before its shift, since a byte would be promoted to signed int, too small
// for 0xFF << 24. Red 0x12, green 0x34, blue 0x56 give 0xFF123456.
std::uint32_t argb(const Rgb& colour) {
    return std::uint32_t{opaque} << 24 | std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
           std::uint32_t{colour.blue};
}

void put_rgba(std::uint8_t* pixel, const Rgb& colour) {
    pixel[0] = colour.red;
    pixel[1] = colour.green;
    pixel[2] = colour.blue;
    pixel[3] = opaque;
}

// Calls put(row of the rectangle, column of it, colour) for each of its pixels that the frame holds.
template <typename Put>
void for_each_colour_in(const Frame& frame, const FrameRect& rect, Put put) {
    // Clips the rectangle to the frame: x_px = -2 with width_px = 5 leaves columns 0 to 2.
    const int left = std::max(rect.x_px, 0);
    const int top = std::max(rect.y_px, 0);
    const int right = std::min(rect.x_px + rect.width_px, frame.width_px);
    const int bottom = std::min(rect.y_px + rect.height_px, frame.height_px);
    for (int y = top; y < bottom; ++y) {
        const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width_px);
        for (int x = left; x < right; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x);
            // Positions only grow from here, so no later pixel could be in the buffer either.
            if (at >= frame.pixels.size()) return;
            const std::size_t index = frame.pixels[at];
            // Counted from the unclipped corner, so a clipped rectangle's pixels keep their
            // places: with x_px = -2, frame column 0 goes to column 2.
            put(y - rect.y_px, x - rect.x_px, index < frame.palette.size() ? frame.palette[index] : Rgb{});
        }
    }
}

}  // namespace

void convert_to_argb(const Frame& frame, const FrameRect& rect, std::span<std::uint32_t> out, int pitch_px) {
    for_each_colour_in(frame, rect, [out, pitch_px](int y, int x, const Rgb& colour) {
        const auto at = static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch_px) + static_cast<std::size_t>(x);
        if (at < out.size()) out[at] = argb(colour);
    });
}

void convert_to_rgba(const Frame& frame, const FrameRect& rect, std::span<std::uint8_t> out, int pitch_bytes) {
    for_each_colour_in(frame, rect, [out, pitch_bytes](int y, int x, const Rgb& colour) {
        const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch_bytes) +
                               static_cast<std::size_t>(x) * rgba_bytes;
        // All four bytes have to fit, as put_rgba writes them without a check.
        if (at + rgba_bytes <= out.size()) put_rgba(&out[at], colour);
    });
}

// The whole frame is its own rectangle, its rows one after another.
void convert_to_argb(const Frame& frame, std::span<std::uint32_t> out) {
    convert_to_argb(frame, FrameRect{0, 0, frame.width_px, frame.height_px}, out, frame.width_px);
}

void convert_to_rgba(const Frame& frame, std::span<std::uint8_t> out) {
    convert_to_rgba(frame, FrameRect{0, 0, frame.width_px, frame.height_px}, out,
                    frame.width_px * static_cast<int>(rgba_bytes));
}

}  // namespace host
