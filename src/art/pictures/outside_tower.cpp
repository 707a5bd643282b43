// The picture outside_tower: the foot of the wizard's tower with its door and a glowing marble at each side.
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Segment segments[] = {
    // walls: the front wall, and the side walls splayed towards the viewer
    {171, 346, 458, 346, light_grey, line},  // 1
    {171, 346, 45, 276, light_grey, line},   // 2
    {171, 346, 171, 66, light_grey, line},   // 3
    {45, 276, 45, -4, dark_grey, line},      // 4
    {45, -4, 171, 66, dark_grey, line},      // 5
    {171, 66, 171, -4, light_grey, line},    // 6
    {171, 66, 451, 66, dark_grey, line},     // 7
    {458, 346, 451, 66, light_grey, line},   // 8
    {451, 66, 451, -4, light_grey, line},    // 9
    {451, 66, 591, 3, dark_grey, line},      // 10
    {591, 3, 605, -4, dark_grey, line},      // 11
    {458, 346, 605, 276, light_grey, line},  // 12
    {605, 276, 605, 3, dark_grey, line},     // 13
    // inner wall lines, one grid step inside the side walls' outer edges
    {52, 269, 52, 10, dark_grey, line},      // 14
    {52, 269, 164, 332, light_grey, line},   // 15
    {465, 332, 598, 269, light_grey, line},  // 16
    {598, 269, 598, 10, dark_grey, line},    // 17
    // door, its top drawn in two pieces
    {255, 346, 255, 220, brown, line},  // 18
    {255, 220, 311, 220, brown, line},  // 19
    {311, 220, 374, 220, brown, line},  // 20
    {374, 220, 374, 346, brown, line},  // 21
    // door handle
    {269, 276, 269, 269, brown, line},  // 22
    {269, 269, 276, 269, brown, line},  // 23
    // door window: a rectangle of lines, its top-left corner set again as a point
    {297, 241, 332, 241, brown, line},  // 24
    {332, 241, 332, 269, brown, line},  // 25
    {332, 269, 297, 269, brown, line},  // 26
    {297, 269, 297, 248, brown, line},  // 27
    {297, 248, 297, 241, brown, line},  // 28
    {297, 241, 297, 241, brown, line},  // 29
    // glass
    {304, 255, 311, 248, blue, line},        // 30
    {311, 262, 318, 255, blue, line},        // 31
    {304, 262, 318, 248, light_blue, line},  // 32
    // left stand: pole, foot and base
    {73, 234, 73, 339, green, line},   // 33
    {80, 234, 80, 339, green, line},   // 34
    {80, 234, 73, 234, green, line},   // 35
    {52, 339, 73, 318, green, line},   // 36
    {80, 318, 101, 339, green, line},  // 37
    {80, 318, 73, 318, green, line},   // 38
    {52, 339, 101, 339, green, line},  // 39
    {94, 339, 94, 339, green, line},   // 40
    // left marble, resting on the pole
    {73, 234, 66, 227, light_green, line},    // 41
    {66, 227, 59, 220, light_green, line},    // 42
    {59, 220, 59, 199, light_green, line},    // 43
    {59, 199, 73, 185, light_green, line},    // 44
    {73, 185, 80, 185, light_green, line},    // 45
    {80, 185, 87, 185, light_green, line},    // 46
    {87, 185, 101, 199, light_green, line},   // 47
    {101, 199, 101, 220, light_green, line},  // 48
    {101, 220, 80, 234, light_green, line},   // 49
    {73, 227, 66, 220, green, line},          // 50
    {66, 220, 66, 199, green, line},          // 51
    {66, 199, 73, 192, green, line},          // 52
    // two points on the left foot
    {87, 332, 87, 332, green, line},  // 53
    {66, 332, 66, 332, green, line},  // 54
    // right stand: pole, its top, foot and base
    {542, 227, 542, 339, green, line},  // 55
    {549, 227, 549, 339, green, line},  // 56
    {542, 227, 549, 227, green, line},  // 57
    {521, 339, 542, 318, green, line},  // 58
    {542, 318, 549, 318, green, line},  // 59
    {549, 318, 570, 339, green, line},  // 60
    {521, 339, 570, 339, green, line},  // 61
    // right marble, resting on the pole
    {549, 227, 563, 213, light_green, line},  // 62
    {563, 213, 563, 192, light_green, line},  // 63
    {563, 192, 549, 178, light_green, line},  // 64
    {549, 178, 535, 178, light_green, line},  // 65
    {535, 178, 521, 192, light_green, line},  // 66
    {521, 192, 521, 213, light_green, line},  // 67
    {521, 213, 542, 227, light_green, line},  // 68
    {542, 227, 542, 227, light_green, line},  // 69
    {549, 220, 556, 213, green, line},        // 70
    {556, 213, 556, 192, green, line},        // 71
    {556, 192, 549, 185, green, line},        // 72
    // lintel
    {213, 206, 416, 206, red, line},  // 73
};

}  // namespace

const Picture outside_tower{
    "outside_tower", segments,
    "The foot of the wizard's tower seen from close by, with its door in the middle of the front wall and a small "
    "window in the door. On each side of the door a glowing marble rests on a tall stand."};

}  // namespace art
