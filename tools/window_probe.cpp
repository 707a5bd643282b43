// Watches the game's window from outside, as a player's eye would: keys sent through XTEST, the window read back
// with MIT-SHM grabs as fast as they come, times on the steady clock.
//
//   window-probe first-frame RGB -- PROGRAM [ARGUMENT...]
//       starts PROGRAM and prints the milliseconds from its start to the first grab of its window that shows the
//       colour RGB (hex, say 55ffff), and how many grabs of the mapped window came before that one did not show
//       it; then ends the program with SIGTERM
//   window-probe find NAME [TIMEOUT_S]
//       waits until a mapped top-level window is named NAME (or NAME, a space and more) and prints its id
//   window-probe keys WINDOW PID KEYSYM...
//       taps each key (press and release at once) and grabs until the window changes, at most a second; prints one line a
//       key: the milliseconds to the change ("none" when nothing changed) and the processor time in milliseconds
//       that PID spent from the press until 50 ms after the change (or the second), all its threads together
//   window-probe until-change WINDOW KEYSYM TIMEOUT_S
//       presses the key every 0.5 s until the window changes
//   window-probe melt WINDOW TIMEOUT_S [close]
//       waits until the window changes, then until the window goes away, and prints the milliseconds between;
//       with close, asks the window to close (WM_DELETE_WINDOW, as a window manager does) right after the change
//       and prints the milliseconds from that request until the window has gone
//   window-probe storm WINDOW PID KEYSYM TAPS|hold-MS close|term
//       taps the key TAPS times as fast as XTEST takes them (or holds it down MS milliseconds, for the server's key
//       repeat), then asks the window to close or sends PID SIGTERM, and prints the milliseconds from that request
//       until the window has gone
//   window-probe size WINDOW
//       prints the window's size as the X server has it
//   window-probe destroy WINDOW
//       destroys the window from this connection, as another client may
// Exits 1 when a wait times out, the display cannot be opened or the program cannot be started, 2 on a bad
// command line.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int usage_status = 2;
constexpr int timeout_status = 1;
constexpr auto key_timeout = std::chrono::seconds(1);
constexpr auto settle_time = std::chrono::milliseconds(50);
constexpr auto poll_interval = std::chrono::milliseconds(1);
constexpr auto repeat_interval = std::chrono::milliseconds(500);
constexpr std::uint32_t rgb_mask = 0xFFFFFF;

double ms_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

bool x_error_seen = false;
int note_x_error(Display* /*display*/, XErrorEvent* /*error*/) {
    x_error_seen = true;
    return 0;
}

// A shared-memory image the size of the window, refilled by each grab.
class Grabber {
public:
    Grabber(Display* display, Window window) : display_(display), window_(window) {}
    ~Grabber() { release(); }
    Grabber(const Grabber&) = delete;
    Grabber& operator=(const Grabber&) = delete;

    // False while the window cannot be read (not mapped yet, or gone).
    bool grab() {
        XWindowAttributes attributes{};
        x_error_seen = false;
        if (XGetWindowAttributes(display_, window_, &attributes) == 0 || x_error_seen) return false;
        if (attributes.map_state != IsViewable) return false;
        if (image_ == nullptr || image_->width != attributes.width || image_->height != attributes.height) {
            release();
            if (!allocate(attributes)) return false;
        }
        x_error_seen = false;
        const Bool done = XShmGetImage(display_, window_, image_, 0, 0, AllPlanes);
        XSync(display_, False);
        return done != 0 && !x_error_seen;
    }

    bool shows(std::uint32_t rgb) const {
        for (int y = 0; y < image_->height; ++y) {
            const char* row = image_->data + static_cast<std::ptrdiff_t>(y) * image_->bytes_per_line;
            for (int x = 0; x < image_->width; ++x) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
                if ((pixel & rgb_mask) == rgb) return true;
            }
        }
        return false;
    }

    // The grab as it stands, byte for byte.
    std::vector<char> copy() const { return {image_->data, image_->data + bytes()}; }

    bool differs_from(const std::vector<char>& before) const {
        return before.size() != bytes() || std::memcmp(before.data(), image_->data, bytes()) != 0;
    }

