// The three worlds behind the portal and their locations; each world returns when the player leaves it.
#pragma once

#include "art/contents.h"
#include "screens/location.h"

// The worlds' locations, one a WORLD row of the game's contents (art/contents.h), each named for its picture.
#define VELMIRATH_WORLD_LOCATIONS(LOCATION) VELMIRATH_CONTENTS(VELMIRATH_NOT_LISTED, LOCATION, VELMIRATH_NOT_LISTED)

namespace worlds {

VELMIRATH_WORLD_LOCATIONS(VELMIRATH_DECLARE_LOCATION)

void metal_world();
void nature_world();
// Refuses a player without the magic leaf; never returns once the finale has begun.
void dark_world();

}  // namespace worlds
