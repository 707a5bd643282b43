// Modes, text output with its cursor and scrolling, and the end of the program.
#pragma once

#include <string_view>

#include "console/fatal.h"

namespace console {

void set_mode(int mode_code, Caller caller = Caller::here());
void clear_screen();
void locate(int row, int column, Caller caller = Caller::here());
void print_text(std::string_view text);
void print_line(std::string_view text);
void set_text_colour(int colour, Caller caller = Caller::here());
[[noreturn]] void end_program();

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