private:
    std::size_t bytes() const {
        return static_cast<std::size_t>(image_->bytes_per_line) * static_cast<std::size_t>(image_->height);
    }

    bool allocate(const XWindowAttributes& attributes) {
        image_ = XShmCreateImage(display_, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap, nullptr,
                                 &segment_, static_cast<unsigned>(attributes.width),
                                 static_cast<unsigned>(attributes.height));
        if (image_ == nullptr || image_->bits_per_pixel != 32) return false;
        segment_.shmid = shmget(
            IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * static_cast<std::size_t>(image_->height),
            IPC_CREAT | 0600);
        if (segment_.shmid < 0) return false;
        segment_.shmaddr = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        image_->data = segment_.shmaddr;
        segment_.readOnly = False;
        XShmAttach(display_, &segment_);
        XSync(display_, False);
        shmctl(segment_.shmid, IPC_RMID, nullptr);  // freed once both sides have detached
        attached_ = true;
        return true;
    }

    void release() {
        if (attached_) {
            XShmDetach(display_, &segment_);
            XSync(display_, False);
            shmdt(segment_.shmaddr);
            attached_ = false;
        }
        if (image_ != nullptr) {
            image_->data = nullptr;
            XDestroyImage(image_);
            image_ = nullptr;
        }
    }

    Display* display_;
    Window window_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool attached_ = false;
};

// The processor time of every thread of the process so far, in nanoseconds.
std::int64_t process_cpu_ns(pid_t pid) {
    std::int64_t total = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        std::int64_t on_cpu_ns = 0;
        if (schedstat >> on_cpu_ns) total += on_cpu_ns;
    }
    return total;
}

// A whole number of the command line; none for anything else.
std::optional<int> parse_int(const char* text) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < 0 || value > 1'000'000'000) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<Window> parse_window(const char* text) {
    char* end = nullptr;
    errno = 0;
    const unsigned long id = std::strtoul(text, &end, 0);
    if (errno != 0 || end == text || *end != '\0') return std::nullopt;
    return static_cast<Window>(id);
}

void press(Display* display, KeyCode code) {
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XFlush(display);
}

void release(Display* display, KeyCode code) {
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

std::optional<KeyCode> keycode_of(Display* display, const char* name) {
    const KeySym sym = XStringToKeysym(name);
    if (sym == NoSymbol) return std::nullopt;
    const KeyCode code = XKeysymToKeycode(display, sym);
    if (code == 0) return std::nullopt;
    return code;
}

// Waits for the first grab of the window that differs from the pixels, until the deadline.
std::optional<Clock::time_point> wait_for_change(Grabber& grabber, const std::vector<char>& before,
                                                 Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        if (grabber.grab() && grabber.differs_from(before)) return Clock::now();
    }
    return std::nullopt;
}

std::string window_name(Display* display, Window window) {
    char* name = nullptr;
    std::string result;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        result = name;
        XFree(name);
    }
    return result;
}

// The window's name is NAME, or NAME and more after a space (the game's title says so while it waits for a key).
bool named(std::string_view window_name, std::string_view name) {
    return window_name == name || (window_name.size() > name.size() && window_name.substr(0, name.size()) == name &&
                                   window_name[name.size()] == ' ');
}

std::optional<Window> mapped_window_named(Display* display, std::string_view name) {
    Window root_return = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, XDefaultRootWindow(display), &root_return, &parent, &children, &count) == 0) {
        return std::nullopt;
    }
    std::optional<Window> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        x_error_seen = false;
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 || x_error_seen) continue;
        if (attributes.map_state == IsViewable && named(window_name(display, children[i]), name)) found = children[i];
    }
    if (children != nullptr) XFree(children);
    return found;
}

