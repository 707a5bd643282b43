// The window host's key mapping: which SDL events make which key presses, and how often.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "host/sdl/keys.h"

namespace host {
namespace {

// Builds a zeroed key-down event and sets just the fields below, so a scancode, window or
// timestamp is 0 in these tests. The modifiers are what the event itself reports; no earlier
// key-down of Ctrl or Shift is needed for them to count.
SDL_Event key_down(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    return event;
}

// Starts from key_down so that the keycode is the same, then changes both type and state, which
// SDL keeps in step. The release carries no modifiers, even where the key-down had some.
SDL_Event key_up(SDL_Keycode sym) {
    SDL_Event event = key_down(sym);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    return event;
}

// The text is copied into the event's own fixed array, cut by bytes if it is too long and
// terminated in any case, so the event doesn't depend on the argument's lifetime.
SDL_Event text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    return event;
}

std::string describe(const KeyPress& press) {
    // Indexed by the numeric value of Key, so the names must stand in the enumeration's order; a
    // key added there needs its name at the same position here.
    static const char* const names[] = {
        "Character", "Enter",    "Backspace", "Tab",   "Esc",      "Del",      "Ins",
        "Home",      "End",      "Left",      "Right", "Up",       "Down",     "CtrlLeft",
        "CtrlRight", "CtrlHome", "CtrlEnd",   "CtrlC", "Modifier", "Function",
    };
    // The quotes keep a typed character apart from the key names. Starting from a std::string
    // makes + join text instead of moving a pointer.
    if (press.key == Key::Character) return std::string("'") + press.character + "'";
    return names[static_cast<int>(press.key)];
}

// Feeds the events as one burst of SDL's queue and describes every press they make, in order.
std::vector<std::string> presses_of(std::initializer_list<SDL_Event> events) {
    // A new pairing for each call, so that no key still waiting for its text is carried from one
    // case to the next.
    KeyPairing pairing;
    // Also requires that no event of the burst asks the window for anything, which is why the
    // fullscreen and speech tests feed a pairing of their own. EXPECT is used because ASSERT can't
    // return from a function that gives a value.
    for (const SDL_Event& event : events) EXPECT_EQ(pairing.feed(event), KeyboardRequest::None);
    // Must come after the last event and before the first take: it says that no more text will
    // follow, so a key-down left alone, such as SDLK_UNKNOWN, comes out as "Function".
    pairing.queue_drained();
    // Filled until take() gives an empty result, which means that no press is left.
    std::vector<std::string> presses;
    while (const auto press = pairing.take()) presses.push_back(describe(*press));
    return presses;
}

using Presses = std::vector<std::string>;

TEST(SdlKeys, EditingAndOtherKeysWithoutACharacterArePressedOnceAtTheKeyDown) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        const char* press;
    };
    // Ctrl changes the two arrows sideways, Home and End, but Up stays "Up". Ctrl with Pause is
    // the same press as Ctrl+C, while Pause alone is "Function"; Ctrl with another letter is
    // "Function" too, not the letter.
    const Case cases[] = {
        {SDLK_RETURN, KMOD_NONE, "Enter"},
        {SDLK_KP_ENTER, KMOD_NONE, "Enter"},
        {SDLK_BACKSPACE, KMOD_NONE, "Backspace"},
        {SDLK_TAB, KMOD_NONE, "Tab"},
        {SDLK_ESCAPE, KMOD_NONE, "Esc"},
        {SDLK_DELETE, KMOD_NONE, "Del"},
        {SDLK_INSERT, KMOD_NONE, "Ins"},
        {SDLK_HOME, KMOD_NONE, "Home"},
        {SDLK_END, KMOD_NONE, "End"},
        {SDLK_LEFT, KMOD_NONE, "Left"},
        {SDLK_RIGHT, KMOD_NONE, "Right"},
        {SDLK_UP, KMOD_NONE, "Up"},
        {SDLK_DOWN, KMOD_NONE, "Down"},
        {SDLK_LEFT, KMOD_LCTRL, "CtrlLeft"},
        {SDLK_RIGHT, KMOD_RCTRL, "CtrlRight"},
        {SDLK_HOME, KMOD_LCTRL, "CtrlHome"},
        {SDLK_END, KMOD_LCTRL, "CtrlEnd"},
        {SDLK_UP, KMOD_LCTRL, "Up"},
        {SDLK_c, KMOD_LCTRL, "CtrlC"},
        {SDLK_c, KMOD_RCTRL | KMOD_SHIFT, "CtrlC"},
        {SDLK_PAUSE, KMOD_LCTRL, "CtrlC"},
        {SDLK_a, KMOD_LCTRL, "Function"},
        {SDLK_F1, KMOD_NONE, "Function"},
        {SDLK_F10, KMOD_NONE, "Function"},
        {SDLK_F12, KMOD_NONE, "Function"},
        {SDLK_PAGEUP, KMOD_NONE, "Function"},
        {SDLK_PRINTSCREEN, KMOD_NONE, "Function"},
        {SDLK_PAUSE, KMOD_NONE, "Function"},
        {SDLK_LSHIFT, KMOD_NONE, "Modifier"},
        {SDLK_RSHIFT, KMOD_LSHIFT, "Modifier"},
        {SDLK_LCTRL, KMOD_NONE, "Modifier"},
        {SDLK_RCTRL, KMOD_NONE, "Modifier"},
        {SDLK_LALT, KMOD_NONE, "Modifier"},
        {SDLK_RALT, KMOD_NONE, "Modifier"},
        {SDLK_LGUI, KMOD_NONE, "Modifier"},
        {SDLK_RGUI, KMOD_NONE, "Modifier"},
        {SDLK_MODE, KMOD_NONE, "Modifier"},
        {SDLK_CAPSLOCK, KMOD_NONE, "Modifier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "keycode " << c.sym << " mod " << c.mod);
        // The key-down alone must settle these keys, with no wait for a text event.
        EXPECT_EQ(meaning_of_key_down(key_down(c.sym, c.mod).key.keysym).kind, KeyDownKind::Press);
        EXPECT_EQ(presses_of({key_down(c.sym, c.mod)}), Presses{c.press});
        // The same press with the release in the burst: the key-up must neither add a second one
        // nor be needed for the first.
        EXPECT_EQ(presses_of({key_down(c.sym, c.mod), key_up(c.sym)}), Presses{c.press});
    }
}

