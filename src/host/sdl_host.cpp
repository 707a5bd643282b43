// The window host: the frame in a resizable window, keys and close requests from SDL, the steady clock, the speaker.
#include "host/sdl_host.h"

#include <SDL.h>
#include <pthread.h>

#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "host/real_clock.h"
#include "host/sdl_audio.h"
#include "host/sdl_keys.h"
#include "host/sdl_presentation.h"

namespace host {
namespace {

constexpr std::int64_t units_per_milli = Duration::period::den / 1'000;
constexpr int longest_wait_ms = 3'600'000;   // an endless wait wakes once an hour, harmlessly
constexpr int wait_without_wake_ms = 250;    // how often a wait looks for a signal if SDL cannot be woken
constexpr std::chrono::milliseconds pace_interval{4};  // paced frames at most 250 a second, so the melt is seen
constexpr PixelSize fallback_usable{1280, 960};  // when the desktop's size cannot be read
constexpr int smallest_window_width = 320;  // the logo mode's width, at 4:3
constexpr int smallest_window_height = 240;
constexpr int signal_status_base = 128;  // the shell's convention for a program ended by a signal
constexpr const char* window_title = "Velmirath";
constexpr int argb_bits_per_pixel = 32;

// SIGINT and SIGTERM are taken by a thread of their own with sigwait, never by a handler, so that nothing runs
// in signal context: the thread records the signal and wakes the event wait with an SDL event of our own type.
class TerminationSignals {
public:
    static TerminationSignals& instance() {
        // Never destroyed: the watching thread may still wait in sigwait while the program returns from main.
        static TerminationSignals* const signals = new TerminationSignals;
        return *signals;
    }

    // Blocks the signals in the calling thread before SDL starts threads of its own, which inherit the mask.
    void start() {
        const std::lock_guard lock(mutex_);
        if (started_) return;
        started_ = true;
        sigemptyset(&signals_);
        sigaddset(&signals_, SIGINT);
        sigaddset(&signals_, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
        std::thread([this] { watch(); }).detach();
    }

    // From now on each signal also pushes an event of this type; 0 stops that, before SDL is shut down.
    void wake_with(Uint32 event_type) {
        const std::lock_guard lock(mutex_);
        wake_event_type_ = event_type;
    }

    // The first signal received, or 0.
    int received() const { return received_.load(); }

private:
    TerminationSignals() = default;

    void watch() {
        for (;;) {
            int signal_number = 0;
            if (sigwait(&signals_, &signal_number) != 0) continue;
            int none = 0;
            received_.compare_exchange_strong(none, signal_number);
            const std::lock_guard lock(mutex_);
            if (wake_event_type_ == 0) continue;
            SDL_Event wake{};
            wake.type = wake_event_type_;
            SDL_PushEvent(&wake);
        }
    }

    std::mutex mutex_;
    sigset_t signals_{};
    bool started_ = false;
    Uint32 wake_event_type_ = 0;
    std::atomic<int> received_{0};
};

// SDL falls back to an invisible display when there is no real one; only a user who names it gets it.
bool display_is_visible_or_asked_for(std::string_view driver) {
    if (driver != "offscreen" && driver != "dummy" && driver != "evdev") return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked == nullptr) return false;
    std::string_view names = asked;
    while (!names.empty()) {
        const std::size_t comma = names.find(',');
        const std::string_view name = names.substr(0, comma);
        if (name.size() == driver.size()) {
            bool same = true;
            for (std::size_t i = 0; i < name.size(); ++i) {
                same = same && std::tolower(static_cast<unsigned char>(name[i])) == driver[i];
            }
            if (same) return true;
        }
        if (comma == std::string_view::npos) break;
        names.remove_prefix(comma + 1);
    }
    return false;
}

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

[[noreturn]] void refuse_without_display() {
    std::fputs("velmirath: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY leads to one)\n",
               stderr);
    throw ProgramEnd{1};
}

// Milliseconds to wait for a remaining duration, rounded up so that the wait never ends before its deadline.
int wait_ms(Duration remaining, int longest_ms) {
    const std::int64_t ms = (remaining.count() + units_per_milli - 1) / units_per_milli;
    if (ms < 1) return 1;
    return ms > longest_ms ? longest_ms : static_cast<int>(ms);
}

}  // namespace

class SdlHost::Window {
public:
    Window();
    ~Window() { shut_down(); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Instant elapsed() const { return host_duration(std::chrono::steady_clock::now() - started_); }

    void show(const Frame& frame);
    void take_queued_events();
    void wait_for_event(int timeout_ms);
    std::optional<KeyPress> take_key() { return keys_.take(); }
    bool close_requested() const { return close_requested_; }
    int longest_wait() const { return wake_event_type_ != 0 ? longest_wait_ms : wait_without_wake_ms; }
    void pause_for_pace();
    SdlSpeaker* speaker() { return speaker_ ? &*speaker_ : nullptr; }
    void shut_down();

private:
    [[noreturn]] void fail(const char* what);
    void set_icon();
    void handle(const SDL_Event& event);
    void redraw();
    bool ensure_frame_texture();
    bool ensure_upscaled_texture(PixelSize size);
    void destroy_textures();
    void toggle_fullscreen();

    const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    bool sdl_running_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    PixelSize max_texture_;
    SDL_Texture* frame_texture_ = nullptr;  // the frame as it is, sampled nearest
    PixelSize frame_texture_size_;
    bool frame_uploaded_ = false;
    SDL_Texture* upscaled_texture_ = nullptr;  // the frame enlarged by whole factors, sampled linearly
    PixelSize upscaled_texture_size_;
    PixelSize frame_size_;  // width 0: the start-up text mode, which shows black
    std::vector<std::uint32_t> frame_argb_;
    bool needs_redraw_ = false;
    std::chrono::steady_clock::time_point next_pace_;  // the earliest moment the next paced step may follow
    bool close_requested_ = false;
    Uint32 wake_event_type_ = 0;
    KeyPairing keys_;
    std::optional<SdlSpeaker> speaker_;
};

SdlHost::Window::Window() {
    TerminationSignals::instance().start();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the signals are ours: they end the program, not close it
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // the game may wait hours for a key on a still screen
    // Without a desktop to name, SDL's probing only adds messages of its own before it finds nothing.
    const bool desktop_named = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
                               std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!desktop_named) refuse_without_display();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot open a window");
    sdl_running_ = true;

    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || !display_is_visible_or_asked_for(driver)) {
        shut_down();
        refuse_without_display();
    }

