// The PC-style glyphs of the two text cell sizes, built into the program.
#pragma once

#include <cstdint>
#include <span>

namespace console::font {

// One byte a glyph row, the leftmost pixel in the most significant bit.
// Codes 32 to 126 are ASCII; 219 is the full block and 220 the lower half block of the input cursor.
// Every other code is an empty glyph.
std::span<const std::uint8_t, 8> glyph_8x8(unsigned char code);
std::span<const std::uint8_t, 14> glyph_8x14(unsigned char code);

}  // namespace console::font
