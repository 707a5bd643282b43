// The window host: the frame in a resizable window, keys, gamepads and close requests from SDL, the clock, sound.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "host/common/real_time_host.h"

namespace host {

// The window's icon: the portal of the title screen, drawn by the game's own code when the program is built.
// Colour 0 is its transparent background.
Frame window_icon();

// Where the window opens, and where it stood when the program ended.
struct WindowPlacement {
    bool fullscreen = false;
    int width_px = 0;  // the size when not full screen; 0 x 0: the largest 4:3 size within about 80% of the desktop
    int height_px = 0;
};

// What the window's own keys ask of the program besides the game: F2, and a gamepad's Back, switch speech.
struct WindowRequests {
    std::function<void()> switch_speech;  // none: F2 and Back do nothing
};

class SdlHost final : public RealTimeHost {
public:
    // Opens the window at once. Without a display to show it on, says so in one line on standard error and
    // throws ProgramEnd{1}. SIGINT and SIGTERM end the program from then on, with status 128 + the signal,
    // when the game next blocks; on Windows the console's Ctrl+C, Ctrl+Break and close do, with
    // STATUS_CONTROL_C_EXIT (termination_signals.h). Gamepads plugged in at any time play beside the keyboard
    // (pad_keys.h): Start switches full screen as F11 does, Back switches speech as F2 does.
    explicit SdlHost(const WindowPlacement& start = {}, WindowRequests requests = {});
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    void present(const Frame& frame) override;
    void entry_open(bool open) override;
    void queue_sound(SoundEntry entry) override;
    void bell() override;
    [[noreturn]] void end(int status) override;

    // The window's title says when the game waits for any key ("Velmirath - press any key"), outside the game's
    // screen, which stays as it is; plain "Velmirath" otherwise.
    void set_title_hint(bool waiting_for_any_key);

    // The window as it stood when end() closed it: full screen or not, and its last size when not.
    const WindowPlacement& placement_at_end() const { return placement_at_end_; }

private:
    void take_machine_events() override;
    std::optional<KeyPress> take_key() override;
    bool close_requested() const override;
    void block_for_events(int timeout_ms) override;
    int longest_block_ms() const override;
    Duration frame_interval() const override;
    void step_frame_skipped(const Frame& frame) override;

    WindowPlacement placement_at_end_;
    class Session;  // SDL, the window, its renderer and the speaker, from start to shut-down
    std::unique_ptr<Session> session_;
};

}  // namespace host
