// The picture inside_house: the room seen from its open front, with door, window, table, painting and paper.
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Segment segments[] = {
    // room: frame
    {10, 346, 10, 3, brown, line},     // 1
    {10, 3, 633, 3, brown, line},      // 2
    {633, 3, 633, 346, brown, line},   // 3
    {633, 346, 10, 346, brown, line},  // 4
    // room: back wall
    {199, 136, 430, 136, brown, line},  // 5
    {199, 255, 409, 255, brown, line},  // 6
    {409, 255, 430, 255, brown, line},  // 7
    {199, 136, 199, 255, brown, line},  // 8
    {430, 136, 430, 255, brown, line},  // 9
    // room: edges from the back wall's corners to the frame's
    {199, 136, 10, 3, brown, line},     // 10
    {430, 136, 633, 3, brown, line},    // 11
    {199, 255, 10, 346, brown, line},   // 12
    {430, 255, 633, 346, brown, line},  // 13
    // door on the left wall
    {80, 311, 80, 220, light_grey, line},    // 14
    {80, 220, 122, 199, light_grey, line},   // 15
    {122, 199, 122, 290, light_grey, line},  // 16
    // door handle
    {94, 269, 94, 262, light_grey, line},  // 17
    {94, 262, 87, 262, light_grey, line},  // 18
    {94, 269, 94, 269, light_grey, line},  // 19
    // window on the back wall, with its bars
    {283, 213, 346, 213, light_grey, line},  // 20
    {346, 213, 346, 164, light_grey, line},  // 21
    {346, 164, 283, 164, light_grey, line},  // 22
    {283, 164, 283, 213, light_grey, line},  // 23
    {318, 164, 318, 213, light_grey, line},  // 24
    {283, 192, 346, 192, light_grey, line},  // 25
    // table: top
    {388, 234, 430, 234, cyan, line},  // 26
    {430, 234, 500, 262, cyan, line},  // 27
    {500, 262, 444, 262, cyan, line},  // 28
    {444, 262, 388, 234, cyan, line},  // 29
    // table: legs, each in two pieces
    {388, 234, 388, 248, cyan, line},  // 30
    {388, 248, 388, 262, cyan, line},  // 31
    {444, 262, 444, 276, cyan, line},  // 32
    {444, 276, 444, 290, cyan, line},  // 33
    {500, 262, 500, 276, cyan, line},  // 34
    {500, 276, 500, 290, cyan, line},  // 35
    // back wall: its right edge erased where the table top hides it
    {430, 234, 430, 255, black, line},  // 36
    // thing on the table
    {416, 241, 444, 255, blue, line},  // 37
    // painting on the left wall: green frame
    {150, 234, 185, 220, green, line},  // 38
    {185, 220, 185, 199, green, line},  // 39
    {185, 199, 150, 213, green, line},  // 40
    {150, 213, 150, 234, green, line},  // 41
    // painting: the small yellow house, its window and its cyan roof
    {164, 227, 164, 220, yellow, line},  // 42
    {164, 220, 171, 213, yellow, line},  // 43
    {171, 213, 178, 213, yellow, line},  // 44
    {178, 213, 178, 220, yellow, line},  // 45
    {171, 220, 171, 220, yellow, line},  // 46
    {157, 220, 164, 213, cyan, line},    // 47
    // paper on the floor, with a line of writing
    {227, 297, 206, 311, cyan, line},   // 48
    {206, 311, 241, 311, cyan, line},   // 49
    {241, 311, 255, 297, cyan, line},   // 50
    {255, 297, 227, 297, cyan, line},   // 51
    {227, 304, 241, 304, green, line},  // 52
};

}  // namespace

const Picture inside_house{
    "inside_house", segments,
    "A room seen from its open front, with a window in the back wall and the door out in the left wall. A small "
    "painting of a house hangs beside the door, a table stands on the right and a paper lies on the floor."};

}  // namespace art
