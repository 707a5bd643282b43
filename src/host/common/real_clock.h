// The real machine's clocks, as the window and browser hosts read them.
#pragma once

#include <chrono>

#include "host/host.h"

namespace host {

// The time elapsed since the host started, in host units: exact to a unit for about 82 days of continuous play;
// from then on it stays at that latest instant, never wrapping around.
Duration host_duration(std::chrono::nanoseconds elapsed);

// The local time of day, cut to hundredths of a second: from the C library's clock and time zone on POSIX and in
// the browser (real_clock_posix.cpp), from Windows' own clock there (real_clock_windows.cpp).
TimeOfDay local_time_of_day();

}  // namespace host
