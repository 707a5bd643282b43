// How SDL's keyboard events become the game's key presses: one press a key, characters from the text events.
#include "host/sdl/keys.h"

namespace host {
namespace {

constexpr char first_printable = ' ';
constexpr char last_printable = '~';
constexpr SDL_Keycode first_character_keycode = SDLK_SPACE;  // keycodes below are control characters

KeyDownMeaning press(Key key) { return KeyDownMeaning{KeyDownKind::Press, KeyPress{key, 0}}; }
KeyDownMeaning may_type(Key key_without_text) {
    return KeyDownMeaning{KeyDownKind::MayType, KeyPress{key_without_text, 0}};
}

bool is_modifier_key(SDL_Keycode key) {
    switch (key) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_MODE:  // AltGr on many layouts
    case SDLK_CAPSLOCK:
    case SDLK_NUMLOCKCLEAR:
    case SDLK_SCROLLLOCK:
        return true;
    default:
        return false;
    }
}

// A keypad key types its character when Num Lock is on; when no text comes it is the editing key printed on it.
std::optional<Key> keypad_key_without_text(SDL_Keycode key, bool ctrl) {
    switch (key) {
    case SDLK_KP_7:
        return ctrl ? Key::CtrlHome : Key::Home;
    case SDLK_KP_1:
        return ctrl ? Key::CtrlEnd : Key::End;
    case SDLK_KP_4:
        return ctrl ? Key::CtrlLeft : Key::Left;
    case SDLK_KP_6:
        return ctrl ? Key::CtrlRight : Key::Right;
    case SDLK_KP_8:
        return Key::Up;
    case SDLK_KP_2:
        return Key::Down;
    case SDLK_KP_0:
        return Key::Ins;
    case SDLK_KP_PERIOD:
        return Key::Del;
    default:
        return std::nullopt;
    }
}

// Keys of the keypad other than Enter, which may type a character (its digits, operators, point or comma).
bool is_keypad_key(SDL_Keycode key) {
    if ((key & SDLK_SCANCODE_MASK) == 0) return false;
    const auto scancode = static_cast<SDL_Scancode>(key & ~SDLK_SCANCODE_MASK);
    if (scancode == SDL_SCANCODE_KP_ENTER) return false;
    return (scancode >= SDL_SCANCODE_KP_DIVIDE && scancode <= SDL_SCANCODE_KP_PERIOD) ||
           scancode == SDL_SCANCODE_KP_EQUALS || scancode == SDL_SCANCODE_KP_COMMA ||
           scancode == SDL_SCANCODE_KP_EQUALSAS400 ||
           (scancode >= SDL_SCANCODE_KP_00 && scancode <= SDL_SCANCODE_KP_HEXADECIMAL);
}

}  // namespace

KeyDownMeaning meaning_of_key_down(const SDL_Keysym& key) {
    const bool ctrl = (key.mod & KMOD_CTRL) != 0;
    const bool alt = (key.mod & KMOD_ALT) != 0;
    const SDL_Keycode code = key.sym;

    if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
        return KeyDownMeaning{KeyDownKind::ToggleFullscreen, {}};
    }
    if (code == SDLK_F2) return KeyDownMeaning{KeyDownKind::SwitchSpeech, {}};
    if (is_modifier_key(code)) return press(Key::Modifier);
    if (const auto keypad = keypad_key_without_text(code, ctrl)) return may_type(*keypad);
    if (is_keypad_key(code)) return may_type(Key::Function);

    switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return press(Key::Enter);
    case SDLK_BACKSPACE:
        return press(Key::Backspace);
    case SDLK_TAB:
        return press(Key::Tab);
    case SDLK_ESCAPE:
        return press(Key::Esc);
    case SDLK_DELETE:
        return press(Key::Del);
    case SDLK_INSERT:
        return press(Key::Ins);
    case SDLK_HOME:
        return press(ctrl ? Key::CtrlHome : Key::Home);
    case SDLK_END:
        return press(ctrl ? Key::CtrlEnd : Key::End);
    case SDLK_LEFT:
        return press(ctrl ? Key::CtrlLeft : Key::Left);
    case SDLK_RIGHT:
        return press(ctrl ? Key::CtrlRight : Key::Right);
    case SDLK_UP:
        return press(Key::Up);
    case SDLK_DOWN:
        return press(Key::Down);
    case SDLK_PAUSE:
        // Ctrl+Break breaks off an entry as Ctrl+C does.
        return press(ctrl ? Key::CtrlC : Key::Function);
    default:
        break;
    }

    // Keycodes of character keys are the character they type unshifted; SDLK_UNKNOWN covers keys that some
    // layouts leave unnamed but that may still type.
    const bool character_key = code == SDLK_UNKNOWN || (code >= first_character_keycode && code != SDLK_DELETE &&
                                                        (code & SDLK_SCANCODE_MASK) == 0);
    if (!character_key) return press(Key::Function);
    // Ctrl with a character key types no character (AltGr, which some systems send as Ctrl+Alt, still does).
    if (ctrl && !alt) return press(code == SDLK_c ? Key::CtrlC : Key::Function);
    return may_type(Key::Function);
}

std::deque<KeyPress> presses_of_text(std::string_view utf8) {
    std::deque<KeyPress> presses;
    for (const char byte : utf8) {
        const auto unit = static_cast<unsigned char>(byte);
        if (unit >= 0x80 && unit < 0xC0) continue;  // a continuation byte belongs to the character before it
        if (byte >= first_printable && byte <= last_printable) {
            presses.push_back(KeyPress{Key::Character, byte});
        } else {
            presses.push_back(KeyPress{Key::Function, 0});
        }
    }
    return presses;
}

KeyboardRequest KeyPairing::feed(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        std::deque<KeyPress> typed = presses_of_text(event.text.text);
        if (pending_ && typed.empty()) typed.push_back(*pending_);
        if (pending_ || !text_belongs_to_last_key_) presses_.insert(presses_.end(), typed.begin(), typed.end());
        pending_.reset();
        text_belongs_to_last_key_ = false;
        return KeyboardRequest::None;
    }

    settle_pending();
    text_belongs_to_last_key_ = false;
    if (event.type != SDL_KEYDOWN) return KeyboardRequest::None;

    const KeyDownMeaning meaning = meaning_of_key_down(event.key.keysym);
    switch (meaning.kind) {
    case KeyDownKind::Press:
        presses_.push_back(meaning.press);
        text_belongs_to_last_key_ = true;
        return KeyboardRequest::None;
    case KeyDownKind::MayType:
        pending_ = meaning.press;
        return KeyboardRequest::None;
    case KeyDownKind::ToggleFullscreen:
        text_belongs_to_last_key_ = true;
        // A held key switches once, not at the keyboard's repeat rate.
        return event.key.repeat != 0 ? KeyboardRequest::None : KeyboardRequest::ToggleFullscreen;
    case KeyDownKind::SwitchSpeech:
        text_belongs_to_last_key_ = true;
        return event.key.repeat != 0 ? KeyboardRequest::None : KeyboardRequest::SwitchSpeech;
    }
    return KeyboardRequest::None;
}

void KeyPairing::queue_drained() {
    settle_pending();
    text_belongs_to_last_key_ = false;
}

std::optional<KeyPress> KeyPairing::take() {
    if (presses_.empty()) return std::nullopt;
    const KeyPress next = presses_.front();
    presses_.pop_front();
    return next;
}

void KeyPairing::settle_pending() {
    if (pending_) presses_.push_back(*pending_);
    pending_.reset();
}

}  // namespace host
