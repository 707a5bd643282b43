// The screen's text: what the console's printing, overwriting, scrolling and clearing leave for a reader, and the
// picture's words beside it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "art/picture_tables.h"
#include "console/draw.h"
#include "console/screen.h"
#include "console/screen_text.h"
#include "replay/run_headless.h"

namespace {

using Lines = std::vector<std::string>;

// The lines come as views, so each is copied into a string that can outlive the console's text.
Lines lines_now() {
    Lines lines;
    for (const std::string_view line : console::screen_text().lines()) lines.emplace_back(line);
    return lines;
}

// The lines the screen holds after the console operations, run on a fresh console.
Lines text_after(const std::function<void()>& operations) {
    Lines lines;
    replay::run_headless("", [&] {
        operations();
        // The text is read within the run, right after the operations, and handed out through the
        // captured variable.
        lines = lines_now();
    });
    return lines;
}

void scene() { console::set_mode(console::scene_mode_code); }

// Rows and columns count from 1. No line end is printed, so the cursor stays behind the text, and
// a later print without a locate goes on from there.
void print_at(int row, int column, std::string_view text) {
    console::locate(row, column);
    console::print_text(text);
}

// The operations are stored, not run, when the table is built; text_after calls them later inside
// a headless run. The rule is for the reader of the table, as the test's name carries only the
// index.
struct Case {
    const char* rule;
    std::function<void()> operations;
    Lines expected;
};

class ScreenTextCases : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenTextCases, LeaveWhatAPlayerReads) { EXPECT_EQ(text_after(GetParam().operations), GetParam().expected); }

const Case cases[] =
    {
        {"a menu is read row by row, without the blanks around its texts",
         [] {
    scene();
    console::print_line("Outside the house.");
    console::print_line("1.Go into the house   ");
    // The cursor jumps from row 3 to row 10, and the empty rows between give no lines. The blanks
    // on both sides of the word are dropped too.
    print_at(10, 30, "  middle  ");
         },
         {"Outside the house.", "1.Go into the house", "middle"}},
        {"a message printed over the menu's rows replaces them, and what it does not cover stays",
         [] {
    scene();
    for (const char* line : {"Outside the house.", "1.Go into the house", "2.Examine the well", "3.Walk"}) {
        console::print_line(line);
    }
    console::print_text("2");
    print_at(1, 1, "It is a water well.      ");
    // Printed blanks overwrite like other characters: 25 of them cover the 19 of "1.Go into the
    // house" and, on row 3, the 18 of "2.Examine the well". Both rows then give no line, while row
    // 4 and the "2" on row 5 stay.
    print_at(2, 1, std::string(25, ' '));
    print_at(3, 1, std::string(25, ' '));
         },
         {"It is a water well.", "3.Walk", "2"}},
           {"a text overwrites only the cells it covers",
            [] {
    scene();
    print_at(4, 1, "abcdef");
    print_at(4, 3, "XY");
            },
            {"abXYef"}},
    {"a text longer than its row runs on over the next",
     [] {
    scene();
    // Of the 83 characters, 80 fill row 7 and the last three land at the start of row 8.
    print_at(7, 1, std::string(80, 'a') + "bbb");
     },
     {std::string(80, 'a'), "bbb"}},
    {"a line end on row 25 scrolls rows 1 to 24 up and leaves row 25 where it is",
     [] {
    scene();
    // Row 2 is the highest row whose text survives one scroll; the next case loses what stands on
    // row 1.
    print_at(2, 34, "Velmirath");
    console::locate(25, 30);
    console::print_line("Made by");
     },
     {"Velmirath", "Made by"}},
    {"a scroll pushes row 1 off the screen",
     [] {
    scene();
    print_at(1, 1, "first");
    print_at(24, 1, "last");
    // The cursor is still on row 24 behind "last", so a bare line end is enough to scroll.
    console::print_line("");
     },
     {"last"}},
    {"clearing the screen empties it",
     [] {
    scene();
    console::print_line("gone");
    console::clear_screen();
    console::print_line("new");
     },
     {"new"}},
    {"entering a mode empties the screen",
     [] {
    scene();
    console::print_line("gone");
    console::set_mode(console::logo_mode_code);
     },
     {}},
    {"the same words on the next row with text are read once, elsewhere again",
     [] {
    console::set_mode(console::logo_mode_code);
    print_at(1, 11, "JORVIN SOFTWARE");
    // Rows 2 to 10 are empty, so row 11 is the next row with text after row 1 and its equal words
    // are dropped. "other" on row 15 comes between, so row 16 is read again.
    print_at(11, 11, "JORVIN SOFTWARE");
    print_at(15, 1, "other");
    print_at(16, 1, "JORVIN SOFTWARE");
     },
     {"JORVIN SOFTWARE", "other", "JORVIN SOFTWARE"}},
    {"clearing a viewport blanks the cells wholly inside it and keeps the others",
     [] {
    console::set_mode(console::logo_mode_code);
    print_at(1, 11, "JORVIN SOFTWARE");
    print_at(11, 9, "ab-INSIDE-cd");
    // With cells 8 pixels wide and high, x 80 is where column 11 begins and y 80 where row 11
    // does. The text starts in column 9, so "ab" lies left of the viewport and everything from the
    // first dash on is blanked.
    console::set_viewport(80, 80, 200, 125, -1, 1, -1);
    console::clear_screen();
     },
     {"JORVIN SOFTWARE", "ab"}},
    };

INSTANTIATE_TEST_SUITE_P(Console, ScreenTextCases, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& param) {
    // GoogleTest allows no blanks or punctuation in a test's name, which rules out the rule's
    // text. The index starts at 0, so a case inserted in the table renames those after it.
    return "Case" + std::to_string(param.index);
});

TEST(ScreenText, APictureIsDescribedUntilTheScreenIsCleared) {
    std::vector<std::string> with_picture;
    // It starts at 1 so that the 0 expected below can only come from the run.
    std::size_t after_clear = 1;
    replay::run_headless("", [&] {
        scene();
        art::draw_picture(art::world_select);
        for (const std::string_view d : console::screen_text().descriptions()) with_picture.emplace_back(d);
        console::clear_screen();
        after_clear = console::screen_text().descriptions().size();
    });
    EXPECT_EQ(with_picture, std::vector<std::string>{std::string(art::world_select.description)});
    EXPECT_EQ(after_clear, 0U);
}

TEST(ScreenText, TheModelAloneFollowsItsOperations) {
    console::ScreenText text;
    text.reset(40);
    text.put(1, 40, 'z');
    text.put(1, 41, 'x');  // beyond the row: ignored
    text.put(26, 1, 'x');
    text.put(3, 2, 'q');
    // Unlike lines(), row() keeps the blanks before a text, so the column can be checked; those
    // after it are dropped.
    EXPECT_EQ(text.row(1), std::string(39, ' ') + "z");
    // Rows 1 to 3 move up by one: the z on row 1 is lost, the q goes from row 3 to row 2, and row
    // 3 is left empty.
    text.scroll_up(1, 3);
    EXPECT_EQ(text.row(1), "");
    EXPECT_EQ(text.row(2), " q");
    EXPECT_EQ(text.row(3), "");
    // Only growth is checked, so the size of the step is free to change.
    const auto before = text.revision();
    text.describe("A hall.");
    EXPECT_GT(text.revision(), before);
    text.clear();
    EXPECT_TRUE(text.lines().empty());
    EXPECT_TRUE(text.descriptions().empty());
}

}  // namespace
