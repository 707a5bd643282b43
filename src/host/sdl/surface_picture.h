// The window's picture drawn on the processor straight into the window's own surface, changed rectangles alone.
#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <optional>

#include "host/sdl/picture_scaler.h"
#include "host/sdl/window_picture.h"

namespace host {

// The surface is the one buffer of the picture, at the window's size; on X11 it is shared memory that the X server
// copies from, rectangle by rectangle.
class SurfacePicture final : public WindowPicture {
public:
    // None when the window has no surface in a format of 32-bit 0xXXRRGGBB pixels.
    static std::unique_ptr<SurfacePicture> create(SDL_Window* window);

    void show(const Frame& frame, PixelSize presentation, bool whole) override;
    void expose() override;
    void set_visible(std::optional<PixelRect> part) override { visible_ = part; }

private:
    explicit SurfacePicture(SDL_Window* window) : window_(window) {}

    // At most the console's rectangles, each widened by the smoothing's reach.
    static constexpr std::size_t max_rectangles = 16;

    SDL_Window* window_;
    PictureScaler scaler_;
    std::optional<PixelRect> visible_;  // none: all of the drawable
    PixelRect sent_;                    // what the last whole picture put on screen
    std::array<SDL_Rect, max_rectangles> updated_{};
};

}  // namespace host
