// The picture tecknikus: the metal world's house on its raised floor, the tank and the big pipe.
#include "art/picture_rows.h"
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Row rows[] = {
    object("light-grey floor edge"),
    // floor edge, light grey
    {206, 346, 360, 234, light_grey, line},
    {360, 234, 640, 234, light_grey, line},
    object("house"),
    // front wall, side wall receding off the screen, roof
    {381, 234, 381, 66, dark_grey, line},
    {381, 66, 570, 66, dark_grey, line},
    {570, 66, 570, 234, dark_grey, line},
    {570, 234, 640, 192, dark_grey, line},
    {570, 66, 640, 31, dark_grey, line},
    {381, 66, 486, 17, dark_grey, line},
    {486, 17, 640, 17, dark_grey, line},
    object("antenna"),
    // mast, its foot on the roof, cross-bars
    {514, 45, 514, 3, light_grey, line},
    {514, 52, 514, 45, light_grey, line},
    {507, 52, 521, 52, light_grey, line},
    {493, 3, 535, 3, light_grey, line},
    {493, 17, 535, 17, light_grey, line},
    {493, 31, 535, 31, light_grey, line},
    object("door and knob"),
    {437, 234, 437, 150, light_grey, line},
    {437, 150, 486, 150, light_grey, line},
    {486, 150, 486, 234, light_grey, line},
    {444, 192, 444, 192, light_grey, line},
    object("window"),
    // window and its bars
    {507, 150, 549, 150, light_grey, line},
    {549, 150, 549, 185, light_grey, line},
    {549, 185, 507, 185, light_grey, line},
    {507, 185, 507, 150, light_grey, line},
    {507, 171, 549, 171, light_grey, line},
    {528, 150, 528, 185, light_grey, line},
    object("tank legs"),
    {269, 234, 290, 199, dark_grey, line},
    {332, 234, 318, 199, dark_grey, line},
    object("tank"),
    // octagonal shell and its dark inner arc
    {283, 192, 297, 206, light_grey, line},
    {297, 206, 311, 206, light_grey, line},
    {311, 206, 325, 192, light_grey, line},
    {325, 192, 325, 150, light_grey, line},
    {325, 150, 318, 143, light_grey, line},
    {318, 143, 304, 143, light_grey, line},
    {304, 143, 297, 150, light_grey, line},
    {283, 192, 283, 157, light_grey, line},
    {283, 157, 297, 143, light_grey, line},
    {297, 143, 304, 143, light_grey, line},
    {297, 150, 290, 157, dark_grey, line},
    {290, 157, 290, 192, dark_grey, line},
    {290, 192, 297, 199, dark_grey, line},
    object("pipes to the house"),
    {325, 164, 381, 164, light_grey, line},
    {381, 185, 325, 185, light_grey, line},
    {332, 171, 381, 171, dark_grey, line},
    object("long box with light-grey grooves"),
    // long box: end face, front face, top face, light-grey grooves
    {108, 297, 192, 227, dark_grey, line},
    {192, 227, 192, 206, dark_grey, line},
    {17, 276, 108, 276, dark_grey, line},
    {108, 276, 108, 297, dark_grey, line},
    {108, 297, 17, 297, dark_grey, line},
    {17, 297, 17, 276, dark_grey, line},
    {17, 276, 108, 206, dark_grey, line},
    {108, 206, 192, 206, dark_grey, line},
    {192, 206, 108, 276, dark_grey, line},
    {115, 276, 185, 220, light_grey, line},
    {101, 283, 24, 283, light_grey, line},
    object("big pipe"),
    // upright with its rounded end, the run to the tank, dark centre lines
    {87, 122, 87, 248, light_grey, line},
    {108, 122, 108, 248, light_grey, line},
    {87, 248, 94, 255, light_grey, line},
    {94, 255, 101, 255, light_grey, line},
    {101, 255, 108, 248, light_grey, line},
    {108, 122, 87, 122, light_grey, line},
    {87, 122, 101, 108, light_grey, line},
    {101, 108, 269, 108, light_grey, line},
    {269, 108, 297, 143, light_grey, line},
    {283, 157, 255, 122, light_grey, line},
    {255, 122, 108, 122, light_grey, line},
    {101, 115, 262, 115, dark_grey, line},
    {262, 115, 283, 143, dark_grey, line},
    {94, 129, 94, 248, dark_grey, line},
    object("dark-grey grooves"),
    // long box: dark-grey grooves
    {185, 227, 115, 283, dark_grey, line},
    {101, 290, 24, 290, dark_grey, line},
    object("light-grey pipe line"),
    // big pipe: light-grey line
    {101, 129, 101, 248, light_grey, line},
    object("dark-grey floor edge"),
    // floor edge, dark grey
    {220, 346, 367, 241, dark_grey, line},
    {367, 241, 633, 241, dark_grey, line},
};

constexpr auto table = table_of<segment_count(rows), object_count(rows)>(rows);

}  // namespace

const Picture tecknikus{
    "tecknikus", table.segments,
    "A metal house with a door, a window and an antenna on its roof stands on a raised floor on the right. Pipes join "
    "it to a round tank on legs, and from the tank a big pipe runs over and down into a long box.",
    table.objects};

}  // namespace art
