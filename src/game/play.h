// The one start of the game, for every program that runs it: the window, the replay tool, the web page, the tests.
#pragma once

#include "console/trace.h"
#include "host/host.h"

namespace game {

// Everything the game keeps for the run back to how the program starts: the console on the host (its
// screen, type-ahead and tune player), the magic leaf, the melt's random generator. What the console does
// is told to the sink, if any.
void reset(host::Host& machine, console::TraceSink* trace = nullptr);

// Runs the whole game on the host, from the studio logo to its end, and returns the exit status that the
// host's end gave.
int play(host::Host& machine, console::TraceSink* trace = nullptr);

}  // namespace game
