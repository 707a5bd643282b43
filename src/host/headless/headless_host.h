// The headless host: a virtual clock, keys from a script, snapshots handed to whoever asked for them.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "host/headless/key_script.h"
#include "host/host.h"

namespace host {

// Time passes only where the script says so; the script's keys are pressed where the game blocks. When the
// script runs out while the game still runs, the host ends the program with script_end_status.
class HeadlessHost final : public Host {
public:
    // Called for each snap command, with the screen as it stands then.
    using Snapshot = std::function<void(std::string_view name, const Frame& frame)>;

    explicit HeadlessHost(Script script, Snapshot snapshot = {});

    void present(const Frame& frame) override { frame_ = frame; }
    std::optional<KeyPress> poll_key() override { return std::nullopt; }
    Event wait_event(std::optional<Instant> deadline) override;
    Instant now() override { return now_; }
    TimeOfDay time_of_day() override;
    void queue_sound(SoundEntry /*entry*/) override {}
    void bell() override {}
    // Takes no time: the script's clock moves only where it says so.
    EventKind pace(const Frame& frame, Duration /*step*/) override {
        frame_ = frame;
        return EventKind::Timeout;
    }
    [[noreturn]] void end(int status) override;

    static constexpr int script_end_status = 3;

    // The program ended because the script ran out.
    bool script_ran_out() const { return script_ran_out_; }

    // The screen as it was last presented: at the program's end, as it stood before the display left the
    // graphics modes.
    const Frame& last_frame() const { return frame_; }

    const Script& script() const { return script_; }

private:
    Script script_;
    Snapshot snapshot_;
    std::size_t next_command_ = 0;
    // The keys command being pressed and its next key; pointing into the script, so pressing allocates nothing.
    std::span<const KeyPress> pressing_;
    std::size_t next_key_ = 0;
    std::optional<Instant> waiting_until_;  // the end of the wait command in progress
    Instant now_{};
    TimeOfDay clock_set_;
    Instant clock_set_at_{};
    Frame frame_;
    bool script_ran_out_ = false;
};

}  // namespace host
