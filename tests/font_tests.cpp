// The built-in glyphs of both cell sizes: the printable characters, the two cursor blocks and the empty rest.
#include "console/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

namespace console {
namespace {

// Checks the built-in glyphs of the 8 and the 14 row cell with one set of typed tests. Each cell
// type supplies its height and a rows() function that copies a glyph into a vector, one byte a
// row, so both sizes can be compared, filled and put in a set by the same code. The helpers reduce
// such rows to what a test asks about: emptiness, the leftmost ink, the mirror image. The tests
// share no state and can run in any order.
constexpr unsigned first_printable = 32;
constexpr unsigned last_printable = 126;
constexpr unsigned char full_block = 219;
constexpr unsigned char lower_half_block = 220;
constexpr std::uint8_t full_row = 0xFF;

struct Cells8x8 {
    static constexpr std::size_t height_px = 8;
    static std::vector<std::uint8_t> rows(unsigned code) {
        const auto glyph = font::glyph_8x8(static_cast<unsigned char>(code));
        return {glyph.begin(), glyph.end()};
    }
};

struct Cells8x14 {
    static constexpr std::size_t height_px = 14;
    static std::vector<std::uint8_t> rows(unsigned code) {
        const auto glyph = font::glyph_8x14(static_cast<unsigned char>(code));
        return {glyph.begin(), glyph.end()};
    }
};

template <typename Cells>
class FontGlyphs : public ::testing::Test {};

// Gives the typed suites readable names in place of the indices 0 and 1. A height other than 8 is
// named as 14 rows, so a further cell type needs its own case here.
struct CellSizeName {
    template <typename Cells>
    static std::string GetName(int /*index*/) {  // GoogleTest calls it by this name
        return Cells::height_px == 8 ? "Cells8x8" : "Cells8x14";
    }
};

using CellSizes = ::testing::Types<Cells8x8, Cells8x14>;
TYPED_TEST_SUITE(FontGlyphs, CellSizes, CellSizeName);

bool is_empty(const std::vector<std::uint8_t>& rows) {
    return std::all_of(rows.begin(), rows.end(), [](std::uint8_t row) { return row == 0; });
}

// For each row with ink, from the top, the column of its leftmost pixel (0 is the left edge).
std::vector<int> leftmost_columns(const std::vector<std::uint8_t>& rows) {
    std::vector<int> columns;
    for (const std::uint8_t row : rows) {
        // The count of leading zero bits is the column: a row of 0x18 gives 3. An empty row would
        // give 8, outside the cell, so it is skipped and the result can be shorter than the glyph.
        if (row != 0) columns.push_back(std::countl_zero(row));
    }
    return columns;
}

std::vector<std::uint8_t> mirrored(std::vector<std::uint8_t> rows) {
    for (std::uint8_t& row : rows) {
        std::uint8_t reversed = 0;
        // Bit 0 moves to bit 7, bit 1 to bit 6 and so on: 0xC0 becomes 0x03.
        for (int bit = 0; bit < 8; ++bit)
            reversed = static_cast<std::uint8_t>(reversed | ((row >> bit & 1) << (7 - bit)));
        row = reversed;
    }
    return rows;
}

TYPED_TEST(FontGlyphs, SpaceIsEmptyAndEveryOtherPrintableHasInk) {
    EXPECT_TRUE(is_empty(TypeParam::rows(' ')));
    for (unsigned code = first_printable + 1; code <= last_printable; ++code) {
        EXPECT_FALSE(is_empty(TypeParam::rows(code))) << "code " << code;
    }
}

TYPED_TEST(FontGlyphs, PrintableGlyphsAreAllDifferent) {
    EXPECT_NE(TypeParam::rows('A'), TypeParam::rows('B'));
    std::set<std::vector<std::uint8_t>> shapes;
    for (unsigned code = first_printable; code <= last_printable; ++code) {
        // The insertion fails when an equal shape is already in the set, so the code reported is
        // the later one of the two.
        EXPECT_TRUE(shapes.insert(TypeParam::rows(code)).second) << "code " << code << " repeats an earlier glyph";
    }
}

TYPED_TEST(FontGlyphs, FullBlockIsInkInEveryRow) {
    // Comparing whole vectors checks the number of rows as well as the ink.
    EXPECT_EQ(TypeParam::rows(full_block), std::vector<std::uint8_t>(TypeParam::height_px, full_row));
}

TYPED_TEST(FontGlyphs, LowerHalfBlockFillsOnlyTheBottomHalf) {
    // 4 of 8 rows or 7 of 14.
    const std::size_t half = TypeParam::height_px / 2;
    std::vector<std::uint8_t> expected(TypeParam::height_px, full_row);
    std::fill(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(half), std::uint8_t{0});
    EXPECT_EQ(TypeParam::rows(lower_half_block), expected);
}

TYPED_TEST(FontGlyphs, CodesOutsideTheSetAreEmpty) {
    // The counter is wider than a byte on purpose: an unsigned char would wrap from 255 to 0 and
    // the loop would not end.
    for (unsigned code = 0; code <= 255; ++code) {
        const bool in_set =
            (code >= first_printable && code <= last_printable) || code == full_block || code == lower_half_block;
        if (in_set) continue;
        EXPECT_TRUE(is_empty(TypeParam::rows(code))) << "code " << code;
    }
}

// Pairs that are mirror images: a glyph taken from a neighbouring code would break them.
TYPED_TEST(FontGlyphs, BracketsMirrorEachOther) {
    for (const char* pair : {"()", "<>", "[]", "{}"}) {
        EXPECT_EQ(TypeParam::rows(static_cast<unsigned char>(pair[0])),
                  mirrored(TypeParam::rows(static_cast<unsigned char>(pair[1]))))
            << pair;
    }
}

// The leftmost pixel is the top bit and the top row comes first: "/" rises to the right, "\" falls.
TYPED_TEST(FontGlyphs, SlashesLeanTheirWay) {
    const std::vector<int> slash = leftmost_columns(TypeParam::rows('/'));
    const std::vector<int> backslash = leftmost_columns(TypeParam::rows('\\'));
    // front() and back() below need an element, and a lean needs two rows to show, so the test
    // stops here without them.
    ASSERT_GE(slash.size(), 2U);
    ASSERT_GE(backslash.size(), 2U);
    EXPECT_GT(slash.front(), slash.back());
    EXPECT_LT(backslash.front(), backslash.back());
}

}  // namespace
}  // namespace console
