// The home world's locations and the world selection behind the portal, each listed once.
#pragma once

#include "screens/location.h"

// One row a location of the home world (the worlds behind the portal list theirs in worlds/worlds.h).
#define VELMIRATH_HOME_LOCATIONS(LOCATION) \
    LOCATION(outside_house)                \
    LOCATION(inside_house)                 \
    LOCATION(road)                         \
    LOCATION(outside_tower)                \
    LOCATION(inside_tower)                 \
    LOCATION(inside_cave)                  \
    LOCATION(portal)                       \
    LOCATION(world_selection)

namespace home {

VELMIRATH_HOME_LOCATIONS(VELMIRATH_DECLARE_LOCATION)

}  // namespace home
