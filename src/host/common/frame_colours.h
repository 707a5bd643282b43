// A frame's palette indices turned into the 32-bit colours that a window or a canvas shows.
#pragma once

#include <cstdint>
#include <span>

#include "host/host.h"

namespace host {

// Writes the frame's pixels as opaque 0xAARRGGBB values, row after row; out holds width × height values.
// An index outside the palette shows as black.
void convert_to_argb(const Frame& frame, std::span<std::uint32_t> out);

// The same as bytes R, G, B, A, pixel after pixel, as a canvas's image data holds them; out holds 4 bytes a pixel.
void convert_to_rgba(const Frame& frame, std::span<std::uint8_t> out);

}  // namespace host