TEST(SdlKeys, ACharacterKeyIsOnePressOfTheCharacterItsTextEventTyped) {
    EXPECT_EQ(presses_of({key_down(SDLK_a), text("a"), key_up(SDLK_a)}), Presses{"'a'"});
    // The character comes from the text event and not from the keycode: SDLK_2 with Shift gives
    // '@' here because that is what the text says.
    EXPECT_EQ(presses_of({key_down(SDLK_2, KMOD_LSHIFT), text("@")}), Presses{"'@'"});
    EXPECT_EQ(presses_of({key_down(SDLK_SPACE), text(" ")}), Presses{"' '"});
    // Alt without Ctrl leaves a letter typing its character, unlike Ctrl alone, which makes it
    // "Function".
    EXPECT_EQ(presses_of({key_down(SDLK_a, KMOD_LALT), text("a")}), Presses{"'a'"});
    // AltGr, which some systems report as Ctrl+Alt, still types its character.
    EXPECT_EQ(presses_of({key_down(SDLK_q, KMOD_LCTRL | KMOD_LALT), text("@")}), Presses{"'@'"});
}

TEST(SdlKeys, PressesKeepTheOrderOfTheirKeyDowns) {
    // The release of 2 comes only after Enter's key-down and must not move or repeat '2'.
    EXPECT_EQ(presses_of({key_down(SDLK_1), text("1"), key_up(SDLK_1), key_down(SDLK_LEFT), key_down(SDLK_2), text("2"),
                          key_down(SDLK_RETURN), key_up(SDLK_2)}),
              (Presses{"'1'", "Left", "'2'", "Enter"}));
    // Two character keys whose events were queued before either was taken.
    EXPECT_EQ(presses_of({key_down(SDLK_x), text("x"), key_down(SDLK_y), text("y")}), (Presses{"'x'", "'y'"}));
}

