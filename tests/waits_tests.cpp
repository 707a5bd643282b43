// A real machine's waits: deadlines rounded up to whole milliseconds, and the sleep before a paced step.
#include <gtest/gtest.h>

#include "host/common/waits.h"

namespace host {
namespace {

constexpr Duration millis(std::int64_t ms) { return Duration{ms * units_per_milli}; }

TEST(Waits, ADeadlineIsWaitedForInWholeMillisecondsNeverEndingEarly) {
    struct Case {
        Duration remaining;
        int longest_ms;
        int wait_ms;
    };
    for (const Case c :
         {Case{Duration{0}, 1000, 1},                                        // due now: still a wait the machine makes
          Case{Duration{-5 * units_per_milli}, 1000, 1},                     // past: the same
          Case{Duration{1}, 1000, 1},                                        // a unit of a millisecond: a whole one
          Case{millis(3), 1000, 3}, Case{millis(3) + Duration{1}, 1000, 4},  // a little over: the next whole one
          Case{millis(5000), 1000, 1000},  // no longer than the machine's longest wait
          Case{millis(3'600'001), 3'600'000, 3'600'000}}) {
        EXPECT_EQ(wait_timeout_ms(c.remaining, c.longest_ms), c.wait_ms) << c.remaining.count();
    }
}

TEST(Waits, APacedStepSleepsOnlyWhenItIsEarly) {
    const Instant now{millis(100)};
    EXPECT_EQ(sleep_before_step(Pacer::Decision{true, std::nullopt}, now), std::nullopt);
    EXPECT_EQ(sleep_before_step(Pacer::Decision{true, Instant{millis(100)}}, now), std::nullopt);
    EXPECT_EQ(sleep_before_step(Pacer::Decision{false, Instant{millis(90)}}, now), std::nullopt);  // late already
    EXPECT_EQ(sleep_before_step(Pacer::Decision{true, Instant{millis(104)}}, now), std::optional<Duration>(millis(4)));
}

}  // namespace
}  // namespace host
