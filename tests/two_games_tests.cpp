// Two games in one process: each starts as the program does, whatever ran before it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "file_text.h"
#include "replay/run_headless.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;

using test_files::read_file;

struct Game {
    std::string trace;
    std::string melted_png;  // the screen after the melt: it shows where the random generator stood
};

Game play(const std::string& script) {
    const fs::path dir = test_files::fresh_test_folder("game");
    const replay::RunResult result = replay::run_game(script, {dir.string(), true});
    return Game{result.trace, read_file(dir / "melted.png")};
}

// The whole game to its melt, ending with status 0.
std::string whole_game() { return read_file(fs::path(VELMIRATH_TEST_DATA) / "playthrough.script"); }

// A game whose script runs out while the title tune plays, with keys waiting in the type-ahead and entries in
// the speaker's queue: what a later game must not inherit.
constexpr const char* game_cut_off_in_the_tune =
    "wait 3.1\n"
    "wait 1\n"
    "keys 7 7 7\n";

// A game broken off with Ctrl+C at the first location, ending with status 1.
constexpr const char* game_broken_off =
    "wait 3.1\n"
    "wait 11\n"
    "keys Shift\n"
    "type 7\n"
    "keys Ctrl+C\n"
    "keys Enter\n";

TEST(TwoGames, EachGameInOneProcessRunsAsIfItWereTheFirst) {
    const std::string whole = whole_game();
    ASSERT_FALSE(whole.empty());
    const Game first_whole = play(whole);
    const Game first_cut_off = play(game_cut_off_in_the_tune);
    const Game first_broken = play(game_broken_off);
    const Game second_whole = play(whole);
    const Game second_broken = play(game_broken_off);
    const Game second_cut_off = play(game_cut_off_in_the_tune);
    ASSERT_FALSE(first_whole.melted_png.empty());
    EXPECT_EQ(second_whole.trace, first_whole.trace);
    EXPECT_TRUE(second_whole.melted_png == first_whole.melted_png) << "the melt starts from the program's seed";
    EXPECT_EQ(second_cut_off.trace, first_cut_off.trace);
    EXPECT_EQ(second_broken.trace, first_broken.trace);
    EXPECT_NE(first_cut_off.trace.find("script-end"), std::string::npos) << first_cut_off.trace;
    EXPECT_NE(first_broken.trace.find("exit 1"), std::string::npos) << first_broken.trace;
}

}  // namespace
