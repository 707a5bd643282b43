// Turning the text of a number entry into a 16-bit integer: the scanner, exact rounding and the failure rules.
#include "console/number_conversion.h"

#include <array>
#include <cstddef>

namespace console {
namespace {

constexpr std::int32_t smallest_result = -32768;
constexpr std::int32_t largest_result = 32767;

// Only the first six significant digits are needed one by one: at most five whole digits (a sixth is
// Overflow already) and the rounding digit after them. Every later digit only matters as zero or not.
constexpr std::size_t kept_digit_count = 6;

// Beyond this the exponent decides the result alone: no text in memory has digits enough to offset it.
constexpr std::int64_t exponent_limit = 1'000'000'000'000'000;

// A radix number this large is out of range already; larger ones saturate here, so nothing wraps.
constexpr std::uint32_t radix_value_limit = 0x10000;

// A magnitude with six whole digits is out of range; rounding saturates here.
constexpr std::uint32_t too_large_magnitude = 100'000;
constexpr std::int64_t most_whole_digits = 5;

constexpr bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
constexpr bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }
constexpr char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr bool is_type_character(char c) { return c == '%' || c == '&' || c == '!' || c == '#'; }

// The value of c as a digit of base, or -1.
constexpr int digit_value(char c, int base) {
    int value = -1;
    if (is_decimal_digit(c))
        value = c - '0';
    else if (upper(c) >= 'A' && upper(c) <= 'F')
        value = upper(c) - 'A' + 10;
    return value < base ? value : -1;
}

// What the scanner found, before the range and type rules are applied.
struct ScannedNumber {
    bool negative = false;
    bool has_point_or_exponent = false;  // a point or an exponent makes "%" and "&" refuse the number
    std::uint32_t magnitude = 0;         // rounded to the nearest, halves to even; saturated at too_large_magnitude
    char type_character = '\0';
};

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool at_end() const { return position_ >= text_.size(); }
    char peek() const { return at_end() ? '\0' : text_[position_]; }
    void advance() { ++position_; }

    // Looks at the next character that is not a blank.
    char peek_past_blanks() {
        while (!at_end() && is_blank(text_[position_])) advance();
        return peek();
    }