TEST(SdlKeys, AutoRepeatedKeyDownsArePressesAndReleasesAreNot) {
    // Each repeat brings its own text event, so three key-downs with three texts make three
    // presses, and the release adds none.
    EXPECT_EQ(presses_of({key_down(SDLK_7), text("7"), key_down(SDLK_7, KMOD_NONE, true), text("7"),
                          key_down(SDLK_7, KMOD_NONE, true), text("7"), key_up(SDLK_7)}),
              (Presses{"'7'", "'7'", "'7'"}));
    EXPECT_EQ(presses_of({key_down(SDLK_BACKSPACE), key_down(SDLK_BACKSPACE, KMOD_NONE, true), key_up(SDLK_BACKSPACE)}),
              (Presses{"Backspace", "Backspace"}));
    // Releases with no key-down before them, as when a key was already held, make no press at all.
    EXPECT_EQ(presses_of({key_up(SDLK_a), key_up(SDLK_LSHIFT), key_up(SDLK_RETURN), key_up(SDLK_F1)}), Presses{});
}

TEST(SdlKeys, ACharacterKeyThatTypesNothingIsAKeyWithoutACharacter) {
    // A dead key, say: the key-down comes, no text follows it.
    EXPECT_EQ(presses_of({key_down(SDLK_UNKNOWN)}), Presses{"Function"});
    // The release arrives before the queue is drained, and the key must still come out exactly
    // once.
    EXPECT_EQ(presses_of({key_down(SDLK_UNKNOWN), key_up(SDLK_UNKNOWN)}), Presses{"Function"});
    // The next key-down settles the one before it, so the text belongs to SDLK_e. Giving it to the
    // oldest waiting key would turn the dead key into 'e'.
    EXPECT_EQ(presses_of({key_down(SDLK_UNKNOWN), key_down(SDLK_e), text("e")}), (Presses{"Function", "'e'"}));
}

TEST(SdlKeys, TheTextOfAKeyReportedAtOnceIsNotTypedAsWell) {
    // Some systems send a text event for Ctrl with a letter too.
    EXPECT_EQ(presses_of({key_down(SDLK_c, KMOD_LCTRL), text("c"), key_up(SDLK_c)}), Presses{"CtrlC"});
    EXPECT_EQ(presses_of({key_down(SDLK_a, KMOD_LCTRL), text("a")}), Presses{"Function"});
    // Dropping the text ends with the next key-down: the second c, without Ctrl, types its
    // character again.
    EXPECT_EQ(presses_of({key_down(SDLK_c, KMOD_LCTRL), text("c"), key_down(SDLK_c), text("c")}),
              (Presses{"CtrlC", "'c'"}));
}

TEST(SdlKeys, KeypadKeysTypeTheirCharacterOrActAsTheEditingKeyPrintedOnThem) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        const char* typed;  // the text event that follows, none when Num Lock is off
        const char* press;
    };
    // With Num Lock the digits and the period type their text; without it they act as editing
    // keys, so SDLK_KP_7 is '7' or "Home". The operators type either way, and 5 and 9 without Num
    // Lock become "Function".
    const Case cases[] = {
        {SDLK_KP_7, KMOD_NUM, "7", "'7'"},
        {SDLK_KP_0, KMOD_NUM, "0", "'0'"},
        {SDLK_KP_PERIOD, KMOD_NUM, ".", "'.'"},
        {SDLK_KP_PLUS, KMOD_NONE, "+", "'+'"},
        {SDLK_KP_MINUS, KMOD_NONE, "-", "'-'"},
        {SDLK_KP_DIVIDE, KMOD_NONE, "/", "'/'"},
        {SDLK_KP_EQUALS, KMOD_NONE, "=", "'='"},
        {SDLK_KP_7, KMOD_NONE, nullptr, "Home"},
        {SDLK_KP_1, KMOD_NONE, nullptr, "End"},
        {SDLK_KP_4, KMOD_NONE, nullptr, "Left"},
        {SDLK_KP_6, KMOD_NONE, nullptr, "Right"},
        {SDLK_KP_8, KMOD_NONE, nullptr, "Up"},
        {SDLK_KP_2, KMOD_NONE, nullptr, "Down"},
        {SDLK_KP_0, KMOD_NONE, nullptr, "Ins"},
        {SDLK_KP_PERIOD, KMOD_NONE, nullptr, "Del"},
        {SDLK_KP_4, KMOD_LCTRL, nullptr, "CtrlLeft"},
        {SDLK_KP_7, KMOD_LCTRL, nullptr, "CtrlHome"},
        {SDLK_KP_5, KMOD_NONE, nullptr, "Function"},
        {SDLK_KP_9, KMOD_NONE, nullptr, "Function"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "keycode " << c.sym << " mod " << c.mod);
        // A null text means that no text event is sent, so the press must follow from the keycode
        // and modifiers alone.
        if (c.typed != nullptr) {
            EXPECT_EQ(presses_of({key_down(c.sym, c.mod), text(c.typed), key_up(c.sym)}), Presses{c.press});
        } else {
            EXPECT_EQ(presses_of({key_down(c.sym, c.mod), key_up(c.sym)}), Presses{c.press});
        }
    }
}

