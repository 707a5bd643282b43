// The conversion of a number entry: a table of entries and outcomes, and sweeps over the whole range.
#include "console/number_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace console {
namespace {

constexpr auto redo = ConversionFailure::RedoFromStart;
constexpr auto overflow = ConversionFailure::Overflow;
constexpr auto mismatch = ConversionFailure::TypeMismatch;

struct Outcome {
    std::int16_t value = 0;
    ConversionFailure failure = ConversionFailure::None;
    Outcome(std::int16_t v) : value(v) {}         // a row reads best as a bare value
    Outcome(ConversionFailure f) : failure(f) {}  // or as a bare failure
};

struct Row {
    std::string entry;
    Outcome outcome;
};

const char* name_of(ConversionFailure failure) {
    switch (failure) {
    case ConversionFailure::None:
        return "a value";
    case ConversionFailure::RedoFromStart:
        return "Redo from start";
    case ConversionFailure::Overflow:
        return "Overflow";
    case ConversionFailure::TypeMismatch:
        return "Type mismatch";
    }
    return "?";
}

void expect_outcome(const std::string& entry, Outcome expected) {
    const Conversion got = convert_entry(entry);
    EXPECT_EQ(name_of(got.failure), std::string(name_of(expected.failure))) << "entry \"" << entry << '"';
    if (expected.failure == ConversionFailure::None && got.failure == ConversionFailure::None) {
        EXPECT_EQ(got.value, expected.value) << "entry \"" << entry << '"';
    }
}

bool same(Conversion a, Conversion b) { return a.failure == b.failure && a.value == b.value; }

// Braces would make the two characters count and '0' rather than count zeros.
std::string zeros(std::size_t count) { return std::string(count, '0'); }  // NOLINT(modernize-return-braced-init-list)

TEST(NumberConversion, EntriesGiveTheirValueOrFailure) {
    const std::vector<Row> table = {
        // blanks (space, tab, line feed) are ignored anywhere, also between digits; nothing else is a blank
        {"4", 4},
        {"   4  ", 4},
        {"\t4\n", 4},
        {"1 2", 12},
        {" - 1\t2 . 5 e 1 ", -125},
        {"\r4", redo},
        // nothing, or a sign or point without digits, is 0
        {"", 0},
        {"   ", 0},
        {"+", 0},
        {"-", 0},
        {".", 0},
        {"- .", 0},
        // sign and digits
        {"007", 7},
        {"+7", 7},
        {"-0", 0},
        {"32767", 32767},
        {"-32768", -32768},
        {"32768", overflow},
        {"-32769", overflow},
        {"99999", overflow},
        {zeros(254) + "1", 1},
        {"1" + zeros(254), overflow},
        // a point: rounded to the nearest, halves to even
        {"6.5", 6},
        {"7.5", 8},
        {"-1.5", -2},
        {"-2.5", -2},
        {"0.5", 0},
        {"-.5", 0},
        {"5.", 5},
        {"2.4999", 2},
        {"2.5000001", 3},
        {"32767.4", 32767},
        {"32767.5", overflow},
        {"-32768.5", -32768},
        {"-32768.6", overflow},
        // exact decimal rounding: the tie is decided by digits far beyond any binary precision
        {"32767.49999999999999999999999999", 32767},
        {"0.50000000000000000000000000001", 1},
        {"2.50000000000000000000000000000", 2},
        // an exponent E or D, with an optional sign; an exponent without digits is 0
        {"1e2", 100},
        {"1E2", 100},
        {"1d2", 100},
        {"1D+2", 100},
        {"12e-1", 1},
        {"35E-1", 4},
        {"1.e2", 100},
        {".5e1", 5},
        {"1e", 1},
        {"1e+", 1},
        {"3.27674e4", 32767},
        {"3.27675e4", overflow},
        {"-3.27685e4", -32768},
        {"1e5", overflow},
        {"0e99999999999999999999", 0},
        {"1e99999999999999999999", overflow},
        {"1e-99999999999999999999", 0},
        {"1" + zeros(300) + "e-300", 1},
        {"0." + zeros(300) + "15e301", 2},
        // &H hexadecimal, &O or & octal: whole numbers, range-checked like any other
        {"&H1F", 31},
        {"&h1f", 31},
        {"&O17", 15},
        {"&o17", 15},
        {"&17", 15},
        {"  &H1F  ", 31},
        {"&H7FFF", 32767},
        {"&H8000", overflow},
        {"&HFFFF", overflow},
        {"&H" + zeros(200) + "1F", 31},
        {"&H1" + zeros(200), overflow},
        {"&H", 0},
        {"&", 0},
        // no blanks inside a radix number, and only its base's digits
        {"&H 1F", redo},
        {"& 17", redo},
        {"&H1 F", redo},
        {"&18", redo},
        {"&O8", redo},
        {"&HG", redo},
        {"&H1.5", redo},
        {"-&H1", redo},
        // one type character; "%" and "&" refuse a point or an exponent, "%" also a whole number out of range
        {"7%", 7},
        {"7&", 7},
        {"7!", 7},
        {"7#", 7},
        {" 7 % ", 7},
        {"7.5!", 8},
        {"7.5#", 8},
        {"1d2#", 100},
        {"&H1F%", 31},
        {"-32768%", -32768},
        {"%", 0},
        {"7.5%", mismatch},
        {"7.5&", mismatch},
        {"7.%", mismatch},
        {"1e2%", mismatch},
        {"1e2&", mismatch},
        {"1e%", mismatch},
        {"40000%", mismatch},
        {"-32769%", mismatch},
        {"&HFFFF%", mismatch},
        {"40000&", overflow},
        {"40000!", overflow},
        {"&HFFFF&", overflow},
        // anything else after the number is refused, before any range or type rule
        {"abc", redo},
        {"5x", redo},
        {"5,3", redo},
        {"7,", redo},
        {"7 x", redo},
        {"1.2.3", redo},
        {"+-1", redo},
        {"1-", redo},
        {"1e2e3", redo},
        {"1e2.5", redo},
        {"7%%", redo},
        {"7%1", redo},
        {"7.5%x", redo},
        {"99999x", redo},
        {std::string("7\0", 2), redo},
        {"\xff", redo},
    };
    for (const Row& row : table) expect_outcome(row.entry, row.outcome);
}

TEST(NumberConversion, EveryWholeNumberInRangeIsItself) {
    for (int n = -32768; n <= 32767; ++n) {
        const std::string written = std::to_string(n);
        const Conversion plain = convert_entry(written);
        const Conversion typed = convert_entry(written + "%");
        ASSERT_EQ(plain.failure, ConversionFailure::None) << written;
        ASSERT_EQ(plain.value, n) << written;
        ASSERT_TRUE(same(plain, typed)) << written;
    }
}

// Every half from -32769.5 to 32768.5 against the floating-point unit's own round-half-to-even.
TEST(NumberConversion, HalvesRoundToTheEvenNeighbourAcrossTheRange) {
    for (int halves = -65539; halves <= 65537; halves += 2) {
        const double value = halves / 2.0;
        std::array<char, 32> written{};
        std::snprintf(written.data(), written.size(), "%.1f", value);
        const double nearest = std::nearbyint(value);
        const Conversion got = convert_entry(written.data());
        if (nearest < -32768.0 || nearest > 32767.0) {
            ASSERT_EQ(got.failure, ConversionFailure::Overflow) << written.data();
        } else {
            ASSERT_EQ(got.failure, ConversionFailure::None) << written.data();
            ASSERT_EQ(got.value, static_cast<int>(nearest)) << written.data();
        }
    }
}

// Random entries from the characters the rules care about, plus arbitrary bytes.
std::string random_entry(std::mt19937& random, std::string_view alphabet) {
    constexpr std::size_t longest_entry = 255;
    std::uniform_int_distribution<std::size_t> length(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size());  // one past the end: any byte
    std::uniform_int_distribution<int> any_byte(0, 255);
    std::string entry;
    const std::size_t n = random() % 8 == 0 ? longest_entry : length(random);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t k = pick(random);
        entry += k < alphabet.size() ? alphabet[k] : static_cast<char>(any_byte(random));
    }
    return entry;
}

TEST(NumberConversion, BlanksAroundAnEntryChangeNothing) {
    std::mt19937 random(1);
    for (int i = 0; i < 20000; ++i) {
        const std::string entry = random_entry(random, "0123456789+-.eEdDhHoO%&!#,x \t");
        ASSERT_TRUE(same(convert_entry(entry), convert_entry(" \t\n" + entry + "\n\t "))) << entry;
    }
}

// Without a radix prefix, blanks are ignored wherever they stand.
TEST(NumberConversion, BlanksInsideADecimalEntryChangeNothing) {
    std::mt19937 random(2);
    for (int i = 0; i < 20000; ++i) {
        std::string entry = random_entry(random, "0123456789+-.eEdD%!#,x");
        entry.erase(std::remove(entry.begin(), entry.end(), '&'), entry.end());
        std::string spread = entry;
        const std::size_t at = entry.empty() ? 0 : random() % (entry.size() + 1);
        spread.insert(at, random() % 2 == 0 ? " " : "\t");
        ASSERT_TRUE(same(convert_entry(entry), convert_entry(spread))) << entry << " / " << spread;
    }
}

}  // namespace
}  // namespace console
