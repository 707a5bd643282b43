// What the window host does with the desktop underneath SDL: the X server on Linux, nothing elsewhere.
#pragma once

namespace host::desktop {

// Spares SDL's start what a game without text fields and without desktop services has no use for (the reasons
// and measurements are in desktop_session_x11.cpp). Called before SDL starts.
void spare_start();

}  // namespace host::desktop
