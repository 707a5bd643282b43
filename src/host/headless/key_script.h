// The key script a headless run follows: what to press, how long to let pass, when to take snapshots.
#pragma once

#include <cstdint>
#include <string>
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

}  // namespace host
