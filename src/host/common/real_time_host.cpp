// The waits and paced steps every host on a real machine shares.
#include "host/common/real_time_host.h"

#include <chrono>
#include <limits>
#include <thread>

#include "host/common/waits.h"

namespace host {

std::optional<KeyPress> RealTimeHost::poll_key() {
    take_machine_events();
    return take_key();
}

Event RealTimeHost::wait_event(std::optional<Instant> deadline) {
    for (;;) {
        take_machine_events();
        // Keys come before the close request and the deadline, so a key already reported is handed
        // over even when the deadline has passed.
        if (const auto key = take_key()) return Event{EventKind::KeyPress, *key};
        if (close_requested()) return Event{EventKind::CloseRequest, {}};
        int timeout_ms = longest_block_ms();
        if (deadline) {
            const Instant at = now();
            if (at >= *deadline) return Event{EventKind::Timeout, {}};
            // A negative longest block means no limit, so it becomes the largest int here rather
            // than a negative cap.
            timeout_ms = wait_timeout_ms(*deadline - at, timeout_ms < 0 ? std::numeric_limits<int>::max() : timeout_ms);
        }
        block_for_events(timeout_ms);
    }
}

EventKind RealTimeHost::pace(const Frame& frame, Duration step) {
    take_machine_events();  // keeps the machine answering; keys wait for later, a close request ends the effect
    if (close_requested()) return EventKind::CloseRequest;
    const Pacer::Decision decision = pacer_.next_step(now(), step, frame_interval());
    if (decision.show) {
        present(frame);
    } else {
        // At the default 60 frames a second, the melt's 700 steps in two seconds come about 2.9 ms
        // apart, so roughly five of six land here.
        step_frame_skipped(frame);
    }
    // The clock is read again, since presenting the frame may have used up part or all of the
    // pause.
    if (const auto pause = sleep_before_step(decision, now())) sleep_for(*pause);
    return EventKind::Timeout;
}

void RealTimeHost::sleep_for(Duration duration) {
    std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::nanoseconds>(duration));
}

}  // namespace host
