// The key script of a headless run: what to press, how long to let pass, when to take snapshots.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace host {

enum class CommandKind : std::uint8_t { Keys, Wait, Clock, Snap, SnapAtExit };

struct Command {
    CommandKind kind = CommandKind::Keys;
    std::vector<KeyPress> keys;  // Keys (and type)
    Duration wait{};             // Wait
    TimeOfDay clock;             // Clock
    std::string name;            // Snap, SnapAtExit
};

struct Script {
    std::vector<Command> commands;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct ParsedScript {
    Script script;
    std::optional<ScriptError> error;
};

// Reads the whole script; the first line that cannot be read is reported and nothing runs.
ParsedScript parse_script(std::string_view text);

// A key of a keys command: a printable character, or a name such as Enter or Ctrl+C.
std::optional<KeyPress> parse_key_name(std::string_view name);

}  // namespace host
