// Every location of the game, in the order of the game's contents (art/contents.h).
#include "game/all_locations.h"

#include "home/locations.h"
#include "worlds/worlds.h"

namespace game {

std::span<const screens::Location* const> all_locations() {
#define VELMIRATH_LIST_HOME_LOCATION(name) &home::name,
#define VELMIRATH_LIST_WORLD_LOCATION(name) &worlds::name,
    // Static, because the span returned below only refers to the array, which has to outlive the
    // call.
    static constexpr const screens::Location* locations[] = {
        VELMIRATH_CONTENTS(VELMIRATH_LIST_HOME_LOCATION, VELMIRATH_LIST_WORLD_LOCATION, VELMIRATH_NOT_LISTED)};
#undef VELMIRATH_LIST_HOME_LOCATION
#undef VELMIRATH_LIST_WORLD_LOCATION
    return locations;
}

const screens::Location* location_showing(const art::Picture& picture) {
    for (const screens::Location* location : all_locations()) {
        // Compares addresses, not contents: a copy of a picture matches nothing, and if two
        // locations shared a picture, the one earlier in the contents would be returned.
        if (location->picture == &picture) return location;
    }
    return nullptr;
}

}  // namespace game
