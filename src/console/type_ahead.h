// The type-ahead and the console's blocking on the host, shared by number entry, waits, the tune and faults.
#pragma once

#include <optional>

#include "console/trace.h"
#include "host/host.h"

namespace console {

// Takes a key event from the host into the type-ahead: a modifier alone adds nothing, a key beyond
// the buffer's capacity sounds the bell and is dropped.
void store_keystroke(const host::KeyPress& key);

// Moves every key event the host already has into the type-ahead, without blocking.
void collect_pending_keys();

// Blocks on the host until the deadline, storing every key pressed meanwhile; a key ends nothing.
// Closing the window meanwhile ends the program.
void sleep_until(host::Instant deadline);

// Blocks until a key press or the deadline, the frame presented first; the key is stored, not taken.
WaitEnd wait_for_key_press(std::optional<host::Instant> deadline);

// Removes the input cursor of number entry if it shows.
void hide_entry_cursor();

}  // namespace console
