// The window's picture: the frame enlarged sharp by whole factors, then fitted to the 4:3 area between black bars.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "host/host.h"
#include "host/sdl/presentation.h"

namespace host {

class FrameRenderer {
public:
    // Chooses the renderer for the window (see renderer.cpp); false when none can draw into it.
    bool create(SDL_Window* window);
    ~FrameRenderer() { destroy(); }
    FrameRenderer() = default;
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Takes the frame's pixels (a frame of width 0, the start-up text mode, shows black) and draws the window.
    void show(const Frame& frame);

    // Draws the window again from the frame shown last, at the window's current drawable size.
    void redraw();

    // Every texture is gone after a device reset; they are made again from the frame shown last.
    void forget_textures();

    void destroy();

private:
    bool ensure_frame_texture();
    bool ensure_upscaled_texture(PixelSize size);

    SDL_Renderer* renderer_ = nullptr;
    PixelSize max_texture_;
    SDL_Texture* frame_texture_ = nullptr;  // the frame as it is, sampled nearest
    PixelSize frame_texture_size_;
    bool frame_uploaded_ = false;
    SDL_Texture* upscaled_texture_ = nullptr;  // the frame enlarged by whole factors, sampled linearly
    PixelSize upscaled_texture_size_;
    PixelSize frame_size_;  // width 0: the start-up text mode, which shows black
    std::vector<std::uint32_t> frame_argb_;
};

}  // namespace host
