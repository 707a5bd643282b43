// The home world's locations and the world selection behind the portal, declared from the game's contents.
#pragma once

#include "art/contents.h"
#include "screens/location.h"

// The home world's locations, one a HOME row of the game's contents (art/contents.h), each named for its picture.
#define VELMIRATH_HOME_LOCATIONS(LOCATION) VELMIRATH_CONTENTS(LOCATION, VELMIRATH_NOT_LISTED, VELMIRATH_NOT_LISTED)

namespace home {

VELMIRATH_HOME_LOCATIONS(VELMIRATH_DECLARE_LOCATION)

}  // namespace home
