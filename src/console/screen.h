// Modes, text output with its cursor and scrolling, the screen as it stands, and the end of the program.
#pragma once

#include <string_view>

#include "console/fatal.h"
#include "host/host.h"

namespace console {

inline constexpr int logo_mode_code = 1;   // 320 x 200, four colours: the studio logo
inline constexpr int scene_mode_code = 9;  // 640 x 350, sixteen colours: every other screen

void set_mode(int mode_code, Caller caller = Caller::here());
void clear_screen();
void locate(int row, int column, Caller caller = Caller::here());
void print_text(std::string_view text);
void print_line(std::string_view text);
void set_text_colour(int colour, Caller caller = Caller::here());
[[noreturn]] void end_program();

// The screen as it stands, its pixels and palette without the rectangles it changed in: for the tools that write
// it out and the tests that look at it.
host::Frame frame();

}  // namespace console
