// The game's screens through the headless host: the map of exits, the messages, the leaf and the gate.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "art/picture_tables.h"
#include "console/screen_text.h"
#include "game/all_locations.h"
#include "home/locations.h"
#include "home/start_up.h"
#include "replay/run_headless.h"
#include "screens/game_state.h"
#include "screens/location.h"
#include "worlds/worlds.h"

namespace {

using screens::Location;

// The texts printed, in order, with their rows: "R C K TEXT" for each print line of the trace.
std::vector<std::string> printed(const std::string& trace) {
    // A print line such as 0.000000 print 1 1 15 "The road." yields 1 1 15 "The road.", since the
    // search text " print " is 7 characters long and the copy starts right after it.
    std::vector<std::string> texts;
    std::size_t at = 0;
    while ((at = trace.find(" print ", at)) != std::string::npos) {
        const std::size_t end = trace.find('\n', at);
        texts.push_back(trace.substr(at + 7, end - at - 7));
        // The search goes on from the line's end, so a " print " inside the quoted text is not
        // taken for a second print line. If the last line has no line end, end is npos: substr
        // then copies to the end of the trace and the next find gives npos, which ends the loop.
        at = end;
    }
    return texts;
}

// The trace behind the first occurrence of the marker, the marker itself left out. A marker that
// is not there gives an empty string, so a comparison with expected text fails instead of reading
// an unrelated part of the trace.
std::string after(const std::string& trace, const std::string& marker) {
    const std::size_t at = trace.find(marker);
    return at == std::string::npos ? std::string{} : trace.substr(at + marker.size());
}

// What the first print after the choice shows, when the player at `from` types the number.
std::string first_print_after_choice(const Location& from, const std::string& number) {
    // The drawing of the starting location comes before the choice in the trace, so cutting at the
    // first " choice " drops it. The marker stops short of the number, which lets one helper serve
    // any number typed.
    const auto result = replay::run_headless("type " + number + "\nkeys Enter", [&] { screens::walk(from); });
    const auto texts = printed(after(result.trace, " choice "));
    // front() on an empty vector is undefined, so a choice that prints nothing gives an empty
    // string, which matches none of the expected texts.
    return texts.empty() ? std::string{} : texts.front();
}

// One row of the map. The number is text because it is pasted into the script as typed, which also
// allows "0" and "-1". The location is held by address and not owned.
struct Exit {
    const Location* from;
    const char* number;
    // Compared with a std::string, so the characters are compared and not the pointers. Trailing
    // spaces inside the quotes count.
    const char* first_print;  // row, column, colour and the quoted text
};

// It holds no state; TEST_P needs a fixture class that carries the parameter's type.
class MapOfExits : public ::testing::TestWithParam<Exit> {};

TEST_P(MapOfExits, EachChoiceLeadsWhereTheMapSays) {
    const Exit& e = GetParam();
    // The location's id and the number go into the failure message, because the name gtest gives a
    // case here is only its index.
    EXPECT_EQ(first_print_after_choice(*e.from, e.number), e.first_print) << e.from->id << " " << e.number;
}

// A new place and an examine message both begin at row 1, column 1 in colour 15, so the first
// print tells which of them the choice led to. Numbers outside a menu are covered too: 5, 0 and -1
// outside the house draw the same place again. World selection 4 is not in the table because its
// result depends on has_leaf; the DarkWorld and NatureWorld tests play it.
INSTANTIATE_TEST_SUITE_P(
    HomeWorld, MapOfExits,
    ::testing::Values(Exit{&home::outside_house, "1", "1 1 15 \"Inside the house.\""},
                      Exit{&home::outside_house, "2", "1 1 15 \"It is a water well.      \""},
                      Exit{&home::outside_house, "3", "1 1 15 \"The road.\""},
                      Exit{&home::outside_house, "4", "1 1 15 \"It is a tree.            \""},
                      Exit{&home::outside_house, "5", "1 1 15 \"Outside the house.\""},
                      Exit{&home::outside_house, "0", "1 1 15 \"Outside the house.\""},
                      Exit{&home::outside_house, "-1", "1 1 15 \"Outside the house.\""},
                      Exit{&home::inside_house, "1", "1 1 15 \"Outside the house.\""},
                      Exit{&home::inside_house, "2", "1 1 15 \"It is a painting of a house.\""},
                      Exit{&home::inside_house, "3", "1 1 15 \"It is a table.             \""},
                      Exit{&home::inside_house, "4",
                           "1 1 15 \"You read the paper: The portal was very big,I walked near it when...\""},
                      Exit{&home::road, "1", "1 1 15 \"Outside the tower.\""},
                      Exit{&home::road, "2", "1 1 15 \"There are three trees.    \""},
                      Exit{&home::road, "3", "1 1 15 \"It is a big tower built by a mighty wizard.\""},
                      Exit{&home::road, "4", "1 1 15 \"It goes to the wizars tower.                \""},
                      Exit{&home::road, "5", "1 1 15 \"Outside the house.\""},
                      Exit{&home::road, "6", "1 1 15 \"The road.\""},
                      Exit{&home::outside_tower, "1", "1 1 15 \"Inside the tower.\""},
                      Exit{&home::outside_tower, "2", "1 1 15 \"They are glowing.        \""},
                      Exit{&home::outside_tower, "3", "1 1 15 \"The door is open.        \""},
                      Exit{&home::outside_tower, "4", "1 1 15 \"The road.\""},
                      Exit{&home::inside_tower, "1", "1 1 15 \"Inside the cave.\""},
                      Exit{&home::inside_tower, "2", "1 1 15 \"There is two magic marbles on it.\""},
                      Exit{&home::inside_tower, "3", "1 1 15 \"They are glowing.        \""},
                      Exit{&home::inside_tower, "4", "1 1 15 \"Outside the tower.\""},
                      Exit{&home::inside_cave, "1", "1 1 15 \"The Velmirath.\""},
                      Exit{&home::inside_cave, "2", "1 1 15 \"There is nothing special  \""},
                      Exit{&home::inside_cave, "3", "1 1 15 \"They are glowing,like     \""},
                      Exit{&home::inside_cave, "4", "1 1 15 \"Inside the tower.\""},
                      Exit{&home::portal, "1", "1 1 15 \"To wich world?\""},
                      Exit{&home::portal, "2", "1 1 15 \"There is a text on them.  \""},
                      Exit{&home::portal, "3", "1 1 15 \"There it is,in the darkness\""},
                      Exit{&home::portal, "4", "1 1 15 \"Inside the cave.\""},
                      Exit{&home::world_select, "1", "1 1 15 \"Outside the house.\""},
                      Exit{&home::world_select, "2", "1 1 15 \"Tecknikus - The metal world.\""},
                      Exit{&home::world_select, "3", "1 1 15 \"Euraria - The nature world.\""},
                      Exit{&home::world_select, "5", "1 1 15 \"To wich world?\""},
                      Exit{&home::world_select, "-1", "1 1 15 \"To wich world?\""}));

// Each location row of the game's contents is the location named for its picture and shows that picture, and no
// location shows a screen's, so that the tools that look a picture's location up find the one its row says.
TEST(GameContents, EachLocationShowsThePictureOfItsRowAndNoneAScreens) {
// The contents list takes three macros and applies them to the names in its rows, so a row added
// there is checked here without an edit. Addresses are compared, so a location that points to an
// equal copy of the picture fails. #name puts the row's name into the failure message.
#define VELMIRATH_EXPECT_HOME(name) EXPECT_EQ(home::name.picture, &art::name) << #name;
#define VELMIRATH_EXPECT_WORLD(name) EXPECT_EQ(worlds::name.picture, &art::name) << #name;
#define VELMIRATH_EXPECT_SCREEN(name) EXPECT_EQ(game::location_showing(art::name), nullptr) << #name;
    VELMIRATH_CONTENTS(VELMIRATH_EXPECT_HOME, VELMIRATH_EXPECT_WORLD, VELMIRATH_EXPECT_SCREEN)
#undef VELMIRATH_EXPECT_HOME
#undef VELMIRATH_EXPECT_WORLD
#undef VELMIRATH_EXPECT_SCREEN
}

TEST(ExamineMessages, CoverTheirRowsAndKeepTheTypedNumberBelow) {
    const auto result = replay::run_headless("type 2\nkeys Enter", [] { screens::walk(home::portal); });
    // The marker includes the line end, so a choice that merely starts with 2 does not match, and
    // the location's own drawing is cut off.
    const auto texts = printed(after(result.trace, " choice 2\n"));
    const std::vector<std::string> pillars{
        "1 1 15 \"There is a text on them.  \"",   "2 1 15 \"Earth - The normal world.\"",
        "3 1 15 \"Tecknikus - The metal world.\"", "4 1 15 \"Euraria - The nature world.\"",
        "5 1 15 \"Demror - The dark world.\"",
    };
    // Comparing the whole vectors also checks the order of the rows and that nothing is printed
    // after the fifth. The script has no key left to end the message's wait, so the location is
    // not drawn again.
    EXPECT_EQ(texts, pillars);
    EXPECT_NE(result.trace.find("wait-begin 181982"), std::string::npos);
}

// The screen's text rows the location's examine messages cover, as they stand while the message waits for its key:
// the message's own lines and nothing else, so that no row of the title or the menu shows through.
// The one cell of a title or a menu that a message leaves showing: the locked door's message is a character shorter
// than the metal world's title, whose closing "." stays at row 1, column 28.
constexpr std::string_view locked_door_over_the_title = "The door is locked.        .";

// Plays one examine choice and compares the text screen it leaves behind. It returns void because
// the ASSERT macros need that; a failed one leaves this helper, while the loop that called it goes
// on with the next message.
void expect_only_the_message(const Location& location, const std::string& number,
                             const std::vector<std::string_view>& lines) {
    SCOPED_TRACE(std::string(location.id) + " " + number);
    // The script ends right after the Enter that confirms the number, so the run stops while the
    // message is waiting and the screen still shows it. Status 3 is the sign of that; with another
    // status the rows below would belong to a different moment.
    const auto result = replay::run_headless("type " + number + "\nkeys Enter\n", [&] { screens::walk(location); });
    ASSERT_EQ(result.status, 3) << "the message did not wait for its key";
    // This is the console's shared screen, not a copy kept in the result, so it has to be read
    // before another run draws on it.
    const console::ScreenText& text = console::screen_text();
    // The covered rows must reach at least as far as the title, one row if there is one, and the
    // menu together. Otherwise the loop below would stop early and miss a row that shows through.
    ASSERT_GE(screens::examine_rows(location), (location.title ? 1 : 0) + static_cast<int>(location.menu.size()));
    for (int row = 1; row <= screens::examine_rows(location); ++row) {
        const auto index = static_cast<std::size_t>(row - 1);
        // Rows past the message's last line are expected to be blank: with 2 lines and 5 covered
        // rows, rows 3 to 5 must be empty. The padding that wipes the old text is then trimmed, so
        // that the comparison is about visible characters.
        std::string_view line = index < lines.size() ? lines[index] : "";
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        // The location is recognised by its address. The exception replaces the expected row as a
        // whole: 19 characters of message, 8 blanks and the title's "." make up the 28 columns.
        if (&location == &worlds::tecknikus && number == "1" && row == 1) line = locked_door_over_the_title;
        EXPECT_EQ(text.row(row), line) << "row " << row;
    }
}

TEST(ExamineMessages, NoRowOfTheTitleOrTheMenuShowsThroughAnyMessage) {
    for (const Location* location : game::all_locations()) {
        // The typed number is the action's place in the list, counted from 1, so it goes up for
        // actions of other kinds too. With an examine action in third place, 3 is typed.
        int number = 1;
        for (const screens::Action& action : location->choices) {
            if (action.kind == screens::ActionKind::examine) {
                expect_only_the_message(*location, std::to_string(number),
                                        {action.message->lines.begin(), action.message->lines.end()});
            }
            ++number;
        }
    }
    // The tree's leaf, taken and then held, is a message of its own.
    screens::has_leaf = 0;
    // has_leaf is a global that outlives a run, and this choice depends on it. It is set before
    // both calls, so the second check does not rely on the first having really taken the leaf.
    expect_only_the_message(worlds::euraria_cave, "2", {"It looks very special.", "You take a leaf from it."});
    screens::has_leaf = 1;
    expect_only_the_message(worlds::euraria_cave, "2", {"You already have a leaf from it."});
    screens::has_leaf = 0;
}

TEST(ExamineMessages, EnterThatEndsTheWaitRedrawsTheLocationTwice) {
    // The first Enter confirms the 2, the second ends the message's wait and stays pending for the
    // input that follows.
    const auto result =
        replay::run_headless("type 2\nkeys Enter\nkeys Enter", [] { screens::walk(home::outside_house); });
    const std::string rest = after(result.trace, "wait-end key\n");
    // The pending Enter gives an empty entry at once: 0, the otherwise action, a second drawing.
    EXPECT_NE(rest.find("entry \"\"\n0.000000 choice 0\n0.000000 cls\n"), std::string::npos) << rest;
    // One print for the title, if there is one, and one for each menu row. A title with four menu
    // rows would make 5 prints a drawing and 10 for the two drawings expected here.
    const std::size_t rows_drawn = (home::outside_house.title ? 1 : 0) + home::outside_house.menu.size();
    EXPECT_EQ(printed(rest).size(), 2 * rows_drawn);
}

TEST(ExamineMessages, ADigitThatEndsTheWaitIsAlreadyTypedOnTheNewInputRow) {
    const auto result =
        replay::run_headless("type 2\nkeys Enter\ntype 3\nkeys Enter", [] { screens::walk(home::outside_house); });
    // The typed 3 does two jobs: as a key it ends the wait, and as a character it is the start of
    // the next entry. The last Enter confirms it, so the entry is "3" and not empty.
    EXPECT_NE(after(result.trace, "wait-end key\n").find("entry \"3\"\n0.000000 choice 3\n"), std::string::npos);
    EXPECT_NE(after(result.trace, "choice 3\n").find("print 1 1 15 \"The road.\""), std::string::npos);
}

TEST(DarkWorld, RefusesAPlayerWithoutTheLeaf) {
    screens::has_leaf = 0;
    const auto result =
        replay::run_headless("type 4\nkeys Enter\nkeys Enter", [] { screens::walk(home::world_select); });
    const std::string rest = after(result.trace, "choice 4\n");
    // Finding the text at position 0 means the trace goes on with exactly these lines: no clearing
    // of the screen comes between the choice and the refusal. The refusal starts at row 2, unlike
    // the examine messages, which start at row 1.
    EXPECT_EQ(rest.find("0.000000 print 2 1 15 \"You must have the magic leaf to enter this world.\"\n"
                        "0.000000 print 3 1 15 \"Search in the other worlds.\"\n0.000000 wait-begin 1819982\n"
                        "0.000000 wait-end key\n0.000000 cls\n0.000000 cls\n"),
              0U)
        << rest;
    // The pending Enter makes the redrawn world selection read 0 and draw itself once more.
    EXPECT_NE(rest.find("choice 0\n0.000000 cls\n0.000000 print 1 1 15 \"To wich world?\""), std::string::npos);
}

TEST(NatureWorld, TheCaveTreeGivesTheLeafOnceAndTheDarkWorldThenAdmits) {
    screens::has_leaf = 0;
    // The literals join into one script. A key that ends a wait is also input for the screen drawn
    // next, so the order and number of the keys matter: one Enter more or less shifts the choices
    // after it.
    const auto result = replay::run_headless(
        "type 3\nkeys Enter\n"          // the nature world
        "type 1\nkeys Enter\n"          // into the cave
        "type 2\nkeys Enter\nkeys 2\n"  // the leaf; the 2 that ends the wait is typed on the new input row
        "keys Enter\nkeys Enter\n"      // the leaf again: already held; the Enter that ends the wait gives 0
        "type 4\nkeys Enter",           // and the world selection; the dark world now admits
        [] { screens::walk(home::world_select); });
    // Read from the global after the run, which has ended but left its value in place.
    EXPECT_EQ(screens::has_leaf, 1);
    const auto texts = printed(after(result.trace, "\"Euraria cave.\""));
    // The index of the first print equal to the text, or -1. The row, column and colour are part
    // of the text, so the same words in a menu row do not match a title at row 1.
    const auto position = [&](const std::string& text) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i] == text) return static_cast<int>(i);
        }
        return -1;
    };
    const int taken = position("1 1 15 \"It looks very special.      \"");
    const int held = position("1 1 15 \"You already have a leaf from it.\"");
    const int dark = position("1 1 15 \"Demror - The dark world.\"");
    EXPECT_EQ(texts[static_cast<std::size_t>(taken + 1)], "2 1 15 \"You take a leaf from it.    \"");
    // Together with taken being at least 0, the two comparisons also prove that the other two
    // texts were printed, because a missing one has index -1 and cannot be the larger.
    EXPECT_LT(taken, held);
    EXPECT_LT(held, dark);
    EXPECT_GE(taken, 0);
}

