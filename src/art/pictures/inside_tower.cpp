// The picture inside_tower: the tower's room with the marble table, the trapdoor to the stairs and a window.
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Segment segments[] = {
    // room: floor edges, the back wall's foot (in two pieces meeting the table's back leg) and corners,
    // the front edges of the side walls
    {3, 220, 185, 101, light_grey, line},    // 1
    {185, 101, 360, 101, dark_grey, line},   // 2
    {360, 101, 451, 101, dark_grey, line},   // 3
    {451, 101, 626, 227, light_grey, line},  // 4
    {626, 227, 626, 346, light_grey, line},  // 5
    {626, 227, 626, -4, dark_grey, line},    // 6
    {451, 101, 451, 3, dark_grey, line},     // 7
    {185, 101, 185, 10, dark_grey, line},    // 8
    {3, 220, 3, 3, dark_grey, line},         // 9
    {3, 220, 3, 346, light_grey, line},      // 10
    {3, 346, 3, 353, dark_grey, line},       // 11
    // table: front legs, top, back leg
    {227, 136, 227, 94, cyan, line},  // 12
    {227, 94, 276, 59, cyan, line},   // 13
    {276, 59, 360, 59, cyan, line},   // 14
    {360, 59, 318, 94, cyan, line},   // 15
    {318, 94, 227, 94, cyan, line},   // 16
    {318, 94, 318, 136, cyan, line},  // 17
    {360, 59, 360, 101, cyan, line},  // 18
    // green marble
    {269, 80, 276, 87, green, line},  // 19
    {276, 87, 283, 87, green, line},  // 20
    {283, 87, 290, 80, green, line},  // 21
    {290, 80, 283, 73, green, line},  // 22
    {283, 73, 276, 73, green, line},  // 23
    {276, 73, 269, 80, green, line},  // 24
    {276, 80, 283, 80, green, line},  // 25
    // cyan marble
    {297, 73, 304, 80, cyan, line},  // 26
    {304, 80, 311, 80, cyan, line},  // 27
    {311, 80, 318, 73, cyan, line},  // 28
    {318, 73, 311, 66, cyan, line},  // 29
    {311, 66, 304, 66, cyan, line},  // 30
    {304, 66, 297, 73, cyan, line},  // 31
    {304, 73, 311, 73, cyan, line},  // 32
    // trapdoor
    {388, 171, 486, 171, brown, line},  // 33
    {486, 171, 437, 227, brown, line},  // 34
    {437, 227, 332, 227, brown, line},  // 35
    {332, 227, 388, 171, brown, line},  // 36
    // stairs down through the trapdoor, and the points on its front edge
    {367, 227, 423, 171, light_grey, line},  // 37
    {423, 171, 423, 227, light_grey, line},  // 38
    {395, 227, 423, 199, light_grey, line},  // 39
    {416, 227, 423, 220, light_grey, line},  // 40
    {437, 227, 437, 227, light_grey, line},  // 41
    {339, 227, 339, 227, light_grey, line},  // 42
    {332, 227, 332, 227, light_grey, line},  // 43
    // window in the left wall
    {59, 87, 59, 108, light_blue, line},   // 44
    {59, 108, 115, 73, light_blue, line},  // 45
    {115, 73, 115, 52, light_blue, line},  // 46
    {115, 52, 59, 87, light_blue, line},   // 47
    {66, 94, 108, 66, cyan, line},         // 48
};

}  // namespace

const Picture inside_tower{
    "inside_tower", segments,
    "A bare room in the tower, with a table against the back wall and two marbles on it, one green and one blue. In "
    "the floor a trapdoor opens on stairs going down, and there is a small window in the left wall."};

}  // namespace art