    PixelSize usable = fallback_usable;
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) usable = {bounds.w, bounds.h};
    const PixelSize size = initial_window_size(usable);
    window_ = SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width_px,
                               size.height_px, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_, smallest_window_width, smallest_window_height);
    set_icon();

    renderer_ = create_renderer(window_);
    if (renderer_ == nullptr) fail("cannot draw into the window");
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) max_texture_ = {info.max_texture_width, info.max_texture_height};

    SDL_StartTextInput();
    const Uint32 registered = SDL_RegisterEvents(1);
    if (registered != static_cast<Uint32>(-1)) wake_event_type_ = registered;
    TerminationSignals::instance().wake_with(wake_event_type_);

    redraw();  // black, as the start-up text mode shows, while the speaker opens

    speaker_.emplace();
    speaker_->open();
}

void SdlHost::Window::fail(const char* what) {
    std::fprintf(stderr, "velmirath: %s: %s\n", what, SDL_GetError());
    shut_down();
    throw ProgramEnd{1};
}

void SdlHost::Window::set_icon() {
    const Frame icon = window_icon();
    std::vector<std::uint32_t> argb(icon.pixels.size());
    convert_to_argb(icon, argb);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        if (icon.pixels[i] == 0) argb[i] = 0;  // the icon's background, which the desktop shows through
    }
    const int pitch_bytes = icon.width_px * static_cast<int>(sizeof(std::uint32_t));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), icon.width_px, icon.height_px,
                                                              argb_bits_per_pixel, pitch_bytes,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return;  // a window without its icon still plays
    SDL_SetWindowIcon(window_, surface);  // takes a copy of the pixels
    SDL_FreeSurface(surface);
}

void SdlHost::Window::shut_down() {
    if (!sdl_running_) return;
    TerminationSignals::instance().wake_with(0);
    speaker_.reset();
    destroy_textures();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
    sdl_running_ = false;
}

void SdlHost::Window::destroy_textures() {
    if (frame_texture_ != nullptr) SDL_DestroyTexture(frame_texture_);
    if (upscaled_texture_ != nullptr) SDL_DestroyTexture(upscaled_texture_);
    frame_texture_ = nullptr;
    upscaled_texture_ = nullptr;
    frame_texture_size_ = {};
    upscaled_texture_size_ = {};
    frame_uploaded_ = false;
}

