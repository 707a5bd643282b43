// The picture outside_tower: the foot of the wizard's tower with its door and a glowing marble at each side.
#include "art/picture_rows.h"
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Row rows[] = {
    object("walls"),
    // the front wall, and the side walls splayed towards the viewer
    {171, 346, 458, 346, light_grey, line},
    {171, 346, 45, 276, light_grey, line},
    {171, 346, 171, 66, light_grey, line},
    {45, 276, 45, -4, dark_grey, line},
    {45, -4, 171, 66, dark_grey, line},
    {171, 66, 171, -4, light_grey, line},
    {171, 66, 451, 66, dark_grey, line},
    {458, 346, 451, 66, light_grey, line},
    {451, 66, 451, -4, light_grey, line},
    {451, 66, 591, 3, dark_grey, line},
    {591, 3, 605, -4, dark_grey, line},
    {458, 346, 605, 276, light_grey, line},
    {605, 276, 605, 3, dark_grey, line},
    object("inner wall lines"),
    // one grid step inside the side walls' outer edges
    {52, 269, 52, 10, dark_grey, line},
    {52, 269, 164, 332, light_grey, line},
    {465, 332, 598, 269, light_grey, line},
    {598, 269, 598, 10, dark_grey, line},
    object("door"),
    // its top drawn in two pieces
    {255, 346, 255, 220, brown, line},
    {255, 220, 311, 220, brown, line},
    {311, 220, 374, 220, brown, line},
    {374, 220, 374, 346, brown, line},
    object("door handle"),
    {269, 276, 269, 269, brown, line},
    {269, 269, 276, 269, brown, line},
    object("door window"),
    // a rectangle of lines, its top-left corner set again as a point
    {297, 241, 332, 241, brown, line},
    {332, 241, 332, 269, brown, line},
    {332, 269, 297, 269, brown, line},
    {297, 269, 297, 248, brown, line},
    {297, 248, 297, 241, brown, line},
    {297, 241, 297, 241, brown, line},
    object("glass"),
    {304, 255, 311, 248, blue, line},
    {311, 262, 318, 255, blue, line},
    {304, 262, 318, 248, light_blue, line},
    object("left stand"),
    // pole, foot and base
    {73, 234, 73, 339, green, line},
    {80, 234, 80, 339, green, line},
    {80, 234, 73, 234, green, line},
    {52, 339, 73, 318, green, line},
    {80, 318, 101, 339, green, line},
    {80, 318, 73, 318, green, line},
    {52, 339, 101, 339, green, line},
    {94, 339, 94, 339, green, line},
    object("left marble"),
    // resting on the pole
    {73, 234, 66, 227, light_green, line},
    {66, 227, 59, 220, light_green, line},
    {59, 220, 59, 199, light_green, line},
    {59, 199, 73, 185, light_green, line},
    {73, 185, 80, 185, light_green, line},
    {80, 185, 87, 185, light_green, line},
    {87, 185, 101, 199, light_green, line},
    {101, 199, 101, 220, light_green, line},
    {101, 220, 80, 234, light_green, line},
    {73, 227, 66, 220, green, line},
    {66, 220, 66, 199, green, line},
    {66, 199, 73, 192, green, line},
    object("two points on the left foot"),
    {87, 332, 87, 332, green, line},
    {66, 332, 66, 332, green, line},
    object("right stand"),
    // pole, its top, foot and base
    {542, 227, 542, 339, green, line},
    {549, 227, 549, 339, green, line},
    {542, 227, 549, 227, green, line},
    {521, 339, 542, 318, green, line},
    {542, 318, 549, 318, green, line},
    {549, 318, 570, 339, green, line},
    {521, 339, 570, 339, green, line},
    object("right marble"),
    // resting on the pole
    {549, 227, 563, 213, light_green, line},
    {563, 213, 563, 192, light_green, line},
    {563, 192, 549, 178, light_green, line},
    {549, 178, 535, 178, light_green, line},
    {535, 178, 521, 192, light_green, line},
    {521, 192, 521, 213, light_green, line},
    {521, 213, 542, 227, light_green, line},
    {542, 227, 542, 227, light_green, line},
    {549, 220, 556, 213, green, line},
    {556, 213, 556, 192, green, line},
    {556, 192, 549, 185, green, line},
    object("lintel"),
    {213, 206, 416, 206, red, line},
};

constexpr auto table = table_of<segment_count(rows), object_count(rows)>(rows);

}  // namespace

const Picture outside_tower{
    "outside_tower", table.segments,
    "The foot of the wizard's tower seen from close by, with its door in the middle of the front wall and a small "
    "window in the door. On each side of the door a glowing marble rests on a tall stand.",
    table.objects};

}  // namespace art