TEST(SdlKeys, TextOutsidePrintableAsciiIsAKeyWithoutACharacter) {
    // Two bytes of UTF-8 but one character, so one "Function" and not two.
    EXPECT_EQ(presses_of({key_down(SDLK_UNKNOWN), text("\xC3\xA9")}), Presses{"Function"});  // é
    EXPECT_EQ(presses_of({key_down(SDLK_e), text("\xE2\x82\xAC")}), Presses{"Function"});    // €
    // The tilde, 0x7E, is the last printable ASCII character and still counts as typed.
    EXPECT_EQ(presses_of({key_down(SDLK_BACKQUOTE, KMOD_LSHIFT), text("~")}), Presses{"'~'"});
    // Text from an input method comes without key-downs, several characters at once.
    EXPECT_EQ(presses_of({text("a\xC3\xA9z")}), (Presses{"'a'", "Function", "'z'"}));
}

TEST(SdlKeys, AltEnterAndF11ToggleFullscreenAndNeverReachTheGame) {
    KeyPairing pairing;
    EXPECT_EQ(pairing.feed(key_down(SDLK_LALT)), KeyboardRequest::None);
    // The toggle is the return value of feed, not a press to take, and it comes at the key-down;
    // the release that follows asks for nothing.
    EXPECT_EQ(pairing.feed(key_down(SDLK_RETURN, KMOD_LALT)), KeyboardRequest::ToggleFullscreen);
    EXPECT_EQ(pairing.feed(key_up(SDLK_RETURN)), KeyboardRequest::None);
    EXPECT_EQ(pairing.feed(key_down(SDLK_KP_ENTER, KMOD_RALT)), KeyboardRequest::ToggleFullscreen);
    EXPECT_EQ(pairing.feed(key_up(SDLK_LALT)), KeyboardRequest::None);
    EXPECT_EQ(pairing.feed(key_down(SDLK_F11)), KeyboardRequest::ToggleFullscreen);
    EXPECT_EQ(pairing.feed(key_down(SDLK_F11, KMOD_LSHIFT)), KeyboardRequest::ToggleFullscreen);
    // A held key switches once: its repeats neither switch nor reach the game.
    EXPECT_EQ(pairing.feed(key_down(SDLK_F11, KMOD_LSHIFT, true)), KeyboardRequest::None);
    EXPECT_EQ(pairing.feed(key_down(SDLK_RETURN, KMOD_LALT, true)), KeyboardRequest::None);
    pairing.queue_drained();
    // Only the first event of this test, the key-down of Alt, may have left a press.
    const auto alt = pairing.take();
    ASSERT_TRUE(alt.has_value());
    EXPECT_EQ(describe(*alt), "Modifier");  // Alt itself is pressed like any modifier
    // An empty result here shows that neither Enter nor F11, repeats included, queued anything for
    // the game.
    EXPECT_FALSE(pairing.take().has_value());
}

TEST(SdlKeys, F2SwitchesSpeechOnceAHoldAndNeverReachesTheGame) {
    KeyPairing pairing;
    EXPECT_EQ(pairing.feed(key_down(SDLK_F2)), KeyboardRequest::SwitchSpeech);
    EXPECT_EQ(pairing.feed(key_down(SDLK_F2, KMOD_NONE, true)), KeyboardRequest::None);  // held: the repeat
    EXPECT_EQ(pairing.feed(key_up(SDLK_F2)), KeyboardRequest::None);
    // Shift makes no difference, and a new key-down after the release switches again.
    EXPECT_EQ(pairing.feed(key_down(SDLK_F2, KMOD_LSHIFT)), KeyboardRequest::SwitchSpeech);
    pairing.queue_drained();
    // Unlike F1 or F10, which come out as "Function", F2 leaves no press even once the queue is
    // drained.
    EXPECT_FALSE(pairing.take().has_value());
}

}  // namespace
}  // namespace host
