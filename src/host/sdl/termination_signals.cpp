// SIGINT and SIGTERM for the window host on POSIX: taken by a thread of their own, so that nothing runs in signal
// context, they end the program with the shell's status for the signal.
#include "host/sdl/termination_signals.h"

#include <SDL.h>
#include <pthread.h>

#include <atomic>
#include <csignal>
#include <mutex>
#include <thread>

namespace host::termination_signals {
namespace {

constexpr int status_base = 128;  // the shell's convention for a program ended by a signal: 128 + its number

class Watcher {
public:
    static Watcher& instance() {
        // Never destroyed: the watching thread may still wait in sigwait while the program returns from main.
        static Watcher* const watcher = new Watcher;
        return *watcher;
    }

    void start() {
        const std::lock_guard lock(mutex_);
        if (started_) return;
        started_ = true;
        sigemptyset(&signals_);
        int watched = 0;
        for (const int signal_number : {SIGINT, SIGTERM}) {
            // A signal the program was started with ignored (a game started in the background by a shell)
            // stays ignored, as it would be without this thread.
            struct sigaction inherited {};
            if (sigaction(signal_number, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
            sigaddset(&signals_, signal_number);
            ++watched;
        }
        if (watched == 0) return;
        pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
        std::thread([this] { watch(); }).detach();
    }

    void wake_with(std::uint32_t event_type) {
        const std::lock_guard lock(mutex_);
        wake_event_type_ = event_type;
    }

    int received() const { return received_.load(); }

private:
    Watcher() = default;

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
    std::uint32_t wake_event_type_ = 0;
    std::atomic<int> received_{0};
};

}  // namespace

void start() { Watcher::instance().start(); }

void wake_with(std::uint32_t event_type) { Watcher::instance().wake_with(event_type); }

std::optional<int> requested_status() {
    const int signal_number = Watcher::instance().received();
    if (signal_number == 0) return std::nullopt;
    return status_base + signal_number;
}

}  // namespace host::termination_signals
