// The tune's music notation read into speaker entries: a pure function of the text and the settings.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace console {

enum class Articulation : std::uint8_t { Normal, Legato, Staccato };

// What the notation's commands set; they last from one tune to the next.
struct TuneSettings {
    int tempo = 120;  // quarter notes a minute
    int length = 4;   // a quarter note
    int octave = 4;
    Articulation articulation = Articulation::Normal;
    bool foreground = true;

    bool operator==(const TuneSettings&) const = default;
};

struct TuneEntry {
    host::SoundEntry sound;
    bool sounding = false;  // a note's sounding part or a pause; a note's silent part is not

    bool operator==(const TuneEntry&) const = default;
};

struct ReadNotation {
    std::vector<TuneEntry> entries;  // in playing order
    TuneSettings settings;           // as the text leaves them
    // False when the text breaks off at a character it cannot read; the entries before it still stand.
    bool valid = true;
};

// Reads the notation with its blanks skipped and letters in either case, from the settings in force.
ReadNotation read_notation(std::string_view notation, const TuneSettings& settings);

}  // namespace console
