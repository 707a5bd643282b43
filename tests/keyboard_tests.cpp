// Number entry and the timed wait through the headless host: echo, refusals, the type-ahead, tick counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/attach.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "console/state.h"
#include "console/type_ahead.h"
#include "host/headless/headless_host.h"
#include "replay/run_headless.h"
#include "replay/script_parser.h"

namespace {

using console::state;

// Plain substring search. An expected part that spans several trace lines therefore also checks
// that they follow one another with nothing in between.
bool contains(const std::string& trace, const std::string& part) { return trace.find(part) != std::string::npos; }

// Runs body in the scene mode with keys from the script.
replay::RunResult scene(std::string_view script, const std::function<void()>& body) {
    // The mode is set inside the run, ahead of body, so body can locate and print at once. The
    // console's state outlives the run, which is why tests read state() after this returns.
    return replay::run_headless(script, [&] {
        console::set_mode(console::scene_mode_code);
        body();
    });
}

// The expected counts are 18.2 ticks a second, rounded to the nearest whole tick: 3 s is 54.6 and
// gives 55, 7 s is 127.4 and gives 127. At 131071 s the count is still 2385492, but 131072 s gives
// 0, and a wait of 0 ticks has no time limit, as the WithoutALimit test shows.
TEST(WaitSeconds, TickCountsFollowTheTimerArithmetic) {
    struct Case {
        std::int32_t seconds;
        std::uint32_t ticks;
    };
    for (const Case c :
         {Case{3, 55}, Case{7, 127}, Case{9999, 181982}, Case{99999, 1819982}, Case{1, 18}, Case{5, 91}, Case{8, 146},
          Case{9, 164}, Case{131071, 2385492}, Case{0, 0}, Case{131072, 0}, Case{2000000, 0}}) {
        EXPECT_EQ(console::wait_ticks(c.seconds), c.ticks) << c.seconds;
    }
}

TEST(WaitSeconds, RunsOutExactlyAfterItsTicks) {
    // The four scripted seconds outlast the 3.02 s of the wait, and no key is scripted, so only
    // the tick count can end it.
    const auto result = scene("wait 4", [] { console::wait_seconds(3); });
    // 55 ticks of 65536 / 1193182 s.
    EXPECT_TRUE(contains(result.trace, "0.000000 wait-begin 55\n3.020897 wait-end timeout\n")) << result.trace;
}

// Zero seconds gives zero ticks, which means no limit rather than an immediate timeout: the wait
// is still open when x comes a million seconds later.
TEST(WaitSeconds, WithoutALimitOnlyAKeyEndsIt) {
    const auto result = scene("wait 1000000\nkeys x", [] { console::wait_seconds(0); });
    EXPECT_TRUE(contains(result.trace, "wait-begin 0\n1000000.000000 wait-end key\n")) << result.trace;
}

// The wait notices the key but leaves it in the type-ahead. At 1 s the 4 ends the wait,
// read_choice then takes that same 4, the 2 and Enter follow, and the choice is 42. If the wait
// swallowed its key, the result would be 2.
TEST(WaitSeconds, TheKeyThatEndsAWaitIsTheFirstKeyOfTheNextEntry) {
    std::int16_t value = -1;
    const auto result = scene("wait 1\ntype 4\ntype 2\nkeys Enter", [&] {
        // The limit is far beyond the script's length, so the key ends the wait and not the clock.
        console::wait_seconds(9999);
        value = console::read_choice("");
    });
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(contains(result.trace, "1.000000 wait-end key\n1.000000 entry \"42\"\n")) << result.trace;
}

// Enter stays pending like any other key that ends a wait, so the entry opens and closes at once
// on an empty line, which reads as 0. Starting value at -1 tells that 0 apart from a choice never
// read.
TEST(WaitSeconds, EnterThatEndsAWaitMakesTheNextEntryZero) {
    std::int16_t value = -1;
    scene("keys Enter", [&] {
        console::wait_seconds(9999);
        value = console::read_choice("");
    });
    EXPECT_EQ(value, 0);
}

// Shift counts as a key for the wait but leaves no keystroke behind, so the entry holds the 7
// alone.
TEST(WaitSeconds, AModifierAloneEndsAWaitAndTypesNothing) {
    std::int16_t value = -1;
    const auto result = scene("keys Shift\ntype 7\nkeys Enter", [&] {
        console::wait_seconds(9999);
        value = console::read_choice("");
    });
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(contains(result.trace, "wait-end key\n0.000000 entry \"7\"")) << result.trace;
}

// A wait ends on a key that arrives during it, not on one left over in the type-ahead. Otherwise a
// single early key would skip a whole row of pauses.
TEST(WaitSeconds, AKeyAlreadyPendingDoesNotEndTheNextWait) {
    const auto result = scene("type 5\nwait 10", [] {
        console::wait_seconds(3);
        console::wait_seconds(3);
        console::read_choice("");
    });
    // The 5 ended the first wait and is still pending: the second wait runs out, the entry echoes the 5.
    EXPECT_TRUE(contains(result.trace, "0.000000 wait-end key\n0.000000 wait-begin 55\n3.020897 wait-end timeout\n"))
        << result.trace;
    // No Enter is scripted, so the entry is still waiting when the script runs out, and the run
    // ends with status 3.
    EXPECT_EQ(result.status, 3);
    // The entry took the 5 out when it echoed it, though the line was never finished.
    EXPECT_EQ(state().type_ahead.size(), 0U);
}

// The first keys line holds 16 keystrokes and the second one more. The first 15 fill the buffer,
// so the + and the 9 are the ones refused.
TEST(TypeAhead, HoldsFifteenKeystrokesAndBeepsForMore) {
    const auto result = scene("keys 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 +\nkeys 9\nwait 1\nkeys Enter", [] {
        // Sleeping reads no keys, so those that arrive in this second pile up in the type-ahead.
        console::sleep_until(console::machine().now() + host::Duration{std::chrono::seconds(1)});
        console::read_choice("");
    });
    // The 16th and 17th keys find the buffer full: each beeps and is dropped.
    EXPECT_TRUE(contains(result.trace, "0.000000 beep\n0.000000 beep\n")) << result.trace;
    // The fifteen oldest keys survive in order; a full buffer drops the newcomer and not the
    // oldest.
    EXPECT_TRUE(contains(result.trace, "1.000000 entry \"123456789012345\"")) << result.trace;
}

// A print line in the trace gives row, column, colour and text. The entry and choice lines follow
// the prompt's directly, and Enter leaves the cursor at the start of row 2.
TEST(ReadChoice, EchoesThePromptAndTheEntryAndMovesToTheNextRow) {
    const auto result = scene("type 2\nkeys Enter", [] {
        console::locate(1, 1);
        console::read_choice("To wich world?");
    });
    EXPECT_TRUE(contains(result.trace, "print 1 1 15 \"To wich world?\"\n0.000000 entry \"2\"\n0.000000 choice 2\n"))
        << result.trace;
    EXPECT_EQ(state().row, 2);
    EXPECT_EQ(state().column, 1);
}

// Enter on row 6 moves to row 7 and a blank line to row 8, where the first message goes. One
// message leaves the new entry on row 9, two leave it on row 10.
TEST(ReadChoice, RefusedEntriesPrintTheirMessagesOnTheRowsBelow) {
    struct Case {
        const char* typed;
        const char* lines;
        int next_entry_row;
    };
    for (const Case c :
         {Case{"abc", "print 8 1 15 \"Redo from start\"\n", 9},
          Case{"99999", "print 8 1 15 \"Overflow\"\n0.000000 print 9 1 15 \"Redo from start\"\n", 10},
          Case{"1.5%", "print 8 1 15 \"Type mismatch\"\n0.000000 print 9 1 15 \"Redo from start\"\n", 10}}) {
        // Names the typed text in a failure, since the checks below are the same for each case.
        SCOPED_TRACE(c.typed);
        const auto result = scene(std::string("type ") + c.typed + "\nkeys Enter", [] {
            console::locate(6, 1);
            console::read_choice("");
        });
        EXPECT_TRUE(contains(result.trace, c.lines)) << result.trace;
        // A refusal opens a new entry instead of returning. No keys are left for it, so the script
        // runs out there, and the row checked below is that entry's row.
        EXPECT_EQ(result.status, 3);
        EXPECT_EQ(state().row, c.next_entry_row);
    }
}

TEST(ReadChoice, RefusalsAtTheBottomScrollTheScreen) {
    const auto result = scene("type x\nkeys Enter", [] {
        console::locate(22, 1);
        console::read_choice("");
    });
    // Enter moves to row 23, the blank line to 24, the message line scrolls once.
    EXPECT_TRUE(contains(result.trace, "print 24 1 15 \"Redo from start\"\n0.000000 scroll\n")) << result.trace;
    // The scroll moves the message up to row 23, so the new entry opens on row 24 again instead of
    // running off the screen.
    EXPECT_EQ(state().row, 24);
}

// The entry starts at column 5, so the 2 stands in column 6. With cells 8 pixels wide and 14 high,
// row 3 covers y 28 to 41 and column 6 covers x 40 to 47.
TEST(ReadChoice, TheCursorShowsAsABlockInTheTextColourWhileItWaits) {
    scene("type 12\nkeys Left", [] {
        console::locate(3, 5);
        console::read_choice("");
    });
    // The script ran out with the edit position on the "2" at column 6: its cell is inverted by the block.
    int text_coloured = 0;
    for (int y = 28; y < 42; ++y) {
        for (int x = 40; x < 48; ++x) text_coloured += state().pixels[static_cast<std::size_t>(y * 640 + x)] == 15;
    }
    // More than 56 of the cell's 112 pixels must have the text colour. The strokes of a plain
    // digit fill less than half, so only the inverted cell passes.
    EXPECT_GT(text_coloured, 8 * 14 / 2);
    EXPECT_TRUE(state().entry_cursor.shown);
}

// Home and Del turn 123 into 23, so two characters move left and the third cell has to be blanked.
// On row 6 that cell is y 70 to 83 and x 16 to 23.
TEST(ReadChoice, EditingRedrawsFromTheFirstChangedCharacter) {
    const auto result = scene("type 123\nkeys Home Del Enter", [] {
        console::locate(6, 1);
        console::read_choice("");
    });
    EXPECT_TRUE(contains(result.trace, "entry \"23\"\n0.000000 choice 23\n")) << result.trace;
    // The freed third cell is a space again: no pixel left in it.
    for (int y = 70; y < 84; ++y) {
        for (int x = 16; x < 24; ++x) EXPECT_EQ(state().pixels[static_cast<std::size_t>(y * 640 + x)], 0);
    }
}

// The break closes the entry on row 6 and prints on rows 7 and 8. It then waits without a limit,
// so the Space at 5 s is what leads to exit status 1.
TEST(ReadChoice, CtrlCBreaksTheProgramAfterAKey) {
    const auto result = scene("type 12\nkeys Ctrl+C\nwait 5\nkeys Space", [] {
        console::locate(6, 1);
        console::read_choice("");
    });
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(contains(result.trace,
                         "0.000000 break\n0.000000 print 7 1 15 \"*Break*\"\n"
                         "0.000000 print 8 1 15 \"Hit any key to return to system\"\n0.000000 wait-begin 0\n"
                         "5.000000 wait-end key\n5.000000 exit 1\n"))
        << result.trace;
}

// To a wait, Ctrl+C is a key like another. The break comes when read_choice takes it from the
// type-ahead, still at time 0 and so before the Enter scripted at 1 s.
TEST(ReadChoice, CtrlCOutsideAnEntryWaitsInTheTypeAheadUntilOneReadsIt) {
    const auto result = scene("keys Ctrl+C\nwait 1\nkeys Enter", [] {
        console::wait_seconds(9999);
        console::read_choice("");
    });
    EXPECT_TRUE(contains(result.trace, "0.000000 wait-end key\n0.000000 break\n")) << result.trace;
    EXPECT_EQ(result.status, 1);
}

// Up and F1 leave the line empty. The beep has to stand directly before the empty entry in the
// trace.
TEST(ReadChoice, TheBellSoundsForKeysThatChangeNothing) {
    const auto result = scene("keys Up F1 Enter", [] { console::read_choice(""); });
    EXPECT_TRUE(contains(result.trace, "0.000000 beep\n0.000000 entry \"\"\n")) << result.trace;
}

// Keeps the lines number entry tells as keys edit it, and each line Enter ends.
class EntryLines final : public console::TraceSink {
public:
    // The line is copied into a string, because a view need not stay valid after the call.
    void entry_edited(std::string_view entry_line) override { told.emplace_back(entry_line); }
    // The prefix keeps a finished line apart from an edited one; an empty line ended by Enter is
    // told as "entered " with nothing after it.
    void entry_ended(std::string_view entry_line) override { told.push_back("entered " + std::string(entry_line)); }
    std::vector<std::string> told;
};

// In the first case Left goes back onto the 2, and Ins and 9 make 192; Home, Up, F5 and Shift
// change nothing and tell nothing. In the third, Tab fills the line to 8 characters and Right at
// its end adds a ninth.
TEST(ReadChoice, TellsTheLineAfterEveryKeyThatEditsIt) {
    struct Case {
        const char* what;
        const char* script;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"digits, an insert, keys that only move or beep",
         "type 12\nkeys Left Ins\ntype 9\nkeys Home Up F5 Shift Enter",
         {"1", "12", "192", "entered 192"}},
        {"Backspace, Del, Ctrl+End and Esc",
         "type 1234\nkeys Backspace Home Del Ctrl+End\ntype 5\nkeys Esc Enter",
         {"1", "12", "123", "1234", "123", "23", "", "5", "", "entered "}},
        {"Tab, and Right at the end types a space",
         "type 1\nkeys Tab Right Enter",
         {"1", "1       ", "1        ", "entered 1        "}},
        {"keys typed during a pause are told as the entry takes them",
         "wait 1\ntype 42\nwait 20\nkeys Enter",
         {"4", "42", "entered 42"}},
    };
    for (const Case& c : cases) {
        replay::ParsedScript parsed = replay::parse_script(c.script);
        ASSERT_FALSE(parsed.error.has_value()) << c.what;
        host::HeadlessHost headless(std::move(parsed.script));
        EntryLines sink;
        // scene() has no parameter for a sink, so each case builds its own host and attaches both
        // by hand.
        console::attach(headless, &sink);
        console::set_mode(console::scene_mode_code);
        // Only the last case needs the pause: its 4 arrives at 1 s, ends the wait and is told once
        // the entry takes it.
        if (std::string_view(c.script).starts_with("wait")) console::wait_seconds(9);
        console::read_choice("");
        EXPECT_EQ(sink.told, c.told) << c.what;
    }
}

}  // namespace

