// The console state, the two graphics modes and their palettes.
#include "console/state.h"

#include <cassert>
#include <cstdlib>

#include "console/timing.h"
#include "console/tune.h"

namespace console {
namespace {

// The hardware's 6-bit colour codes, as 8-bit RGB.
constexpr std::array<host::Rgb, 4> logo_palette{{
    {0x00, 0x00, 0x00},  // 0x00
    {0x55, 0xFF, 0xFF},  // 0x3B
    {0xFF, 0x55, 0xFF},  // 0x3D
    {0xFF, 0xFF, 0xFF},  // 0x3F
}};

// A pixel's value is the index into this table. In each code bits 0 to 2 give 0xAA of blue, green
// and red, and bits 3 to 5 add 0x55 of the same: entry 6, code 0x14, is red 0xAA with green 0x55,
// a brown.
constexpr std::array<host::Rgb, 16> scene_palette{{
    {0x00, 0x00, 0x00},  // 0x00
    {0x00, 0x00, 0xAA},  // 0x01
    {0x00, 0xAA, 0x00},  // 0x02
    {0x00, 0xAA, 0xAA},  // 0x03
    {0xAA, 0x00, 0x00},  // 0x04
    {0xAA, 0x00, 0xAA},  // 0x05
    {0xAA, 0x55, 0x00},  // 0x14
    {0xAA, 0xAA, 0xAA},  // 0x07
    {0x55, 0x55, 0x55},  // 0x38
    {0x55, 0x55, 0xFF},  // 0x39
    {0x55, 0xFF, 0x55},  // 0x3A
    {0x55, 0xFF, 0xFF},  // 0x3B
    {0xFF, 0x55, 0x55},  // 0x3C
    {0xFF, 0x55, 0xFF},  // 0x3D
    {0xFF, 0xFF, 0x55},  // 0x3E
    {0xFF, 0xFF, 0xFF},  // 0x3F
}};

const ModeGeometry startup_text_geometry{};

const ModeGeometry logo_geometry{
    .code = logo_mode_code,
    .width_px = 320,
    .height_px = 200,
    .columns = 40,
    .cell_height_px = 8,
    .colours = 4,
    .default_colour = 3,
    .centre_x = 160,
    .centre_y = 100,
    .palette = logo_palette,
};

// 80 columns of 8 pixels make 640 and 25 rows of 14 make 350, which fills the pixel buffer
// exactly.
const ModeGeometry scene_geometry{
    .code = scene_mode_code,
    .width_px = 640,
    .height_px = 350,
    .columns = 80,
    .cell_height_px = 14,
    .colours = 16,
    .default_colour = 15,
    .centre_x = 320,
    .centre_y = 175,
    .palette = scene_palette,
};

State the_console;
// Ignores every event, so that tracer() has a sink to return when attach() is given none.
TraceSink no_trace;

}  // namespace

const ModeGeometry& geometry(Mode mode) {
    switch (mode) {
    case Mode::Logo:
        return logo_geometry;
    case Mode::Scene:
        return scene_geometry;
    case Mode::StartupText:
        break;
    }
    return startup_text_geometry;
}

State& state() { return the_console; }

void attach(host::Host& machine, TraceSink* sink) {
    // The whole state is replaced first, as this also clears the two pointers set next. The tune
    // player keeps its settings and queue outside State, hence its own reset below.
    the_console = State{};
    the_console.host = &machine;
    the_console.trace = sink != nullptr ? sink : &no_trace;
    reset_tune_player();
}

host::Host& machine() {
    assert(the_console.host != nullptr);
    return *the_console.host;
}

TraceSink& tracer() {
    assert(the_console.trace != nullptr);
    return *the_console.trace;
}

void ring_bell() {
    tracer().bell_rang();
    machine().bell();
}

const ModeGeometry& current_geometry() { return geometry(the_console.mode); }

// The pixels are a view of the live buffer, not a copy, with rows packed at the mode's width: Logo
// uses only the first 320 * 200 = 64000 bytes.
host::Frame frame() {
    const ModeGeometry& g = current_geometry();
    const auto size = static_cast<std::size_t>(g.width_px) * static_cast<std::size_t>(g.height_px);
    return host::Frame{
        .width_px = g.width_px,
        .height_px = g.height_px,
        .pixels = std::span<const std::uint8_t>(the_console.pixels.data(), size),
        .palette = g.palette,
        .changed = {},
    };
}

namespace {

// Call this only for a frame that goes to the host at once: the changed region is taken out of the
// state to travel with it.
host::Frame frame_with_changes() {
    host::Frame f = frame();
    f.changed = the_console.drawn.take();
    return f;
}

}  // namespace

void present() {
    machine().present(frame_with_changes());
    tracer().screen_shown();
}

void show_paced(host::Duration step) {
    if (machine().pace(frame_with_changes(), step) == host::EventKind::CloseRequest) {
        leave_program(the_console.exit_status_on_close);
    }
}

host::TimeOfDay time_of_day() { return machine().time_of_day(); }

void leave_program(int status) {
    // Must come before the mode changes: frame() sizes itself by the mode in force, and the
    // start-up text mode has a geometry of 0 by 0 pixels, so the last picture would not be shown.
    present();
    tracer().program_ended(status);
    the_console.mode = Mode::StartupText;
    the_console.row = 1;
    the_console.column = 1;
    machine().end(status);
    std::abort();  // a host's end() never returns
}

// Reads the mode in force, so a new mode must be set before this is called. The clip edges are
// inclusive: in Scene they run from 0 to 639 and from 0 to 349.
void reset_drawing_state() {
    const ModeGeometry& g = current_geometry();
    DrawingState& d = the_console.drawing;
    d = DrawingState{};
    d.clip = ClipRect{0, 0, g.width_px - 1, g.height_px - 1};
    d.span_w = g.width_px - 1;
    d.span_h = g.height_px - 1;
    d.cursor_x = g.centre_x;
    d.cursor_y = g.centre_y;
}

}  // namespace console
