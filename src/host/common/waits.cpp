// The rounding of a host's waits and the sleep before a paced step.
#include "host/common/waits.h"

#include <algorithm>

namespace host {

int wait_timeout_ms(Duration remaining, int longest_ms) {
    const std::int64_t ms = millis_rounded_up(remaining);
    return static_cast<int>(std::clamp<std::int64_t>(ms, 1, std::max(longest_ms, 1)));
}

std::optional<Duration> sleep_before_step(const Pacer::Decision& decision, Instant now) {
    if (!decision.sleep_until || *decision.sleep_until <= now) return std::nullopt;
    return *decision.sleep_until - now;
}

}  // namespace host
