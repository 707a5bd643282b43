// The picture inside_cave: the tunnel below the tower, light at its far opening and the panel of blue lines.
#include "art/picture_rows.h"
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Row rows[] = {
    object("far opening"),
    // the arch
    {262, 220, 262, 171, dark_grey, line},
    {262, 171, 283, 157, dark_grey, line},
    {283, 157, 297, 150, dark_grey, line},
    {297, 150, 304, 150, dark_grey, line},
    {304, 150, 318, 157, dark_grey, line},
    {318, 157, 332, 171, dark_grey, line},
    {332, 171, 339, 185, dark_grey, line},
    {339, 185, 346, 199, dark_grey, line},
    {346, 199, 353, 220, dark_grey, line},
    object("floor edges"),
    // floor edges from the arch's feet to the bottom corners
    {353, 220, 626, 346, dark_grey, line},
    {262, 220, 3, 346, dark_grey, line},
    object("light in the opening"),
    {297, 185, 339, 185, light_grey, line},
    {262, 220, 297, 185, light_grey, line},
    {297, 185, 262, 185, light_grey, line},
    {297, 185, 353, 220, light_grey, line},
    {269, 220, 269, 220, light_grey, line},
    object("dark strokes in the opening"),
    {318, 192, 339, 206, dark_grey, line},
    {269, 206, 283, 192, dark_grey, line},
    object("wall lines"),
    // ceiling lines from the arch's top, and a point on the arch
    {262, 171, 3, 129, dark_grey, line},
    {325, 164, 633, 115, dark_grey, line},
    {304, 150, 451, 3, dark_grey, line},
    {297, 150, 143, 3, dark_grey, line},
    {311, 150, 311, 150, dark_grey, line},
    object("crack along the floor"),
    {311, 346, 311, 220, dark_grey, line},
    {311, 220, 297, 185, dark_grey, line},
    object("inner rib"),
    {136, 283, 136, 150, dark_grey, line},
    {136, 150, 213, 66, dark_grey, line},
    {213, 66, 388, 66, dark_grey, line},
    {388, 66, 458, 143, dark_grey, line},
    {458, 143, 458, 269, dark_grey, line},
    object("outer rib"),
    {584, 325, 584, 122, dark_grey, line},
    {584, 122, 451, 3, dark_grey, line},
    {451, 3, 143, 3, dark_grey, line},
    {143, 3, 38, 136, dark_grey, line},
    {38, 136, 38, 332, dark_grey, line},
    object("panel on the left wall"),
    {171, 178, 220, 185, dark_grey, line},
    {220, 185, 220, 213, dark_grey, line},
    {220, 213, 171, 234, dark_grey, line},
    {171, 234, 171, 178, dark_grey, line},
    object("blue lines"),
    // the glowing blue lines inside the panel
    {185, 192, 185, 220, cyan, line},
    {178, 185, 178, 227, blue, line},
    {192, 199, 192, 213, blue, line},
    {199, 206, 199, 206, light_blue, line},
};

constexpr auto table = table_of<segment_count(rows), object_count(rows)>(rows);

}  // namespace

const Picture inside_cave{"inside_cave", table.segments,
                          "A long tunnel in the rock runs straight ahead to light at its far opening. On the left wall "
                          "is a panel of glowing blue lines.",
                          table.objects};

}  // namespace art
