// The one console of the run: mode, pixels, text cursor, colours and the drawing state.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/ring_buffer.h"
#include "console/attach.h"
#include "console/dirty_region.h"
#include "console/screen.h"
#include "console/screen_text.h"
#include "console/trace.h"
#include "host/host.h"

namespace console {

enum class Mode : std::uint8_t { StartupText, Logo, Scene };

inline constexpr int text_rows = 25;
inline constexpr int scroll_top_row = 1;
inline constexpr int scroll_bottom_row = 24;  // row 25 lies outside the scroll region
inline constexpr int cell_width_px = 8;

inline constexpr int max_width_px = 640;
inline constexpr int max_height_px = 350;

struct ModeGeometry {
    int code = 0;
    int width_px = 0;
    int height_px = 0;
    int columns = 0;
    int cell_height_px = 0;
    int colours = 0;
    std::uint8_t default_colour = 0;
    int centre_x = 0;  // where the graphics cursor stands after the mode is entered
    int centre_y = 0;
    std::span<const host::Rgb> palette;
};

const ModeGeometry& geometry(Mode mode);

enum class ViewportKind : std::uint8_t { None, Relative, Absolute };

struct ClipRect {
    int left = 0;
    int top = 0;
    int right = 0;  // inclusive
    int bottom = 0;
};

struct Window {
    bool on = false;
    bool screen_oriented = false;
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    double scale_x = 0.0;  // pixels per logical unit
    double scale_y = 0.0;
};

struct DrawingState {
    ClipRect clip;
    ViewportKind viewport = ViewportKind::None;
    int origin_x = 0;
    int origin_y = 0;
    int span_w = 0;  // the mapping span the window is spread over
    int span_h = 0;
    Window window;
    int cursor_x = 0;  // the graphics cursor
    int cursor_y = 0;
};

// The keyboard buffer of pending keystrokes, oldest first: 15 keystrokes, as the PC's keyboard buffer.
using TypeAhead = base::RingBuffer<host::KeyPress, 15>;

// The input cursor of number entry while it shows: a glyph drawn by exclusive-or into one cell.
struct EntryCursor {
    bool shown = false;
    unsigned char glyph = 0;
    int row = 0;
    int column = 0;
};

struct State {
    host::Host* host = nullptr;
    TraceSink* trace = nullptr;  // never null once attached
    Mode mode = Mode::StartupText;
    std::array<std::uint8_t, max_width_px * max_height_px> pixels{};
    // Where the pixels changed since the last present.
    DirtyRegion<max_width_px, max_height_px> drawn;
    ScreenText text;  // the characters of the text cells, for readers of the screen's text
    int row = 1;      // the text cursor, 1-based; the column may be one past the last
    int column = 1;
    std::uint8_t text_colour = 0;
    std::uint8_t drawing_colour = 0;
    DrawingState drawing;
    TypeAhead type_ahead;
    EntryCursor entry_cursor;
    int exit_status_on_close = 0;  // closing the window ends the program with this status
};

// The console of the run, as attach() started it.
State& state();
host::Host& machine();
TraceSink& tracer();

const ModeGeometry& current_geometry();

// Ends the program through the host, the last frame presented, in the start-up text mode.
[[noreturn]] void leave_program(int status);

// Shows the screen as it stands, telling the host what changed since it last did; called before every block.
void present();

// Resets the drawing state for the whole screen of the mode in force (no viewport, no window).
void reset_drawing_state();

// Sounds the warning beep, noted in the trace.
void ring_bell();

}  // namespace console
