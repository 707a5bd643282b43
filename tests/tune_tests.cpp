// The tune player: notation, durations, articulation, the queue's timing and blocking, and its faults.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/state.h"
#include "console/tune.h"
#include "console/type_ahead.h"
#include "replay/run_headless.h"

namespace {

// One tick is 2048 / 1193182 of a second, about 1.716 milliseconds.
constexpr std::int64_t cycles_per_tick = 2048;
constexpr std::int64_t cycles_per_second = 1'193'182;

// A tick count as the trace writes its moment: microseconds, rounded to the nearest.
std::int64_t micros_of_ticks(std::int64_t ticks) {
    // Doubling the numerator and adding the divisor rounds to the nearest in whole numbers. For
    // 262 ticks the exact value is about 449701.7, and the result is 449702.
    return (ticks * cycles_per_tick * 1'000'000 * 2 + cycles_per_second) / (2 * cycles_per_second);
}

// Gives a tick count in the host's own time unit, for comparing with the clock directly instead of
// with the rounded moments of the trace.
host::Instant instant_of_ticks(std::int64_t ticks) { return ticks * host::tune_tick; }

struct TraceLine {
    std::int64_t micros = 0;
    std::string event;  // the line after its moment
};

// Relies on each line starting with seconds, a dot, the fraction and a space. The first dot and
// first space belong to the moment, so later ones in the event do no harm.
std::vector<TraceLine> parse_trace(const std::string& trace) {
    std::vector<TraceLine> lines;
    std::istringstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t dot = line.find('.');
        const std::size_t space = line.find(' ');
        TraceLine parsed;
        // The fraction is added as whole microseconds, which is right only because it has six
        // digits: 0.449702 gives 449702.
        parsed.micros = std::stoll(line.substr(0, dot)) * 1'000'000 + std::stoll(line.substr(dot + 1, space - dot - 1));
        parsed.event = line.substr(space + 1);
        lines.push_back(parsed);
    }
    return lines;
}

// The sound lines of a trace, without their moments.
std::vector<std::string> sounds_of(const std::string& trace) {
    std::vector<std::string> sounds;
    for (const TraceLine& line : parse_trace(trace)) {
        // rfind with position 0 can match only at the start, so this is a prefix test.
        if (line.event.rfind("tone ", 0) == 0 || line.event.rfind("rest ", 0) == 0) sounds.push_back(line.event);
    }
    return sounds;
}

// Occurrences count from 1. If there are too few, the test is marked as failed and -1 comes back,
// a value that no moment in a trace has.
std::int64_t moment_of(const std::string& trace, const std::string& event, int occurrence = 1) {
    for (const TraceLine& line : parse_trace(trace)) {
        // The count goes down only on a matching line, because && skips its right side otherwise.
        if (line.event == event && --occurrence == 0) return line.micros;
    }
    ADD_FAILURE() << "no line " << event << " in\n" << trace;
    return -1;
}

// Virtual time for every tune here to play out; time passes in the headless host only as its script says.
constexpr const char* plenty_of_time = "wait 100";

replay::RunResult play(const std::string& notation) {
    return replay::run_headless(plenty_of_time, [&] {
        // Settings outlast a call, so without this a tune would start with the tempo, octave or
        // articulation left by an earlier one.
        console::reset_tune_player();
        console::play_tune(notation);
    });
}

using Sounds = std::vector<std::string>;

