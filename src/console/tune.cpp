// The tune player: the music notation parsed into the speaker's queue, and the queue's timing.
#include "console/tune.h"

#include <array>
#include <cstdint>
#include <optional>

#include "console/keyboard.h"
#include "console/state.h"

namespace console {
namespace {

constexpr int start_tempo = 120;  // quarter notes a minute
constexpr int min_tempo = 32;
constexpr int max_tempo = 255;
constexpr int start_length = 4;  // a quarter note
constexpr int min_length = 1;
constexpr int max_length = 64;
constexpr int start_octave = 4;
constexpr int top_octave = 6;
constexpr int max_note_number = 84;  // seven octaves of twelve notes
constexpr int notes_per_octave = 12;

// A whole note lasts 96000 / T units at tempo T: 4 quarters of 60 / T s each, in units of 1/400 s.
constexpr int units_per_whole_note_at_tempo_1 = 96000;
constexpr int max_entry_ticks = 65535;  // the speaker's entries count ticks in 16 bits
constexpr int speaker_clock_hz = 1193180;
constexpr int queue_capacity = 38;  // entries

// The twelve notes of the top octave in Hz; lower octaves shift these right.
constexpr std::array<int, notes_per_octave> top_octave_hz = {4186, 4435, 4699, 4978, 5274, 5588,
                                                             5920, 6272, 6645, 7040, 7459, 7902};

// Where each letter A to G stands among the twelve notes from C.
constexpr std::array<int, 7> letter_note = {9, 11, 0, 2, 4, 5, 7};

enum class Articulation : std::uint8_t { Normal, Legato, Staccato };

struct Settings {
    int tempo = start_tempo;
    int length = start_length;
    int octave = start_octave;
    Articulation articulation = Articulation::Normal;
    bool foreground = true;
};

struct QueuedEntry {
    host::SoundEntry sound;
    bool sounding = false;  // a note's sounding part or a pause; a note's silent part is not
};

// The speaker's queue as the timer interrupt plays it: the first entry plays while the rest wait.
struct SpeakerQueue {
    std::array<QueuedEntry, queue_capacity> entries{};
    int first = 0;
    int count = 0;
    bool playing = false;
    host::Instant first_started_at{};

