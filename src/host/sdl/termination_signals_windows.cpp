// The console's Ctrl+C and Ctrl+Break, and closing the console window (or logging off, or shutting down), end the
// window program on Windows as SIGINT does on POSIX: when the game next blocks, with the window and the sound given
// back. The program attaches to the console it was started from (programs/parent_console.h), so that these reach it.
#include "host/sdl/termination_signals.h"

#include <SDL.h>
#include <windows.h>

#include <atomic>
#include <mutex>

namespace host::termination_signals {
namespace {

// The status Windows' own handler ends a program with on every console event (cmd shows it as -1073741510), so
// that scripts which look for it see the same as from any console program broken off.
constexpr DWORD console_break_status = STATUS_CONTROL_C_EXIT;

// Windows ends the process as soon as the handler returns from a close, log-off or shut-down event, and in any case
// about 5 s after the event: the handler gives the game this long to end itself before Windows' own handler ends it.
constexpr DWORD close_grace_ms = 4'000;

// Windows calls the handler on a thread of its own, so nothing here blocks the game: the handler records the request
// and wakes the event wait with an SDL event of the host's type.
class ConsoleControl {
public:
    static ConsoleControl& instance() {
        // Never destroyed: Windows may call the handler while the program returns from main.
        static ConsoleControl* const control = new ConsoleControl;
        return *control;
    }

    void start() {
        std::call_once(started_, [] { SetConsoleCtrlHandler(on_console_control, TRUE); });
    }

    void wake_with(std::uint32_t event_type) {
        const std::lock_guard lock(mutex_);
        wake_event_type_ = event_type;
    }

    bool requested() const { return requested_.load(); }

private:
    ConsoleControl() = default;

    static BOOL WINAPI on_console_control(DWORD event) {
        ConsoleControl& control = instance();
        control.requested_.store(true);
        {
            const std::lock_guard lock(control.mutex_);
            if (control.wake_event_type_ != 0) {
                SDL_Event wake{};
                wake.type = control.wake_event_type_;
                SDL_PushEvent(&wake);
            }
        }
        if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;  // the game ends itself
        Sleep(close_grace_ms);  // the game normally ends the process during this
        return FALSE;
    }

    std::once_flag started_;
    std::mutex mutex_;
    std::uint32_t wake_event_type_ = 0;
    std::atomic<bool> requested_{false};
};

}  // namespace

void start() { ConsoleControl::instance().start(); }

void wake_with(std::uint32_t event_type) { ConsoleControl::instance().wake_with(event_type); }

std::optional<int> requested_status() {
    if (!ConsoleControl::instance().requested()) return std::nullopt;
    return static_cast<int>(console_break_status);
}

}  // namespace host::termination_signals
