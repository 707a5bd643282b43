// The words every picture carries for a player who cannot see it, and the world selection's numbers in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "art/picture_tables.h"

namespace {

// Speech synthesisers and the page both take the text as it is, so only printable ASCII, no doubled or outer spaces.
TEST(PictureDescription, EveryPictureSaysInOneOrTwoSentencesWhatItShows) {
    std::set<std::string_view> seen;
    for (const art::Picture* picture : art::all_pictures()) {
        const std::string_view text = picture->description;
        SCOPED_TRACE(std::string(picture->id) + ": " + std::string(text));
        ASSERT_GE(text.size(), 40U);
        EXPECT_LE(text.size(), 400U);
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; }));
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(text.front())) != 0 ||
                    std::isdigit(static_cast<unsigned char>(text.front())) != 0);
        EXPECT_EQ(text.back(), '.');
        const auto full_stops = std::count(text.begin(), text.end(), '.');
        EXPECT_GE(full_stops, 1);
        EXPECT_LE(full_stops, 2);
        EXPECT_EQ(text.find_first_of("!?"), std::string_view::npos);
        EXPECT_EQ(text.find("  "), std::string_view::npos);
        EXPECT_NE(text.back(), ' ');
        EXPECT_TRUE(seen.insert(text).second) << "the same words as another picture";
    }
}

// Where the digit stands alone in the text, not inside a longer number or a word.
std::string_view::size_type find_number(std::string_view text, char digit) {
    for (std::string_view::size_type at = text.find(digit); at != std::string_view::npos;
         at = text.find(digit, at + 1)) {
        const bool starts = at == 0 || std::isalnum(static_cast<unsigned char>(text[at - 1])) == 0;
        const bool ends = at + 1 == text.size() || std::isalnum(static_cast<unsigned char>(text[at + 1])) == 0;
        if (starts && ends) return at;
    }
    return std::string_view::npos;
}

// The world selection prints no menu: its words are the only way to learn which number leads where, so each number
// must be followed by its own destination and by no other world's before the next number.
TEST(PictureDescription, TheWorldSelectionNamesEachNumberWithWhereItLeads) {
    constexpr std::array<std::string_view, 4> destinations{"home", "the metal world", "the nature world",
                                                           "the dark world"};
    const std::string_view text = art::world_select.description;
    SCOPED_TRACE(std::string(text));
    std::array<std::string_view::size_type, 5> starts{};
    for (std::size_t k = 0; k < 4; ++k) {
        starts[k] = find_number(text, static_cast<char>('1' + k));
        ASSERT_NE(starts[k], std::string_view::npos) << "no number " << k + 1;
        if (k > 0) {
            ASSERT_GT(starts[k], starts[k - 1]) << "number " << k + 1 << " out of order";
        }
    }
    starts[4] = text.size();
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string_view part = text.substr(starts[k], starts[k + 1] - starts[k]);
        for (std::size_t other = 0; other < 4; ++other) {
            EXPECT_EQ(part.find(destinations[other]) != std::string_view::npos, other == k)
                << "number " << k + 1 << " and " << destinations[other] << " in: " << part;
        }
    }
}

}  // namespace
