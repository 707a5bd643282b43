// What the game may ask of the machine's time: a paced showing of the screen and the local time of day.
#pragma once

#include "host/host.h"

namespace console {

// Shows the screen as it stands and gives the eye a moment, for effects that run without waiting.
void show_paced();

// The local time of day, to hundredths of a second.
host::TimeOfDay time_of_day();

}  // namespace console