// A window that no longer exists, or is no longer mapped.
bool gone(Display* display, Window window) {
    XWindowAttributes attributes{};
    x_error_seen = false;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || x_error_seen) return true;
    return attributes.map_state != IsViewable;
}

int first_frame(Display* display, const char* colour, char** program) {
    char* end = nullptr;
    const auto rgb = static_cast<std::uint32_t>(std::strtoul(colour, &end, 16));
    if (end == colour || *end != '\0') return usage_status;
    XSelectInput(display, XDefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point started = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        // No child to watch; and kill() below must never see -1, which would signal every process we may signal.
        std::perror("window-probe: fork");
        return timeout_status;
    }
    if (child == 0) {
        execvp(program[0], program);
        std::perror("window-probe: exec");
        std::_Exit(127);
    }
    const Clock::time_point deadline = started + std::chrono::seconds(10);
    std::optional<Window> window;
    int status = timeout_status;
    while (Clock::now() < deadline) {
        while (!window && XPending(display) > 0) {
            XEvent event{};
            XNextEvent(display, &event);
            if (event.type == MapNotify) window = event.xmap.window;
        }
        if (!window) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        Grabber grabber(display, *window);
        int grabs_before = 0;  // grabs of the mapped window that did not show the colour yet
        while (Clock::now() < deadline) {
            if (!grabber.grab()) continue;
            if (grabber.shows(rgb)) {
                std::printf("%.1f %d\n", ms_between(started, Clock::now()), grabs_before);
                status = 0;
                break;
            }
            ++grabs_before;
        }
        break;
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return status;
}

int find(Display* display, const char* name, const char* timeout_s) {
    const auto seconds = timeout_s != nullptr ? parse_int(timeout_s) : std::optional<int>(10);
    if (!seconds) return usage_status;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(*seconds);
    while (Clock::now() < deadline) {
        if (const auto window = mapped_window_named(display, name)) {
            std::printf("%lu\n", *window);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return timeout_status;
}

int keys(Display* display, Window window, pid_t pid, int count, char** names) {
    Grabber grabber(display, window);
    for (int i = 0; i < count; ++i) {
        const auto code = keycode_of(display, names[i]);
        if (!code) return usage_status;
        if (!grabber.grab()) return timeout_status;
        const std::vector<char> before = grabber.copy();
        const std::int64_t cpu_before = process_cpu_ns(pid);
        const Clock::time_point pressed = Clock::now();
        press(display, *code);
        release(display, *code);  // a tap: a key held for long would repeat
        const auto changed = wait_for_change(grabber, before, pressed + key_timeout);
        std::this_thread::sleep_for(settle_time);  // whatever the key set off has finished
        const std::int64_t cpu_after = process_cpu_ns(pid);
        if (changed) {
            std::printf("%s %.3f %.3f\n", names[i], ms_between(pressed, *changed),
                        static_cast<double>(cpu_after - cpu_before) / 1e6);
        } else {
            std::printf("%s none %.3f\n", names[i], static_cast<double>(cpu_after - cpu_before) / 1e6);
        }
        std::fflush(stdout);
    }
    return 0;
}

int until_change(Display* display, Window window, const char* name, int timeout_s) {
    const auto code = keycode_of(display, name);
    if (!code) return usage_status;
    Grabber grabber(display, window);
    if (!grabber.grab()) return timeout_status;
    const std::vector<char> before = grabber.copy();
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(timeout_s);
    while (Clock::now() < deadline) {
        press(display, *code);
        release(display, *code);
        if (wait_for_change(grabber, before, std::min(deadline, Clock::now() + repeat_interval))) return 0;
    }
    return timeout_status;
}

void ask_to_close(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Waits for the window to go, then prints the milliseconds since from; timeout_status when it is still there at
// the deadline.
int report_when_gone(Display* display, Window window, Clock::time_point from, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        if (gone(display, window)) {
            std::printf("%.1f\n", ms_between(from, Clock::now()));
            return 0;
        }
        std::this_thread::sleep_for(poll_interval);
    }
    return timeout_status;
}

int melt(Display* display, Window window, int timeout_s, bool close) {
    Grabber grabber(display, window);
    if (!grabber.grab()) return timeout_status;
    const std::vector<char> before = grabber.copy();
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(timeout_s);
    const auto changed = wait_for_change(grabber, before, deadline);
    if (!changed) return timeout_status;
    Clock::time_point from = *changed;
    if (close) {
        from = Clock::now();
        ask_to_close(display, window);
    }
    return report_when_gone(display, window, from, deadline);
}

int storm(Display* display, Window window, pid_t pid, const char* name, std::string_view presses,
          std::string_view end) {
    const auto code = keycode_of(display, name);
    if (!code || (end != "close" && end != "term")) return usage_status;
    constexpr std::string_view hold_prefix = "hold-";
    if (presses.substr(0, hold_prefix.size()) == hold_prefix) {
        const auto hold_ms = parse_int(std::string(presses.substr(hold_prefix.size())).c_str());
        if (!hold_ms) return usage_status;
        press(display, *code);
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(*hold_ms));
        release(display, *code);
    } else {
        const auto taps = parse_int(std::string(presses).c_str());
        if (!taps) return usage_status;
        for (int i = 0; i < *taps; ++i) {
            press(display, *code);
            release(display, *code);
        }
    }
    XSync(display, False);
    const Clock::time_point from = Clock::now();
    if (end == "close") {
        ask_to_close(display, window);
    } else {
        kill(pid, SIGTERM);
    }
    const Clock::time_point deadline = from + std::chrono::seconds(30);
    return report_when_gone(display, window, from, deadline);
}

int size(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 || x_error_seen) return timeout_status;
    std::printf("%d %d\n", attributes.width, attributes.height);
    return 0;
}

int usage() {
    std::fputs(
        "usage: window-probe first-frame RGB -- PROGRAM [ARGUMENT...] | find NAME [TIMEOUT_S] |\n"
        "       keys WINDOW PID KEYSYM... | until-change WINDOW KEYSYM TIMEOUT_S |\n"
        "       melt WINDOW TIMEOUT_S [close] | storm WINDOW PID KEYSYM TAPS|hold-MS close|term |\n"
        "       size WINDOW | destroy WINDOW\n",
        stderr);
    return usage_status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string_view command = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("window-probe: cannot open the display\n", stderr);
        return timeout_status;
    }
    XSetErrorHandler(note_x_error);
    int status = 0;
    if (command == "first-frame" && argc >= 5 && std::string_view(argv[3]) == "--") {
        status = first_frame(display, argv[2], argv + 4);
    } else if (command == "find") {
        status = find(display, argv[2], argc > 3 ? argv[3] : nullptr);
    } else if (const auto window = parse_window(argv[2])) {
        const auto number = [&](int index) { return index < argc ? parse_int(argv[index]) : std::nullopt; };
        if (command == "keys" && argc >= 5 && number(3)) {
            status = keys(display, *window, static_cast<pid_t>(*number(3)), argc - 4, argv + 4);
        } else if (command == "until-change" && argc == 5 && number(4)) {
            status = until_change(display, *window, argv[3], *number(4));
        } else if (command == "melt" && number(3) &&
                   (argc == 4 || (argc == 5 && std::string_view(argv[4]) == "close"))) {
            status = melt(display, *window, *number(3), argc == 5);
        } else if (command == "storm" && argc == 7 && number(3)) {
            status = storm(display, *window, static_cast<pid_t>(*number(3)), argv[4], argv[5], argv[6]);
        } else if (command == "size" && argc == 3) {
            status = size(display, *window);
        } else if (command == "destroy" && argc == 3) {
            XDestroyWindow(display, *window);
            XSync(display, False);
            status = x_error_seen ? timeout_status : 0;
        } else {
            status = usage();
        }
    } else {
        status = usage();
    }
    XCloseDisplay(display);
    return status;
}
