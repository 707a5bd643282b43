// The window's picture through SDL's renderer, for displays too large for the processor: the frame enlarged sharp
// by whole factors on the graphics card, then fitted to the 4:3 area between black bars.
#include "host/sdl/renderer.h"

#include <algorithm>
#include <string_view>

#include "host/common/frame_colours.h"

namespace host {
namespace {

constexpr int bytes_per_pixel = 4;
// The enlargement's texture keeps within this on each side (64 MiB at most), whatever the window's size: beyond a
// screen's size the renderer's linear filtering enlarges the rest, so that a window another client made far larger
// than any screen costs the texture no more memory.
constexpr int largest_upscaled_side_px = 4096;

int within_largest_side(int renderer_limit_px) {
    return renderer_limit_px > 0 ? std::min(renderer_limit_px, largest_upscaled_side_px) : largest_upscaled_side_px;
}

}  // namespace

std::unique_ptr<FrameRenderer> FrameRenderer::create(SDL_Window* /*window*/, SDL_Renderer* renderer) {
    if (renderer == nullptr) return nullptr;
    return std::unique_ptr<FrameRenderer>(new FrameRenderer(renderer));
}

FrameRenderer::FrameRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), max_texture_{largest_upscaled_side_px, largest_upscaled_side_px} {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        max_texture_ = {within_largest_side(info.max_texture_width), within_largest_side(info.max_texture_height)};
        origin_at_bottom_ = info.name != nullptr && std::string_view(info.name).substr(0, 6) == "opengl";
    }
}

FrameRenderer::~FrameRenderer() {
    forget_textures();
    SDL_DestroyRenderer(renderer_);
}

void FrameRenderer::forget_textures() {
    if (frame_texture_ != nullptr) SDL_DestroyTexture(frame_texture_);
    if (upscaled_texture_ != nullptr) SDL_DestroyTexture(upscaled_texture_);
    frame_texture_ = nullptr;
    upscaled_texture_ = nullptr;
    frame_texture_size_ = {};
    upscaled_texture_size_ = {};
}

void FrameRenderer::forget_device() {
    // After a device reset the textures are already gone; only the handles are left to let go of.
    forget_textures();
}

bool FrameRenderer::ensure_frame_texture(PixelSize size) {
    if (frame_texture_ != nullptr && frame_texture_size_ == size) return true;
    if (frame_texture_ != nullptr) SDL_DestroyTexture(frame_texture_);
    frame_texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.width_px,
                                       size.height_px);
    frame_texture_size_ = size;
    if (frame_texture_ == nullptr) return false;
    SDL_SetTextureScaleMode(frame_texture_, SDL_ScaleModeNearest);
    return true;
}

bool FrameRenderer::ensure_upscaled_texture(PixelSize size) {
    if (upscaled_texture_ != nullptr && upscaled_texture_size_ == size) return true;
    if (upscaled_texture_ != nullptr) SDL_DestroyTexture(upscaled_texture_);
    upscaled_texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width_px, size.height_px);
    upscaled_texture_size_ = size;
    if (upscaled_texture_ == nullptr) return false;
    SDL_SetTextureScaleMode(upscaled_texture_, SDL_ScaleModeLinear);
    return true;
}

void FrameRenderer::upload(const Frame& frame, const FrameRect& rect) {
    const SDL_Rect locked{rect.x_px, rect.y_px, rect.width_px, rect.height_px};
    void* pixels = nullptr;
    int pitch_bytes = 0;
    if (SDL_LockTexture(frame_texture_, &locked, &pixels, &pitch_bytes) != 0) return;
    const int pitch_px = pitch_bytes / bytes_per_pixel;
    const std::span<std::uint32_t> out(static_cast<std::uint32_t*>(pixels),
                                       static_cast<std::size_t>(pitch_px) * static_cast<std::size_t>(rect.height_px));
    convert_to_argb(frame, rect, out, pitch_px);
    SDL_UnlockTexture(frame_texture_);
}

void FrameRenderer::show(const Frame& frame, PixelSize presentation, bool whole) {
    const PixelSize frame_size{frame.width_px, frame.height_px};
    const bool same = frame_size == frame_size_ && presentation == presentation_ && frame_texture_ != nullptr;
    if (!whole && same && frame.changed.empty()) return;
    if (frame_size.width_px > 0 && frame_size.height_px > 0) {
        const bool new_texture = !(frame_texture_size_ == frame_size) || frame_texture_ == nullptr;
        if (!ensure_frame_texture(frame_size)) return;
        if (whole || new_texture || !(frame_size == frame_size_)) {
            upload(frame, FrameRect{0, 0, frame.width_px, frame.height_px});
        } else {
            for (const FrameRect& changed : frame.changed) upload(frame, changed);
        }
    }
    frame_size_ = frame_size;
    presentation_ = presentation;
    draw();
}

void FrameRenderer::expose() { draw(); }

void FrameRenderer::draw() {
    const PixelRect area = picture_area(presentation_);
    // OpenGL counts its rows from the drawable's bottom, SDL's renderer from the top of the output it takes the
    // window to have; where the drawable is smaller than that (see desktop::drawable_size), the picture moves down
    // by the difference to land at the drawable's top.
    int output_width = 0;
    int output_height = 0;
    SDL_GetRendererOutputSize(renderer_, &output_width, &output_height);
    const int shift_y =
        origin_at_bottom_ && output_height > presentation_.height_px ? output_height - presentation_.height_px : 0;
    const SDL_Rect target{area.x_px, area.y_px + shift_y, area.width_px, area.height_px};

    // The whole-factor enlargement first, into its texture; then the window: black bars and the picture area.
    SDL_Texture* picture = nullptr;
    if (frame_size_.width_px > 0 && frame_size_.height_px > 0 && frame_texture_ != nullptr) {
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
