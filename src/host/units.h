// The machine's clock rates and the host time unit, with the conversions every host needs.
#pragma once

#include <chrono>
#include <cstdint>

namespace host {

// The PC timer's input: 1193182 cycles a second drive the periodic interrupt of waits and tunes.
inline constexpr std::int64_t timer_cycles_per_second = 1'193'182;

// The tone generator's input clock: a tone of divisor D sounds at speaker_clock_hz / D.
inline constexpr int speaker_clock_hz = 1'193'180;

inline constexpr std::int64_t timer_cycles_per_clock_tick = 65536;  // about 18.2 ticks a second, for waits
inline constexpr std::int64_t timer_cycles_per_tune_tick = 2048;    // 32 times faster, while a tune plays

// One unit is 1/1193182 of a microsecond, so that the PC timer's cycles (1193182 a second) and the
// microseconds of a replay script are both whole numbers of it and every deadline is exact.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, timer_cycles_per_second * 1'000'000>>;

// Time since the host started.
using Instant = Duration;

inline constexpr Duration timer_cycle{1'000'000};
inline constexpr Duration clock_tick = timer_cycles_per_clock_tick * timer_cycle;  // the periodic interrupt of waits
inline constexpr Duration tune_tick = timer_cycles_per_tune_tick * timer_cycle;    // the faster one of tunes

inline constexpr std::int64_t units_per_second = Duration::period::den;
inline constexpr std::int64_t units_per_milli = units_per_second / 1'000;
inline constexpr std::int64_t units_per_hundredth = units_per_second / 100;
inline constexpr std::int64_t units_per_micro = units_per_second / 1'000'000;

// Whole milliseconds of a duration, rounded up so that a wait for them never ends before its deadline.
constexpr std::int64_t millis_rounded_up(Duration d) { return (d.count() + units_per_milli - 1) / units_per_milli; }

// Microseconds of a duration, rounded to the nearest (halves up), for the replay trace's times.
constexpr std::int64_t micros_rounded(Duration d) { return (d.count() + units_per_micro / 2) / units_per_micro; }

}  // namespace host