// The headless host, noting where number entry opens and shuts among the keys it hands to the console.
class EntryNotingHost final : public host::Host {
public:
    explicit EntryNotingHost(host::Script script) : inner_(std::move(script)) {}

    void present(const host::Frame& frame) override { inner_.present(frame); }
    std::optional<host::KeyPress> poll_key() override { return inner_.poll_key(); }
    // Keys are noted here as the console receives them, so their place relative to the brackets
    // from entry_open shows whether an entry was open at the time.
    host::Event wait_event(std::optional<host::Instant> deadline) override {
        const host::Event event = inner_.wait_event(deadline);
        if (event.kind == host::EventKind::KeyPress) {
            // Space is a character key and is noted as a blank, while Enter, Shift and Ctrl+C
            // become #.
            noted += event.key.key == host::Key::Character ? std::string(1, event.key.character) : std::string("#");
        }
        return event;
    }
    void entry_open(bool open) override { noted += open ? "[" : "]"; }
    host::Instant now() override { return inner_.now(); }
    host::TimeOfDay time_of_day() override { return inner_.time_of_day(); }
    void queue_sound(host::SoundEntry entry) override { inner_.queue_sound(entry); }
    void bell() override { inner_.bell(); }
    host::EventKind pace(const host::Frame& frame, host::Duration step) override { return inner_.pace(frame, step); }
    [[noreturn]] void end(int status) override { inner_.end(status); }

