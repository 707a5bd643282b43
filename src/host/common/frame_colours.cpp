// A frame's palette indices turned into the 32-bit colours that a window or a canvas shows.
#include "host/common/frame_colours.h"

#include <algorithm>

namespace host {
namespace {

constexpr std::uint8_t opaque = 0xFF;
constexpr std::size_t rgba_bytes = 4;

// Calls put(pixel index, colour) for every pixel that out has room for.
template <typename Put>
void for_each_colour(const Frame& frame, std::size_t room_px, Put put) {
    const std::size_t count = std::min(room_px, frame.pixels.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t index = frame.pixels[i];
        put(i, index < frame.palette.size() ? frame.palette[index] : Rgb{});
    }
}

}  // namespace

void convert_to_argb(const Frame& frame, std::span<std::uint32_t> out) {
    for_each_colour(frame, out.size(), [out](std::size_t i, const Rgb& colour) {
        out[i] = std::uint32_t{opaque} << 24 | std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
                 std::uint32_t{colour.blue};
    });
}

void convert_to_rgba(const Frame& frame, std::span<std::uint8_t> out) {
    for_each_colour(frame, out.size() / rgba_bytes, [out](std::size_t i, const Rgb& colour) {
        std::uint8_t* pixel = &out[i * rgba_bytes];
        pixel[0] = colour.red;
        pixel[1] = colour.green;
        pixel[2] = colour.blue;
        pixel[3] = opaque;
    });
}

}  // namespace host
