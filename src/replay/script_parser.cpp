// Reading a key script, line by line.
#include "replay/script_parser.h"

#include <array>
#include <charconv>

namespace replay {
namespace {

using host::Command;
using host::CommandKind;
using host::Duration;
using host::Key;
using host::KeyPress;
using host::Script;
using host::TimeOfDay;

// Turns the text of a key script into a list of commands. parse_script cuts the text into lines,
// skips blank ones and comments, and hands each other line to parse_command, which chooses by the
// first word, checks the arguments with the small helpers and appends one command. A failure comes
// back as a reason in words, to which parse_script adds the line number before it stops. The sum
// of the waits is carried from line to line, so its limit holds for the script as a whole.
constexpr std::size_t max_snapshot_name = 64;
constexpr int max_wait_decimals = 6;  // SECONDS are kept to the microsecond
constexpr std::int64_t micros_per_second = 1'000'000;

// The virtual clock counts host units in 64 bits, about 89 days; the game sets deadlines up to 131072 s past the
// moment it stands at. The script's waits together may take the clock this far, which leaves room for them.
constexpr std::int64_t longest_script_seconds = 7'000'000;  // about 81 days
constexpr std::int64_t longest_script_micros = longest_script_seconds * micros_per_second;
// Checks at compile time that the longest script plus the furthest deadline, 7,131,072 s together,
// still fits once converted to host units. The limit is divided instead of the sum being
// multiplied, because the product could itself overflow.
static_assert(longest_script_micros + 131'072 * micros_per_second <= INT64_MAX / host::units_per_micro);

// How much of a word a message shows, so that a message stays one readable line.
constexpr std::size_t longest_shown_word = 60;

// A UTF-8 byte-order mark, which some editors put at the start of a text file.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

struct NamedKey {
    std::string_view name;
    KeyPress key;
};

// Names match exactly, so "enter" is unknown. Space needs a name because blanks separate the words
// of a keys line. The modifiers share one key value and so do F1 to F10, so they cannot be told
// apart after parsing.
constexpr std::array named_keys{
    NamedKey{"Space", {Key::Character, ' '}},
    NamedKey{"Enter", {Key::Enter, 0}},
    NamedKey{"Backspace", {Key::Backspace, 0}},
    NamedKey{"Tab", {Key::Tab, 0}},
    NamedKey{"Esc", {Key::Esc, 0}},
    NamedKey{"Del", {Key::Del, 0}},
    NamedKey{"Ins", {Key::Ins, 0}},
    NamedKey{"Home", {Key::Home, 0}},
    NamedKey{"End", {Key::End, 0}},
    NamedKey{"Left", {Key::Left, 0}},
    NamedKey{"Right", {Key::Right, 0}},
    NamedKey{"Up", {Key::Up, 0}},
    NamedKey{"Down", {Key::Down, 0}},
    NamedKey{"Ctrl+Left", {Key::CtrlLeft, 0}},
    NamedKey{"Ctrl+Right", {Key::CtrlRight, 0}},
    NamedKey{"Ctrl+Home", {Key::CtrlHome, 0}},
    NamedKey{"Ctrl+End", {Key::CtrlEnd, 0}},
    NamedKey{"Ctrl+C", {Key::CtrlC, 0}},
    NamedKey{"Shift", {Key::Modifier, 0}},
    NamedKey{"Ctrl", {Key::Modifier, 0}},
    NamedKey{"Alt", {Key::Modifier, 0}},
    NamedKey{"F1", {Key::Function, 0}},
    NamedKey{"F2", {Key::Function, 0}},
    NamedKey{"F3", {Key::Function, 0}},
    NamedKey{"F4", {Key::Function, 0}},
    NamedKey{"F5", {Key::Function, 0}},
    NamedKey{"F6", {Key::Function, 0}},
    NamedKey{"F7", {Key::Function, 0}},
    NamedKey{"F8", {Key::Function, 0}},
    NamedKey{"F9", {Key::Function, 0}},
    NamedKey{"F10", {Key::Function, 0}},
};

bool is_blank(char ch) { return ch == ' ' || ch == '\t'; }
bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

// A carriage return is not a blank here; parse_script removes it before the line gets this far.
std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// The words are views into s and live no longer than its text. A run of blanks separates like a
// single one.
std::vector<std::string_view> split_words(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_blank(s[i])) ++i;
        const std::size_t start = i;
        while (i < s.size() && !is_blank(s[i])) ++i;
        // Blanks at the end of the line leave start at the end too, and without this test they
        // would add an empty word.
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// A word of the script as a message shows it: at most longest_shown_word characters, each byte outside
// printable ASCII (and the backslash) written as \xNN, so that no byte of it can act on a terminal.
std::string shown(std::string_view word) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    // The limit counts bytes of the word, not of the output: 60 bytes that all need escaping give
    // 240 characters, and then the dots.
    for (std::size_t i = 0; i < word.size() && i < longest_shown_word; ++i) {
        // Where char is signed, a byte from 0x80 up would be negative and make a wrong index into
        // hex.
        const auto byte = static_cast<unsigned char>(word[i]);
        if (byte >= ' ' && byte <= '~' && byte != '\\') {
            out += static_cast<char>(byte);
        } else {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
    if (word.size() > longest_shown_word) out += "...";
    return out;
}

// SECONDS as microseconds, none when it is no such number or lies beyond what a script may wait.
std::optional<std::int64_t> parse_seconds(std::string_view s) {
    std::int64_t whole = 0;
    std::int64_t micros = 0;
    std::size_t i = 0;
    bool digits = false;
    for (; i < s.size() && is_digit(s[i]); ++i) {
        whole = whole * 10 + (s[i] - '0');
        // Testing after each digit keeps the number small, so a long row of digits cannot overflow
        // it.
        if (whole > longest_script_seconds) return std::nullopt;
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        int decimals = 0;
        for (; i < s.size() && is_digit(s[i]); ++i, ++decimals) {
            // A seventh decimal is refused, not rounded, even when it is a zero.
            if (decimals == max_wait_decimals) return std::nullopt;
            micros = micros * 10 + (s[i] - '0');
            digits = true;
        }
        // Scales the decimals read to microseconds: "1.5" leaves micros at 5 after one decimal,
        // and five more steps make it 500000, for a total of 1500000.
        for (; decimals < max_wait_decimals; ++decimals) micros *= 10;
    }
    // A lone "." has no digit and fails, while "5." and ".5" both pass. A sign or any other
    // leftover character fails as well.
    if (!digits || i != s.size()) return std::nullopt;
    const std::int64_t total_micros = whole * micros_per_second + micros;
    // The check on the whole seconds lets 7000000 through, so 7000000.5 is caught only here.
    if (total_micros > longest_script_micros) return std::nullopt;
    return total_micros;
}

std::optional<int> two_digits(std::string_view s, std::size_t at, int limit) {
    if (at + 2 > s.size() || !is_digit(s[at]) || !is_digit(s[at + 1])) return std::nullopt;
    const int value = (s[at] - '0') * 10 + (s[at + 1] - '0');
    if (value > limit) return std::nullopt;
    return value;
}

std::optional<TimeOfDay> parse_clock(std::string_view s) {
    // Each field has a fixed place, so 9:05:00.50 is refused and must be written 09:05:00.50. The
    // length is tested first, which makes the indexes after it valid.
    if (s.size() != 11 || s[2] != ':' || s[5] != ':' || s[8] != '.') return std::nullopt;
    const auto hours = two_digits(s, 0, 23);
    const auto minutes = two_digits(s, 3, 59);
    const auto seconds = two_digits(s, 6, 59);
    const auto hundredths = two_digits(s, 9, 99);
    if (!hours || !minutes || !seconds || !hundredths) return std::nullopt;
    return TimeOfDay{*hours, *minutes, *seconds, *hundredths};
}

// The name becomes part of a file name in the snapshot folder; with no dot or slash allowed, it
// cannot lead to another folder.
bool is_snapshot_name(std::string_view name) {
    if (name.empty() || name.size() > max_snapshot_name) return false;
    for (const char ch : name) {
        const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || is_digit(ch) || ch == '_' || ch == '-';
        if (!ok) return false;
    }
    return true;
}

std::optional<KeyPress> character_key(char ch) {
    // A byte outside ASCII fails on either kind of char: it is negative where char is signed and
    // above '~' where it is not.
    if (ch < ' ' || ch > '~') return std::nullopt;
    return KeyPress{Key::Character, ch};
}

// Parses one line that is neither blank nor a comment; on failure returns the reason. waited_micros adds up the
// script's waits.
std::optional<std::string> parse_command(std::string_view line, Script& script, std::int64_t& waited_micros) {
    const std::string_view body = trim(line);
    const std::size_t word_end = body.find_first_of(" \t");
    const std::string_view word = body.substr(0, word_end);
    // The rest still begins with its blank; split_words skips it.
    const std::string_view rest = word_end == std::string_view::npos ? std::string_view{} : body.substr(word_end);
    Command command;

    if (word == "type") {
        // Everything after the one space that follows the word, spaces included.
        const std::size_t at = line.find("type") + 4;
        // This works on line, not on the trimmed body, because blanks at the end are keys to press
        // as well. The word alone, with no text, gives a command without keys.
        std::string_view text = line.substr(at);
        if (!text.empty()) {
            if (text.front() != ' ') return "type must be followed by one space and the text";
            text.remove_prefix(1);
        }
        command.kind = CommandKind::Keys;
        for (const char ch : text) {
            const auto key = character_key(ch);
            if (!key) return "type takes printable characters only";
            command.keys.push_back(*key);
        }
    } else if (word == "keys") {
        command.kind = CommandKind::Keys;
        const auto names = split_words(rest);
        if (names.empty()) return "keys needs at least one key";
        for (const std::string_view name : names) {
            const auto key = parse_key_name(name);
            if (!key) return "unknown key \"" + shown(name) + "\"";
            command.keys.push_back(*key);
        }
    } else if (word == "wait") {
        const auto args = split_words(rest);
        // A missing or a second argument ends in the same message as a bad number.
        const auto seconds = args.size() == 1 ? parse_seconds(args[0]) : std::nullopt;
        if (!seconds) {
            return "wait needs SECONDS, a decimal number with at most six decimals, at most " +
                   std::to_string(longest_script_seconds);
        }
        // Compares with what is left of the limit, so nothing can overflow. After a wait of
        // 4000000 s, a second one like it finds 3000000 s left and is refused.
        if (*seconds > longest_script_micros - waited_micros) {
            return "the waits add up to more than " + std::to_string(longest_script_seconds) +
                   " seconds of virtual time, more than the virtual clock holds";
        }
        waited_micros += *seconds;
        command.kind = CommandKind::Wait;
        command.wait = Duration{*seconds * host::units_per_micro};
    } else if (word == "clock") {
        const auto args = split_words(rest);
        const auto clock = args.size() == 1 ? parse_clock(args[0]) : std::nullopt;
        if (!clock) return "clock needs HH:MM:SS.hh";
        command.kind = CommandKind::Clock;
        command.clock = *clock;
    } else if (word == "snap" || word == "snap-at-exit") {
        const auto args = split_words(rest);
        if (args.size() != 1 || !is_snapshot_name(args[0])) {
            return "a snapshot NAME is 1 to 64 characters of A-Z, a-z, 0-9, _ and -";
        }
        command.kind = word == "snap" ? CommandKind::Snap : CommandKind::SnapAtExit;
        command.name = std::string(args[0]);
    } else {
        return "unknown command \"" + shown(word) + "\"";
    }
    // Each failure above returns before this point, so the script never receives a half-read
    // command.
    script.commands.push_back(std::move(command));
    return std::nullopt;
}

}  // namespace

std::optional<KeyPress> parse_key_name(std::string_view name) {
    // A single character stands for itself, "#" included. A character of several UTF-8 bytes goes
    // on to the table and matches no name there.
    if (name.size() == 1) return character_key(name[0]);
    for (const NamedKey& k : named_keys) {
        if (k.name == name) return k.key;
    }
    return std::nullopt;
}

ParsedScript parse_script(std::string_view text) {
    ParsedScript parsed;
    // Left in place, the mark would become part of the first word and make it unknown.
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    std::int64_t line_number = 0;
    std::int64_t waited_micros = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++line_number;
        // This must come before parse_command, since type reads the untrimmed line and would
        // refuse the carriage return as unprintable.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view body = trim(line);
        // Only a # that opens the line makes a comment; in "keys # a" it is a key.
        if (body.empty() || body.front() == '#') continue;
        if (auto error = parse_command(line, parsed.script, waited_micros)) {
            parsed.error = ScriptError{line_number, std::move(*error)};
            // The commands from the lines before the fault stay in the result, so a caller must
            // look at error before using the script.
            return parsed;
        }
    }
    return parsed;
}

}  // namespace replay
