// The three worlds behind the portal and their locations; each world returns when the player leaves it.
#pragma once

#include "screens/location.h"

// One row a location of the worlds behind the portal (the home world's are in home/locations.h).
#define VELMIRATH_WORLD_LOCATIONS(LOCATION) \
    LOCATION(tecknikus)                     \
    LOCATION(euraria)                       \
    LOCATION(euraria_cave)                  \
    LOCATION(demror)

namespace worlds {

VELMIRATH_WORLD_LOCATIONS(VELMIRATH_DECLARE_LOCATION)

void metal_world();
void nature_world();
// Refuses a player without the magic leaf; never returns once the finale has begun.
void dark_world();

}  // namespace worlds
