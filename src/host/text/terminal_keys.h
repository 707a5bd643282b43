// The keys a terminal sends: bytes, and the escape sequences of its cursor and editing keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/host.h"

namespace host {

// Turns the bytes a terminal sends into key presses, one byte at a time. An escape sequence's bytes arrive
// together; an escape byte followed by nothing (flush()) is the Esc key itself.
class TerminalKeys {
public:
    // The key the bytes so far make, once they make one.
    std::optional<KeyPress> feed(std::uint8_t byte);

    // The Esc key, when an escape byte was the last one sent; no more bytes came with it.
    std::optional<KeyPress> flush();

private:
    std::string sequence_;  // an escape sequence begun and not yet ended
};

}  // namespace host
