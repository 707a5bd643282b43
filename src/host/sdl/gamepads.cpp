// The gamepads SDL finds, taken and let go as they are plugged in and out, read as the game's pad controls.
#include "host/sdl/gamepads.h"

#include <algorithm>

namespace host {
namespace {

// The left stick's vertical axis runs from -32768 (up) to 32767 (down). Past half way it is a press; it must come
// back within a quarter before the next, so that a stick held near the mark does not chatter.
constexpr Sint16 stick_pushed = 16384;
constexpr Sint16 stick_at_rest = 8192;

PadEvent control(PadButton button) { return PadEvent{PadEventKind::Control, button}; }

PadEvent meaning_of_button(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return control(PadButton::Next);
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return control(PadButton::Previous);
    case SDL_CONTROLLER_BUTTON_A:
        return control(PadButton::Enter);
    case SDL_CONTROLLER_BUTTON_B:
        return control(PadButton::Erase);
    case SDL_CONTROLLER_BUTTON_X:
        return control(PadButton::Clear);
    case SDL_CONTROLLER_BUTTON_START:
        return PadEvent{PadEventKind::ToggleFullscreen, PadButton::Other};
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadEvent{PadEventKind::SwitchSpeech, PadButton::Other};
    default:
        return control(PadButton::Other);
    }
}

}  // namespace

Gamepads::Pad* Gamepads::find(SDL_JoystickID id) {
    const auto at = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& pad) { return pad.id == id; });
    return at == pads_.end() ? nullptr : &*at;
}

PadEvent Gamepads::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        // cdevice.which is the device's index here, and its instance id in every later event.
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (controller == nullptr) return {};  // gone again already, or unusable: the others play on
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (find(id) != nullptr) {
            SDL_GameControllerClose(controller);  // already taken: SDL counts the opens
        } else {
            pads_.push_back(Pad{id, controller, StickPush::Rest});
        }
        return {};
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        const SDL_JoystickID id = event.cdevice.which;
        if (Pad* pad = find(id)) {
            SDL_GameControllerClose(pad->controller);
            pads_.erase(pads_.begin() + (pad - pads_.data()));
        }
        return {};
    }
    case SDL_CONTROLLERBUTTONDOWN:
        if (find(event.cbutton.which) == nullptr) return {};
        return meaning_of_button(event.cbutton.button);
    case SDL_CONTROLLERAXISMOTION: {
        Pad* pad = find(event.caxis.which);
        if (pad == nullptr || event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return {};
        const Sint16 value = event.caxis.value;
        if (value > -stick_at_rest && value < stick_at_rest) {
            pad->stick = StickPush::Rest;
            return {};
        }
        if (value >= stick_pushed && pad->stick != StickPush::Down) {
            pad->stick = StickPush::Down;
            return control(PadButton::Next);
        }
        if (value <= -stick_pushed && pad->stick != StickPush::Up) {
            pad->stick = StickPush::Up;
            return control(PadButton::Previous);
        }
        return {};
    }
    default:
        return {};
    }
}

void Gamepads::close_all() {
    for (const Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
    pads_.clear();
}

}  // namespace host
