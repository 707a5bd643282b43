// The window host with SDL's virtual gamepads: which buttons make which keys, in an entry and outside, plugged in
// and out mid-entry.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "host/sdl/sdl_host.h"
#include "sdl_virtual_pad.h"

namespace host {
namespace {

// A key as one character: a digit as itself, < Backspace, # Enter, x Esc, - a key that types nothing.
char token(const KeyPress& press) {
    switch (press.key) {
    case Key::Character:
        return press.character;
    case Key::Backspace:
        return '<';
    case Key::Enter:
        return '#';
    case Key::Esc:
        return 'x';
    case Key::Modifier:
        return '-';
    default:
        return '?';
    }
}

std::string keys_waiting(SdlHost& window) {
    std::string keys;
    while (const auto press = window.poll_key()) keys += token(*press);
    return keys;
}

// A key typed on the keyboard, as SDL queues it: the key-down and the text it typed.
void type_on_keyboard(char character) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.state = SDL_PRESSED;
    down.key.keysym.sym = static_cast<SDL_Keycode>(static_cast<unsigned char>(character));
    SDL_PushEvent(&down);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.text[0] = character;
    SDL_PushEvent(&text);
}

class SdlGamepad : public ::testing::Test {
protected:
    void SetUp() override { test_pads::use_dummy_drivers(); }
};

TEST_F(SdlGamepad, ButtonsTypeWhatAKeyboardPlayerWould) {
    struct Case {
        const char* what;
        const char* steps;  // pad controls (test_pads::press_named), or: open / shut the entry, key:C on the keyboard
        const char* keys;
    };
    const Case cases[] = {
        {"down types 1, then each press replaces it with the next", "open down down down", "1<2<3"},
        {"after 9 comes 1 again", "open down down down down down down down down down down", "1<2<3<4<5<6<7<8<9<1"},
        {"up goes the other way, from 9", "open up up down up up", "9<8<9<8<7"},
        {"the left stick chooses as the D-pad does", "open stick-down stick-down stick-up", "1<2<1"},
        {"A enters and ends the entry: a press before the next one opens types nothing", "open down down a down",
         "1<2#-"},
        {"the next entry starts afresh", "open down down a open down", "1<2#1"},
        {"B erases the digit, X the whole entry", "open down down b down x down", "1<2<1x1"},
        {"other buttons leave the entry and its digit alone", "open down y left-shoulder dpad-right down", "1<2"},
        {"a key typed on the keyboard stays: the next choice comes after it", "open down key:5 down", "151"},
        {"a new entry starts afresh", "open down down shut open down", "1<21"},
        {"outside an entry every button is a key that types nothing", "shut down a b x y stick-down", "------"},
    };
    SdlHost window;
    test_pads::VirtualPad pad;
    keys_waiting(window);  // the window takes the pad
    for (const Case& c : cases) {
        window.entry_open(false);
        std::string keys;
        std::istringstream steps(c.steps);
        std::string step;
        while (steps >> step) {
            if (step == "open" || step == "shut") {
                keys += keys_waiting(window);  // the console reads the keys pressed so far before it goes on
                window.entry_open(step == "open");
            } else if (step.starts_with("key:")) {
                type_on_keyboard(step[4]);
            } else {
                pad.press_named(step);
            }
        }
        keys += keys_waiting(window);
        EXPECT_EQ(keys, c.keys) << c.what;
    }
}

TEST_F(SdlGamepad, StartSwitchesFullScreenAndBackSwitchesSpeechWithoutAKey) {
    int speech_switches = 0;
    SdlHost window({}, WindowRequests{[&speech_switches] { ++speech_switches; }});
    test_pads::VirtualPad pad;
    keys_waiting(window);
    window.entry_open(true);
    pad.press(SDL_CONTROLLER_BUTTON_BACK);
    pad.press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(keys_waiting(window), "");
    EXPECT_EQ(speech_switches, 1);
    pad.unplug();
    try {
        window.end(0);
    } catch (const ProgramEnd&) {}
    EXPECT_TRUE(window.placement_at_end().fullscreen);
}

TEST_F(SdlGamepad, PadsPluggedInAndOutMidEntryAllTypeIntoIt) {
    SdlHost window;
    window.entry_open(true);
    std::string keys;
    {
        test_pads::VirtualPad first;
        keys_waiting(window);
        first.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        first.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        keys += keys_waiting(window);
    }  // pulled out
    keys += keys_waiting(window);
    test_pads::VirtualPad second;
    test_pads::VirtualPad third;
    keys += keys_waiting(window);
    second.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    third.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    second.press(SDL_CONTROLLER_BUTTON_A);
    keys += keys_waiting(window);
    EXPECT_EQ(keys, "1<2<3<4#");
}

}  // namespace
}  // namespace host
