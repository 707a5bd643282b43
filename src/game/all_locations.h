// Every location of the game, each once: the home world's list, then the worlds' behind the portal.
#pragma once

#include <span>

#include "screens/location.h"

namespace game {

std::span<const screens::Location* const> all_locations();

// The location that shows the picture (none: no location does, as the finale and the credits).
const screens::Location* location_showing(const art::Picture& picture);

}  // namespace game
