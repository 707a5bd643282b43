// The tune player: the music notation parsed into the speaker's queue.
#pragma once

#include <string_view>

#include "console/fatal.h"

namespace console {

void play_tune(std::string_view notation, Caller caller = Caller::here());

// Back to the settings of program start (tempo 120, length 4, octave 4, normal, foreground), idle queue.
void reset_tune_player();

}  // namespace console
