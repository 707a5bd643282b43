// The gamepads SDL finds, taken and let go as they are plugged in and out, read as the game's pad controls.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "host/sdl/pad_keys.h"

namespace host {

enum class PadEventKind : std::uint8_t {
    None,              // not a pad's press
    Control,           // a control of the game's (PadEvent::button)
    ToggleFullscreen,  // Start: the window's business, as F11 is
    SwitchSpeech,      // Back (Select): the program's speech, as F2 is
};

struct PadEvent {
    PadEventKind kind = PadEventKind::None;
    PadButton button = PadButton::Other;
};

// Every pad plugged in works, each on its own; one pulled out mid-entry leaves the entry as it stands.
class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads() { close_all(); }
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Takes a pad that was plugged in (SDL reports the pads there at the start the same way), lets one go that
    // was pulled out, and says what a press means. A button's release, and the stick moving within its push,
    // mean nothing.
    PadEvent handle(const SDL_Event& event);

    // Lets every pad go, before SDL shuts down.
    void close_all();

    int count() const { return static_cast<int>(pads_.size()); }

private:
    enum class StickPush : std::uint8_t { Rest, Up, Down };

    struct Pad {
        SDL_JoystickID id = -1;
        SDL_GameController* controller = nullptr;
        StickPush stick = StickPush::Rest;  // the left stick counts once a push, as a D-pad press
    };

    Pad* find(SDL_JoystickID id);

    std::vector<Pad> pads_;
};

}  // namespace host
