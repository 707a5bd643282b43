// How SDL's keyboard events become the game's key presses: one press a key, characters from the text events.
#pragma once

#include <SDL.h>

#include <deque>
#include <optional>
#include <string_view>

#include "host/host.h"

namespace host {

enum class KeyDownKind : std::uint8_t {
    Press,             // the key is reported at once, as press
    MayType,           // the text event that follows says which character it typed; without one it counts as press
    ToggleFullscreen,  // Alt+Enter and F11: the window's business, never the game's
    SwitchSpeech,      // F2: the program's speech, never the game's
};

struct KeyDownMeaning {
    KeyDownKind kind = KeyDownKind::Press;
    KeyPress press;
};

// What pressing (or auto-repeating) the key means, before any text event is seen.
KeyDownMeaning meaning_of_key_down(const SDL_Keysym& key);

// The presses that a text event types: one per character, printable ASCII as itself and anything else as a key
// that is no character.
std::deque<KeyPress> presses_of_text(std::string_view utf8);

enum class KeyboardRequest : std::uint8_t { None, ToggleFullscreen, SwitchSpeech };

// Pairs SDL's events into presses. SDL queues a key-down and, right behind it, the text event of the character
// it typed; the pair is one press, reported as the character. A key-down that no text event follows is a key
// without a character; the text that follows a key reported at once (Ctrl+C, say) is not typed as well.
class KeyPairing {
public:
    // Takes the next event of SDL's queue, in queue order; events other than the keyboard's end a pair.
    KeyboardRequest feed(const SDL_Event& event);

    // SDL's queue holds no further event, so a key-down still waiting for its text has none.
    void queue_drained();

    // A press from elsewhere (a gamepad's), after the presses of the events fed before it.
    void add(const KeyPress& press) { presses_.push_back(press); }

    // The oldest press not yet taken.
    std::optional<KeyPress> take();

private:
    void settle_pending();

    std::deque<KeyPress> presses_;
    std::optional<KeyPress> pending_;  // a key-down waiting for its text, as the press it is without one
    bool text_belongs_to_last_key_ = false;
};

}  // namespace host
