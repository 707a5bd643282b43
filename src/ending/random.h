// The pseudo-random generator of the melt effect and the clock reading that seeds it.
#pragma once

#include <cstdint>

namespace ending {

inline constexpr std::uint32_t random_start_state = 0x050000;  // the generator's state when the program starts

// The generator's 24-bit state, shared by the whole program.
extern std::uint32_t random_state;

// The local time of day in seconds since midnight, with hundredths, in single precision.
float clock_seconds();

// Replaces the upper 16 bits of the state with a hash of v's double-precision bit pattern.
void seed_random(float v);

// Advances the state one step and returns it as a fraction in [0, 1).
float random_unit();

}  // namespace ending
