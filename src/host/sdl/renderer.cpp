// The window's picture: the frame enlarged sharp by whole factors, then fitted to the 4:3 area between black bars.
#include "host/sdl/renderer.h"

#include <string_view>

#include "host/common/frame_colours.h"

namespace host {
namespace {

// SDL's software renderer draws the same sharp picture as an OpenGL one without loading a graphics library:
// measured under Xvfb, 25 MB resident instead of 116 MB and the logo on screen after 75 to 97 ms instead of 167
// to 205 ms. It scales on the processor, though: 4 ms a frame for a 1024 x 768 picture, 8 ms for 1440 x 1080 and
// 27 ms for 2880 x 2160, where the melt would drag. It is used while the full-screen picture stays within this
// many pixels (about 13 ms a frame, so the melt keeps over 60 frames a second); a larger display gets SDL's
// first choice, which on such a machine is nearly always the graphics card's.
constexpr std::int64_t largest_software_picture_px = 3'000'000;

int render_driver_index(std::string_view name) {
    const int count = SDL_GetNumRenderDrivers();
    for (int index = 0; index < count; ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && info.name != nullptr && name == info.name) return index;
    }
    return -1;
}

bool software_renderer_suffices() {
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return false;
    const PixelRect full_screen = picture_area({desktop.w, desktop.h});
    return std::int64_t{full_screen.width_px} * full_screen.height_px <= largest_software_picture_px;
}

// The renderer for the window: the processor's own where it suffices, unless the player has named one in
// SDL_RENDER_DRIVER; otherwise, or when it cannot draw into this window, SDL's first choice.
SDL_Renderer* create_renderer(SDL_Window* window) {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && software_renderer_suffices()) {
        // The window's surface then goes straight to the display, not through a texture of an OpenGL renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        const int software = render_driver_index("software");
        SDL_Renderer* renderer =
            software >= 0 ? SDL_CreateRenderer(window, software, SDL_RENDERER_TARGETTEXTURE) : nullptr;
        if (renderer != nullptr) return renderer;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    return renderer != nullptr ? renderer : SDL_CreateRenderer(window, -1, 0);
}

}  // namespace

bool FrameRenderer::create(SDL_Window* window) {
    renderer_ = create_renderer(window);
    if (renderer_ == nullptr) return false;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) max_texture_ = {info.max_texture_width, info.max_texture_height};
    return true;
}

void FrameRenderer::destroy() {
    forget_textures();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

void FrameRenderer::forget_textures() {
    if (frame_texture_ != nullptr) SDL_DestroyTexture(frame_texture_);
    if (upscaled_texture_ != nullptr) SDL_DestroyTexture(upscaled_texture_);
    frame_texture_ = nullptr;
    upscaled_texture_ = nullptr;
    frame_texture_size_ = {};
    upscaled_texture_size_ = {};
    frame_uploaded_ = false;
}

void FrameRenderer::show(const Frame& frame) {
    frame_size_ = {frame.width_px, frame.height_px};
    if (frame.width_px > 0 && frame.height_px > 0) {
        frame_argb_.resize(static_cast<std::size_t>(frame.width_px) * static_cast<std::size_t>(frame.height_px));
        convert_to_argb(frame, frame_argb_);
        frame_uploaded_ = false;
    }
    redraw();
}

bool FrameRenderer::ensure_frame_texture() {
    if (frame_texture_ == nullptr || !(frame_texture_size_ == frame_size_)) {
        if (frame_texture_ != nullptr) SDL_DestroyTexture(frame_texture_);
        frame_texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                           frame_size_.width_px, frame_size_.height_px);
        frame_texture_size_ = frame_size_;
        frame_uploaded_ = false;
        if (frame_texture_ == nullptr) return false;
        SDL_SetTextureScaleMode(frame_texture_, SDL_ScaleModeNearest);
    }
    if (!frame_uploaded_) {
        const int pitch_bytes = frame_size_.width_px * static_cast<int>(sizeof(std::uint32_t));
        frame_uploaded_ = SDL_UpdateTexture(frame_texture_, nullptr, frame_argb_.data(), pitch_bytes) == 0;
    }
    return true;
}

bool FrameRenderer::ensure_upscaled_texture(PixelSize size) {
    if (upscaled_texture_ != nullptr && upscaled_texture_size_ == size) return true;
    if (upscaled_texture_ != nullptr) SDL_DestroyTexture(upscaled_texture_);
    upscaled_texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          size.width_px, size.height_px);
    upscaled_texture_size_ = size;
    if (upscaled_texture_ == nullptr) return false;
    SDL_SetTextureScaleMode(upscaled_texture_, SDL_ScaleModeLinear);
    return true;
}

void FrameRenderer::redraw() {
    if (renderer_ == nullptr) return;
    int output_width = 0;
    int output_height = 0;
    SDL_GetRendererOutputSize(renderer_, &output_width, &output_height);
    const PixelRect area = picture_area({output_width, output_height});
    const SDL_Rect target{area.x_px, area.y_px, area.width_px, area.height_px};

    // The whole-factor enlargement first, into its texture; then the window: black bars and the picture area.
    SDL_Texture* picture = nullptr;
    if (frame_size_.width_px > 0 && frame_size_.height_px > 0 && ensure_frame_texture()) {
        picture = frame_texture_;
        const PixelSize upscaled = upscaled_size(frame_size_, {area.width_px, area.height_px}, max_texture_);
        if (SDL_RenderTargetSupported(renderer_) && ensure_upscaled_texture(upscaled) &&
            SDL_SetRenderTarget(renderer_, upscaled_texture_) == 0) {
            SDL_RenderCopy(renderer_, frame_texture_, nullptr, nullptr);
            SDL_SetRenderTarget(renderer_, nullptr);
            picture = upscaled_texture_;
        }
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    if (picture != nullptr) SDL_RenderCopy(renderer_, picture, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

}  // namespace host
