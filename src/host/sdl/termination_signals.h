// SIGINT and SIGTERM for the window host: taken by a thread of their own, so that nothing runs in signal context.
#pragma once

#include <cstdint>

// The thread records the first signal and wakes the host's event wait with an SDL event of the host's type.
namespace host::termination_signals {

// Blocks the signals in the calling thread before SDL starts threads of its own, which inherit the mask, and
// starts the watching thread. Only the first call does anything.
void start();

// From now on each signal also pushes an SDL event of this type; 0 stops that, before SDL is shut down.
void wake_with(std::uint32_t event_type);

// The first signal received, or 0.
int received();

// The shell's convention for a program ended by a signal: 128 + the signal's number.
inline constexpr int status_base = 128;

}  // namespace host::termination_signals
