// What every host on a real machine does alike: its clock, its waits and paced steps, and silence by default.
#pragma once

#include <optional>

#include "host/common/pacer.h"
#include "host/common/real_clock.h"
#include "host/host.h"

namespace host {

// A host on a real machine's clock implements the machine's own part (present, entry_open if it cares, end, and the
// hooks below: taking a key already reported, blocking until something arrives) and takes the rest from here: the time since the host
// was made, the local time of day, a wait for an event rounded to the machine's whole milliseconds so that it never
// ends before its deadline, an effect's steps held to their time by the pacer, and no sound (a host with a speaker
// overrides queue_sound and bell).
class RealTimeHost : public Host {
public:
    // Takes the machine's events, then hands over the oldest key reported and not yet taken.
    std::optional<KeyPress> poll_key() final;

    // Hands over a key already pressed, else a close request, else blocks for the next of either until
    // the deadline. Keys are never dropped or reordered here: whatever the machine reports comes out in order.
    Event wait_event(std::optional<Instant> deadline) final;

    // Takes the machine's events first (a close request ends the effect), then holds the step to its time: shows
    // the frame when the pacer says so and sleeps while the step is early.
    EventKind pace(const Frame& frame, Duration step) final;

    Instant now() override { return clock_.now(); }
    TimeOfDay time_of_day() override { return local_time_of_day(); }
    void queue_sound(SoundEntry entry) override { static_cast<void>(entry); }
    void bell() override {}

protected:
    // Gathers what the machine has reported since last asked, so that keys and a close request are known. It may
    // end the program (a termination signal). Called before every key taken in a wait and before every paced step.
    virtual void take_machine_events() {}

    // The oldest key the machine has reported and not yet handed over, if any.
    virtual std::optional<KeyPress> take_key() = 0;

    // A close request of the player's, once made; a machine without one never closes.
    virtual bool close_requested() const { return false; }

    // Blocks until the machine reports something (a key, a close) or timeout_ms has passed; a negative timeout
    // waits with no limit. Waking early is harmless: the wait looks again.
    virtual void block_for_events(int timeout_ms) = 0;

    // The longest one block may last even without a deadline (a machine that must wake now and then); negative:
    // no limit.
    virtual int longest_block_ms() const { return -1; }

    // How often the display takes a frame, for the pacer.
    virtual Duration frame_interval() const { return default_frame_interval; }

    // The pacer skipped this step's frame: a host that draws only the changed rectangles draws the next frame whole.
    virtual void step_frame_skipped(const Frame& frame) { static_cast<void>(frame); }

    // Sleeps for the paced step's time without taking any event.
    virtual void sleep_for(Duration duration);

private:
    const ElapsedClock clock_{};
    Pacer pacer_;
};

}  // namespace host
