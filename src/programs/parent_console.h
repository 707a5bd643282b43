// The console the window program was started from, for the command line's answers and the console's Ctrl+C.
// Each platform's version lives in its own file: parent_console_posix.cpp, parent_console_windows.cpp.
#pragma once

namespace programs {

// Connects the program to the console it was started from, before anything is written. A POSIX program inherits
// its terminal, so there is nothing to do. A Windows program of the GUI subsystem, which opens no console window of
// its own, attaches to its parent's: --help and --version answer there, and the console's Ctrl+C and close reach it.
void use_parent_console();

}  // namespace programs
