// The window's picture drawn on the processor straight into the window's own surface, changed rectangles alone.
#include "host/sdl/surface_picture.h"

#include <algorithm>

namespace host {
namespace {

constexpr std::uint32_t red_mask = 0x00FF0000;
constexpr std::uint32_t green_mask = 0x0000FF00;
constexpr std::uint32_t blue_mask = 0x000000FF;
constexpr int bytes_per_pixel = 4;

bool takes_argb(const SDL_Surface& surface) {
    const SDL_PixelFormat& f = *surface.format;
    return f.BytesPerPixel == bytes_per_pixel && f.Rmask == red_mask && f.Gmask == green_mask && f.Bmask == blue_mask &&
           surface.pitch % bytes_per_pixel == 0;
}

SDL_Rect sdl_rect(const PixelRect& r) { return SDL_Rect{r.x_px, r.y_px, r.width_px, r.height_px}; }

// The smallest rectangle holding both.
SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// The part of rect within part; width 0 when they do not meet.
PixelRect within(const PixelRect& rect, const PixelRect& part) {
    const int x0 = std::max(rect.x_px, part.x_px);
    const int y0 = std::max(rect.y_px, part.y_px);
    const int x1 = std::min(rect.x_px + rect.width_px, part.x_px + part.width_px);
    const int y1 = std::min(rect.y_px + rect.height_px, part.y_px + part.height_px);
    if (x1 <= x0 || y1 <= y0) return PixelRect{};
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::unique_ptr<SurfacePicture> SurfacePicture::create(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || !takes_argb(*surface)) return nullptr;
    return std::unique_ptr<SurfacePicture>(new SurfacePicture(window));
}

void SurfacePicture::show(const Frame& frame, PixelSize presentation, bool whole) {
    const PixelSize frame_size{frame.width_px, frame.height_px};
    const bool same = frame_size == scaler_.frame_size() && presentation == scaler_.drawable_size();
    if (!whole && same && frame.changed.empty()) return;  // nothing to draw, nothing to send

    SDL_Surface* surface = SDL_GetWindowSurface(window_);  // the same one until the window's size changes
    if (surface == nullptr || !takes_argb(*surface)) return;
    // A window that was not given the size SDL asked for has a surface of SDL's idea of it; the picture keeps to
    // the part that is shown.
    const PixelSize drawn{std::min(presentation.width_px, surface->w), std::min(presentation.height_px, surface->h)};
    const int pitch_px = surface->pitch / bytes_per_pixel;
    const std::span<std::uint32_t> pixels(static_cast<std::uint32_t*>(surface->pixels),
                                          static_cast<std::size_t>(pitch_px) * static_cast<std::size_t>(surface->h));

    if (whole || !(frame_size == scaler_.frame_size()) || !(drawn == scaler_.drawable_size())) {
        // The scaler's tables are made again only for new sizes.
        if (!(frame_size == scaler_.frame_size()) || !(drawn == scaler_.drawable_size())) {
            scaler_.configure(frame_size, drawn);
        }
        // The surface's pages that are never drawn are never touched, so they take no memory.
        const PixelRect all{0, 0, drawn.width_px, drawn.height_px};
        sent_ = visible_ ? within(all, *visible_) : all;
        if (sent_.width_px <= 0) return;
        scaler_.draw(frame, sent_, pixels, pitch_px);
        updated_[0] = sdl_rect(sent_);
        SDL_UpdateWindowSurfaceRects(window_, updated_.data(), 1);
        return;
    }
    std::size_t count = 0;
    for (const FrameRect& changed : frame.changed) {
        const PixelRect reached = within(scaler_.reach(changed), sent_);
        if (reached.width_px <= 0 || reached.height_px <= 0) continue;
        scaler_.draw(frame, reached, pixels, pitch_px);
        if (count < max_rectangles) {
            updated_[count++] = sdl_rect(reached);
        } else {
            updated_[max_rectangles - 1] = joined(updated_[max_rectangles - 1], sdl_rect(reached));
        }
    }
    if (count > 0) SDL_UpdateWindowSurfaceRects(window_, updated_.data(), static_cast<int>(count));
}

void SurfacePicture::expose() {
    if (SDL_GetWindowSurface(window_) == nullptr || sent_.width_px <= 0) return;
    updated_[0] = sdl_rect(sent_);
    SDL_UpdateWindowSurfaceRects(window_, updated_.data(), 1);
}

}  // namespace host
