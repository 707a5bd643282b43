// Text output: the cursor, the wrap rule, newline and the scroll of rows 1 to 24, modes and colours.
#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"
#include "console/state.h"
#include "replay/run_headless.h"

namespace {

using console::state;

// Pixels lie in one flat array, line by line, so this is also the step from one pixel line to the
// next: (8, 3) is index 3 * 640 + 8 = 1928.
constexpr int scene_width = 640;
// Text row r, counted from 1, covers pixel lines (r - 1) * 14 to (r - 1) * 14 + 13. Row 24
// therefore starts at 322, and 25 rows fill the 350 lines.
constexpr int cell_height = 14;

std::uint8_t pixel(int x, int y) { return state().pixels[static_cast<std::size_t>(y * scene_width + x)]; }
// Writes straight into the picture, so a test can plant a mark without printing and without moving
// the cursor.
void set_pixel(int x, int y, std::uint8_t colour) {
    state().pixels[static_cast<std::size_t>(y * scene_width + x)] = colour;
}

// Runs body in the scene mode on a fresh console.
replay::RunResult in_scene_mode(const std::function<void()>& body) {
    // The empty script supplies no keys. The console state stays readable after the run, which is
    // why tests can check state() and pixel() once this has returned.
    return replay::run_headless("", [&] {
        console::set_mode(console::scene_mode_code);
        body();
    });
}

// Rows and columns count from 1. The column can also be 81, when a text has filled column 80 and
// its wrap is still pending.
struct Cursor {
    int row;
    int column;
};
// Returns a copy, so a position taken in the middle of a run can be compared after later output
// has moved the cursor.
Cursor cursor() { return {state().row, state().column}; }

TEST(TextOutput, PrintTextMovesATextThatDoesNotFitToTheNextRow) {
    Cursor at_60{};
    Cursor at_1{};
    in_scene_mode([&] {
        // Thirty characters from column 60 would need column 89, so the whole text starts again at
        // row 4, column 1 and leaves the cursor in column 31.
        console::locate(3, 60);
        console::print_text(std::string(30, 'x'));
        at_60 = cursor();
        // From column 1 nothing is gained by moving down first: 80 characters stay in row 10 and
        // 20 go to row 11. Moving first would have ended in row 12.
        console::locate(10, 1);
        console::print_text(std::string(100, 'x'));
        at_1 = cursor();
    });
    EXPECT_EQ(at_60.row, 4);
    EXPECT_EQ(at_60.column, 31);
    EXPECT_EQ(at_1.row, 11);  // a text from column 1 simply wraps
    EXPECT_EQ(at_1.column, 21);
}

TEST(TextOutput, ATextEndingInTheLastColumnLeavesTheWrapPending) {
    Cursor after_text{};
    Cursor after_line{};
    const auto result = in_scene_mode([&] {
        // Exactly 80 characters fill row 1. The cursor must stay on that row at column 81 and not
        // step down until something follows.
        console::print_text(std::string(80, 'x'));
        after_text = cursor();
        // The newline uses up the pending wrap, so the cursor lands on row 2. Wrapping first and
        // then breaking the line would give row 3.
        console::print_line("");
        after_line = cursor();
        console::locate(5, 1);
        console::print_line(std::string(80, 'y'));
    });
    EXPECT_EQ(after_text.row, 1);
    EXPECT_EQ(after_text.column, 81);
    EXPECT_EQ(after_line.row, 2);
    EXPECT_EQ(after_line.column, 1);
    EXPECT_EQ(state().row, 6);  // one newline only, not two rows down
    // The trace entry gives the row and column where the text began, then the colour, here the 15
    // that is in force after a mode change.
    EXPECT_NE(result.trace.find("print 5 1 15 \"yyyy"), std::string::npos);
}

TEST(TextOutput, PrintLineOnTheLastRowsScrollsRowsOneToTwentyFour) {
    // A newline on row 25 must act like one on row 24: both scroll once and leave the cursor on
    // row 24. Each pass gets a fresh console, so no marks carry over.
    for (const int row : {24, 25}) {
        SCOPED_TRACE(row);
        const auto result = in_scene_mode([&] {
            set_pixel(100, 14, 4);                    // row 2: moves up to row 1
            set_pixel(100, 0, 5);                     // row 1: scrolled away
            set_pixel(100, 23 * cell_height + 3, 6);  // row 24: moves to row 23, then row 24 is cleared
            set_pixel(100, 24 * cell_height + 3, 7);  // row 25 never moves
            console::locate(row, 1);
            console::print_line("");
        });
        EXPECT_EQ(pixel(100, 0), 4);
        EXPECT_EQ(pixel(100, 22 * cell_height + 3), 6);
        EXPECT_EQ(pixel(100, 23 * cell_height + 3), 0);
        EXPECT_EQ(pixel(100, 24 * cell_height + 3), 7);
        EXPECT_EQ(state().row, 24);
        EXPECT_EQ(state().column, 1);
        EXPECT_NE(result.trace.find("scroll"), std::string::npos);
    }
}

TEST(TextOutput, PrintLineAboveRowTwentyFourNeverScrolls) {
    const auto result = in_scene_mode([] {
        // Twenty-three newlines from row 1 end exactly on row 24. Reaching that row does not
        // scroll; only a newline made from it does.
        for (int row = 1; row <= 23; ++row) console::print_line("line");
    });
    EXPECT_EQ(result.trace.find("scroll"), std::string::npos);
    EXPECT_EQ(state().row, 24);
}

TEST(TextOutput, ACharacterReplacesItsWholeCell) {
    in_scene_mode([] {
        // Fills two cells of 8 pixels each, so the checks can tell clearing the printed cell from
        // clearing too much.
        for (int y = 0; y < cell_height; ++y) {
            for (int x = 0; x < 16; ++x) set_pixel(x, y, 4);
        }
        // A space draws no glyph pixels, so what is left in the cell is pure background.
        console::print_text(" ");
    });
    for (int y = 0; y < cell_height; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(pixel(x, y), 0);
        EXPECT_EQ(pixel(8, y), 4);  // the next cell keeps the picture
    }
}

TEST(TextOutput, TheTextColourPaintsGlyphsAndSurvivesASecondSetMode) {
    bool colour_kept = false;
    in_scene_mode([&] {
        console::set_text_colour(9);
        console::print_text("X");
        console::set_mode(console::scene_mode_code);  // already in force: changes nothing
        colour_kept = state().text_colour == 9 && state().column == 2;
        console::print_text("X");
    });
    EXPECT_TRUE(colour_kept);
    int glyph_pixels = 0;
    for (int y = 0; y < cell_height; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Covers both cells: the second X must also be in colour 9, which proves that the
            // repeated set_mode did not bring back the default.
            const auto p = pixel(x, y);
            EXPECT_TRUE(p == 0 || p == 9);
            glyph_pixels += p == 9 ? 1 : 0;
        }
    }
    // A loose lower bound shows that glyphs were drawn without tying the test to the exact shape
    // of the font.
    EXPECT_GT(glyph_pixels, 10);
}

