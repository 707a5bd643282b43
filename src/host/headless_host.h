// The headless host: a virtual clock, keys from a script, a trace of what the game does, PNG snapshots.
#pragma once

#include <functional>
#include <iosfwd>
#include <span>
#include <string>

#include "host/headless_script.h"
#include "host/host.h"

namespace host {

class HeadlessHost final : public Host {
public:
    // A null trace_out keeps no trace.
    HeadlessHost(Script script, std::ostream* trace_out, std::string snap_dir);

    void present(const Frame& frame) override;
    std::optional<KeyPress> poll_key() override;
    Event wait_event(std::optional<Instant> deadline) override;
    Instant now() override { return now_; }
    TimeOfDay time_of_day() override;
    void queue_sound(SoundEntry entry) override;
    void bell() override;
    void pace(const Frame& frame) override;
    void trace(const TraceEvent& event) override;
    [[noreturn]] void end(int status) override;

    static constexpr int script_end_status = 3;

private:
    std::ostream& line();  // starts a trace line with the virtual time
    bool tracing() const { return trace_out_ != nullptr; }
    void snap(const std::string& name);
    void snap_at_exit();

    Script script_;
    std::size_t next_command_ = 0;
    // The keys command being pressed and its next key; pointing into the script, so pressing allocates nothing.
    std::span<const KeyPress> pressing_;
    std::size_t next_key_ = 0;
    std::optional<Instant> waiting_until_;  // the end of the wait command in progress
    Instant now_{};
    TimeOfDay clock_set_;
    Instant clock_set_at_{};
    Frame frame_;
    std::ostream* trace_out_;
    std::string snap_dir_;
};

struct HeadlessResult {
    int status = -1;  // the exit status; 3 when the script ran out; -1 when the body returned
    std::string trace;
};

struct HeadlessOptions {
    std::string snap_dir = ".";
    bool keep_trace = true;  // false for measurements: the trace is then not formatted at all
};

// Runs body on a fresh console attached to a headless host fed by the script (which must be valid).
HeadlessResult run_headless(std::string_view script, const std::function<void()>& body,
                            const HeadlessOptions& options = {});

}  // namespace host
