// The terminal's bytes as keys: printable characters, Enter, Backspace, Ctrl+C and the common escape sequences.
#include "host/text/terminal_keys.h"

#include <array>
#include <string_view>

namespace host {
namespace {

constexpr std::uint8_t ctrl_c = 0x03;
constexpr std::uint8_t backspace = 0x08;
constexpr std::uint8_t tab = 0x09;
constexpr std::uint8_t line_feed = 0x0A;
constexpr std::uint8_t carriage_return = 0x0D;
constexpr std::uint8_t escape = 0x1B;
constexpr std::uint8_t del = 0x7F;  // what most terminals send for Backspace
constexpr std::uint8_t utf8_continuation_first = 0x80;
constexpr std::uint8_t utf8_continuation_last = 0xBF;

struct Sequence {
    std::string_view bytes;  // after the escape byte
    Key key;
};

// The cursor and editing keys as xterm-like terminals send them, with Ctrl (";5") where the game cares.
constexpr std::array sequences{
    Sequence{"[A", Key::Up},           Sequence{"[B", Key::Down},        Sequence{"[C", Key::Right},
    Sequence{"[D", Key::Left},         Sequence{"[H", Key::Home},        Sequence{"[F", Key::End},
    Sequence{"OH", Key::Home},         Sequence{"OF", Key::End},         Sequence{"[1~", Key::Home},
    Sequence{"[4~", Key::End},         Sequence{"[2~", Key::Ins},        Sequence{"[3~", Key::Del},
    Sequence{"[1;5C", Key::CtrlRight}, Sequence{"[1;5D", Key::CtrlLeft}, Sequence{"[1;5H", Key::CtrlHome},
    Sequence{"[1;5F", Key::CtrlEnd},
};

// A sequence ends with a letter or '~' after its opening "[" or "O".
bool ends_sequence(std::string_view sequence) {
    if (sequence.size() < 2) return false;
    const char last = sequence.back();
    return last == '~' || (last >= 'A' && last <= 'Z') || (last >= 'a' && last <= 'z');
}

}  // namespace

std::optional<KeyPress> TerminalKeys::feed(std::uint8_t byte) {
    if (!sequence_.empty()) {
        if (sequence_.size() == 1 && byte != '[' && byte != 'O') {
            sequence_.clear();  // Alt and a key: no key of the game's
            return KeyPress{Key::Function, 0};
        }
        sequence_.push_back(static_cast<char>(byte));
        if (!ends_sequence(std::string_view(sequence_).substr(1))) return std::nullopt;
        const std::string_view bytes = std::string_view(sequence_).substr(1);
        KeyPress press{Key::Function, 0};  // F1 to F12 and any other key the game has no use for
        for (const Sequence& s : sequences) {
            if (s.bytes == bytes) press = KeyPress{s.key, 0};
        }
        sequence_.clear();
        return press;
    }
    switch (byte) {
    case escape:
        sequence_.push_back(static_cast<char>(byte));
        return std::nullopt;
    case carriage_return:
    case line_feed:
        return KeyPress{Key::Enter, 0};
    case backspace:
    case del:
        return KeyPress{Key::Backspace, 0};
    case tab:
        return KeyPress{Key::Tab, 0};
    case ctrl_c:
        return KeyPress{Key::CtrlC, 0};
    default:
        break;
    }
    if (byte >= ' ' && byte <= '~') return KeyPress{Key::Character, static_cast<char>(byte)};
    if (byte >= utf8_continuation_first && byte <= utf8_continuation_last) return std::nullopt;
    return KeyPress{Key::Function, 0};  // other control keys, and another character (its first byte) once
}

std::optional<KeyPress> TerminalKeys::flush() {
    if (sequence_.size() != 1) return std::nullopt;
    sequence_.clear();
    return KeyPress{Key::Esc, 0};
}

}  // namespace host
