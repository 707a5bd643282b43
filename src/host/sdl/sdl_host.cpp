// The window host: the frame in a resizable window, keys, gamepads and close requests from SDL, the clock, sound.
#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "host/common/frame_colours.h"
#include "host/common/pacer.h"
#include "host/sdl/desktop_session.h"
#include "host/sdl/display_check.h"
#include "host/sdl/gamepads.h"
#include "host/sdl/keys.h"
#include "host/sdl/presentation.h"
#include "host/sdl/speaker.h"
#include "host/sdl/termination_signals.h"
#include "host/sdl/window_picture.h"

namespace host {
namespace {

constexpr int longest_wait_ms = 3'600'000;       // an endless wait wakes once an hour, harmlessly
constexpr int wait_without_wake_ms = 250;        // how often a wait looks for a signal if SDL cannot be woken
constexpr PixelSize fallback_usable{1280, 960};  // when the desktop's size cannot be read
constexpr int smallest_window_width = 320;       // the logo mode's width, at 4:3
constexpr int smallest_window_height = 240;
constexpr const char* window_title = "Velmirath";
// Plain ASCII: SDL hands an X server a title in the C locale the game runs in, where a dash beyond ASCII is lost.
constexpr const char* waiting_window_title = "Velmirath - press any key";
constexpr int argb_bits_per_pixel = 32;
// SDL_HINT_ENABLE_SCREEN_KEYBOARD of later SDL releases, which Debian 12's headers do not name yet; an older SDL
// keeps it unread.
constexpr const char* screen_keyboard_hint = "SDL_ENABLE_SCREEN_KEYBOARD";

// Ends the program with the status for a request from outside (termination_signals.h), if one has come.
void end_on_signal(Host& host) {
    if (const auto status = termination_signals::requested_status()) host.end(*status);
}

}  // namespace

class SdlHost::Session {
public:
    Session(const WindowPlacement& start, WindowRequests requests);
    ~Session() { shut_down(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Shows what changed in the frame; all of it after a resize or a skipped frame, and the first time.
    void show(const Frame& frame);
    void take_queued_events();
    void redraw_if_needed();
    void wait_for_event(int timeout_ms);
    std::optional<KeyPress> take_key() { return keys_.take(); }
    void entry_open(bool open) { pad_typing_.entry_open(open); }
    bool close_requested() const { return close_requested_; }
    int longest_wait() const { return wake_event_type_ != 0 ? longest_wait_ms : wait_without_wake_ms; }
    // A paced frame was not shown: the next one is drawn whole, since its changes are not kept.
    void frame_skipped(const Frame& frame) {
        shown_ = frame;
        frame_skipped_ = true;
    }
    Duration frame_interval() const;
    SdlSpeaker* speaker() { return speaker_ ? &*speaker_ : nullptr; }
    void shut_down();

    void set_title_hint(bool waiting_for_any_key) {
        if (waiting_for_any_key == title_says_waiting_) return;
        title_says_waiting_ = waiting_for_any_key;
        SDL_SetWindowTitle(window_, waiting_for_any_key ? waiting_window_title : window_title);
    }

    // Full screen or not, and the size the window last had when not.
    WindowPlacement placement() const { return placement_; }

private:
    [[noreturn]] void fail(const char* what);
    void set_icon();
    void handle(const SDL_Event& event);
    void make_wanted_switch();
    PixelSize presentation_size() const;
    std::optional<PixelRect> visible_part_of_drawable() const;
    void take_presentation();

    bool sdl_running_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowPicture> picture_;
    Frame shown_;  // the frame presented last; its memory is the console's, unchanged while the game waits
    bool window_shown_ = false;  // the window stays hidden until the first graphics frame
    PixelSize presentation_;
    std::optional<PixelRect> visible_;  // the part of the drawable on the displays; none: all of it
    bool size_changed_ = false;         // everything is drawn again, at the presentation size of then
    bool exposed_ = false;              // the picture is put on screen again
    bool frame_skipped_ = false;        // a paced frame was not shown, so the next one is drawn whole
    bool close_requested_ = false;
    WindowPlacement placement_;   // its fullscreen is the player's choice, whether the display followed it or not
    bool switch_wanted_ = false;  // asked for since the events were last taken, and not yet made
    std::optional<PixelRect> windowed_place_;  // where the window stood before it went to full screen
    Uint32 wake_event_type_ = 0;
    bool title_says_waiting_ = false;
    KeyPairing keys_;
    Gamepads gamepads_;
    PadTyping pad_typing_;
    WindowRequests requests_;
    std::optional<SdlSpeaker> speaker_;
};

SdlHost::Session::Session(const WindowPlacement& start, WindowRequests requests) : requests_(std::move(requests)) {
    termination_signals::start();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");       // the signals are ours: they end the program, not close it
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // the game may wait hours for a key on a still screen
    // Handheld PCs otherwise bring up their on-screen keyboard over the game whenever text input starts.
    SDL_SetHint(screen_keyboard_hint, "0");
    // Without a desktop to name, SDL's probing only adds messages of its own before it finds nothing.
    if (!desktop_named()) refuse_without_display();
    desktop::spare_start();
    const desktop::DisplayChoice display = desktop::choose_video_driver();
    if (display == desktop::DisplayChoice::NoneThere) refuse_without_display();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // The one display server that could be there is not.
        if (display == desktop::DisplayChoice::Chosen) refuse_without_display();
        fail("cannot open a window");
    }
    sdl_running_ = true;
    // Gamepads are welcome but not needed: without SDL's controller support the keyboard plays alone.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || !display_is_visible_or_asked_for(driver)) {
        shut_down();
        refuse_without_display();
    }

