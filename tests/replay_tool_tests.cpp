// velmirath-replay: its script language, its command line and its trace.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "art/picture_tables.h"
#include "replay/script_parser.h"
#include "run_program.h"
#include "test_folder.h"

namespace {

// Runs the replay tool with the arguments (a shell fragment), standard error folded into the output.
test_programs::Run replay(const std::string& arguments) {
    // The arguments reach /bin/sh unquoted, so a caller can add a redirection of its own, as "- <
    // /dev/null" does below. For the same reason a path with a blank in it would split into two
    // arguments.
    return test_programs::run(std::string(VELMIRATH_REPLAY) + " " + arguments + " 2>&1");
}

// A script file in the test's own folder.
std::string temp_script(const std::string& name, const std::string& text) {
    std::string path = (test_files::test_folder("scripts") / name).string();
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the tool is started on it.
    std::ofstream(path) << text;
    return path;
}

TEST(ReplayScript, ReadsEveryCommand) {
    const auto parsed = replay::parse_script(
        "# a comment\n\n  keys a Enter Ctrl+C Shift F10 #\ntype  two spaces \nwait 0.25\nclock 12:00:00.50\n"
        "snap title-1\nsnap-at-exit end_2\n");
    ASSERT_FALSE(parsed.error);
    const auto& c = parsed.script.commands;
    ASSERT_EQ(c.size(), 6U);
    // The comment line and the empty line give no command, but the # that ends the keys line is a
    // key: a, Enter, Ctrl+C, Shift, F10 and # make six.
    EXPECT_EQ(c[0].keys.size(), 6U);
    EXPECT_EQ(c[0].keys[2].key, host::Key::CtrlC);
    EXPECT_EQ(c[0].keys[3].key, host::Key::Modifier);
    EXPECT_EQ(c[0].keys[5].character, '#');
    ASSERT_EQ(c[1].keys.size(), 12U);  // " two spaces " after the one space that follows the word
    EXPECT_EQ(c[1].keys.front().character, ' ');
    EXPECT_EQ(c[1].keys.back().character, ' ');
    // One second is 1,193,182,000,000 units, so 0.25 is exactly 298,295,500,000 and the comparison
    // needs no tolerance.
    EXPECT_EQ(c[2].wait, host::Duration{1'193'182'000'000 / 4});
    EXPECT_EQ(c[3].clock.hours, 12);
    EXPECT_EQ(c[3].clock.hundredths, 50);
    EXPECT_EQ(c[4].name, "title-1");
    EXPECT_EQ(c[5].kind, host::CommandKind::SnapAtExit);
}

TEST(ReplayScript, ReportsTheFirstBadLineByNumber) {
    for (const char* bad : {"jump", "keys", "keys Enterr", "keys ab", "wait", "wait -1", "wait 1.0000001", "wait 1s",
                            "wait .", "clock 24:00:00.00", "clock 12:00:00", "snap", "snap a/b",
                            "snap 12345678901234567890123456789012345678901234567890123456789012345", "snap a b"}) {
        const auto parsed = replay::parse_script(std::string("wait 1\n# fine\n") + bad + "\nwait 1\n");
        // The error is dereferenced next, so a line that parses by mistake has to stop the test
        // here.
        ASSERT_TRUE(parsed.error) << bad;
        EXPECT_EQ(parsed.error->line, 3) << bad;
    }
}

TEST(ReplayTool, ABadLineGivesStatusTwoAndNoTrace) {
    const test_programs::Run run = replay(temp_script("bad.script", "wait 1\nfly 3\n"));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("line 2"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(" mode "), std::string::npos) << run.output;
}

TEST(ReplayTool, ABadCommandLineGivesStatusTwo) {
    EXPECT_EQ(replay("").status, 2);
    EXPECT_EQ(replay("--frobnicate").status, 2);
    EXPECT_EQ(replay("/nonexistent/script").status, 2);
    const test_programs::Run help = replay("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--dump-pictures"), std::string::npos);
}

TEST(ReplayTool, AScriptThatRunsOutEndsWithScriptEndAndStatusThree) {
    const test_programs::Run run = replay("- < /dev/null");
    EXPECT_EQ(run.status, 3);
    // These 15 characters are only the start of the first line; whatever follows them is left
    // open.
    EXPECT_EQ(run.output.substr(0, 15), "0.000000 mode 1");
    // Both events carry time 0 and stand on adjacent lines: with no commands, the first wait for a
    // key ends the run at once.
    EXPECT_NE(run.output.find("0.000000 wait-begin 55\n0.000000 script-end\n"), std::string::npos) << run.output;
}

TEST(ReplayTool, DumpsEverySegmentOfEveryPicture) {
    const test_programs::Run run = replay("--dump-pictures");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')), "portal 1 178 283 465 283 2 line");
    // The leading line end ties the match to the start of a line, and the trailing one to its end.
    EXPECT_NE(run.output.find("\nportal 25 332 73 325 45 3 filled_box\n"), std::string::npos);
    EXPECT_NE(run.output.find("\noutside_house 7 339 220 388 143 8 box\n"), std::string::npos);
    EXPECT_NE(run.output.find("\ncredits_art 68 "), std::string::npos);
    // One line a segment, the pictures in the list's order and each numbered from 1.
    std::istringstream dump(run.output);
    std::string line;
    for (const art::Picture* picture : art::all_pictures()) {
        for (std::size_t number = 1; number <= picture->segments.size(); ++number) {
            ASSERT_TRUE(std::getline(dump, line)) << picture->id << " " << number;
            // The search starts behind the blank that follows the id, so it finds the blank after
            // the number: "portal 1 178 ..." is cut to "portal 1". A missing line would shift all
            // later ones, hence the assertion that stops.
            ASSERT_EQ(line.substr(0, line.find(' ', picture->id.size() + 1)),
                      std::string(picture->id) + " " + std::to_string(number));
        }
    }
    EXPECT_FALSE(std::getline(dump, line)) << line;
}

TEST(ReplayTool, SnapshotsWriteTheScreenAsPng) {
    // The folder must hold no pictures from an earlier run, or the loop below could pass on those.
    const std::string dir = test_files::fresh_test_folder("shots").string() + "/";
    const test_programs::Run run =
        replay("--snap-dir " + dir + " " + temp_script("snap.script", "snap logo\nsnap-at-exit last\n"));
    EXPECT_EQ(run.status, 3);
    for (const char* name : {"logo.png", "last.png"}) {
        std::ifstream png(dir + name, std::ios::binary);
        // The zeros stay when the file is missing or too short, so the comparison then fails on
        // known bytes.
        std::array<char, 8> signature{};
        png.read(signature.data(), signature.size());
        // A PNG file's first byte is not a letter; the name stands in bytes 2 to 4.
        EXPECT_EQ(std::string(signature.data() + 1, 3), "PNG") << name;
    }
}

}  // namespace
