// What the window host does with the desktop underneath SDL where that is no X server: nothing of its own.
#include "host/sdl/desktop_session.h"

namespace host::desktop {

void spare_start() {}

}  // namespace host::desktop