    PixelSize usable = fallback_usable;
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) usable = {bounds.w, bounds.h};
    PixelSize size = initial_window_size(usable);
    if (start.width_px > 0 && start.height_px > 0) {
        // A remembered size, within the desktop as it is now.
        size = {
            std::clamp(start.width_px, smallest_window_width, std::max(usable.width_px, smallest_window_width)),
            std::clamp(start.height_px, smallest_window_height, std::max(usable.height_px, smallest_window_height))};
    }
    placement_ = WindowPlacement{start.fullscreen, size.width_px, size.height_px};
    // Hidden until the first frame is drawn into it, so that the studio logo is the first thing it shows.
    window_ = SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width_px,
                               size.height_px, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) fail("cannot open a window");
    // Full screen from the start, as it shows; without a window manager the X server keeps the window at its
    // size, and SDL, asked, would take it for the screen's (see make_wanted_switch).
    if (start.fullscreen && !desktop::without_window_manager(window_)) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    SDL_SetWindowMinimumSize(window_, smallest_window_width, smallest_window_height);
    set_icon();

    picture_ = make_window_picture(window_);
    if (!picture_) fail("cannot draw into the window");
    desktop::end_on_display_loss(
        window_, [](void* session) { static_cast<Session*>(session)->speaker_.reset(); }, this);

    SDL_StartTextInput();
    const Uint32 registered = SDL_RegisterEvents(1);
    if (registered != static_cast<Uint32>(-1)) wake_event_type_ = registered;
    termination_signals::wake_with(wake_event_type_);

    speaker_.emplace();  // its device opens with the first sound
}

void SdlHost::Session::fail(const char* what) {
    std::fprintf(stderr, "velmirath: %s: %s\n", what, SDL_GetError());
    shut_down();
    throw ProgramEnd{1};
}

void SdlHost::Session::set_icon() {
    const Frame icon = window_icon();
    std::vector<std::uint32_t> argb(icon.pixels.size());
    convert_to_argb(icon, argb);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        if (icon.pixels[i] == 0) argb[i] = 0;  // the icon's background, which the desktop shows through
    }
    const int pitch_bytes = icon.width_px * static_cast<int>(sizeof(std::uint32_t));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        argb.data(), icon.width_px, icon.height_px, argb_bits_per_pixel, pitch_bytes, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return;       // a window without its icon still plays
    SDL_SetWindowIcon(window_, surface);  // takes a copy of the pixels
    SDL_FreeSurface(surface);
}