    bool take_if(char wanted_upper) {
        if (at_end() || upper(peek()) != wanted_upper) return false;
        advance();
        return true;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// The significant digits of a decimal number, as the value 0.d1d2d3... times ten to the power point_position.
class DecimalDigits {
public:
    void add(int digit, bool after_point) {
        if (count_ == 0 && digit == 0) {
            if (after_point) --point_position_;  // a leading zero after the point moves the digits right
            return;
        }
        if (count_ < kept_digit_count)
            digits_[count_] = digit;
        else if (digit != 0)
            nonzero_beyond_kept_ = true;
        ++count_;
        if (!after_point) ++point_position_;
    }

    // The magnitude times ten to the power exponent, rounded to the nearest integer, halves to even.
    std::uint32_t rounded_magnitude(std::int64_t exponent) const {
        if (count_ == 0) return 0;
        const std::int64_t whole_digits = point_position_ + exponent;
        if (whole_digits > most_whole_digits) return too_large_magnitude;
        if (whole_digits < 0) return 0;  // below 0.1
        const auto whole_count = static_cast<std::size_t>(whole_digits);
        std::uint32_t whole = 0;
        for (std::size_t i = 0; i < whole_count; ++i) whole = whole * 10 + static_cast<std::uint32_t>(digit_at(i));
        const int rounding_digit = digit_at(whole_count);
        bool nonzero_after_rounding_digit = nonzero_beyond_kept_;
        for (std::size_t i = whole_count + 1; i < kept_digit_count; ++i) {
            if (digit_at(i) != 0) nonzero_after_rounding_digit = true;
        }
        constexpr int half = 5;
        const bool rounds_up =
            rounding_digit > half || (rounding_digit == half && (nonzero_after_rounding_digit || whole % 2 == 1));
        return rounds_up ? whole + 1 : whole;
    }

private:
    int digit_at(std::size_t index) const { return index < count_ && index < kept_digit_count ? digits_[index] : 0; }

    std::array<int, kept_digit_count> digits_{};
    std::size_t count_ = 0;
    std::int64_t point_position_ = 0;
    bool nonzero_beyond_kept_ = false;
};

bool take_sign(Scanner& scanner) {
    const char c = scanner.peek_past_blanks();
    if (c == '+' || c == '-') scanner.advance();
    return c == '-';
}

// An optional sign, digits with at most one point, and an optional exponent; blanks may stand anywhere.
// A part without digits counts as zero, so "", "-", "." and "1e" are all numbers.
ScannedNumber scan_decimal(Scanner& scanner) {
    ScannedNumber number;
    number.negative = take_sign(scanner);
    DecimalDigits digits;
    bool after_point = false;
    for (char c = scanner.peek_past_blanks();; c = scanner.peek_past_blanks()) {
        if (is_decimal_digit(c))
            digits.add(c - '0', after_point);
        else if (c == '.' && !after_point)
            after_point = true;
        else
            break;
        scanner.advance();
    }
    number.has_point_or_exponent = after_point;
    std::int64_t exponent = 0;
    const char marker = upper(scanner.peek_past_blanks());
    if (marker == 'E' || marker == 'D') {
        scanner.advance();
        number.has_point_or_exponent = true;
        const bool negative_exponent = take_sign(scanner);
        while (is_decimal_digit(scanner.peek_past_blanks())) {
            if (exponent < exponent_limit) exponent = exponent * 10 + (scanner.peek() - '0');
            scanner.advance();
        }
        if (negative_exponent) exponent = -exponent;
    }
    number.magnitude = digits.rounded_magnitude(exponent);
    return number;
}

// "&H" and hexadecimal digits, or "&O" or "&" and octal digits, with no blanks inside.
ScannedNumber scan_radix(Scanner& scanner) {
    constexpr int hexadecimal = 16;
    constexpr int octal = 8;
    scanner.advance();  // the "&"
    int base = octal;
    if (scanner.take_if('H'))
        base = hexadecimal;
    else
        scanner.take_if('O');  // "&O" and a bare "&" both start an octal number
    ScannedNumber number;
    for (int digit = digit_value(scanner.peek(), base); digit >= 0; digit = digit_value(scanner.peek(), base)) {
        if (number.magnitude < radix_value_limit) {
            number.magnitude = number.magnitude * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
        }
        scanner.advance();
    }
    return number;
}

bool in_range(std::int32_t value) { return value >= smallest_result && value <= largest_result; }

std::int32_t signed_value(const ScannedNumber& number) {
    const auto magnitude = static_cast<std::int32_t>(number.magnitude);
    return number.negative ? -magnitude : magnitude;
}

}  // namespace

Conversion convert_entry(std::string_view entry) {
    Scanner scanner(entry);
    ScannedNumber number = scanner.peek_past_blanks() == '&' ? scan_radix(scanner) : scan_decimal(scanner);
    if (is_type_character(scanner.peek_past_blanks())) {
        number.type_character = scanner.peek();
        scanner.advance();
    }
    scanner.peek_past_blanks();
    if (!scanner.at_end()) return {0, ConversionFailure::RedoFromStart};

    const std::int32_t value = signed_value(number);
    const bool whole_type = number.type_character == '%' || number.type_character == '&';
    if (whole_type && number.has_point_or_exponent) return {0, ConversionFailure::TypeMismatch};
    if (number.type_character == '%' && !in_range(value)) return {0, ConversionFailure::TypeMismatch};
    if (!in_range(value)) return {0, ConversionFailure::Overflow};
    return {static_cast<std::int16_t>(value), ConversionFailure::None};
}

}  // namespace console
