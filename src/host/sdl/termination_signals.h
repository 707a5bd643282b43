// Requests from outside the window to end the program, for the window host: SIGINT and SIGTERM on POSIX
// (termination_signals.cpp), the console's Ctrl+C, Ctrl+Break and close on Windows (termination_signals_windows.cpp).
#pragma once

#include <cstdint>
#include <optional>

// Each request is taken on a thread of its own, never in signal context: the thread records the first one and
// wakes the host's event wait with an SDL event of the host's type.
namespace host::termination_signals {

// Starts watching before SDL starts threads of its own (on POSIX they inherit the blocked signals). Only the
// first call does anything.
void start();

// From now on each request also pushes an SDL event of this type; 0 stops that, before SDL is shut down.
void wake_with(std::uint32_t event_type);

// The exit status the first request ends the program with, or none while none has come.
std::optional<int> requested_status();

}  // namespace host::termination_signals