    const QueuedEntry& at(int index) const {
        return entries[static_cast<std::size_t>((first + index) % queue_capacity)];
    }
};

Settings settings;
SpeakerQueue speaker;

host::Duration entry_duration(const QueuedEntry& entry) { return entry.sound.ticks * host::tune_tick; }

// When the entry at the index ends, the speaker running.
host::Instant end_of_entry(int index) {
    host::Instant end = speaker.first_started_at;
    for (int i = 0; i <= index; ++i) end += entry_duration(speaker.at(i));
    return end;
}

// Drops the entries that have played by now; the speaker stops when the queue runs empty.
void catch_up(host::Instant now) {
    while (speaker.playing && speaker.count > 0) {
        const host::Instant end = speaker.first_started_at + entry_duration(speaker.at(0));
        if (end > now) return;
        speaker.first_started_at = end;
        speaker.first = (speaker.first + 1) % queue_capacity;
        --speaker.count;
    }
    speaker.playing = false;
}

void start_speaker(host::Instant now) {
    if (speaker.playing || speaker.count == 0) return;
    speaker.playing = true;
    speaker.first_started_at = now;
}

// Appends an entry, waiting while the queue is full; the speaker starts when it fills.
void append(host::SoundEntry sound, bool sounding) {
    catch_up(machine().now());
    while (speaker.count == queue_capacity) {
        start_speaker(machine().now());
        sleep_until(end_of_entry(0));
        catch_up(machine().now());
    }
    speaker.entries[static_cast<std::size_t>((speaker.first + speaker.count) % queue_capacity)] =
        QueuedEntry{sound, sounding};
    ++speaker.count;
    machine().queue_sound(sound);
}

std::uint16_t ticks_for(int units) {
    const int ticks = units + units / 2;
    return static_cast<std::uint16_t>(ticks < max_entry_ticks ? ticks : max_entry_ticks);
}

// Units of a note or pause of length 1/n with its dots, each dot adding half of what the step before added.
int units_for(int length, int dots) {
    int units = units_per_whole_note_at_tempo_1 / (settings.tempo * length);
    int added = units;
    for (int i = 0; i < dots && added > 0; ++i) {
        added /= 2;
        units += added;
    }
    return units;
}

int frequency_hz(int octave, int note) {
    const int top = top_octave_hz[static_cast<std::size_t>(note)];
    const int shift = top_octave - octave;
    if (shift == 0) return top;
    return (top >> shift) + ((top >> (shift - 1)) & 1);  // half up: add the last bit shifted out
}

void queue_pause(int units) {
    if (units == 0) return;
    append(host::SoundEntry{0, ticks_for(units)}, true);
}

void queue_note(int octave, int note, int units) {
    if (units == 0) return;
    int sounding_units = units;
    int silent_units = 0;
    switch (settings.articulation) {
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
    const auto divisor = static_cast<std::uint16_t>(speaker_clock_hz / frequency_hz(octave, note));
    append(host::SoundEntry{divisor, ticks_for(sounding_units)}, true);
    if (silent_units > 0) append(host::SoundEntry{0, ticks_for(silent_units)}, false);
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

class Parser {
public:
    Parser(std::string_view text, Caller caller) : reader_(text), caller_(caller) {}

    void run() {
        while (!reader_.at_end()) command(reader_.next());
    }

private:
    [[noreturn]] void fail() { illegal_function_call("play_tune", caller_); }

    int number_in(int low, int high) {
        const std::optional<int> value = reader_.number();
        if (!value || *value < low || *value > high) fail();
        return *value;
    }

    void command(char ch) {
        switch (ch) {
        case 'A':
        case 'B':
        case 'C':
        case 'D':
        case 'E':
        case 'F':
        case 'G':
            note(ch);
            break;
        case 'O':
            settings.octave = number_in(0, top_octave);
            break;
        case '>':
            if (settings.octave < top_octave) ++settings.octave;
            break;
        case '<':
            if (settings.octave > 0) --settings.octave;
            break;
        case 'L':
            settings.length = number_in(min_length, max_length);
            break;
        case 'T':
            settings.tempo = number_in(min_tempo, max_tempo);
            break;
        case 'P': {
            const int length = number_in(0, max_length);
            if (length > 0) queue_pause(units_for(length, 0));
            break;
        }
        case 'N':
            note_number(number_in(0, max_note_number));
            break;
        case 'M':
            mode(reader_.next());
            break;
        default:
            fail();
        }
    }

    // A note letter with its accidental, own length and dots; pauses and note numbers take neither,
    // so a dot after them is a stray character.
    void note(char letter) {
        int note = letter_note[static_cast<std::size_t>(letter - 'A')];
        const char accidental = reader_.peek();
        if (accidental == '#' || accidental == '+') {
            reader_.next();
            if (letter == 'E' || letter == 'B') fail();  // no black key above E and B
            ++note;
        } else if (accidental == '-') {
            reader_.next();
            if (letter == 'C' || letter == 'F') fail();  // no black key below C and F
            --note;
        }
        int length = settings.length;
        if (const std::optional<int> own = reader_.number()) {
            if (*own > max_length) fail();
            if (*own > 0) length = *own;
        }
        int dots = 0;
        while (reader_.peek() == '.') {
            reader_.next();
            ++dots;
        }
        queue_note(settings.octave, note, units_for(length, dots));
    }

    void note_number(int number) {
        if (number == 0) {
            queue_pause(units_for(settings.length, 0));
            return;
        }
        queue_note((number - 1) / notes_per_octave, (number - 1) % notes_per_octave, units_for(settings.length, 0));
    }

    void mode(char ch) {
        switch (ch) {
        case 'N':
            settings.articulation = Articulation::Normal;
            break;
        case 'L':
            settings.articulation = Articulation::Legato;
            break;
        case 'S':
            settings.articulation = Articulation::Staccato;
            break;
        case 'F':
            settings.foreground = true;
            break;
        case 'B':
            settings.foreground = false;
            break;
        default:
            fail();
        }
    }

    Reader reader_;
    Caller caller_;
};

// The moment when no sounding entry waits and the entry being played has at most one tick left.
host::Instant foreground_return(host::Instant now) {
    if (speaker.count == 0) return now;
    int last_sounding = 0;
    for (int i = 0; i < speaker.count; ++i) {
        if (speaker.at(i).sounding) last_sounding = i;
    }
    const host::Instant moment = end_of_entry(last_sounding) - host::tune_tick;
    return moment > now ? moment : now;
}

}  // namespace

void play_tune(std::string_view notation, Caller caller) {
    Parser(notation, caller).run();
    catch_up(machine().now());
    start_speaker(machine().now());
    if (settings.foreground) {
        const host::Instant until = foreground_return(machine().now());
        if (until > machine().now()) sleep_until(until);
    }
    trace(host::TraceKind::TuneEnd);
}

void reset_tune_player() {
    settings = Settings{};
    speaker = SpeakerQueue{};
}

}  // namespace console
