// The tune's notation read as a pure function: text and settings in, speaker entries and settings out.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "console/tune_notation.h"

namespace console {

// How a failing comparison shows an entry.
void PrintTo(const TuneEntry& entry, std::ostream* out) {
    *out << (entry.sound.divisor == 0 ? "rest " : "tone ") << entry.sound.divisor << ' ' << entry.sound.ticks
         << (entry.sounding ? " sounding" : " silent");
}

namespace {

// Octave 4's notes are the top octave's frequencies shifted right by 2, rounded half up.
constexpr std::uint16_t divisor_c4 = 1193180 / 1047;  // 4186 Hz / 4
// Integer division drops the fraction: 1193180 / 1760 is 677.9 and becomes 677.
constexpr std::uint16_t divisor_a4 = 1193180 / 1760;  // 7040 Hz / 4

TuneEntry tone(std::uint16_t divisor, std::uint16_t ticks) { return TuneEntry{{divisor, ticks}, true}; }
// The silent part that follows a note. It has divisor 0 like a pause, and only the false flag
// tells the two apart.
TuneEntry gap(std::uint16_t ticks) { return TuneEntry{{0, ticks}, false}; }
// A rest asked for by the notation. It counts as sounding, which matters to a player that waits
// for the last sounding entry.
TuneEntry pause(std::uint16_t ticks) { return TuneEntry{{0, ticks}, true}; }

TEST(TuneNotation, AQuarterNoteAtTheStartSettingsSoundsSevenEighthsThenRests) {
    // 96000 / (120 · 4) = 200 units: 175 sounding, 25 silent; ticks are units · 3 / 2.
    const ReadNotation read = read_notation("c", TuneSettings{});
    EXPECT_TRUE(read.valid);
    // Each part is converted and cut down separately: 175 * 3 / 2 = 262.5 gives 262 and 25 * 3 / 2
    // = 37.5 gives 37, so a quarter lasts 299 ticks, not 300.
    EXPECT_EQ(read.entries, (std::vector<TuneEntry>{tone(divisor_c4, 262), gap(37)}));
    EXPECT_EQ(read.settings, TuneSettings{});
}

TEST(TuneNotation, SettingsCarryOverAndComeBackChanged) {
    TuneSettings settings;
    settings.octave = 2;
    // Has commands but no notes, so only the settings change. The final > raises the octave from
    // the 2 passed in, not from the default.
    const ReadNotation read = read_notation("T240 L8 MS MB >", settings);
    EXPECT_TRUE(read.entries.empty());
    EXPECT_EQ(read.settings.tempo, 240);
    EXPECT_EQ(read.settings.length, 8);
    EXPECT_EQ(read.settings.octave, 3);
    EXPECT_EQ(read.settings.articulation, Articulation::Staccato);
    EXPECT_FALSE(read.settings.foreground);
}

TEST(TuneNotation, PausesAndNoteNumberZeroAreSoundingSilences) {
    // N0 takes the default length, still a quarter, so it equals P4: 200 units, or 300 ticks. ML
    // leaves the A without a gap, which makes three entries in all.
    const ReadNotation read = read_notation("P4 N0 ML A", TuneSettings{});
    ASSERT_TRUE(read.valid);
    // Stops the test on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(read.entries.size(), 3U);
    EXPECT_EQ(read.entries[0], pause(300));
    EXPECT_EQ(read.entries[1], pause(300));
    EXPECT_EQ(read.entries[2], tone(divisor_a4, 300)) << "legato: the whole length sounds, no silent part";
}

TEST(TuneNotation, TheFirstUnreadableCharacterEndsTheReadingAndKeepsWhatCameBefore) {
    struct Case {
        const char* notation;
        std::size_t entries_before;
    };
    // A valid note leaves two entries, tone and gap. In "cE#" the refused sharp discards the whole
    // E, while in "c P4." the pause is already stored when the dot is refused, hence 3.
    for (const Case c : {Case{"c x", 2}, Case{"cE#", 2}, Case{"F-", 0}, Case{"c P4.", 3}, Case{"T31", 0}, Case{"O7", 0},
                         Case{"L0", 0}, Case{"c65", 0}, Case{"N85", 0}, Case{"MX", 0}}) {
        const ReadNotation read = read_notation(c.notation, TuneSettings{});
        EXPECT_FALSE(read.valid) << c.notation;
        EXPECT_EQ(read.entries.size(), c.entries_before) << c.notation;
    }
}

TEST(TuneNotation, BlanksAndCaseDoNotMatter) {
    // Blanks, a tab among them, may even split a number: "1 5 0" reads as 150.
    const ReadNotation spaced = read_notation(" t 1 5 0\tc 8 . ", TuneSettings{});
    const ReadNotation packed = read_notation("T150C8.", TuneSettings{});
    EXPECT_TRUE(spaced.valid);
    EXPECT_EQ(spaced.entries, packed.entries);
    EXPECT_EQ(spaced.settings, packed.settings);
}

}  // namespace
}  // namespace console
