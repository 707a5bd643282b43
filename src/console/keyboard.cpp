// Number entry, the timed wait, and the type-ahead that links them.
#include "console/keyboard.h"

#include "console/fatal.h"
#include "console/line_editor.h"
#include "console/number_conversion.h"
#include "console/screen.h"
#include "console/state.h"
#include "console/text_output.h"
#include "console/type_ahead.h"

namespace console {
namespace {

constexpr std::int32_t longest_timed_wait_s = 131071;  // from 131072 seconds on a wait has no limit
constexpr unsigned char full_block_glyph = 219;        // the cursor while typing overwrites
constexpr unsigned char lower_half_block_glyph = 220;  // the cursor while typing inserts

[[noreturn]] void end_on_close() { leave_program(state().exit_status_on_close); }

std::optional<host::KeyPress> take_keystroke() {
    TypeAhead& t = state().type_ahead;
    if (t.empty()) return std::nullopt;
    return t.pop_front();
}

// The next keystroke for number entry: the oldest in the type-ahead, else the next one pressed.
host::KeyPress next_keystroke() {
    collect_pending_keys();
    for (;;) {
        if (const auto key = take_keystroke()) return *key;
        present();
        const host::Event event = machine().wait_event(std::nullopt);
        if (event.kind == host::EventKind::CloseRequest) end_on_close();
        if (event.kind == host::EventKind::KeyPress) store_keystroke(event.key);
    }
}

void show_entry_cursor(bool inserting) {
    EntryCursor& c = state().entry_cursor;
    c = EntryCursor{true, inserting ? lower_half_block_glyph : full_block_glyph, state().row, state().column};
    xor_glyph_at_cursor(c.glyph);
}

// The entry on the screen: it starts at a fixed cell and runs on over the rows below.
class EntryEcho {
public:
    EntryEcho() {
        const State& s = state();
        if (s.column > current_geometry().columns) newline();
        row_ = state().row;
        column_ = state().column;
    }

    // Puts the text cursor on the cell of character index, scrolling when the entry runs past row 24.
    void place_cursor_at(int index) {
        const int columns = current_geometry().columns;
        const int offset = column_ - 1 + index;
        int row = row_ + offset / columns;
        while (row > scroll_bottom_row && row_ <= scroll_bottom_row) {
            state().row = scroll_bottom_row;
            newline();  // scrolls the entry up by one row
            --row_;
            --row;
        }
        state().row = std::min(row, text_rows);
        state().column = offset % columns + 1;
    }

