// The picture finale: the hall of the superpowerball, the ball held up by its holder on a plinth.
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Segment segments[] = {
    // hall: lower-right corner edge
    {640, 346, 388, 192, dark_grey, line},  // 1
    // hall: back wall
    {241, 115, 388, 115, blue, line},  // 2
    {388, 115, 388, 192, blue, line},  // 3
    {388, 192, 241, 192, blue, line},  // 4
    {241, 192, 241, 115, blue, line},  // 5
    // hall: lower-left and upper-left corner edges
    {241, 192, -4, 353, dark_grey, line},  // 6
    {241, 115, 3, 3, dark_grey, line},     // 7
    // hall: the frame's top
    {3, 3, 640, 3, dark_grey, line},  // 8
    // hall: upper-right corner edge
    {640, 3, 388, 115, dark_grey, line},  // 9
    // hall: the frame's right side (just beyond the screen), bottom and left side
    {640, 3, 640, 346, dark_grey, line},  // 10
    {640, 346, 3, 346, dark_grey, line},  // 11
    {3, 346, 3, 3, dark_grey, line},      // 12
    // blue lines beside the corner edges
    {17, 17, 227, 115, blue, line},    // 13
    {227, 192, 10, 332, blue, line},   // 14
    {633, 332, 402, 192, blue, line},  // 15
    {402, 115, 633, 17, blue, line},   // 16
    {402, 122, 402, 122, blue, line},  // 17
    // plinth: light-grey front foot and sides
    {262, 248, 283, 269, light_grey, line},  // 18
    {283, 269, 339, 269, light_grey, line},  // 19
    {339, 269, 367, 248, light_grey, line},  // 20
    {262, 227, 262, 248, light_grey, line},  // 21
    {367, 227, 367, 248, light_grey, line},  // 22
    // plinth: the sides again, in dark grey
    {262, 227, 262, 248, dark_grey, line},  // 23
    {367, 227, 367, 248, dark_grey, line},  // 24
    // plinth: uprights of the foot
    {283, 248, 283, 269, dark_grey, line},  // 25
    {339, 248, 339, 269, dark_grey, line},  // 26
    // plinth: band
    {262, 227, 283, 248, dark_grey, line},  // 27
    {283, 248, 311, 248, dark_grey, line},  // 28
    {311, 248, 339, 248, dark_grey, line},  // 29
    {339, 248, 367, 227, dark_grey, line},  // 30
    // plinth: back of the top
    {367, 227, 367, 206, dark_grey, line},  // 31
    {367, 206, 353, 192, dark_grey, line},  // 32
    {353, 192, 311, 192, dark_grey, line},  // 33
    {311, 192, 276, 192, dark_grey, line},  // 34
    {276, 192, 262, 206, dark_grey, line},  // 35
    {262, 206, 262, 227, dark_grey, line},  // 36
    // plinth: front of the top and its uprights
    {262, 227, 276, 213, light_grey, line},  // 37
    {276, 213, 353, 213, light_grey, line},  // 38
    {353, 213, 367, 227, light_grey, line},  // 39
    {276, 192, 276, 213, light_grey, line},  // 40
    {353, 192, 353, 213, light_grey, line},  // 41
    // holder: column with its top, middle line and foot line
    {297, 157, 297, 227, cyan, line},  // 42
    {332, 157, 332, 227, cyan, line},  // 43
    {297, 157, 332, 157, cyan, line},  // 44
    {318, 157, 318, 227, cyan, line},  // 45
    {297, 227, 339, 227, cyan, line},  // 46
    // holder: roots spreading from the foot
    {297, 227, 283, 241, cyan, line},  // 47
    {304, 227, 290, 241, cyan, line},  // 48
    {311, 227, 297, 241, cyan, line},  // 49
    {311, 227, 311, 241, cyan, line},  // 50
    {318, 227, 318, 241, cyan, line},  // 51
    {318, 227, 332, 241, cyan, line},  // 52
    {325, 227, 339, 241, cyan, line},  // 53
    {332, 227, 346, 241, cyan, line},  // 54
    // holder: lines inside the column
    {304, 164, 304, 220, blue, line},        // 55
    {311, 164, 311, 220, blue, line},        // 56
    {325, 164, 325, 220, light_blue, line},  // 57
    // holder: arms from the column's top corners, holding the ball
    {297, 157, 276, 143, cyan, line},  // 58
    {276, 143, 269, 136, cyan, line},  // 59
    {332, 157, 346, 143, cyan, line},  // 60
    {346, 143, 353, 136, cyan, line},  // 61
    // superpowerball: glint, oval and highlight arc
    {304, 136, 304, 136, yellow, line},  // 62
    {290, 136, 297, 143, yellow, line},  // 63
    {297, 143, 311, 150, yellow, line},  // 64
    {311, 150, 325, 143, yellow, line},  // 65
    {325, 143, 332, 136, yellow, line},  // 66
    {332, 136, 332, 122, yellow, line},  // 67
    {332, 122, 325, 115, yellow, line},  // 68
    {325, 115, 311, 108, yellow, line},  // 69
    {311, 108, 297, 115, yellow, line},  // 70
    {297, 115, 290, 122, yellow, line},  // 71
    {290, 122, 290, 129, yellow, line},  // 72
    {290, 129, 290, 136, yellow, line},  // 73
    {311, 143, 297, 136, yellow, line},  // 74
    {297, 136, 297, 122, yellow, line},  // 75
    {297, 122, 311, 115, yellow, line},  // 76
};

}  // namespace

const Picture finale{
    "finale", segments,
    "A long hall, and in its middle a shining yellow ball held up in the arms of a holder on an eight-sided stand."};

}  // namespace art
