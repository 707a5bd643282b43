// The one piece of game state: whether the player holds the magic leaf.
#pragma once

#include <cstdint>

namespace screens {

// 0 without the leaf, 1 with it.
extern std::int16_t has_leaf;

}  // namespace screens