void SdlHost::Window::show(const Frame& frame) {
    frame_size_ = {frame.width_px, frame.height_px};
    if (frame.width_px > 0 && frame.height_px > 0) {
        frame_argb_.resize(static_cast<std::size_t>(frame.width_px) * static_cast<std::size_t>(frame.height_px));
        convert_to_argb(frame, frame_argb_);
        frame_uploaded_ = false;
    }
    redraw();
}

bool SdlHost::Window::ensure_frame_texture() {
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

bool SdlHost::Window::ensure_upscaled_texture(PixelSize size) {
    if (upscaled_texture_ != nullptr && upscaled_texture_size_ == size) return true;
    if (upscaled_texture_ != nullptr) SDL_DestroyTexture(upscaled_texture_);
    upscaled_texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          size.width_px, size.height_px);
    upscaled_texture_size_ = size;
    if (upscaled_texture_ == nullptr) return false;
    SDL_SetTextureScaleMode(upscaled_texture_, SDL_ScaleModeLinear);
    return true;
}

void SdlHost::Window::redraw() {
    needs_redraw_ = false;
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

void SdlHost::Window::toggle_fullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    needs_redraw_ = true;
}

void SdlHost::Window::handle(const SDL_Event& event) {
    if (keys_.feed(event) == KeyboardRequest::ToggleFullscreen) toggle_fullscreen();
    switch (event.type) {
    case SDL_QUIT:
        close_requested_ = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            close_requested_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            needs_redraw_ = true;
            break;
        default:
            break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
        needs_redraw_ = true;
        break;
    case SDL_RENDER_DEVICE_RESET:
        // Every texture is gone; they are made again from the frame that was shown last.
        destroy_textures();
        needs_redraw_ = true;
        break;
    default:
        break;
    }
}

void SdlHost::Window::take_queued_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) handle(event);
    keys_.queue_drained();
    if (needs_redraw_) redraw();
}

void SdlHost::Window::wait_for_event(int timeout_ms) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout_ms) == 1) handle(event);
}

void SdlHost::Window::pause_for_pace() {
    SDL_PumpEvents();  // keeps the window answering the desktop; the events stay queued for later
    // Paced steps keep one cadence: the time the frame took to show counts towards the pause.
    auto at = std::chrono::steady_clock::now();
    if (at < next_pace_) {
        std::this_thread::sleep_until(next_pace_);
        at = next_pace_;
    }
    next_pace_ = at + pace_interval;
}

SdlHost::SdlHost() : window_(std::make_unique<Window>()) {}

SdlHost::~SdlHost() = default;

void SdlHost::present(const Frame& frame) { window_->show(frame); }

std::optional<KeyPress> SdlHost::poll_key() {
    if (const int signal_number = TerminationSignals::instance().received()) end(signal_status_base + signal_number);
    window_->take_queued_events();
    return window_->take_key();
}

Event SdlHost::wait_event(std::optional<Instant> deadline) {
    for (;;) {
        if (const int signal_number = TerminationSignals::instance().received()) {
            end(signal_status_base + signal_number);
        }
        window_->take_queued_events();
        if (const auto key = window_->take_key()) return Event{EventKind::KeyPress, *key};
        if (window_->close_requested()) return Event{EventKind::CloseRequest, {}};
        int timeout_ms = window_->longest_wait();
        if (deadline) {
            const Instant at = now();
            if (at >= *deadline) return Event{EventKind::Timeout, {}};
            timeout_ms = wait_ms(*deadline - at, timeout_ms);
        }
        window_->wait_for_event(timeout_ms);
    }
}

Instant SdlHost::now() { return window_->elapsed(); }

TimeOfDay SdlHost::time_of_day() { return local_time_of_day(); }

void SdlHost::queue_sound(SoundEntry entry) {
    if (SdlSpeaker* speaker = window_->speaker()) speaker->queue(entry);
}

void SdlHost::bell() {
    if (SdlSpeaker* speaker = window_->speaker()) speaker->bell();
}

void SdlHost::pace(const Frame& frame) {
    window_->show(frame);
    if (const int signal_number = TerminationSignals::instance().received()) end(signal_status_base + signal_number);
    window_->pause_for_pace();
}

void SdlHost::end(int status) {
    window_->shut_down();
    throw ProgramEnd{status};
}

}  // namespace host
