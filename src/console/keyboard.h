// Number entry with its line editor, the timed wait, and the type-ahead that links them.
#pragma once

#include <cstdint>
#include <string_view>

namespace console {

std::int16_t read_choice(std::string_view prompt);
void wait_seconds(std::int32_t seconds);

// The wait's length in clock ticks; 0 means no limit.
std::uint32_t wait_ticks(std::int32_t seconds);

}  // namespace console
