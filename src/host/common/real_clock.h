// The real machine's clocks, as the window and browser hosts read them.
#pragma once

#include <chrono>

#include "host/host.h"

namespace host {

// A steady clock reading in host units, exact to a unit and free of overflow as far as Duration reaches
// (about 89 days).
Duration host_duration(std::chrono::nanoseconds elapsed);

// The local time of day, cut to hundredths of a second.
TimeOfDay local_time_of_day();

}  // namespace host
