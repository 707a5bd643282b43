// The picture inside_cave: the tunnel below the tower, light at its far opening and the panel of blue lines.
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Segment segments[] = {
    // far opening: the arch
    {262, 220, 262, 171, dark_grey, line},  // 1
    {262, 171, 283, 157, dark_grey, line},  // 2
    {283, 157, 297, 150, dark_grey, line},  // 3
    {297, 150, 304, 150, dark_grey, line},  // 4
    {304, 150, 318, 157, dark_grey, line},  // 5
    {318, 157, 332, 171, dark_grey, line},  // 6
    {332, 171, 339, 185, dark_grey, line},  // 7
    {339, 185, 346, 199, dark_grey, line},  // 8
    {346, 199, 353, 220, dark_grey, line},  // 9
    // floor edges from the arch's feet to the bottom corners
    {353, 220, 626, 346, dark_grey, line},  // 10
    {262, 220, 3, 346, dark_grey, line},    // 11
    // light in the opening
    {297, 185, 339, 185, light_grey, line},  // 12
    {262, 220, 297, 185, light_grey, line},  // 13
    {297, 185, 262, 185, light_grey, line},  // 14
    {297, 185, 353, 220, light_grey, line},  // 15
    {269, 220, 269, 220, light_grey, line},  // 16
    {318, 192, 339, 206, dark_grey, line},   // 17
    {269, 206, 283, 192, dark_grey, line},   // 18
    // wall lines, ceiling lines from the arch's top, and a point on the arch
    {262, 171, 3, 129, dark_grey, line},    // 19
    {325, 164, 633, 115, dark_grey, line},  // 20
    {304, 150, 451, 3, dark_grey, line},    // 21
    {297, 150, 143, 3, dark_grey, line},    // 22
    {311, 150, 311, 150, dark_grey, line},  // 23
    // crack along the floor
    {311, 346, 311, 220, dark_grey, line},  // 24
    {311, 220, 297, 185, dark_grey, line},  // 25
    // inner rib
    {136, 283, 136, 150, dark_grey, line},  // 26
    {136, 150, 213, 66, dark_grey, line},   // 27
    {213, 66, 388, 66, dark_grey, line},    // 28
    {388, 66, 458, 143, dark_grey, line},   // 29
    {458, 143, 458, 269, dark_grey, line},  // 30
    // outer rib
    {584, 325, 584, 122, dark_grey, line},  // 31
    {584, 122, 451, 3, dark_grey, line},    // 32
    {451, 3, 143, 3, dark_grey, line},      // 33
    {143, 3, 38, 136, dark_grey, line},     // 34
    {38, 136, 38, 332, dark_grey, line},    // 35
    // panel on the left wall
    {171, 178, 220, 185, dark_grey, line},  // 36
    {220, 185, 220, 213, dark_grey, line},  // 37
    {220, 213, 171, 234, dark_grey, line},  // 38
    {171, 234, 171, 178, dark_grey, line},  // 39
    // the glowing blue lines inside the panel
    {185, 192, 185, 220, cyan, line},        // 40
    {178, 185, 178, 227, blue, line},        // 41
    {192, 199, 192, 213, blue, line},        // 42
    {199, 206, 199, 206, light_blue, line},  // 43
};

}  // namespace

const Picture inside_cave{"inside_cave", segments,
                          "A long tunnel in the rock runs straight ahead to light at its far opening. On the left wall "
                          "is a panel of glowing blue lines."};

}  // namespace art
