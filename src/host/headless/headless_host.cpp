// The headless host: the script's keys pressed where the game blocks, time passing only when it says so.
#include "host/headless/headless_host.h"

#include <algorithm>
#include <cstdint>

namespace host {
namespace {

// wait_event() drives the run: it hands out the keys of the current command, then plays out a wait
// in progress, then tests the deadline, and takes the next command only when none of these
// returned. Virtual time moves only there, and time_of_day() derives the clock from it. A script
// that runs out ends through ProgramEnd, as end() does, so the caller catches one type for both.
constexpr std::int64_t hundredths_per_day = 24LL * 60 * 60 * 100;

Instant saturating_add(Instant at, Duration d) {
    if (at.count() > INT64_MAX - d.count()) return Instant{INT64_MAX};
    return at + d;
}

}  // namespace

HeadlessHost::HeadlessHost(Script script, Snapshot snapshot)
    : script_(std::move(script)), snapshot_(std::move(snapshot)) {}

Event HeadlessHost::wait_event(std::optional<Instant> deadline) {
    for (;;) {
        if (next_key_ < pressing_.size()) {
            return Event{EventKind::KeyPress, pressing_[next_key_++]};
        }
        if (waiting_until_) {
            // A deadline inside the wait leaves the rest of it for later calls: from time 0, a
            // wait to 500 and a deadline of 300 set now_ to 300, and the wait still ends at 500. A
            // deadline already past does not turn time back, thanks to max.
            if (deadline && *deadline <= *waiting_until_) {
                now_ = std::max(now_, *deadline);
                if (*deadline == *waiting_until_) waiting_until_.reset();
                return Event{EventKind::Timeout, {}};
            }
            now_ = *waiting_until_;
            waiting_until_.reset();
            continue;
        }
        if (deadline && *deadline <= now_) return Event{EventKind::Timeout, {}};
        if (next_command_ == script_.commands.size()) {
            script_ran_out_ = true;
            throw ProgramEnd{script_end_status};
        }
        const Command& command = script_.commands[next_command_++];
        switch (command.kind) {
        case CommandKind::Keys:
            pressing_ = command.keys;
            next_key_ = 0;
            break;
        case CommandKind::Wait:
            waiting_until_ = saturating_add(now_, command.wait);
            break;
        case CommandKind::Clock:
            clock_set_ = command.clock;
            clock_set_at_ = now_;
            break;
        case CommandKind::Snap:
            if (snapshot_) snapshot_(command.name, frame_);
            break;
        case CommandKind::SnapAtExit:
            break;
        }
    }
}

TimeOfDay HeadlessHost::time_of_day() {
    // Set to 23:59:59.50, the clock holds 8639950; one second later the sum 8640050 wraps to 50,
    // which is 0:00:00.50.
    const std::int64_t set =
        ((clock_set_.hours * 60LL + clock_set_.minutes) * 60 + clock_set_.seconds) * 100 + clock_set_.hundredths;
    const std::int64_t passed = (now_ - clock_set_at_).count() / units_per_hundredth;
    const std::int64_t t = (set + passed) % hundredths_per_day;
    return TimeOfDay{static_cast<int>(t / 360000), static_cast<int>(t / 6000 % 60), static_cast<int>(t / 100 % 60),
                     static_cast<int>(t % 100)};
}

void HeadlessHost::end(int status) { throw ProgramEnd{status}; }

}  // namespace host
