// The start-up: the studio logo, the title screen, then the first location.
#pragma once

namespace home {

// Runs the whole game from the logo on; never returns.
[[noreturn]] void start_up();

}  // namespace home
