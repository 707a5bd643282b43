// What the game may ask of the machine's time: a paced showing of the screen and the local time of day.
#pragma once

#include "host/host.h"

namespace console {

// For effects that run without waiting, after each of their steps: holds the effect to one step every `step` on
// the machine's clock and shows the screen as often as the display allows (see host::Host::pace). Closing the
// window ends the program here, as it does in a wait.
void show_paced(host::Duration step);

// The local time of day, to hundredths of a second.
host::TimeOfDay time_of_day();

}  // namespace console
