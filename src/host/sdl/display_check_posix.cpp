// On X11 and Wayland the environment names the desktop to open the window on; SDL_VIDEODRIVER names any other.
#include "host/sdl/display_check.h"

#include <cstdlib>

namespace host {

bool desktop_named() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("SDL_VIDEODRIVER") != nullptr;
}

const char* const no_display_message =
    "velmirath: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY leads to one)\n";

}  // namespace host