void SdlHost::Session::shut_down() {
    if (!sdl_running_) return;
    termination_signals::wake_with(0);
    speaker_.reset();
    gamepads_.close_all();
    picture_.reset();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_Quit();
    sdl_running_ = false;
}

// The drawable's size as the display server gives it, which is what the picture must fit, whatever SDL asked for.
PixelSize SdlHost::Session::presentation_size() const {
    if (const auto given = desktop::drawable_size(window_)) return *given;
    PixelSize size;
    SDL_GetWindowSizeInPixels(window_, &size.width_px, &size.height_px);
    return size;
}

// The part of the drawable on the displays, where the window's size is its drawable's (no scale between them).
std::optional<PixelRect> SdlHost::Session::visible_part_of_drawable() const {
    PixelRect window;
    SDL_GetWindowPosition(window_, &window.x_px, &window.y_px);
    SDL_GetWindowSize(window_, &window.width_px, &window.height_px);
    if (window.width_px != presentation_.width_px || window.height_px != presentation_.height_px) return std::nullopt;
    std::vector<PixelRect> displays;
    for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(index, &bounds) == 0) displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return visible_part(window, displays);
}

void SdlHost::Session::take_presentation() {
    presentation_ = presentation_size();
    visible_ = visible_part_of_drawable();
    picture_->set_visible(visible_);
}

void SdlHost::Session::show(const Frame& frame) {
    if (!window_shown_ && frame.width_px == 0) {
        shown_ = frame;  // the start-up text mode before anything: nothing to show yet
        return;
    }
    const bool whole = size_changed_ || frame_skipped_ || !window_shown_;
    if (size_changed_ || !window_shown_) take_presentation();
    size_changed_ = false;
    frame_skipped_ = false;
    picture_->show(frame, presentation_, whole);
    shown_ = frame;
    if (!window_shown_) {
        SDL_ShowWindow(window_);  // returns once the window is mapped
        window_shown_ = true;
        picture_->expose();
        exposed_ = false;
    }
}

void SdlHost::Session::redraw_if_needed() {
    if (!window_shown_) return;
    if (size_changed_) {
        size_changed_ = false;
        exposed_ = false;
        take_presentation();
        picture_->show(shown_, presentation_, true);
    } else if (exposed_) {
        exposed_ = false;
        picture_->expose();
    }
}

// Switches between window and full screen once the events queued so far are taken, so that any number of
// switches asked for meanwhile make one (or cancel out), and never once the program is to end: a close or a
// signal is answered first, whatever the display does. Without a window manager nothing would answer the request
// and SDL would wait for it a tenth of a second each time, and then take the window for the screen's size; the X
// server keeps the window as it is, so the switch is the player's choice alone, remembered for the next run (a
// window that went to full screen while a window manager ran is still let SDL take it back, so that SDL's idea of
// the window holds).
void SdlHost::Session::make_wanted_switch() {
    if (!switch_wanted_) return;
    switch_wanted_ = false;
    if (close_requested_ || termination_signals::requested_status()) return;
    const bool fullscreen = !placement_.fullscreen;
    placement_.fullscreen = fullscreen;
    const bool sdl_fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!sdl_fullscreen && desktop::without_window_manager(window_)) return;
    if (fullscreen) {
        PixelRect place;
        SDL_GetWindowPosition(window_, &place.x_px, &place.y_px);
        SDL_GetWindowSize(window_, &place.width_px, &place.height_px);
        windowed_place_ = place;
    }
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullscreen && windowed_place_) {
        // A window manager may put the window back anywhere; it goes back where it stood.
        int x = 0;
        int y = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        if (x != windowed_place_->x_px || y != windowed_place_->y_px) {
            SDL_SetWindowPosition(window_, windowed_place_->x_px, windowed_place_->y_px);
        }
    }
    size_changed_ = true;
}