// A world is a plain function here. A null expected text means that the unlisted number makes the
// function return; otherwise it names the first print after the choice.
TEST(Worlds, UnlistedNumbersFollowEachScreensOtherwise) {
    struct Case {
        void (*world)();
        const char* script;
        const char* expected;  // a print that must follow the unlisted number
    };
    screens::has_leaf = 1;
    for (const Case c : {Case{worlds::metal_world, "type 0\nkeys Enter", nullptr},
                         Case{worlds::nature_world, "type 5\nkeys Enter", "1 1 15 \"Euraria cave.\""},
                         Case{worlds::dark_world, "type -1\nkeys Enter", nullptr}}) {
        const auto result = replay::run_headless(c.script, c.world);
        if (c.expected == nullptr) {
            // No status means that the function returned by itself, neither ending the program nor
            // running out of script.
            EXPECT_EQ(result.status, std::nullopt) << "the world returns to the world selection";
        } else {
            // The nature world takes 5 as a way into the cave, which then waits for input that the
            // script does not have, hence 3.
            EXPECT_EQ(result.status, 3);
            EXPECT_EQ(printed(after(result.trace, "choice 5\n")).front(), c.expected);
        }
    }
    screens::has_leaf = 0;
}

TEST(Ending, TheDarkWorldsCaveLeadsToTheFinaleTheCreditsAndExitZero) {
    screens::has_leaf = 1;
    // The wait of 2 moves the trace's clock from 0 to 2.000000 before the Enter that ends the
    // finale. That Enter does not end the credits' wait as well. The wait of 100 is longer than
    // the credits need, so they end by timeout.
    const auto result =
        replay::run_headless("type 1\nkeys Enter\nwait 2\nkeys Enter\nwait 100", [] { worlds::dark_world(); });
    screens::has_leaf = 0;
    EXPECT_EQ(result.status, 0);
    const std::string ending = after(result.trace, "choice 1\n");
    // The rest of the trace is compared as a whole, so an additional line, even after the exit,
    // fails. The credits' wait of 127 begins at 2.000000 and ends at 8.975526, which is 6.975526
    // seconds or about 0.0549 for each unit.
    EXPECT_EQ(ending,
              "0.000000 cls\n"
              "0.000000 print 1 1 10 \"Finally,the superpowerball of Demror is found!                        \"\n"
              "0.000000 print 2 1 10 \"Congratulations!!                                                     \"\n"
              "0.000000 wait-begin 1819982\n"
              "2.000000 wait-end key\n"
              "2.000000 cls\n"
              "2.000000 print 1 1 9 \"                  Jorvin Vandholt - Programming,Music and Testing\"\n"
              "2.000000 print 2 1 9 \"\"\n"
              "2.000000 print 3 1 9 \"                           Fennimark Vandholt - Testing\"\n"
              "2.000000 print 4 1 9 \"\"\n"
              "2.000000 print 5 1 9 \"                            Oskelin Vandholt - Testing\"\n"
              "2.000000 print 6 1 9 \"\"\n"
              "2.000000 print 7 1 9 \"\"\n"
              "2.000000 print 8 1 9 \"                                   Thanks to:\"\n"
              "2.000000 print 9 1 9 \"\"\n"
              "2.000000 print 10 1 9 \"                            Merith and Hask Vandholt\"\n"
              "2.000000 print 11 1 9 \"\"\n"
              "2.000000 print 12 1 9 \"                     Thanks to everyone who plays this game!\"\n"
              "2.000000 wait-begin 127\n"
              "8.975526 wait-end timeout\n"
              "8.975526 exit 0\n");
}

}  // namespace
