// How loud and how rounded the speaker sounds, the same in the window and in the browser.
#pragma once

#include "host/common/square_wave.h"

namespace host {

// Moderate: a player's ears are close to the speaker; the bell a little softer than the tune.
inline constexpr SquareWave::Levels speaker_levels{0.12F, 0.10F};

// A small speaker rounds off what lies above this.
inline constexpr double speaker_corner_hz = 6000.0;

}  // namespace host
