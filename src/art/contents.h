// The game's contents, each listed once: one row a picture, saying what shows it.
#pragma once

// One row a picture, in the order the picture dump lists them; each is defined in src/art/pictures/NAME.cpp as
// art::NAME. The row's kind says what shows it: HOME(NAME), the home world's location home::NAME; WORLD(NAME), the
// location worlds::NAME of a world behind the portal; SCREEN(NAME), a screen that no location shows (the ending's).
// The list of pictures (art/picture_tables.h) and the lists of locations (home/locations.h, worlds/worlds.h,
// game::all_locations()) are all read from these rows, so a new location with its own picture is one row here.
#define VELMIRATH_CONTENTS(HOME, WORLD, SCREEN) \
    HOME(portal)                                \
    HOME(outside_house)                         \
    HOME(inside_house)                          \
    HOME(road)                                  \
    HOME(outside_tower)                         \
    HOME(inside_tower)                          \
    HOME(inside_cave)                           \
    HOME(world_select)                          \
    WORLD(tecknikus)                            \
    WORLD(euraria)                              \
    WORLD(euraria_cave)                         \
    WORLD(demror)                               \
    SCREEN(finale)                              \
    SCREEN(credits_art)

// For the rows of the kinds that a list leaves out.
#define VELMIRATH_NOT_LISTED(name)
