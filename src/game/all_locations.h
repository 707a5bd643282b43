// Every location of the game, each once, in the order of the game's contents (art/contents.h).
#pragma once

#include <span>

#include "screens/location.h"

namespace game {

std::span<const screens::Location* const> all_locations();

// The location that shows the picture (none: no location does, as the finale and the credits).
const screens::Location* location_showing(const art::Picture& picture);

}  // namespace game
