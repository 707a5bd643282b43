// The picture inside_house: the room seen from its open front, with door, window, table, painting and paper.
#include "art/picture_rows.h"
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Row rows[] = {
    object("frame"),
    // room: frame
    {10, 346, 10, 3, brown, line},
    {10, 3, 633, 3, brown, line},
    {633, 3, 633, 346, brown, line},
    {633, 346, 10, 346, brown, line},
    object("back wall and room edges"),
    // room: back wall
    {199, 136, 430, 136, brown, line},
    {199, 255, 409, 255, brown, line},
    {409, 255, 430, 255, brown, line},
    {199, 136, 199, 255, brown, line},
    {430, 136, 430, 255, brown, line},
    // room: edges from the back wall's corners to the frame's
    {199, 136, 10, 3, brown, line},
    {430, 136, 633, 3, brown, line},
    {199, 255, 10, 346, brown, line},
    {430, 255, 633, 346, brown, line},
    object("door and handle"),
    // door on the left wall
    {80, 311, 80, 220, light_grey, line},
    {80, 220, 122, 199, light_grey, line},
    {122, 199, 122, 290, light_grey, line},
    // door handle
    {94, 269, 94, 262, light_grey, line},
    {94, 262, 87, 262, light_grey, line},
    {94, 269, 94, 269, light_grey, line},
    object("window"),
    // window on the back wall, with its bars
    {283, 213, 346, 213, light_grey, line},
    {346, 213, 346, 164, light_grey, line},
    {346, 164, 283, 164, light_grey, line},
    {283, 164, 283, 213, light_grey, line},
    {318, 164, 318, 213, light_grey, line},
    {283, 192, 346, 192, light_grey, line},
    object("table"),
    // top
    {388, 234, 430, 234, cyan, line},
    {430, 234, 500, 262, cyan, line},
    {500, 262, 444, 262, cyan, line},
    {444, 262, 388, 234, cyan, line},
    // legs, each in two pieces
    {388, 234, 388, 248, cyan, line},
    {388, 248, 388, 262, cyan, line},
    {444, 262, 444, 276, cyan, line},
    {444, 276, 444, 290, cyan, line},
    {500, 262, 500, 276, cyan, line},
    {500, 276, 500, 290, cyan, line},
    object("cut of the back wall's edge"),
    // back wall: its right edge erased where the table top hides it
    {430, 234, 430, 255, black, line},
    object("thing on the table"),
    {416, 241, 444, 255, blue, line},
    object("painting"),
    // painting on the left wall: green frame
    {150, 234, 185, 220, green, line},
    {185, 220, 185, 199, green, line},
    {185, 199, 150, 213, green, line},
    {150, 213, 150, 234, green, line},
    // the small yellow house, its window and its cyan roof
    {164, 227, 164, 220, yellow, line},
    {164, 220, 171, 213, yellow, line},
    {171, 213, 178, 213, yellow, line},
    {178, 213, 178, 220, yellow, line},
    {171, 220, 171, 220, yellow, line},
    {157, 220, 164, 213, cyan, line},
    object("paper"),
    // paper on the floor, with a line of writing
    {227, 297, 206, 311, cyan, line},
    {206, 311, 241, 311, cyan, line},
    {241, 311, 255, 297, cyan, line},
    {255, 297, 227, 297, cyan, line},
    {227, 304, 241, 304, green, line},
};

constexpr auto table = table_of<segment_count(rows), object_count(rows)>(rows);

}  // namespace

const Picture inside_house{
    "inside_house", table.segments,
    "A room seen from its open front, with a window in the back wall and the door out in the left wall. A small "
    "painting of a house hangs beside the door, a table stands on the right and a paper lies on the floor.",
    table.objects};

}  // namespace art
