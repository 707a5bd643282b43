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

// The pixels of one rectangle of the frame (inside it), as 0xAARRGGBB values: row y of the rectangle starts at
// out[y * pitch_px].
void convert_to_argb(const Frame& frame, const FrameRect& rect, std::span<std::uint32_t> out, int pitch_px);

// The same as R, G, B, A bytes: row y of the rectangle starts at out[y * pitch_bytes].
void convert_to_rgba(const Frame& frame, const FrameRect& rect, std::span<std::uint8_t> out, int pitch_bytes);

}  // namespace host
