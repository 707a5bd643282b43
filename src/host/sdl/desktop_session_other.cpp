// What the window host does with the desktop underneath SDL where that is no X server: nothing of its own.
#include "host/sdl/desktop_session.h"

namespace host::desktop {

void spare_start() {}

DisplayChoice choose_video_driver() { return DisplayChoice::SdlChooses; }

bool sound_may_play() { return true; }

std::optional<PixelSize> drawable_size(SDL_Window* /*window*/) { return std::nullopt; }

bool without_window_manager(SDL_Window* /*window*/) { return false; }

// SDL reports a lost display there as a closed window, or not at all.
void end_on_display_loss(SDL_Window* /*window*/, void (* /*close_sound*/)(void*), void* /*context*/) {}

}  // namespace host::desktop
