// What the window host does with the desktop underneath SDL: the X server on Linux, nothing elsewhere.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "host/sdl/presentation.h"

namespace host::desktop {

// Spares SDL's start what a game without text fields and without desktop services has no use for (the reasons
// and measurements are in desktop_session_x11.cpp). Called before SDL starts.
void spare_start();

enum class DisplayChoice : std::uint8_t {
    SdlChooses,  // the player named SDL's driver, or more than one display server may be there
    Chosen,      // SDL tries the one display server that can be there
    NoneThere,   // the display named cannot be there
};

// Has SDL's video try only a display server that can be there, so that probing one that is not prints nothing
// (the Wayland library reports a missing runtime directory on its own, for one).
DisplayChoice choose_video_driver();

// False when no sound device can be there at all, so that the speaker stays silent without asking SDL, whose
// probing would fill standard error with the sound library's complaints. True whenever the player named an SDL
// audio driver.
bool sound_may_play();

// The size of the window's drawable as the display server has it, where that can differ from SDL's idea of it:
// without a window manager, a window switched to full screen keeps its own size while SDL takes it for the
// screen's, and keeps that idea after switching back. None where SDL's idea is to be trusted.
std::optional<PixelSize> drawable_size(SDL_Window* window);

// True where no window manager runs on the window's display (an X server without one, as in a kiosk): nothing
// answers a request for full screen there, the X server keeps the window at its size, and SDL would wait a tenth
// of a second for an answer to each request.
bool without_window_manager(SDL_Window* window);

// From now on, when the display goes away (the connection to the X server breaks, or another client destroys the
// window), the program says so in one line of its own on standard error, calls close_sound(context) and ends
// with status 1. Another X error still ends the program as it did, with the X library's own report.
void end_on_display_loss(SDL_Window* window, void (*close_sound)(void*), void* context);

}  // namespace host::desktop
