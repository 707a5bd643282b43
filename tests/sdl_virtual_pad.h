// SDL's virtual gamepad for the window host's tests: plugged in as a game controller, its buttons tapped.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace test_pads {

// SDL's own drivers without a display or a sound device. The dummy display gives no window the keyboard's
// focus, and SDL holds a pad's presses back from a program without it unless told otherwise.
inline void use_dummy_drivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
}

// Plugged in on construction (SDL must be running), pulled out on destruction or before. Each press is seen by SDL's
// next look at the pads, and so is its release, so the same button may be pressed again at once.
class VirtualPad {
public:
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(index);
        EXPECT_NE(joystick_, nullptr) << SDL_GetError();
        id_ = SDL_JoystickInstanceID(joystick_);
    }
    ~VirtualPad() { unplug(); }

    // Pulls the pad out now, while SDL runs: SDL's shut-down frees the pads itself.
    void unplug() {
        if (joystick_ == nullptr) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
        }
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED);
        SDL_PumpEvents();
        SDL_JoystickSetVirtualButton(joystick_, button, SDL_RELEASED);
        SDL_PumpEvents();
    }

    // The left stick pushed all the way up or down and let go.
    void push_stick(Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, value);
        SDL_PumpEvents();
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, 0);
        SDL_PumpEvents();
    }

    // down, up, a, b, x, y, left-shoulder, dpad-right, stick-down, stick-up.
    void press_named(std::string_view name) {
        if (name == "stick-down") return push_stick(SDL_JOYSTICK_AXIS_MAX);
        if (name == "stick-up") return push_stick(SDL_JOYSTICK_AXIS_MIN);
        struct Named {
            std::string_view name;
            SDL_GameControllerButton button;
        };
        static constexpr Named buttons[] = {
            {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
            {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
            {"a", SDL_CONTROLLER_BUTTON_A},
            {"b", SDL_CONTROLLER_BUTTON_B},
            {"x", SDL_CONTROLLER_BUTTON_X},
            {"y", SDL_CONTROLLER_BUTTON_Y},
            {"left-shoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
            {"dpad-right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
        };
        for (const Named& named : buttons) {
            if (named.name == name) return press(named.button);
        }
        ADD_FAILURE() << "no pad control " << name;
    }

private:
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};

}  // namespace test_pads
