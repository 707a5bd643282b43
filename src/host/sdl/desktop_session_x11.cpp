// What the window host does with the desktop underneath SDL on Linux: the X server and the session around it.
#include "host/sdl/desktop_session.h"

// Xlib's macros (KeyPress, Status, ...) would clash with names of the host interface, which comes first.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <glob.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace host::desktop {
namespace {

constexpr int display_lost_status = 1;

// What the handlers need; set once the window exists.
struct DisplayLoss {
    Window window = 0;
    void (*close_sound)(void*) = nullptr;
    void* context = nullptr;
    int (*earlier_error_handler)(Display*, XErrorEvent*) = nullptr;
};
DisplayLoss display_loss;

bool exists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0;
}

bool any_exists(const char* pattern) {
    glob_t found{};
    const bool any = glob(pattern, GLOB_NOSORT, nullptr, &found) == 0 && found.gl_pathc > 0;
    globfree(&found);
    return any;
}

// Runs inside the X library, which is not to be called again: only the speaker is closed, which needs no X.
[[noreturn]] void end_without_display() {
    std::fputs("velmirath: the display went away\n", stderr);
    if (display_loss.close_sound != nullptr) display_loss.close_sound(display_loss.context);
    std::_Exit(display_lost_status);
}

int on_connection_lost(Display* /*display*/) { end_without_display(); }

int on_error(Display* display, XErrorEvent* error) {
    const bool window_gone = (error->error_code == BadWindow || error->error_code == BadDrawable) &&
                             error->resourceid == display_loss.window;
    if (window_gone) end_without_display();
    return display_loss.earlier_error_handler != nullptr ? display_loss.earlier_error_handler(display, error) : 0;
}

}  // namespace

// Measured under Xvfb, SDL's start of its video (SDL_Init) took 24.8 ms, 9.7 ms without the first of these and
// 7.6 ms without both (medians of 15 starts):
// - Xlib's input method reads the locale's whole compose table at the start (about 15 ms), for dead keys and
//   compose sequences, which type nothing the game reads; without a compose file of the player's own, it reads
//   none.
// - Without a session bus SDL's start asks libdbus to launch one (for input methods and the screen saver, which
//   the game does not use), which spawns a process that fails, or where dbus-launch is installed, leaves a bus
//   daemon behind; an address that names no bus makes it give up at once.
void spare_start() {
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) return;
    // libdbus finds a session bus of the user's session here without the address.
    if (const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR")) {
        if (exists(std::string(runtime_dir) + "/bus")) return;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

// An X server may be anywhere DISPLAY says, a Wayland compositor only behind its socket.
DisplayChoice choose_video_driver() {
    if (std::getenv("SDL_VIDEODRIVER") != nullptr) return DisplayChoice::SdlChooses;
    const bool x11 = std::getenv("DISPLAY") != nullptr;
    bool wayland = false;
    if (const char* name = std::getenv("WAYLAND_DISPLAY")) {
        const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
        if (name[0] == '/') {
            wayland = exists(name);
        } else if (runtime_dir != nullptr) {
            wayland = exists(std::string(runtime_dir) + "/" + name);
        }
    }
    if (x11 && wayland) return DisplayChoice::SdlChooses;
    if (!x11 && !wayland) return DisplayChoice::NoneThere;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
    return DisplayChoice::Chosen;
}

// A sound server's socket, or a playback device of ALSA or OSS.
bool sound_may_play() {
    if (std::getenv("SDL_AUDIODRIVER") != nullptr || std::getenv("PULSE_SERVER") != nullptr) return true;
    if (const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR")) {
        const std::string dir = runtime_dir;
        if (exists(dir + "/pulse/native") || exists(dir + "/pipewire-0")) return true;
    }
    return exists("/run/pulse/native") || any_exists("/dev/snd/pcmC*D*p") || exists("/dev/dsp");
}

void end_on_display_loss(SDL_Window* window, void (*close_sound)(void*), void* context) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    display_loss.window = info.info.x11.window;
    display_loss.close_sound = close_sound;
    display_loss.context = context;
    XSetIOErrorHandler(on_connection_lost);
    // After SDL's own, which restores a changed display mode before it hands an error on.
    display_loss.earlier_error_handler = XSetErrorHandler(on_error);
}

// A window manager of today's desktops names itself in the root window's _NET_SUPPORTING_WM_CHECK.
bool without_window_manager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return true;  // no client ever named it
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long bytes_left = 0;
    unsigned char* value = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &items, &bytes_left, &value);
    const bool named = status == Success && type == XA_WINDOW && items == 1;
    if (value != nullptr) XFree(value);
    return !named;
}

std::optional<PixelSize> drawable_size(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return std::nullopt;
    return PixelSize{attributes.width, attributes.height};
}

}  // namespace host::desktop
