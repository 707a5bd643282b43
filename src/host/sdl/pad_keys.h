// How a gamepad's buttons become the keys a keyboard player would press, in number entry and outside it.
#pragma once

#include <array>
#include <cstdint>

#include "host/host.h"

namespace host {

// A pad's controls as the game uses them; Start and Back are the window's own and never reach this.
enum class PadButton : std::uint8_t {
    Next,      // D-pad down, or the left stick pushed down
    Previous,  // D-pad up, or the left stick pushed up
    Enter,     // A, the bottom face button
    Erase,     // B: Backspace
    Clear,     // X: Esc, the whole entry
    Other,     // every other button
};

// The key presses one button sends, in order: at most a Backspace and a digit.
struct PadKeys {
    std::array<KeyPress, 2> presses{};
    int count = 0;
};

// Keeps the digit the pad typed last, so that the next choice replaces it with a Backspace and the next digit,
// as a player at the keyboard would; the entry itself and its trace see only those keys.
class PadTyping {
public:
    // What the button sends, given whether number entry is open. Outside an entry every button is a key that
    // types nothing, so that it ends a pause and leaves nothing for the next entry.
    PadKeys press(PadButton button);

    // The console opened or ended an entry: the next choice starts the new entry afresh.
    void entry_open(bool open);

    // Another key was pressed (the keyboard's): the digit typed last may no longer be the entry's end.
    void forget_digit() { typed_digit_ = 0; }

private:
    bool in_entry_ = false;
    int typed_digit_ = 0;  // 1 to 9, the last key the pad sent; 0 when its last key was another or none
};

}  // namespace host
