// The real machine's clocks, as the window and browser hosts read them.
#include "host/common/real_clock.h"

#include <cstdint>

namespace host {
namespace {

constexpr std::int64_t nanos_per_second = 1'000'000'000;
constexpr std::int64_t nanos_per_micro = 1'000;

// The latest instant a reading gives: a week short of the 64-bit range of host units, so that the console's
// deadlines (at most about 36 hours ahead) stay representable. About 82 days after the host's start; later
// readings stand still there rather than wrap around.
constexpr std::int64_t latest_host_instant = INT64_MAX - 7LL * 24 * 3600 * units_per_second;
constexpr std::chrono::nanoseconds latest_reading{latest_host_instant / units_per_second * nanos_per_second};

}  // namespace

Duration host_duration(std::chrono::nanoseconds elapsed) {
    if (elapsed >= latest_reading) return Duration{latest_host_instant};
    const std::int64_t seconds = elapsed.count() / nanos_per_second;
    const std::int64_t nanos = elapsed.count() % nanos_per_second;
    // Split so that the remainder's product stays below 1.2 × 10^15, far inside 64 bits.
    return Duration{seconds * Duration::period::den + nanos * units_per_micro / nanos_per_micro};
}

}  // namespace host
