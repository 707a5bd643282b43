// Reading the replay tool's key script, line by line, into the headless host's commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/headless/key_script.h"

namespace replay {

struct ScriptError {
    std::int64_t line = 0;  // counting from 1
    std::string message;
};

struct ParsedScript {
    host::Script script;
    std::optional<ScriptError> error;
};

// Reads the whole script; the first line that cannot be read is reported and nothing runs.
ParsedScript parse_script(std::string_view text);

// A key of a keys command: a printable character, or a name such as Enter or Ctrl+C.
std::optional<host::KeyPress> parse_key_name(std::string_view name);

}  // namespace replay