TEST(TitleTune, QueuesItsNotesAtOnceAndReturnsAfter5940Ticks) {
    // A quarter takes 262 + 37 = 299 ticks and a dotted quarter 393 + 55 = 448.
    const Sounds quarter_d4 = {"tone 1015 262", "rest 37"};
    const Sounds quarter_c4 = {"tone 1139 262", "rest 37"};
    const Sounds dotted_f4 = {"tone 854 393", "rest 55"};
    const Sounds quarter_d5 = {"tone 507 262", "rest 37"};
    const Sounds quarter_c5 = {"tone 570 262", "rest 37"};
    const Sounds dotted_c5 = {"tone 570 393", "rest 55"};
    const Sounds quarter_f5 = {"tone 427 262", "rest 37"};
    const Sounds quarter_e5 = {"tone 452 262", "rest 37"};
    const Sounds quarter_f4 = {"tone 854 262", "rest 37"};
    Sounds expected;
    for (const Sounds* note : {&quarter_d4, &quarter_c4, &dotted_f4, &quarter_d4, &quarter_c4, &dotted_f4, &quarter_f4,
                               &quarter_c4, &dotted_f4, &quarter_d4, &quarter_c4, &quarter_f4, &quarter_d5, &quarter_c5,
                               &dotted_c5, &quarter_f5, &quarter_e5, &quarter_d5}) {
        expected.insert(expected.end(), note->begin(), note->end());
    }

    // The 18 notes make 36 entries, which fit into the queue together, so none has to wait for
    // room. The > puts the last six notes an octave higher.
    const replay::RunResult result = play("dcf.dcf.fcf.dcf>dcc.fed");

    EXPECT_EQ(result.status, std::nullopt);
    EXPECT_EQ(sounds_of(result.trace), expected);
    for (const TraceLine& line : parse_trace(result.trace)) {
        if (line.event != "tune-end") {
            EXPECT_EQ(line.micros, 0) << line.event;
        }
    }
    // Fourteen quarters and four dotted ones last 14 * 299 + 4 * 448 = 5978 ticks. The call does
    // not wait for the closing rest of 37 and returns one tick before the last note ends: 5978 -
    // 37 - 1 = 5940.
    EXPECT_EQ(moment_of(result.trace, "tune-end"), micros_of_ticks(5940));
}

