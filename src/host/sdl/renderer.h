// The window's picture through SDL's renderer, for displays too large for the processor: the frame enlarged sharp
// by whole factors on the graphics card, then fitted to the 4:3 area between black bars.
#pragma once

#include <SDL.h>

#include <memory>

#include "host/host.h"
#include "host/sdl/presentation.h"
#include "host/sdl/window_picture.h"

namespace host {

// The frame's texture takes only the changed rectangles, each converted straight into the locked part of it.
class FrameRenderer final : public WindowPicture {
public:
    // Chooses the renderer for the window (see window_picture.cpp); none when it cannot draw into it.
    static std::unique_ptr<FrameRenderer> create(SDL_Window* window, SDL_Renderer* renderer);
    ~FrameRenderer() override;

    void show(const Frame& frame, PixelSize presentation, bool whole) override;
    void expose() override;
    void forget_device() override;

private:
    explicit FrameRenderer(SDL_Renderer* renderer);

    bool ensure_frame_texture(PixelSize size);
    bool ensure_upscaled_texture(PixelSize size);
    void upload(const Frame& frame, const FrameRect& rect);
    void draw();
    void forget_textures();

    SDL_Renderer* renderer_ = nullptr;
    PixelSize max_texture_;
    bool origin_at_bottom_ = false;         // an OpenGL renderer
    SDL_Texture* frame_texture_ = nullptr;  // the frame as it is, sampled nearest
    PixelSize frame_texture_size_;
    SDL_Texture* upscaled_texture_ = nullptr;  // the frame enlarged by whole factors, sampled linearly
    PixelSize upscaled_texture_size_;
    PixelSize frame_size_;  // width 0: the start-up text mode, which shows black
    PixelSize presentation_;
};

}  // namespace host
