// The narration: what a player who cannot see the screen hears, in order, as the game goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/picture_tables.h"
#include "console/narration.h"
#include "game/play.h"
#include "home/locations.h"
#include "host/headless/headless_host.h"
#include "replay/script_parser.h"

namespace {

struct Heard {
    std::string text;
    bool interrupts = false;
    friend bool operator==(const Heard&, const Heard&) = default;
};

void PrintTo(const Heard& heard, std::ostream* out) {
    *out << (heard.interrupts ? "!" : "") << '"' << heard.text << '"';
}

class Listener final : public console::Voice {
public:
    void say(std::string_view text, bool interrupts) override { heard.push_back({std::string(text), interrupts}); }
    std::vector<Heard> heard;
};

// What the game says from its start on the script's keys until the script runs out.
std::vector<Heard> heard_on(std::string_view script) {
    replay::ParsedScript parsed = replay::parse_script(script);
    EXPECT_FALSE(parsed.error.has_value());
    host::HeadlessHost machine(std::move(parsed.script));
    Listener listener;
    console::Narration narration(listener);
    game::play(machine, &narration);
    return listener.heard;
}

std::string with_picture(const art::Picture& picture, std::string_view text) {
    return std::string(picture.description) + " " + std::string(text);
}

// A location's text as it is read: the title and each menu line, each a sentence.
std::string read_aloud(const screens::Location& location) {
    std::string text;
    const auto sentence = [&text](std::string_view line) {
        if (!text.empty()) text += ' ';
        text += line;
        if (text.back() != '.') text += '.';
    };
    if (location.title) sentence(*location.title);
    for (const std::string_view line : location.menu) sentence(line);
    return text;
}

constexpr std::string_view to_the_house = "clock 12:00:00.00\nwait 3.1\nwait 11\nkeys Shift\n";

TEST(Narration, EachScreenIsToldWholeWhenShownCuttingOffTheOneBefore) {
    const std::vector<Heard> heard = heard_on(to_the_house);
    const std::vector<Heard> expected{
        {"JORVIN SOFTWARE.", true},  // the logo shows the name twice, one above the other
        {with_picture(art::portal, "Velmirath. Made by Jorvin Vandholt."), true},  // told as the tune begins
        {std::string(console::press_any_key), false},
        {with_picture(art::outside_house, read_aloud(home::outside_house)), true},
    };
    EXPECT_EQ(heard, expected);
}

TEST(Narration, AMessageARefusalAndTheEntryAreToldAsTheyComeAndOnlyThey) {
    const std::string script = std::string(to_the_house) +
                               "type 2\nkeys Enter\nkeys Shift\n"
                               "type a1\nkeys Backspace Enter\n"
                               "type 99999\nkeys Enter\n";
    std::vector<Heard> heard = heard_on(script);
    ASSERT_GE(heard.size(), 4U);
    heard.erase(heard.begin(), heard.begin() + 4);  // up to the house, as above
    const std::vector<Heard> expected{
        {"2", false},
        {"Entered 2", false},
        {"It is a water well.", true},  // the message, without the blank rows under it
        {std::string(console::press_any_key), false},
        {with_picture(art::outside_house, read_aloud(home::outside_house)), true},
        {"a", false},
        {"1", false},
        {"1 deleted", false},
        {"Entered a", false},
        {"Redo from start.", true},
        {"9", false},
        {"9", false},
        {"9", false},
        {"9", false},
        {"9", false},
        {"Entered 99999", false},
        {"Overflow. Redo from start.", true},
    };
    EXPECT_EQ(heard, expected);
}

TEST(Narration, KeysThatComeTogetherAreHeardAsWhatTheyDidTogether) {
    // Each step: the entry's line after each key of a bunch taken before the screen is shown again.
    struct Step {
        std::vector<std::string> lines;
        std::string heard;  // empty: nothing
    };
    const Step steps[] = {
        {{"1"}, "1"},
        {{"", "2"}, "2"},       // a gamepad's next number: Backspace, then the digit
        {{"23", "234"}, "34"},  // typed ahead
        {{"2 34"}, "space"},    // inserted inside
        {{"234"}, "space deleted"},
        {{""}, "234 deleted"},  // Esc
        {{"5", ""}, ""},        // typed and taken back before the screen showed it
        {{"9", "99"}, "99"},
    };
    Listener listener;
    console::Narration narration(listener);
    narration.entry_began();
    for (const Step& step : steps) {
        listener.heard.clear();
        for (const std::string& line : step.lines) narration.entry_edited(line);
        narration.screen_shown();
        const std::vector<Heard> expected =
            step.heard.empty() ? std::vector<Heard>{} : std::vector<Heard>{{step.heard, false}};
        EXPECT_EQ(listener.heard, expected) << step.lines.back();
    }
    listener.heard.clear();
    narration.entry_edited("991");
    narration.entry_ended("991");  // Enter with the key before it: the entry whole, and that alone
    EXPECT_EQ(listener.heard, (std::vector<Heard>{{"Entered 991", false}}));
}

TEST(Narration, AScreenIsToldBeforeTheKeyTypedAheadIntoIt) {
    // The key that ends the message's wait is the first key of the next entry.
    std::vector<Heard> heard = heard_on(std::string(to_the_house) + "type 2\nkeys Enter\ntype 3\n");
    ASSERT_GE(heard.size(), 3U);
    const std::vector<Heard> last(heard.end() - 2, heard.end());
    const std::vector<Heard> expected{{with_picture(art::outside_house, read_aloud(home::outside_house)), true}, {"3", false}};
    EXPECT_EQ(last, expected);
}

TEST(Narration, TheWorldSelectionIsToldWithItsPictureAndTheDarkWorldsRefusalOverIt) {
    // Along the road, the tower and the cave to the portal and through it; then the dark world, without the leaf.
    const std::string script = std::string(to_the_house) +
                               "type 3\nkeys Enter\ntype 1\nkeys Enter\ntype 1\nkeys Enter\ntype 1\nkeys Enter\n"
                               "type 1\nkeys Enter\ntype 1\nkeys Enter\ntype 4\nkeys Enter\n";
    const std::vector<Heard> heard = heard_on(script);
    ASSERT_GE(heard.size(), 5U);
    const std::vector<Heard> last(heard.end() - 5, heard.end());
    const std::vector<Heard> expected{
        {with_picture(art::world_select, "To wich world?"), true},
        {"4", false},
        {"Entered 4", false},
        {"You must have the magic leaf to enter this world. Search in the other worlds.", true},
        {std::string(console::press_any_key), false},
    };
    EXPECT_EQ(last, expected);
}

}  // namespace
