// The console's start on a host: once for every game, before anything is shown.
#pragma once

#include "console/trace.h"
#include "host/host.h"

namespace console {

// Starts the console afresh, in the start-up text mode, on the given host, telling what it does to the
// sink (none: to nobody). The tune player starts afresh with it.
void attach(host::Host& machine, TraceSink* sink = nullptr);

}  // namespace console