    std::string noted;  // a character key as itself, any other key as #, an entry's opening [ and its end ]

private:
    host::HeadlessHost inner_;
};

// In the first case Shift ends the wait and gives # outside the brackets. Enter on abc closes that
// entry, the refusal opens a second, and 5 with Enter closes it: #[abc#][5#].
TEST(ReadChoice, TellsTheHostWhereEachEntryOpensAndEnds) {
    struct Case {
        const char* what;
        const char* script;
        const char* noted;
    };
    const Case cases[] = {
        {"a wait's key comes before the entry opens; each refusal's new entry opens anew",
         "keys Shift\ntype abc\nkeys Enter\ntype 5\nkeys Enter", "#[abc#][5#]"},
        {"Ctrl+C ends the entry before the key that leaves the program", "keys Shift\ntype 1\nkeys Ctrl+C\nkeys Space",
         "#[1#] "},
    };
    for (const Case& c : cases) {
        replay::ParsedScript parsed = replay::parse_script(c.script);
        ASSERT_FALSE(parsed.error.has_value()) << c.what;
        EntryNotingHost machine(std::move(parsed.script));
        console::attach(machine);
        // Leaving through Ctrl+C ends the program by throwing ProgramEnd. It is caught here so
        // that the notes can still be compared.
        try {
            console::set_mode(console::scene_mode_code);
            console::wait_seconds(9);
            console::read_choice("");
        } catch (const host::ProgramEnd&) {}
        EXPECT_EQ(machine.noted, c.noted) << c.what;
    }
}