    // Repaints the entry from first on; cells that the entry no longer covers become spaces.
    void redraw(std::string_view text, int first, int old_length) {
        for (int i = first; i < std::max(static_cast<int>(text.size()), old_length); ++i) {
            place_cursor_at(i);
            const char ch = i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : ' ';
            output_characters(std::string_view(&ch, 1));
        }
    }

private:
    int row_ = 1;
    int column_ = 1;
};

// Edits one line at the cursor; returns when Enter ends it, with the text cursor on the next row.
LineEditor edit_entry() {
    LineEditor editor;
    EntryEcho echo;
    machine().entry_open(true);
    tracer().entry_began();
    for (;;) {
        if (!state().entry_cursor.shown) {
            echo.place_cursor_at(editor.position());
            show_entry_cursor(editor.inserting());
        }
        const host::KeyPress key = next_keystroke();
        const int position = editor.position();
        const bool inserting = editor.inserting();
        const LineEditor::Result result = editor.apply(key);
        // A key that changes neither the entry nor its cursor leaves the cursor standing, so that the screen
        // stays as it was and presenting it costs nothing.
        const bool cursor_stays =
            (result.outcome == LineEditor::Outcome::Unchanged || result.outcome == LineEditor::Outcome::Bell) &&
            editor.position() == position && editor.inserting() == inserting;
        if (!cursor_stays) hide_entry_cursor();
        switch (result.outcome) {
        case LineEditor::Outcome::Edited:
            echo.redraw(editor.text(), result.first_changed, result.old_length);
            tracer().entry_edited(editor.text());
            for (int i = 0; i < result.bells; ++i) ring_bell();
            break;
        case LineEditor::Outcome::Bell:
            ring_bell();
            break;
        case LineEditor::Outcome::Done:
            machine().entry_open(false);
            echo.place_cursor_at(editor.position());
            tracer().entry_ended(editor.text());
            newline();
            return editor;
        case LineEditor::Outcome::Break:
            machine().entry_open(false);  // the key that follows "Hit any key" ends a wait, not an entry
            echo.place_cursor_at(editor.position());
            break_program();
        case LineEditor::Outcome::Unchanged:
            break;
        }
    }
}

// What a key pressed while the console blocks on the host does besides going into the type-ahead.
enum class KeyPressDuringBlock : std::uint8_t { EndsTheBlock, IsOnlyStored };

// Blocks on the host until the deadline, storing each key pressed meanwhile; a key may also end the block.
WaitEnd block_on_host(std::optional<host::Instant> deadline, KeyPressDuringBlock key_press) {
    for (;;) {
        present();
        const host::Event event = machine().wait_event(deadline);
        switch (event.kind) {
        case host::EventKind::KeyPress:
            store_keystroke(event.key);
            if (key_press == KeyPressDuringBlock::EndsTheBlock) return WaitEnd::Key;
            break;
        case host::EventKind::Timeout:
            return WaitEnd::Timeout;
        case host::EventKind::CloseRequest:
            end_on_close();
        }
    }
}

void print_message_line(std::string_view message) {
    trace_print(message);
    output_characters(message);
    newline();
}

}  // namespace

void store_keystroke(const host::KeyPress& key) {
    if (key.key == host::Key::Modifier) return;
    if (!state().type_ahead.push_back(key)) ring_bell();
}

void collect_pending_keys() {
    while (const auto key = machine().poll_key()) store_keystroke(*key);
}

void hide_entry_cursor() {
    EntryCursor& c = state().entry_cursor;
    if (!c.shown) return;
    const int row = state().row;
    const int column = state().column;
    state().row = c.row;
    state().column = c.column;
    xor_glyph_at_cursor(c.glyph);
    state().row = row;
    state().column = column;
    c.shown = false;
}

std::int16_t read_choice(std::string_view prompt) {
    for (;;) {
        if (!prompt.empty()) {
            trace_print(prompt);
            output_characters(prompt);
        }
        const LineEditor entry = edit_entry();
        const Conversion conversion = convert_entry(entry.text());
        switch (conversion.failure) {
        case ConversionFailure::None:
            tracer().choice_read(conversion.value);
            return conversion.value;
        case ConversionFailure::RedoFromStart:
            newline();
            print_message_line("Redo from start");
            break;
        case ConversionFailure::Overflow:
        case ConversionFailure::TypeMismatch:
            newline();
            print_message_line(conversion.failure == ConversionFailure::Overflow ? "Overflow" : "Type mismatch");
            print_message_line("Redo from start");
            break;
        }
    }
}

std::uint32_t wait_ticks(std::int32_t seconds) {
    if (seconds <= 0 || seconds > longest_timed_wait_s) return 0;
    const auto n = static_cast<std::uint32_t>(seconds);
    const std::uint32_t fifths = n / 5 + (n % 5 >= 3 ? 1U : 0U);  // n / 5 rounded to the nearest
    return 18 * n + fifths;
}

void wait_seconds(std::int32_t seconds) {
    const std::uint32_t ticks = wait_ticks(seconds);
    collect_pending_keys();  // keys pressed before the wait began do not end it
    tracer().wait_began(ticks);
    std::optional<host::Instant> deadline;
    if (ticks != 0) deadline = machine().now() + static_cast<std::int64_t>(ticks) * host::clock_tick;
    const WaitEnd end = wait_for_key_press(deadline);
    tracer().wait_ended(end);
}

WaitEnd wait_for_key_press(std::optional<host::Instant> deadline) {
    return block_on_host(deadline, KeyPressDuringBlock::EndsTheBlock);
}

void sleep_until(host::Instant deadline) { block_on_host(deadline, KeyPressDuringBlock::IsOnlyStored); }

}  // namespace console