TEST(TitleTune, ReturnsAfter5940TicksFromAnyCallMoment) {
    // Starting well after 0 shows that the tune's timing is counted from the call, not from the
    // start of the run.
    const host::Instant called_at = host::Duration{123'456'789'012};
    const replay::RunResult result = replay::run_headless(plenty_of_time, [&] {
        console::reset_tune_player();
        console::sleep_until(called_at);
        console::play_tune("dcf.dcf.fcf.dcf>dcc.fed");
        // Reads the clock itself, so rounding to microseconds cannot hide a small difference.
        EXPECT_EQ(console::machine().now(), called_at + instant_of_ticks(5940));
    });
    EXPECT_EQ(result.status, std::nullopt);
}

struct NotationCase {
    const char* notation;
    Sounds sounds;
};

class Notation : public testing::TestWithParam<NotationCase> {};

TEST_P(Notation, QueuesTheEntriesItsCommandsMean) {
    // Compares only the order, divisors and lengths of the entries; the moments are left to the
    // queue tests.
    EXPECT_EQ(sounds_of(play(GetParam().notation).trace), GetParam().sounds) << GetParam().notation;
}

// Quarters at T 120 have u = 200: 175 units sounding (262 ticks), 25 silent (37 ticks).
INSTANTIATE_TEST_SUITE_P(NotesAndOctaves, Notation,
                         testing::Values(NotationCase{"C", {"tone 1139 262", "rest 37"}},  //
                                         NotationCase{"c d", {"tone 1139 262", "rest 37", "tone 1015 262", "rest 37"}},
                                         NotationCase{"C#", {"tone 1075 262", "rest 37"}},  //
                                         NotationCase{"C+", {"tone 1075 262", "rest 37"}},  //
                                         NotationCase{"D-", {"tone 1075 262", "rest 37"}},  //
                                         NotationCase{"A-", {"tone 718 262", "rest 37"}},  // G sharp of the same octave
                                         NotationCase{"B-", {"tone 639 262", "rest 37"}},  //
                                         NotationCase{"G#", {"tone 718 262", "rest 37"}},  //
                                         NotationCase{"O2A", {"tone 2711 262", "rest 37"}},    // 440 Hz
                                         NotationCase{"O0C", {"tone 18356 262", "rest 37"}},   //
                                         NotationCase{"O6B", {"tone 150 262", "rest 37"}},     //
                                         NotationCase{"O6>C", {"tone 285 262", "rest 37"}},    // no octave above 6
                                         NotationCase{"O0<C", {"tone 18356 262", "rest 37"}},  // none below 0
                                         NotationCase{">C<<C", {"tone 570 262", "rest 37", "tone 2281 262", "rest 37"}},
                                         NotationCase{"o 5 c", {"tone 570 262", "rest 37"}},  //
                                         NotationCase{"N1", {"tone 18356 262", "rest 37"}},   //
                                         NotationCase{"N49", {"tone 1139 262", "rest 37"}},   //
                                         NotationCase{"N84", {"tone 150 262", "rest 37"}},    //
                                         NotationCase{"O1N49C",
                                                      {"tone 1139 262", "rest 37", "tone 9108 262", "rest 37"}}));

// The length in units is u = 96000 / (tempo * length), and each dot adds half of the previous
// part: C.. is 200 + 100 + 50 = 350. Then 7/8 of u sounds and 1/8 is silent, each cut down before
// and after the step to ticks: u = 100 gives 87 and 12 units, so 130 and 18 ticks.
INSTANTIATE_TEST_SUITE_P(
    LengthsTemposAndDots, Notation,
    testing::Values(NotationCase{"L8C", {"tone 1139 130", "rest 18"}},  // u = 100
                    NotationCase{"C8C", {"tone 1139 130", "rest 18", "tone 1139 262", "rest 37"}},
                    NotationCase{"C0", {"tone 1139 262", "rest 37"}},  // 0: the default length
                    NotationCase{"L16C4C", {"tone 1139 262", "rest 37", "tone 1139 64", "rest 9"}},
                    NotationCase{"T240C", {"tone 1139 130", "rest 18"}},           //
                    NotationCase{"T32L1C", {"tone 1139 3937", "rest 562"}},        // u = 3000
                    NotationCase{"C.", {"tone 1139 393", "rest 55"}},              // u = 300
                    NotationCase{"C..", {"tone 1139 459", "rest 64"}},             // u = 350
                    NotationCase{"C8.", {"tone 1139 196", "rest 27"}},             // u = 150
                    NotationCase{"T32C1......", {"tone 1139 7810", "rest 1114"}},  // u = 5951 by halving
                    NotationCase{"L64C", {"tone 1139 15", "rest 1"}},              // u = 12
                    NotationCase{"T255L64C", {"tone 1139 6"}},  // u = 5: its silent part of 0 is not queued
                    NotationCase{"P4", {"rest 300"}},           //
                    NotationCase{"P8", {"rest 150"}},           //
                    NotationCase{"P0", {}},                     //
                    NotationCase{"L8N0", {"rest 150"}},         // a pause of the default length
                    NotationCase{"T 1 2 0 L 1 6 C", {"tone 1139 64", "rest 9"}}));

// Legato sounds all of u; staccato sounds 3/4 and rests 1/4, so 200 units give 150 and 50, or 225
// and 75 ticks. A pause is not split and stays one entry.
INSTANTIATE_TEST_SUITE_P(Articulation, Notation,
                         testing::Values(NotationCase{"MLC", {"tone 1139 300"}},  //
                                         NotationCase{"MSC", {"tone 1139 225", "rest 75"}},
                                         NotationCase{"MSL64C", {"tone 1139 13", "rest 4"}},
                                         NotationCase{"T255L64MSC", {"tone 1139 4", "rest 1"}},
                                         NotationCase{"MLCMNC", {"tone 1139 300", "tone 1139 262", "rest 37"}},
                                         NotationCase{"msc m l c", {"tone 1139 225", "rest 75", "tone 1139 300"}},
                                         NotationCase{"MLP4", {"rest 300"}}));

class MalformedNotation : public testing::TestWithParam<const char*> {};

TEST_P(MalformedNotation, IsAnIllegalFunctionCallThatEndsTheProgram) {
    // The key lets the run get past the wait that follows the error message.
    const replay::RunResult result = replay::run_headless("keys a", [] {
        console::reset_tune_player();
        console::play_tune(GetParam(), console::Caller{"title_screen"});
        // Reached only if the bad notation was accepted, since the error must end the program
        // inside play_tune.
        ADD_FAILURE() << "play_tune returned";
    });
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.trace.find("error \"Illegal function call in play_tune from title_screen\""), std::string::npos)
        << result.trace;
}

