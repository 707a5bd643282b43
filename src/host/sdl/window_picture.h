// How the window shows the frame: drawn on the processor into the window's own surface, or through a renderer.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "host/host.h"
#include "host/sdl/presentation.h"

namespace host {

class WindowPicture {
public:
    virtual ~WindowPicture() = default;
    WindowPicture() = default;
    WindowPicture(const WindowPicture&) = delete;
    WindowPicture& operator=(const WindowPicture&) = delete;

    // Shows the frame in the top left presentation-size part of the window. Draws only what the frame's changed
    // rectangles reach, and nothing at all when there are none, unless whole asks for everything or the frame or
    // the presentation size differ from the last call's. A frame of width 0 (the start-up text mode) is black.
    virtual void show(const Frame& frame, PixelSize presentation, bool whole) = 0;

    // The window was uncovered: puts the picture shown last back on screen.
    virtual void expose() = 0;

    // Only this part of the presentation can be seen (see visible_part); a picture drawn on the processor draws
    // no more than it from the next show on. The whole presentation until said otherwise.
    virtual void set_visible(std::optional<PixelRect> /*part*/) {}

    // The graphics device was reset and its textures are gone: the next show draws everything.
    virtual void forget_device() {}
};

// The picture for the window: on the processor where it suffices (see window_picture.cpp), otherwise through
// SDL's renderer; none when neither can draw into the window.
std::unique_ptr<WindowPicture> make_window_picture(SDL_Window* window);

}  // namespace host
