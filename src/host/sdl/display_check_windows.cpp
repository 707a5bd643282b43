// A Windows session always has a desktop: SDL's windows driver opens the window on it.
#include "host/sdl/display_check.h"

namespace host {

bool desktop_named() { return true; }

const char* const no_display_message = "velmirath: no display to open the window on\n";

}  // namespace host