TEST(TextOutput, ClearScreenBlanksEveryRowAndHomesTheCursor) {
    in_scene_mode([] {
        // Starts on the last row, which scrolling leaves alone, to show that clearing does include
        // it.
        console::locate(25, 70);
        console::print_text("end");
        console::clear_screen();
    });
    // ASSERT stops at the first wrong pixel; EXPECT could report up to 224000 failures.
    for (std::size_t i = 0; i < std::size_t{640} * 350; ++i) ASSERT_EQ(state().pixels[i], 0);
    EXPECT_EQ(cursor().row, 1);
    EXPECT_EQ(cursor().column, 1);
}

TEST(TextOutput, ModeChangesResetTheConsoleAndTraceOnlyRealChanges) {
    const auto result = replay::run_headless("", [] {
        console::set_mode(console::logo_mode_code);
        console::set_mode(console::logo_mode_code);
        // Moves the cursor off its home position, so the checks below can see that the mode change
        // resets it.
        console::locate(5, 40);
        console::set_mode(console::scene_mode_code);
    });
    // Comparing the whole trace proves that the repeated set_mode adds no line.
    EXPECT_EQ(result.trace, "0.000000 mode 1\n0.000000 mode 9\n");
    EXPECT_EQ(state().text_colour, 15);
    EXPECT_EQ(cursor().row, 1);
    EXPECT_EQ(cursor().column, 1);
}

// One row of the table: name becomes the test's suffix, call is run in the scene mode, and
// operation is what the error message must name.
struct BadCall {
    const char* name;
    std::function<void()> call;
    const char* operation;
};

class OutOfRange : public ::testing::TestWithParam<BadCall> {};

TEST_P(OutOfRange, IsAnIllegalFunctionCallEndingWithStatusOne) {
    // The key answers the prompt that follows the error, so the run can reach its exit.
    const auto result = replay::run_headless("keys Enter", [&] {
        console::set_mode(console::scene_mode_code);
        GetParam().call();
    });
    EXPECT_EQ(result.status, 1);
    // The closing quote is left out of the searched text, so the message may go on after the
    // operation's name.
    EXPECT_NE(result.trace.find(std::string("error \"Illegal function call in ") + GetParam().operation),
              std::string::npos)
        << result.trace;
    // Fixes the order of the ending: prompt, wait, key, exit. All of it happens at moment 0
    // because the scripted key is there at once.
    EXPECT_NE(result.trace.find("\"Hit any key to return to system\"\n0.000000 wait-begin 0\n0.000000 wait-end key\n"
                                "0.000000 exit 1\n"),
              std::string::npos)
        << result.trace;
}

// Most cases lie just past a limit. Column 81 is refused here although the cursor itself may stand
// there while a wrap is pending. GoogleTest needs the names to be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Table, OutOfRange,
                         ::testing::Values(BadCall{"Row26", [] { console::locate(26, 1); }, "locate"},
                                           BadCall{"Row0", [] { console::locate(0, 1); }, "locate"},
                                           BadCall{"Column81", [] { console::locate(1, 81); }, "locate"},
                                           BadCall{"Colour16", [] { console::set_text_colour(16); }, "set_text_colour"},
                                           BadCall{"Mode2", [] { console::set_mode(2); }, "set_mode"}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(TextOutput, LocateAcceptsTheLastRowAndItsColumns) {
    const auto result = in_scene_mode([] {
        console::locate(25, 30);
        console::locate(25, 80);
    });
    // No status means that the body ran to its end without the program exiting, so neither call
    // was refused.
    EXPECT_EQ(result.status, std::nullopt);
    EXPECT_EQ(cursor().row, 25);
    EXPECT_EQ(cursor().column, 80);
}

TEST(TextOutput, EndProgramExitsWithStatusZeroInTheStartUpTextMode) {
    const auto result = in_scene_mode([] {
        console::print_line("bye");
        // Ends the program from inside the body, yet run_headless still returns, with the exit
        // status in its result.
        console::end_program();
    });
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(state().mode, console::Mode::StartupText);
    EXPECT_NE(result.trace.find("exit 0"), std::string::npos);
}

}  // namespace
