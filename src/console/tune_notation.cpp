// The tune's music notation read into speaker entries: a pure function of the text and the settings.
#include "console/tune_notation.h"

#include <array>
#include <optional>

namespace console {
namespace {

constexpr int min_tempo = 32;
constexpr int max_tempo = 255;
constexpr int min_length = 1;
constexpr int max_length = 64;
constexpr int top_octave = 6;
constexpr int max_note_number = 84;  // seven octaves of twelve notes
constexpr int notes_per_octave = 12;

// A whole note lasts 96000 / T units at tempo T: 4 quarters of 60 / T s each, in units of 1/400 s.
constexpr int units_per_whole_note_at_tempo_1 = 96000;
constexpr int max_entry_ticks = 65535;  // the speaker's entries count ticks in 16 bits

// The twelve notes of the top octave in Hz; lower octaves shift these right.
constexpr std::array<int, notes_per_octave> top_octave_hz = {4186, 4435, 4699, 4978, 5274, 5588,
                                                             5920, 6272, 6645, 7040, 7459, 7902};

// Where each letter A to G stands among the twelve notes from C.
constexpr std::array<int, 7> letter_note = {9, 11, 0, 2, 4, 5, 7};

std::uint16_t ticks_for(int units) {
    const int ticks = units + units / 2;
    return static_cast<std::uint16_t>(ticks < max_entry_ticks ? ticks : max_entry_ticks);
}

int frequency_hz(int octave, int note) {
    const int top = top_octave_hz[static_cast<std::size_t>(note)];
    const int shift = top_octave - octave;
    if (shift == 0) return top;
    return (top >> shift) + ((top >> (shift - 1)) & 1);  // half up: add the last bit shifted out
}

// Reads the notation with its blanks skipped, letters in upper case.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool at_end() {
        skip_blanks();
        return position_ == text_.size();
    }

    char peek() {
        skip_blanks();
        if (position_ == text_.size()) return '\0';
        const char ch = text_[position_];
        return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    }

    char next() {
        const char ch = peek();
        if (position_ < text_.size()) ++position_;
        return ch;
    }

    // A decimal number, or none when no digit follows; a very long one reads as a value out of every range.
    std::optional<int> number() {
        if (!is_digit(peek())) return std::nullopt;
        constexpr int beyond_every_range = 1'000'000;
        int value = 0;
        while (is_digit(peek())) {
            value = value * 10 + (next() - '0');
            if (value > beyond_every_range) value = beyond_every_range;
        }
        return value;
    }

private:
    static bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

    void skip_blanks() {
        while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t')) ++position_;
    }

    std::string_view text_;
    std::size_t position_ = 0;
};

class NotationReader {
public:
    NotationReader(std::string_view text, const TuneSettings& settings) : reader_(text) { result_.settings = settings; }

    // Each command returns false at the first character it cannot read, which ends the reading.
    ReadNotation run() {
        while (!reader_.at_end()) {
            if (!command(reader_.next())) {
                result_.valid = false;
                break;
            }
        }
        return std::move(result_);
    }

private:
    TuneSettings& settings() { return result_.settings; }

    std::optional<int> number_in(int low, int high) {
        const std::optional<int> value = reader_.number();
        if (!value || *value < low || *value > high) return std::nullopt;
        return value;
    }

    // Sets a setting to a number in its range; false without one.
    bool set_from_number(int& setting, int low, int high) {
        const std::optional<int> value = number_in(low, high);
        if (value) setting = *value;
        return value.has_value();
    }

    // Units of a note or pause of length 1/n with its dots, each dot adding half of what the step before added.
    int units_for(int length, int dots) {
        int units = units_per_whole_note_at_tempo_1 / (settings().tempo * length);
        int added = units;
        for (int i = 0; i < dots && added > 0; ++i) {
            added /= 2;
            units += added;
        }
        return units;
    }

