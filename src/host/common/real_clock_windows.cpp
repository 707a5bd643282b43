// The local time of day from Windows' own clock, which keeps the time zone and the daylight saving time as set.
#include "host/common/real_clock.h"

#include <windows.h>

namespace host {
namespace {

constexpr int millis_per_hundredth = 10;

}  // namespace

TimeOfDay local_time_of_day() {
    SYSTEMTIME local{};
    GetLocalTime(&local);  // one reading, so the hours, minutes, seconds and milliseconds belong together
    return TimeOfDay{local.wHour, local.wMinute, local.wSecond, local.wMilliseconds / millis_per_hundredth};
}

}  // namespace host
