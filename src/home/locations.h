// The home world's seven locations and the world selection behind the portal.
#pragma once

#include "screens/location.h"

namespace home {

extern const screens::Location outside_house;
extern const screens::Location inside_house;
extern const screens::Location road;
extern const screens::Location outside_tower;
extern const screens::Location inside_tower;
extern const screens::Location inside_cave;
extern const screens::Location portal;
extern const screens::Location world_selection;

}  // namespace home
