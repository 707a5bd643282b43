// The game's pictures, each listed once: the list declares them and fills all_pictures().
#pragma once

#include <span>

#include "art/picture.h"

// One row a picture, in the order the picture dump lists them; each is defined in src/art/pictures/NAME.cpp.
#define VELMIRATH_PICTURES(PICTURE) \
    PICTURE(portal)                 \
    PICTURE(outside_house)          \
    PICTURE(inside_house)           \
    PICTURE(road)                   \
    PICTURE(outside_tower)          \
    PICTURE(inside_tower)           \
    PICTURE(inside_cave)            \
    PICTURE(world_select)           \
    PICTURE(tecknikus)              \
    PICTURE(euraria)                \
    PICTURE(euraria_cave)           \
    PICTURE(demror)                 \
    PICTURE(finale)                 \
    PICTURE(credits_art)

namespace art {

#define VELMIRATH_DECLARE_PICTURE(name) extern const Picture name;
VELMIRATH_PICTURES(VELMIRATH_DECLARE_PICTURE)
#undef VELMIRATH_DECLARE_PICTURE

// Every picture, in the list's order.
std::span<const Picture* const> all_pictures();

}  // namespace art
