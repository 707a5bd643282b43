// The real clock's conversion into host units: exact, and without overflow over days of play.
#include <gtest/gtest.h>

#include "host/common/real_clock.h"

namespace {

TEST(RealClock, NanosecondsBecomeExactHostUnits) {
    using std::chrono::nanoseconds;
    // One host unit is 1/1193182 µs, so a nanosecond is 1193.182 units, cut down to a whole unit.
    EXPECT_EQ(host::host_duration(nanoseconds{0}).count(), 0);
    EXPECT_EQ(host::host_duration(nanoseconds{1}).count(), 1193);
    EXPECT_EQ(host::host_duration(nanoseconds{1000}).count(), 1'193'182);
    EXPECT_EQ(host::host_duration(nanoseconds{1'000'000'001}).count(), 1'193'182'000'000 + 1193);
    // 80 days, where a product of the whole count would pass 64 bits.
    const std::int64_t eighty_days_ns = 80LL * 24 * 3600 * 1'000'000'000 + 999'999'999;
    EXPECT_EQ(host::host_duration(nanoseconds{eighty_days_ns}).count(),
              80LL * 24 * 3600 * 1'193'182'000'000 + 999'999'999LL * 1'193'182 / 1000);
}

TEST(RealClock, ReadingsFarBeyondTheRangeStandStillInsteadOfWrapping) {
    using std::chrono::hours;
    using std::chrono::nanoseconds;
    const host::Duration eighty_one_days = host::host_duration(hours{81 * 24});
    const host::Duration a_year = host::host_duration(hours{365 * 24});
    const host::Duration longest = host::host_duration(nanoseconds::max());
    EXPECT_GT(a_year, eighty_one_days);
    EXPECT_EQ(a_year, longest);
    // The console's longest deadline, a wait of 131071 s (about 36.4 hours), still fits past the latest instant.
    EXPECT_LT(longest.count(), INT64_MAX - 131'072LL * host::units_per_second);
}

}  // namespace
