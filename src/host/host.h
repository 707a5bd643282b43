// The few things the console needs from the machine: the frame out, key events and deadlines in, clocks, sound, exit.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "host/units.h"

namespace host {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// A rectangle of a frame's pixels.
struct FrameRect {
    int x_px = 0;
    int y_px = 0;
    int width_px = 0;
    int height_px = 0;

    friend bool operator==(const FrameRect&, const FrameRect&) = default;
};

// The screen as the console holds it: one palette index a pixel, row after row.
// A frame of width 0 is the start-up text mode, which shows nothing.
struct Frame {
    int width_px = 0;
    int height_px = 0;
    std::span<const std::uint8_t> pixels;
    std::span<const Rgb> palette;
    // Where the pixels may differ from the frame presented before: outside these rectangles they are the same.
    // None when nothing was drawn since. A frame of another size than the one before is new as a whole.
    std::span<const FrameRect> changed;
};

enum class Key : std::uint8_t {
    Character,  // a printable character, 32 to 126
    Enter,
    Backspace,
    Tab,
    Esc,
    Del,
    Ins,
    Home,
    End,
    Left,
    Right,
    Up,
    Down,
    CtrlLeft,
    CtrlRight,
    CtrlHome,
    CtrlEnd,
    CtrlC,
    Modifier,  // Shift, Ctrl or Alt pressed alone: ends a wait, types nothing
    Function,  // F1 to F10, and any other key that is no character: ends a wait, does nothing in an entry
};

struct KeyPress {
    Key key = Key::Function;
    char character = 0;  // for Key::Character
};

// CloseRequest: the player closed the window.
enum class EventKind : std::uint8_t { KeyPress, Timeout, CloseRequest };

struct Event {
    EventKind kind = EventKind::Timeout;
    KeyPress key;
};

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
};

// One entry of the speaker's queue: a tone of speaker_clock_hz / divisor Hz, or silence for divisor 0.
struct SoundEntry {
    std::uint16_t divisor = 0;
    std::uint16_t ticks = 0;  // of tune_tick each

    bool operator==(const SoundEntry&) const = default;
};

// Thrown by a host's end() to unwind the game to the host's caller, which returns the status.
struct ProgramEnd {
    int status = 0;
};

class Host {
public:
    virtual ~Host() = default;

    // Shows the frame. The console calls it before it blocks; the frame's memory stays valid until the next call.
    virtual void present(const Frame& frame) = 0;

    // Returns a key event that has already happened, without blocking.
    virtual std::optional<KeyPress> poll_key() = 0;

    // Blocks until the next key press, a close request, or the deadline (none: no limit).
    virtual Event wait_event(std::optional<Instant> deadline) = 0;

    // Number entry has begun (true) or ended (false); in between, the keys polled and waited for go to the entry,
    // and outside it they end a pause or wait in the type-ahead. A host whose controls send other keys in an
    // entry than elsewhere (a gamepad's buttons) chooses by it; the keys themselves take the same path either way.
    virtual void entry_open(bool open) { static_cast<void>(open); }

    virtual Instant now() = 0;
    virtual TimeOfDay time_of_day() = 0;

    // Appends an entry to the speaker's queue; it sounds once the entries before it have played,
    // at once when the speaker is idle. The console keeps the queue's timing itself.
    virtual void queue_sound(SoundEntry entry) = 0;

    // The short warning beep, mixed over whatever sounds; it takes no time.
    virtual void bell() = 0;

    // For effects that run without waiting, once a step: holds the effect to one step every `step` (a step that
    // comes early waits, one that comes late goes on at once) and shows the frame when the display is ready for
    // one, so that falling behind skips showings, never steps. Returns CloseRequest when the player has closed the
    // window, Timeout otherwise.
    virtual EventKind pace(const Frame& frame, Duration step) = 0;

    // Leaves the graphics display and ends the program. The console has presented its last frame.
    [[noreturn]] virtual void end(int status) = 0;
};

}  // namespace host
