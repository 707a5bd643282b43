// The picture finale: the hall of the superpowerball, the ball held up by its holder on a plinth.
#include "art/picture_rows.h"
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Row rows[] = {
    object("lower-right corner edge"),
    // hall: lower-right corner edge
    {640, 346, 388, 192, dark_grey, line},
    object("back wall"),
    // hall: back wall
    {241, 115, 388, 115, blue, line},
    {388, 115, 388, 192, blue, line},
    {388, 192, 241, 192, blue, line},
    {241, 192, 241, 115, blue, line},
    object("lower-left and upper-left corner edges"),
    // hall: lower-left and upper-left corner edges
    {241, 192, -4, 353, dark_grey, line},
    {241, 115, 3, 3, dark_grey, line},
    object("frame's top"),
    // hall: the frame's top
    {3, 3, 640, 3, dark_grey, line},
    object("upper-right corner edge"),
    // hall: upper-right corner edge
    {640, 3, 388, 115, dark_grey, line},
    object("frame's right, bottom and left sides"),
    // hall: the frame's right side (just beyond the screen), bottom and left side
    {640, 3, 640, 346, dark_grey, line},
    {640, 346, 3, 346, dark_grey, line},
    {3, 346, 3, 3, dark_grey, line},
    object("blue lines"),
    // blue lines beside the corner edges
    {17, 17, 227, 115, blue, line},
    {227, 192, 10, 332, blue, line},
    {633, 332, 402, 192, blue, line},
    {402, 115, 633, 17, blue, line},
    {402, 122, 402, 122, blue, line},
    object("plinth"),
    // light-grey front foot and sides
    {262, 248, 283, 269, light_grey, line},
    {283, 269, 339, 269, light_grey, line},
    {339, 269, 367, 248, light_grey, line},
    {262, 227, 262, 248, light_grey, line},
    {367, 227, 367, 248, light_grey, line},
    // the sides again, in dark grey
    {262, 227, 262, 248, dark_grey, line},
    {367, 227, 367, 248, dark_grey, line},
    // uprights of the foot
    {283, 248, 283, 269, dark_grey, line},
    {339, 248, 339, 269, dark_grey, line},
    // band
    {262, 227, 283, 248, dark_grey, line},
    {283, 248, 311, 248, dark_grey, line},
    {311, 248, 339, 248, dark_grey, line},
    {339, 248, 367, 227, dark_grey, line},
    // back of the top
    {367, 227, 367, 206, dark_grey, line},
    {367, 206, 353, 192, dark_grey, line},
    {353, 192, 311, 192, dark_grey, line},
    {311, 192, 276, 192, dark_grey, line},
    {276, 192, 262, 206, dark_grey, line},
    {262, 206, 262, 227, dark_grey, line},
    // front of the top and its uprights
    {262, 227, 276, 213, light_grey, line},
    {276, 213, 353, 213, light_grey, line},
    {353, 213, 367, 227, light_grey, line},
    {276, 192, 276, 213, light_grey, line},
    {353, 192, 353, 213, light_grey, line},
    object("holder"),
    // column with its top, middle line and foot line
    {297, 157, 297, 227, cyan, line},
    {332, 157, 332, 227, cyan, line},
    {297, 157, 332, 157, cyan, line},
    {318, 157, 318, 227, cyan, line},
    {297, 227, 339, 227, cyan, line},
    // roots spreading from the foot
    {297, 227, 283, 241, cyan, line},
    {304, 227, 290, 241, cyan, line},
    {311, 227, 297, 241, cyan, line},
    {311, 227, 311, 241, cyan, line},
    {318, 227, 318, 241, cyan, line},
    {318, 227, 332, 241, cyan, line},
    {325, 227, 339, 241, cyan, line},
    {332, 227, 346, 241, cyan, line},
    // lines inside the column
    {304, 164, 304, 220, blue, line},
    {311, 164, 311, 220, blue, line},
    {325, 164, 325, 220, light_blue, line},
    // arms from the column's top corners, holding the ball
    {297, 157, 276, 143, cyan, line},
    {276, 143, 269, 136, cyan, line},
    {332, 157, 346, 143, cyan, line},
    {346, 143, 353, 136, cyan, line},
    object("superpowerball"),
    // glint, oval and highlight arc
    {304, 136, 304, 136, yellow, line},
    {290, 136, 297, 143, yellow, line},
    {297, 143, 311, 150, yellow, line},
    {311, 150, 325, 143, yellow, line},
    {325, 143, 332, 136, yellow, line},
    {332, 136, 332, 122, yellow, line},
    {332, 122, 325, 115, yellow, line},
    {325, 115, 311, 108, yellow, line},
    {311, 108, 297, 115, yellow, line},
    {297, 115, 290, 122, yellow, line},
    {290, 122, 290, 129, yellow, line},
    {290, 129, 290, 136, yellow, line},
    {311, 143, 297, 136, yellow, line},
    {297, 136, 297, 122, yellow, line},
    {297, 122, 311, 115, yellow, line},
};

constexpr auto table = table_of<segment_count(rows), object_count(rows)>(rows);

}  // namespace

const Picture finale{
    "finale", table.segments,
    "A long hall, and in its middle a shining yellow ball held up in the arms of a holder on an eight-sided stand.",
    table.objects};

}  // namespace art
