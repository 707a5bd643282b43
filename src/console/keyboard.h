// Number entry with its line editor, the timed wait, and the type-ahead that links them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/host.h"

namespace console {

std::int16_t read_choice(std::string_view prompt);
void wait_seconds(std::int32_t seconds);

// The wait's length in clock ticks; 0 means no limit.
std::uint32_t wait_ticks(std::int32_t seconds);

// Takes a key event from the host into the type-ahead: a modifier alone adds nothing, a key beyond
// the buffer's capacity sounds the bell and is dropped.
void store_keystroke(const host::KeyPress& key);

// Moves every key event the host already has into the type-ahead, without blocking.
void collect_pending_keys();

// Blocks on the host until the deadline, storing every key pressed meanwhile; a key ends nothing.
// Closing the window meanwhile ends the program.
void sleep_until(host::Instant deadline);

// Removes the input cursor of number entry if it shows.
void hide_entry_cursor();

// Blocks until a key press or the deadline, the frame presented first; the key is stored, not taken.
enum class WaitEnd : std::uint8_t { Key, Timeout };
WaitEnd wait_for_key_press(std::optional<host::Instant> deadline);

}  // namespace console
