// The local time of day from the C library's clock and time zone, on POSIX systems and in the browser.
#include "host/common/real_clock.h"

#include <cstdint>
#include <ctime>

namespace host {
namespace {

constexpr std::int64_t millis_per_second = 1'000;
constexpr std::int64_t millis_per_hundredth = 10;

}  // namespace

TimeOfDay local_time_of_day() {
    const auto at = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count() % millis_per_second;
    return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millis / millis_per_hundredth)};
}

}  // namespace host