void SdlHost::Session::handle(const SDL_Event& event) {
    switch (keys_.feed(event)) {
    case KeyboardRequest::ToggleFullscreen:
        switch_wanted_ = !switch_wanted_;
        break;
    case KeyboardRequest::SwitchSpeech:
        if (requests_.switch_speech) requests_.switch_speech();
        break;
    case KeyboardRequest::None:
        break;
    }
    // A key typed on the keyboard may stand after the pad's digit, so the pad's next choice types a new one.
    if (event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT) pad_typing_.forget_digit();
    const PadEvent pad = gamepads_.handle(event);
    switch (pad.kind) {
    case PadEventKind::Control: {
        const PadKeys sent = pad_typing_.press(pad.button);
        for (int i = 0; i < sent.count; ++i) keys_.add(sent.presses[static_cast<std::size_t>(i)]);
        break;
    }
    case PadEventKind::ToggleFullscreen:
        switch_wanted_ = !switch_wanted_;
        break;
    case PadEventKind::SwitchSpeech:
        if (requests_.switch_speech) requests_.switch_speech();
        break;
    case PadEventKind::None:
        break;
    }
    switch (event.type) {
    case SDL_QUIT:
        close_requested_ = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            close_requested_ = true;
            break;
        case SDL_WINDOWEVENT_RESIZED:
            // The size a player gave the window, kept for the next run; a full screen's size is the display's.
            if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) {
                placement_.width_px = event.window.data1;
                placement_.height_px = event.window.data2;
            }
            size_changed_ = true;
            break;
        case SDL_WINDOWEVENT_MOVED:
            // A window larger than the screens that moves shows a part of it that was not drawn.
            if (window_shown_ && visible_part_of_drawable() != visible_) size_changed_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
            exposed_ = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            size_changed_ = true;
            break;
        default:
            break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
        size_changed_ = true;
        break;
    case SDL_RENDER_DEVICE_RESET:
        picture_->forget_device();
        size_changed_ = true;
        break;
    default:
        break;
    }
}

void SdlHost::Session::take_queued_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) handle(event);
    keys_.queue_drained();
    make_wanted_switch();
}

void SdlHost::Session::wait_for_event(int timeout_ms) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout_ms) == 1) handle(event);
}

Duration SdlHost::Session::frame_interval() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return default_frame_interval;
    }
    return Duration{units_per_second / mode.refresh_rate};
}

SdlHost::SdlHost(const WindowPlacement& start, WindowRequests requests)
    : session_(std::make_unique<Session>(start, std::move(requests))) {}

SdlHost::~SdlHost() = default;

void SdlHost::present(const Frame& frame) { session_->show(frame); }

void SdlHost::entry_open(bool open) { session_->entry_open(open); }

// Signals, SDL's queued events and a wanted full-screen switch are answered before any key is taken.
void SdlHost::take_machine_events() {
    end_on_signal(*this);
    session_->take_queued_events();
}

std::optional<KeyPress> SdlHost::take_key() { return session_->take_key(); }

bool SdlHost::close_requested() const { return session_->close_requested(); }

// The console presented before it waits, so the frame shown last is the screen as it stands.
void SdlHost::block_for_events(int timeout_ms) {
    session_->redraw_if_needed();
    session_->wait_for_event(timeout_ms);
}

int SdlHost::longest_block_ms() const { return session_->longest_wait(); }

Duration SdlHost::frame_interval() const { return session_->frame_interval(); }

void SdlHost::step_frame_skipped(const Frame& frame) { session_->frame_skipped(frame); }

void SdlHost::set_title_hint(bool waiting_for_any_key) { session_->set_title_hint(waiting_for_any_key); }

void SdlHost::queue_sound(SoundEntry entry) {
    if (SdlSpeaker* speaker = session_->speaker()) speaker->queue(entry);
}

void SdlHost::bell() {
    if (SdlSpeaker* speaker = session_->speaker()) speaker->bell();
}

void SdlHost::end(int status) {
    placement_at_end_ = session_->placement();
    session_->shut_down();
    throw ProgramEnd{status};
}

}  // namespace host
