// The window host: the frame in a resizable window, keys and close requests from SDL, the steady clock, the speaker.
#pragma once

#include <chrono>
#include <memory>

#include "host/host.h"

namespace host {

// The window's icon: the portal of the title screen, drawn by the game's own code when the program is built.
Frame window_icon();

class SdlHost final : public Host {
public:
    // Opens the window at once. Without a display to show it on, says so in one line on standard error and
    // throws ProgramEnd{1}. SIGINT and SIGTERM end the program from then on, with status 128 + the signal,
    // when the game next blocks.
    SdlHost();
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    void present(const Frame& frame) override;
    std::optional<KeyPress> poll_key() override;
    Event wait_event(std::optional<Instant> deadline) override;
    Instant now() override;
    TimeOfDay time_of_day() override;
    void queue_sound(SoundEntry entry) override;
    void bell() override;
    EventKind pace(const Frame& frame, Duration step) override;
    [[noreturn]] void end(int status) override;

private:
    class Session;  // SDL, the window, its renderer and the speaker, from start to shut-down
    std::unique_ptr<Session> session_;
};

}  // namespace host
