// The console's own text painting, shared by its text output, number entry and fatal messages.
#pragma once

#include <string_view>

namespace console {

// The character output of print_text without its move to the next row: each character paints its whole
// cell in the text colour, wrapping to a new row first when the cursor stands past the last column.
void output_characters(std::string_view text);
void newline();

// Notes a text about to be output at the cursor in the trace, at the cell its first character will take.
void trace_print(std::string_view text);

// Paints one glyph (any code 0 to 255) into the cell at the cursor without moving it, by exclusive-or
// of its set pixels in the text colour: drawing it twice leaves the cell as it was.
void xor_glyph_at_cursor(unsigned char code);

}  // namespace console
