// The choice between drawing the window's picture on the processor and drawing it through a renderer.
#include "host/sdl/window_picture.h"

#include <cstdint>
#include <string_view>

#include "host/sdl/renderer.h"
#include "host/sdl/surface_picture.h"

namespace host {
namespace {

// On the processor the window host draws only what changed, straight into the window's surface, with no graphics
// library loaded. Measured under Xvfb at 1024 x 768, a typed digit's present costs 35 to 50 us this way, against
// 760 us through SDL's software renderer with a streaming texture (which copies and sends the whole window each
// time) and 1330 us through its OpenGL renderer on Mesa's processor driver; the resident memory at the title is
// 13 MiB. A whole picture costs in proportion to its pixels, though (the scaler alone 2.3 ms at 1024 x 768, 4 ms
// at 1920 x 1440, 7 ms at 2880 x 2160, before the display copies it), and every resize draws a whole one, as does
// the melt after each frame it had to skip; so where the full-screen picture passes this many pixels (about 2000 x 1500) SDL's first renderer is
// taken, on such a machine nearly always the graphics card's, which scales the picture for nothing.
constexpr std::int64_t largest_processor_picture_px = 3'000'000;

int render_driver_index(std::string_view name) {
    const int count = SDL_GetNumRenderDrivers();
    for (int index = 0; index < count; ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && info.name != nullptr && name == info.name) return index;
    }
    return -1;
}

bool processor_suffices() {
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return false;
    const PixelRect full_screen = picture_area({desktop.w, desktop.h});
    return std::int64_t{full_screen.width_px} * full_screen.height_px <= largest_processor_picture_px;
}

SDL_Renderer* create_renderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    return renderer != nullptr ? renderer : SDL_CreateRenderer(window, -1, 0);
}

}  // namespace

// The processor's own picture where it suffices, unless the player has named a renderer in SDL_RENDER_DRIVER;
// otherwise, or when the window's surface cannot take it, a renderer: SDL's first choice, then its software one.
std::unique_ptr<WindowPicture> make_window_picture(SDL_Window* window) {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && processor_suffices()) {
        // The window's surface then goes straight to the display, not through a texture of an OpenGL renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (auto surface = SurfacePicture::create(window)) return surface;
        const int software = render_driver_index("software");
        if (software >= 0) {
            if (auto renderer = FrameRenderer::create(window, SDL_CreateRenderer(window, software, 0))) {
                return renderer;
            }
        }
    }
    return FrameRenderer::create(window, create_renderer(window));
}

}  // namespace host
