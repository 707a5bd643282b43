// The pseudo-random generator of the melt effect and the clock reading that seeds it.
#include "ending/random.h"

#include <cstring>

#include "console/timing.h"

namespace ending {
namespace {

constexpr std::uint32_t multiplier = 0xFD43FD;
constexpr std::uint32_t increment = 0xC39EC3;
constexpr std::uint32_t state_mask = 0xFFFFFF;  // the state is 24 bits
constexpr std::uint32_t kept_low_bits = 0xFF;   // seeding keeps the low byte of the old state
constexpr float state_range = 16'777'216.0F;    // 2^24, so that the fraction is exact
constexpr int seconds_per_minute = 60;
constexpr int minutes_per_hour = 60;
constexpr int hundredths_per_second = 100;

}  // namespace

std::uint32_t random_state = random_start_state;

float clock_seconds() {
    const host::TimeOfDay t = console::time_of_day();
    const std::int32_t hundredths =
        ((t.hours * minutes_per_hour + t.minutes) * seconds_per_minute + t.seconds) * hundredths_per_second +
        t.hundredths;
    // Divided in double and then rounded once, to the nearest single-precision number.
    return static_cast<float>(static_cast<double>(hundredths) / hundredths_per_second);
}

void seed_random(float v) {
    const double widened = v;  // exact
    std::uint64_t bits = 0;
    std::memcpy(&bits, &widened, sizeof bits);
    const auto high_word = static_cast<std::uint32_t>((bits >> 48) & 0xFFFF);
    const auto middle_word = static_cast<std::uint32_t>((bits >> 32) & 0xFFFF);
    random_state = (random_state & kept_low_bits) | (((high_word ^ middle_word) << 8) & state_mask);
}

float random_unit() {
    random_state = (random_state * multiplier + increment) & state_mask;
    return static_cast<float>(random_state) / state_range;
}

}  // namespace ending