// Many values sit one step outside a limit whose inner side is accepted above: T32 and T255, L1
// and L64, O6, N84. The very long number must be refused as well, and a line break is not a blank,
// although a tab is.
INSTANTIATE_TEST_SUITE_P(Notation, MalformedNotation,
                         testing::Values("E#", "B+", "C-", "F-",              // accidentals that leave the octave
                                         "O7", "O", "O-1", "L0", "L65", "L",  // values out of range, or none
                                         "T31", "T256", "T", "P65", "P", "N85", "N", "C65", "C99999999999", "M", "MX",
                                         "MC",  // articulation and playing modes
                                         "X", "H", "1", "P4.", "N1.", "C.8", "C#-", "C\nD", ",", "O4;C"));

TEST(TuneSettings, PersistFromOneCallToTheNextUntilReset) {
    const replay::RunResult result = replay::run_headless(plenty_of_time, [] {
        console::reset_tune_player();
        // Plays nothing and only leaves its settings behind for the next call, whose C is
        // therefore in octave 5 (divisor 570).
        console::play_tune("T240 L8 O5 MS");
        console::play_tune("C");
        console::reset_tune_player();
        console::play_tune("C");
    });
    // u = 96000 / (240 * 8) = 50, staccato: 37 units sounding (55 ticks), 12 silent (18 ticks).
    EXPECT_EQ(sounds_of(result.trace), (Sounds{"tone 570 55", "rest 18", "tone 1139 262", "rest 37"}));
}

TEST(TuneQueue, ParsingWaitsWhileTheQueueIsFull) {
    // Twenty quarters make forty entries: the first 38 at once, then one for each entry that has played.
    std::string twenty_quarters(20, 'C');
    const replay::RunResult result = play(twenty_quarters);
    const std::vector<TraceLine> lines = parse_trace(result.trace);
    // Forty sound lines and the tune-end line.
    ASSERT_EQ(lines.size(), 41U) << result.trace;
    for (std::size_t i = 0; i < 38; ++i) EXPECT_EQ(lines[i].micros, 0) << i;
    EXPECT_EQ(lines[38].event, "tone 1139 262");
    // Room for the 39th entry appears when the first tone has played, after 262 ticks. The 40th
    // waits for the first rest too, so until 299.
    EXPECT_EQ(lines[38].micros, micros_of_ticks(262));
    EXPECT_EQ(lines[39].event, "rest 37");
    EXPECT_EQ(lines[39].micros, micros_of_ticks(299));
    EXPECT_EQ(lines[40].event, "tune-end");
    // Nineteen full quarters, then the last tone less one tick: 5681 + 262 - 1 = 5942. The final
    // rest is not waited for.
    EXPECT_EQ(lines[40].micros, micros_of_ticks(19 * 299 + 262 - 1));
}

TEST(TuneQueue, BackgroundReturnsOnceParsedEvenAfterWaitingForRoom) {
    std::string forty_legato_eighths = "MB ML L8";
    // With ML there are no gaps, so forty notes are forty entries, two more than are taken at
    // once.
    forty_legato_eighths.append(40, 'C');  // each one entry of 150 ticks
    const replay::RunResult result = play(forty_legato_eighths);
    EXPECT_EQ(moment_of(result.trace, "tone 1139 150", 39), micros_of_ticks(150));
    EXPECT_EQ(moment_of(result.trace, "tone 1139 150", 40), micros_of_ticks(300));
    // The call returns at the moment the last entry gets in, although most of the 40 * 150 = 6000
    // ticks are still to be played.
    EXPECT_EQ(moment_of(result.trace, "tune-end"), micros_of_ticks(300));
}

