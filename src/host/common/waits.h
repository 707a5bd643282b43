// How a real machine's host waits: a deadline as the whole milliseconds its own waits take, and the sleep before a
// paced step, shared by the window's and the browser's hosts so that both round alike.
#pragma once

#include <optional>

#include "host/common/pacer.h"
#include "host/host.h"

namespace host {

// The milliseconds to wait for the remaining duration: rounded up, so that a wait never ends before its deadline
// (and a machine's wait of 0 ms, which would not wait at all, is at least 1), and at most longest_ms.
int wait_timeout_ms(Duration remaining, int longest_ms);

// How long to sleep, now, before the paced step the decision is for: none when it is not early.
std::optional<Duration> sleep_before_step(const Pacer::Decision& decision, Instant now);

}  // namespace host