    void queue_pause(int units) {
        if (units == 0) return;
        result_.entries.push_back(TuneEntry{host::SoundEntry{0, ticks_for(units)}, true});
    }

    void queue_note(int octave, int note, int units) {
        if (units == 0) return;
        int sounding_units = units;
        int silent_units = 0;
        switch (settings().articulation) {
        case Articulation::Normal:
            sounding_units = units * 7 / 8;
            silent_units = units / 8;
            break;
        case Articulation::Legato:
            break;
        case Articulation::Staccato:
            sounding_units = units * 3 / 4;
            silent_units = units / 4;
            break;
        }
        if (sounding_units < 1) sounding_units = 1;
        const auto divisor = static_cast<std::uint16_t>(host::speaker_clock_hz / frequency_hz(octave, note));
        result_.entries.push_back(TuneEntry{host::SoundEntry{divisor, ticks_for(sounding_units)}, true});
        if (silent_units > 0) result_.entries.push_back(TuneEntry{host::SoundEntry{0, ticks_for(silent_units)}, false});
    }

    bool command(char ch) {
        switch (ch) {
        case 'A':
        case 'B':
        case 'C':
        case 'D':
        case 'E':
        case 'F':
        case 'G':
            return note(ch);
        case 'O':
            return set_from_number(settings().octave, 0, top_octave);
        case '>':
            if (settings().octave < top_octave) ++settings().octave;
            return true;
        case '<':
            if (settings().octave > 0) --settings().octave;
            return true;
        case 'L':
            return set_from_number(settings().length, min_length, max_length);
        case 'T':
            return set_from_number(settings().tempo, min_tempo, max_tempo);
        case 'P': {
            const std::optional<int> length = number_in(0, max_length);
            if (!length) return false;
            if (*length > 0) queue_pause(units_for(*length, 0));
            return true;
        }
        case 'N': {
            const std::optional<int> number = number_in(0, max_note_number);
            if (!number) return false;
            note_number(*number);
            return true;
        }
        case 'M':
            return mode(reader_.next());
        default:
            return false;
        }
    }

    // A note letter with its accidental, own length and dots; pauses and note numbers take neither,
    // so a dot after them is a stray character.
    bool note(char letter) {
        int note = letter_note[static_cast<std::size_t>(letter - 'A')];
        const char accidental = reader_.peek();
        if (accidental == '#' || accidental == '+') {
            reader_.next();
            if (letter == 'E' || letter == 'B') return false;  // no black key above E and B
            ++note;
        } else if (accidental == '-') {
            reader_.next();
            if (letter == 'C' || letter == 'F') return false;  // no black key below C and F
            --note;
        }
        int length = settings().length;
        if (const std::optional<int> own = reader_.number()) {
            if (*own > max_length) return false;
            if (*own > 0) length = *own;
        }
        int dots = 0;
        while (reader_.peek() == '.') {
            reader_.next();
            ++dots;
        }
        queue_note(settings().octave, note, units_for(length, dots));
        return true;
    }

    void note_number(int number) {
        if (number == 0) {
            queue_pause(units_for(settings().length, 0));
            return;
        }
        queue_note((number - 1) / notes_per_octave, (number - 1) % notes_per_octave, units_for(settings().length, 0));
    }

    bool mode(char ch) {
        switch (ch) {
        case 'N':
            settings().articulation = Articulation::Normal;
            return true;
        case 'L':
            settings().articulation = Articulation::Legato;
            return true;
        case 'S':
            settings().articulation = Articulation::Staccato;
            return true;
        case 'F':
            settings().foreground = true;
            return true;
        case 'B':
            settings().foreground = false;
            return true;
        default:
            return false;
        }
    }

    Reader reader_;
    ReadNotation result_;
};

}  // namespace

ReadNotation read_notation(std::string_view notation, const TuneSettings& settings) {
    return NotationReader(notation, settings).run();
}

}  // namespace console
