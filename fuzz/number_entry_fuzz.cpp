// Fuzzes number entry: any key sequence into the line editor, each finished entry into the conversion.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "console/line_editor.h"
#include "console/number_conversion.h"

namespace {

using console::ConversionFailure;
using console::LineEditor;

constexpr int first_printable = 32;
constexpr int last_printable = 126;
constexpr std::int32_t smallest_value = -32768;
constexpr std::int32_t largest_value = 32767;
constexpr std::size_t most_value_digits = 5;  // a sixth significant digit is out of range already

// Every key that is not a character, so that the bytes outside the printable range reach them all.
constexpr std::array<host::Key, 19> other_keys = {
    host::Key::Enter,   host::Key::Backspace, host::Key::Tab,      host::Key::Esc,       host::Key::Del,
    host::Key::Ins,     host::Key::Home,      host::Key::End,      host::Key::Left,      host::Key::Right,
    host::Key::Up,      host::Key::Down,      host::Key::CtrlLeft, host::Key::CtrlRight, host::Key::CtrlHome,
    host::Key::CtrlEnd, host::Key::CtrlC,     host::Key::Modifier, host::Key::Function,
};

host::KeyPress key_for(std::uint8_t byte) {
    if (byte >= first_printable && byte <= last_printable) {
        return host::KeyPress{host::Key::Character, static_cast<char>(byte)};
    }
    return host::KeyPress{other_keys[byte % other_keys.size()], 0};
}

void require(bool holds) {
    if (!holds) std::abort();
}

// The value of an entry made only of spaces, an optional sign and decimal digits, with an optional "%"
// at the end, worked out digit by digit; nullopt for every other entry, which this check leaves alone.
struct Expected {
    std::int32_t value = 0;
    ConversionFailure failure = ConversionFailure::None;
};

std::optional<Expected> plain_integer(std::string_view entry) {
    std::string digits;
    bool negative = false;
    bool sign_allowed = true;
    bool typed_integer = false;
    for (const char ch : entry) {
        if (ch == ' ') continue;
        if (typed_integer) return std::nullopt;  // something after the "%"
        if (sign_allowed && (ch == '-' || ch == '+')) {
            negative = ch == '-';
        } else if (ch >= '0' && ch <= '9') {
            if (!digits.empty() || ch != '0') digits += ch;
        } else if (ch == '%') {
            typed_integer = true;
        } else {
            return std::nullopt;
        }
        sign_allowed = false;
    }
    const ConversionFailure out_of_range =
        typed_integer ? ConversionFailure::TypeMismatch : ConversionFailure::Overflow;
    if (digits.size() > most_value_digits) return Expected{0, out_of_range};
    std::int32_t magnitude = 0;
    for (const char ch : digits) magnitude = magnitude * 10 + (ch - '0');
    const std::int32_t value = negative ? -magnitude : magnitude;
    if (value < smallest_value || value > largest_value) return Expected{0, out_of_range};
    return Expected{value, ConversionFailure::None};
}

void check_conversion(std::string_view entry) {
    const console::Conversion conversion = console::convert_entry(entry);
    require(conversion.failure == ConversionFailure::None || conversion.failure == ConversionFailure::RedoFromStart ||
            conversion.failure == ConversionFailure::Overflow || conversion.failure == ConversionFailure::TypeMismatch);
    if (const std::optional<Expected> expected = plain_integer(entry)) {
        require(conversion.failure == expected->failure);
        if (expected->failure == ConversionFailure::None) require(conversion.value == expected->value);
    }
}

// Applies one key and checks what the editor promises about it.
void check_key(LineEditor& editor, const host::KeyPress& key) {
    const std::string before(editor.text());
    const int position_before = editor.position();
    const bool appends = editor.inserting() || position_before == static_cast<int>(before.size());
    const LineEditor::Result result = editor.apply(key);
    const std::string_view after = editor.text();

    require(after.size() <= static_cast<std::size_t>(LineEditor::max_length));
    require(editor.position() >= 0 && editor.position() <= static_cast<int>(after.size()));
    switch (result.outcome) {
    case LineEditor::Outcome::Unchanged:
    case LineEditor::Outcome::Done:
    case LineEditor::Outcome::Break:
        require(after == before);
        break;
    case LineEditor::Outcome::Bell:
        require(after == before && editor.position() == position_before);
        break;
    case LineEditor::Outcome::Edited:
        require(result.old_length == static_cast<int>(before.size()));
        require(result.first_changed >= 0 && result.first_changed <= static_cast<int>(before.size()) &&
                result.first_changed <= static_cast<int>(after.size()));
        require(after.substr(0, static_cast<std::size_t>(result.first_changed)) ==
                std::string_view(before).substr(0, static_cast<std::size_t>(result.first_changed)));
        break;
    }
    // A full entry refuses every character that would lengthen it.
    if (key.key == host::Key::Character && appends &&
        before.size() == static_cast<std::size_t>(LineEditor::max_length)) {
        require(result.outcome == LineEditor::Outcome::Bell);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LineEditor editor;
    for (std::size_t i = 0; i < size; ++i) {
        const host::KeyPress key = key_for(data[i]);
        check_key(editor, key);
        if (key.key == host::Key::Enter) {
            check_conversion(editor.text());
            editor = LineEditor{};
        } else if (key.key == host::Key::CtrlC) {
            editor = LineEditor{};  // the game ends here; the next keys start a fresh entry
        }
    }
    check_conversion(editor.text());
    return 0;
}
