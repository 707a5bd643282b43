// The picture inside_tower: the tower's room with the marble table, the trapdoor to the stairs and a window.
#include "art/picture_rows.h"
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Row rows[] = {
    object("room"),
    // floor edges, the back wall's foot (in two pieces meeting the table's back leg) and corners,
    // the front edges of the side walls
    {3, 220, 185, 101, light_grey, line},
    {185, 101, 360, 101, dark_grey, line},
    {360, 101, 451, 101, dark_grey, line},
    {451, 101, 626, 227, light_grey, line},
    {626, 227, 626, 346, light_grey, line},
    {626, 227, 626, -4, dark_grey, line},
    {451, 101, 451, 3, dark_grey, line},
    {185, 101, 185, 10, dark_grey, line},
    {3, 220, 3, 3, dark_grey, line},
    {3, 220, 3, 346, light_grey, line},
    {3, 346, 3, 353, dark_grey, line},
    object("table"),
    // front legs, top, back leg
    {227, 136, 227, 94, cyan, line},
    {227, 94, 276, 59, cyan, line},
    {276, 59, 360, 59, cyan, line},
    {360, 59, 318, 94, cyan, line},
    {318, 94, 227, 94, cyan, line},
    {318, 94, 318, 136, cyan, line},
    {360, 59, 360, 101, cyan, line},
    object("green marble"),
    {269, 80, 276, 87, green, line},
    {276, 87, 283, 87, green, line},
    {283, 87, 290, 80, green, line},
    {290, 80, 283, 73, green, line},
    {283, 73, 276, 73, green, line},
    {276, 73, 269, 80, green, line},
    {276, 80, 283, 80, green, line},
    object("cyan marble"),
    {297, 73, 304, 80, cyan, line},
    {304, 80, 311, 80, cyan, line},
    {311, 80, 318, 73, cyan, line},
    {318, 73, 311, 66, cyan, line},
    {311, 66, 304, 66, cyan, line},
    {304, 66, 297, 73, cyan, line},
    {304, 73, 311, 73, cyan, line},
    object("trapdoor"),
    {388, 171, 486, 171, brown, line},
    {486, 171, 437, 227, brown, line},
    {437, 227, 332, 227, brown, line},
    {332, 227, 388, 171, brown, line},
    object("stairs down through the trapdoor"),
    // and the points on its front edge
    {367, 227, 423, 171, light_grey, line},
    {423, 171, 423, 227, light_grey, line},
    {395, 227, 423, 199, light_grey, line},
    {416, 227, 423, 220, light_grey, line},
    {437, 227, 437, 227, light_grey, line},
    {339, 227, 339, 227, light_grey, line},
    {332, 227, 332, 227, light_grey, line},
    object("window in the left wall"),
    {59, 87, 59, 108, light_blue, line},
    {59, 108, 115, 73, light_blue, line},
    {115, 73, 115, 52, light_blue, line},
    {115, 52, 59, 87, light_blue, line},
    {66, 94, 108, 66, cyan, line},
};

constexpr auto table = table_of<segment_count(rows), object_count(rows)>(rows);

}  // namespace

const Picture inside_tower{
    "inside_tower", table.segments,
    "A bare room in the tower, with a table against the back wall and two marbles on it, one green and one blue. In "
    "the floor a trapdoor opens on stairs going down, and there is a small window in the left wall.",
    table.objects};

}  // namespace art