TEST(TuneQueue, ForegroundCallAfterABackgroundOneWaitsForBothTunes) {
    const replay::RunResult result = replay::run_headless(plenty_of_time, [] {
        console::reset_tune_player();
        console::play_tune("MB C");
        console::play_tune("MF D");
    });
    EXPECT_EQ(moment_of(result.trace, "tune-end", 1), 0);
    // The moment is when the entry was queued, not when it is heard: D is queued at 0 but sounds
    // only after the 299 ticks of C.
    EXPECT_EQ(moment_of(result.trace, "tone 1015 262"), 0);
    EXPECT_EQ(moment_of(result.trace, "tune-end", 2), micros_of_ticks(299 + 262 - 1));
}

TEST(TuneQueue, ForegroundCallWithoutNotesWaitsForTheSoundingEntriesOfAnEarlierTune) {
    const replay::RunResult result = replay::run_headless(plenty_of_time, [] {
        console::reset_tune_player();
        console::play_tune("MB C P4");
        console::play_tune("MF");
    });
    // The second call adds no entries but still waits for what is queued: C takes 299 ticks, and
    // the pause counts as sounding, so 299 + 300 - 1 = 598.
    EXPECT_EQ(moment_of(result.trace, "tune-end", 2), micros_of_ticks(299 + 300 - 1));
}

TEST(TuneQueue, ATuneAfterTheQueueRanEmptyStartsAtItsOwnCall) {
    // Long after the 299 ticks of the first C, so the queue is empty by then.
    const host::Instant later = instant_of_ticks(1000);
    const replay::RunResult result = replay::run_headless(plenty_of_time, [&] {
        console::reset_tune_player();
        console::play_tune("MB C");
        console::sleep_until(later);
        console::play_tune("MF C");
        // The new note starts at the call, and the return comes one tick before its 262 ticks are
        // over.
        EXPECT_EQ(console::machine().now(), later + instant_of_ticks(261));
    });
    EXPECT_EQ(result.status, std::nullopt);
}

TEST(TuneQueue, ForegroundReturnIsOneTickBeforeAFinalPauseEnds) {
    // A pause is a sounding entry, so the tune waits for it as for a note.
    EXPECT_EQ(moment_of(play("C P4").trace, "tune-end"), micros_of_ticks(299 + 300 - 1));
}

TEST(TuneQueue, TextWithoutNotesOnAnIdleSpeakerReturnsAtOnce) {
    const replay::RunResult result = play("T200 O3 L2 MS >");
    EXPECT_EQ(sounds_of(result.trace), Sounds{});
    // With nothing sounding, even a foreground call has nothing to wait for.
    EXPECT_EQ(moment_of(result.trace, "tune-end"), 0);
}

TEST(TuneKeys, KeysPressedDuringTheTuneEndNothingAndAreReadByTheNextEntry) {
    // The 3 is typed one second in, while the tune is still playing for about 10.2 seconds. Enter
    // follows only after a further wait of 20 seconds, when the tune and the one-second wait are
    // over.
    const replay::RunResult result = replay::run_headless("wait 1\ntype 3\nwait 20\nkeys Enter", [] {
        console::reset_tune_player();
        console::set_mode(console::scene_mode_code);
        console::play_tune("dcf.dcf.fcf.dcf>dcc.fed");
        // The 3 is already waiting when this begins, yet it must not cut the wait short: the trace
        // has to show a timeout, not a key.
        console::wait_seconds(1);
        // The key typed during the tune must still be there, so the choice is 3.
        EXPECT_EQ(console::read_choice(""), 3);
    });
    EXPECT_EQ(result.status, std::nullopt);
    // The same length as without any keys, so typing neither stops nor shortens the tune.
    EXPECT_EQ(moment_of(result.trace, "tune-end"), micros_of_ticks(5940));
    EXPECT_NE(result.trace.find("wait-end timeout"), std::string::npos) << result.trace;
    EXPECT_NE(result.trace.find("choice 3"), std::string::npos) << result.trace;
}

}  // namespace
