// The real machine's clocks, as the window and browser hosts read them.
#pragma once

#include <chrono>

#include "host/host.h"

namespace host {

// The time elapsed since the host started, in host units: exact to a unit for about 82 days of continuous play;
// from then on it stays at that latest instant, never wrapping around.
Duration host_duration(std::chrono::nanoseconds elapsed);

// The host's clock: the time elapsed since it was made, in host units.
class ElapsedClock {
public:
    Instant now() const { return host_duration(std::chrono::steady_clock::now() - started_); }

private:
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

// The local time of day, cut to hundredths of a second: from the C library's clock and time zone on POSIX and in
// the browser (real_clock_posix.cpp), from Windows' own clock there (real_clock_windows.cpp).
TimeOfDay local_time_of_day();

}  // namespace host
