// Whether the window host has a display a player can see, asked before and after SDL's video starts. What the
// environment names differs between the platforms: display_check_posix.cpp and display_check_windows.cpp.
#pragma once

#include <string_view>

namespace host {

// A desktop is named in the environment (on POSIX DISPLAY, WAYLAND_DISPLAY, or SDL_VIDEODRIVER for any other).
bool desktop_named();

// The one line said without a display, naming where this platform looks for one.
extern const char* const no_display_message;

// SDL falls back to an invisible display when there is no real one; only a user who names it gets it.
bool display_is_visible_or_asked_for(std::string_view driver);

// Says so in one line on standard error and ends the program with status 1 (throws ProgramEnd).
[[noreturn]] void refuse_without_display();

}  // namespace host
