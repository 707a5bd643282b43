// Turning the text of a number entry into a 16-bit integer, or the reason it is refused.
#pragma once

#include <cstdint>
#include <string_view>

namespace console {

enum class ConversionFailure : std::uint8_t { None, RedoFromStart, Overflow, TypeMismatch };

struct Conversion {
    std::int16_t value = 0;
    ConversionFailure failure = ConversionFailure::None;
};

Conversion convert_entry(std::string_view entry);

}  // namespace console
