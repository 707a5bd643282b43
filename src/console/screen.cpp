// Modes, text output with its cursor and scrolling, and the end of the program.
#include "console/screen.h"

#include <algorithm>
#include <cstring>

#include "console/draw.h"
#include "console/draw_mapping.h"
#include "console/font.h"
#include "console/state.h"
#include "console/text_output.h"

namespace console {
namespace {

// A print longer than this starts on a fresh row, just as one does that overruns the space left on
// its row.
constexpr int max_text_length = 255;

// Pixels lie one byte each, rows packed at the current mode's width, so the same y starts at
// another offset once the mode changes. y is not checked here.
std::uint8_t* pixel_row(int y) {
    const ModeGeometry& g = current_geometry();
    return state().pixels.data() + static_cast<std::ptrdiff_t>(y) * g.width_px;
}

// Cells 8 pixels high use the 8x8 font and any other height the 8x14 one, so glyph_row must stay
// below the cell height.
std::uint8_t glyph_row_bits(unsigned char code, int glyph_row) {
    const auto row = static_cast<std::size_t>(glyph_row);
    return current_geometry().cell_height_px == 8 ? font::glyph_8x8(code)[row] : font::glyph_8x14(code)[row];
}

struct CellOrigin {
    int x = 0;
    int y = 0;
};

// The top left pixel of the text cell in the cursor's row and the column, the cell marked as drawn.
CellOrigin mark_cell(int column) {
    // Rows and columns count from 1 and pixels from 0: with 14-pixel cells, row 2 starts at y =
    // 14. The right and bottom edges given to mark lie one past the cell.
    State& s = state();
    const ModeGeometry& g = current_geometry();
    const CellOrigin origin{(column - 1) * cell_width_px, (s.row - 1) * g.cell_height_px};
    s.drawn.mark(origin.x, origin.y, origin.x + cell_width_px, origin.y + g.cell_height_px);
    return origin;
}

// Writes the character to the text grid and its pixels together, so that screen_text() agrees with
// the picture. The cursor stays put: output_characters wraps before this call and advances after
// it, which keeps the column inside the row.
void paint_cell(unsigned char code) {
    State& s = state();
    const ModeGeometry& g = current_geometry();
    s.text.put(s.row, s.column, static_cast<char>(code));
    const auto [x0, y0] = mark_cell(s.column);
    for (int r = 0; r < g.cell_height_px; ++r) {
        std::uint8_t* out = pixel_row(y0 + r) + x0;
        const std::uint8_t bits = glyph_row_bits(code, r);
        for (int c = 0; c < cell_width_px; ++c) {
            // The top bit is the leftmost pixel: bits 0xC0 set c = 0 and c = 1.
            const bool set = (bits & (0x80U >> static_cast<unsigned>(c))) != 0;
            // Clear bits write colour 0, so a character replaces what was under it instead of
            // being laid over it.
            out[c] = set ? s.text_colour : std::uint8_t{0};
        }
    }
}

// Moves the rows of the scrolling region up by one and blanks its last; rows outside it, such as
// one below scroll_bottom_row, keep their content. The ranges overlap, hence memmove, and the
// blanking must follow the move or the last row's pixels would be lost. The text grid scrolls
// along; the cursor does not move.
void scroll_text_rows() {
    const ModeGeometry& g = current_geometry();
    const int h = g.cell_height_px;
    const auto row_bytes = static_cast<std::size_t>(g.width_px) * static_cast<std::size_t>(h);
    std::uint8_t* top = pixel_row((scroll_top_row - 1) * h);
    std::memmove(top, top + row_bytes, row_bytes * static_cast<std::size_t>(scroll_bottom_row - scroll_top_row));
    std::memset(pixel_row((scroll_bottom_row - 1) * h), 0, row_bytes);
    state().drawn.mark(0, (scroll_top_row - 1) * h, g.width_px, scroll_bottom_row * h);
    state().text.scroll_up(scroll_top_row, scroll_bottom_row);
    tracer().rows_scrolled();
}

// The text of the cells that clearing the viewport blanks whole; a cell it only cuts keeps what shows of it.
void clear_text_in_viewport() {
    State& s = state();
    const ModeGeometry& g = current_geometry();
    const ClipRect& clip = s.drawing.clip;
    // The clip edges are inclusive, hence the - 1. Clearing the full screen also drops the
    // picture's descriptions, which the partial path below keeps.
    if (clip.left == 0 && clip.top == 0 && clip.right == g.width_px - 1 && clip.bottom == g.height_px - 1) {
        s.text.clear();
        return;
    }
    const int h = g.cell_height_px;
    // The first cell is rounded up and the last rounded down, so that only whole cells count. With
    // h = 14 and a clip from y = 10 to 40, both rows come out as 2 (y 14 to 27). If no whole cell
    // fits, last falls below first and nothing is blanked.
    const int first_column = (clip.left + cell_width_px - 1) / cell_width_px + 1;
    const int last_column = (clip.right + 1) / cell_width_px;
    const int first_row = (clip.top + h - 1) / h + 1;
    const int last_row = (clip.bottom + 1) / h;
    s.text.clear_cells(first_row, last_row, first_column, last_column);
}

}  // namespace

const ScreenText& screen_text() { return state().text; }

void describe_picture(std::string_view description) { state().text.describe(description); }

void set_mode(int mode_code, Caller caller) {
    Mode wanted{};
    if (mode_code == logo_mode_code) {
        wanted = Mode::Logo;
    } else if (mode_code == scene_mode_code) {
        wanted = Mode::Scene;
    } else {
        illegal_function_call("set_mode", caller);
    }
    State& s = state();
    // Asking for the current mode again leaves the picture, cursor and colours as they are and is
    // not traced.
    if (wanted == s.mode) return;
    // The mode is stored before the geometry is read, so that the colours, the drawn area and the
    // text grid below are the new mode's.
    s.mode = wanted;
    s.pixels.fill(0);
    const ModeGeometry& g = current_geometry();
    s.drawn.mark(0, 0, g.width_px, g.height_px);
    s.text_colour = g.default_colour;
    s.drawing_colour = g.default_colour;
    s.row = 1;
    s.column = 1;
    s.text.reset(g.columns);
    reset_drawing_state();
    // Reported last, so that a sink reading the screen finds it already reset.
    tracer().mode_changed(mode_code);
}

void clear_screen() {
    State& s = state();
    if (s.mode == Mode::StartupText) return;
    const bool no_viewport = s.drawing.viewport == ViewportKind::None;
    clear_text_in_viewport();
    clear_viewport();
    // With a viewport set, the cursor stays where it was.
    if (no_viewport) {
        s.row = 1;
        s.column = 1;
    }
    tracer().screen_cleared();
}

void locate(int row, int column, Caller caller) {
    require_graphics_mode("locate", caller);
    if (row < 1 || row > text_rows || column < 1 || column > current_geometry().columns) {
        illegal_function_call("locate", caller);
    }
    state().row = row;
    state().column = column;
}

// Above scroll_bottom_row the cursor just moves down; on it, the region scrolls under a cursor
// that stays. From the last text row the cursor first returns to scroll_bottom_row and the region
// scrolls, leaving the last row's own text in place.
void newline() {
    State& s = state();
    s.column = 1;
    if (s.row == text_rows) {
        s.row = scroll_bottom_row;
        scroll_text_rows();
    } else if (s.row < scroll_bottom_row) {
        ++s.row;
    } else {
        scroll_text_rows();
    }
}

void output_characters(std::string_view text) {
    State& s = state();
    const int columns = current_geometry().columns;
    for (const char ch : text) {
        // The wrap waits for the next character: filling column 80 of 80 leaves the column at 81,
        // and nothing scrolls until more text or a newline comes.
        if (s.column > columns) newline();
        paint_cell(static_cast<unsigned char>(ch));
        ++s.column;
    }
}

// Drawing the same glyph twice at the same place and in the same colour restores the pixels. The
// text grid is left alone.
void xor_glyph_at_cursor(unsigned char code) {
    State& s = state();
    const ModeGeometry& g = current_geometry();
    // After a full row the column is one past the edge, so the glyph goes on the last cell.
    const auto [x0, y0] = mark_cell(std::min(s.column, g.columns));
    for (int r = 0; r < g.cell_height_px; ++r) {
        std::uint8_t* out = pixel_row(y0 + r) + x0;
        const std::uint8_t bits = glyph_row_bits(code, r);
        for (int c = 0; c < cell_width_px; ++c) {
            if ((bits & (0x80U >> static_cast<unsigned>(c))) != 0) out[c] ^= s.text_colour;
        }
    }
}

// Must run before output_characters, because it works out the starting cell from the cursor as it
// stands. The row it predicts for a wrap has to match the one newline() would choose.
void trace_print(std::string_view text) {
    const State& s = state();
    if (s.column > current_geometry().columns && !text.empty()) {
        // The first character wraps to a new row before it is painted.
        const int row = s.row < scroll_bottom_row ? s.row + 1 : scroll_bottom_row;
        tracer().text_printed(row, 1, s.text_colour, text);
    } else {
        tracer().text_printed(s.row, s.column, s.text_colour, text);
    }
}

void print_text(std::string_view text) {
    State& s = state();
    if (s.mode == Mode::StartupText) return;
    const int columns = current_geometry().columns;
    const auto length = static_cast<int>(text.size());
    // At column 75 of 80 six cells are left, so six characters stay on the row and seven start a
    // new one. Text already at column 1 is not moved and wraps as it is painted.
    const bool too_long = length > max_text_length || length > columns - s.column + 1;
    if (too_long && s.column != 1) newline();
    trace_print(text);
    output_characters(text);
}

// Because the wrap is delayed, text that exactly fills the row is followed by one row change, not
// two.
void print_line(std::string_view text) {
    print_text(text);
    newline();
}

void set_text_colour(int colour, Caller caller) {
    require_graphics_mode("set_text_colour", caller);
    // The range is checked on the int, before narrowing to a byte could turn 256 into 0.
    if (colour < 0 || colour >= current_geometry().colours) illegal_function_call("set_text_colour", caller);
    state().text_colour = static_cast<std::uint8_t>(colour);
    state().drawing_colour = static_cast<std::uint8_t>(colour);
}

void end_program() { leave_program(0); }

}  // namespace console
