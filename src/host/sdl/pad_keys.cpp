// How a gamepad's buttons become the keys a keyboard player would press, in number entry and outside it.
#include "host/sdl/pad_keys.h"

namespace host {
namespace {

constexpr int digit_count = 9;  // the choices run from 1 to 9, then round again

PadKeys keys_of(std::initializer_list<KeyPress> presses) {
    PadKeys keys;
    for (const KeyPress& press : presses) keys.presses[static_cast<std::size_t>(keys.count++)] = press;
    return keys;
}

KeyPress digit_key(int digit) { return KeyPress{Key::Character, static_cast<char>('0' + digit)}; }

}  // namespace

PadKeys PadTyping::press(PadButton button) {
    if (!in_entry_) {
        typed_digit_ = 0;
        return keys_of({KeyPress{Key::Modifier, 0}});
    }
    switch (button) {
    case PadButton::Next:
    case PadButton::Previous: {
        const int step = button == PadButton::Next ? 1 : digit_count - 1;
        const int before = typed_digit_;
        // From nothing typed, Next gives 1 and Previous 9.
        typed_digit_ =
            before == 0 ? (button == PadButton::Next ? 1 : digit_count) : (before - 1 + step) % digit_count + 1;
        if (before == 0) return keys_of({digit_key(typed_digit_)});
        return keys_of({KeyPress{Key::Backspace, 0}, digit_key(typed_digit_)});
    }
    case PadButton::Enter:
        // Enter ends the entry, so the presses read before the console opens the next one are a pause's.
        in_entry_ = false;
        typed_digit_ = 0;
        return keys_of({KeyPress{Key::Enter, 0}});
    case PadButton::Erase:
        typed_digit_ = 0;
        return keys_of({KeyPress{Key::Backspace, 0}});
    case PadButton::Clear:
        typed_digit_ = 0;
        return keys_of({KeyPress{Key::Esc, 0}});
    case PadButton::Other:
        break;
    }
    return {};  // changes nothing in the entry, so the digit typed last stays its end
}

void PadTyping::entry_open(bool open) {
    in_entry_ = open;
    typed_digit_ = 0;
}

}  // namespace host
