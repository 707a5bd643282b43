// The picture euraria_cave: the corridor up the steps to the leaf tree, between two tree statues in their cases.
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Segment segments[] = {
    // frame round the screen
    {3, 346, 633, 346, dark_grey, line},  // 1
    {633, 346, 633, 3, dark_grey, line},  // 2
    {633, 3, 3, 3, dark_grey, line},      // 3
    {3, 3, 3, 346, dark_grey, line},      // 4
    // corridor: far end and the diagonals from the screen's corners to it
    {3, 346, 276, 164, dark_grey, line},    // 5
    {276, 164, 311, 164, dark_grey, line},  // 6
    {311, 164, 633, 346, dark_grey, line},  // 7
    {311, 164, 311, 136, dark_grey, line},  // 8
    {311, 136, 633, 3, dark_grey, line},    // 9
    {311, 136, 276, 136, dark_grey, line},  // 10
    {276, 136, 3, 3, dark_grey, line},      // 11
    {276, 136, 276, 164, dark_grey, line},  // 12
    // corridor: the two frames across it
    {171, 87, 437, 87, dark_grey, line},    // 13
    {437, 87, 437, 234, dark_grey, line},   // 14
    {437, 234, 290, 234, dark_grey, line},  // 15
    {290, 234, 171, 234, dark_grey, line},  // 16
    {171, 234, 171, 87, dark_grey, line},   // 17
    {241, 122, 346, 122, dark_grey, line},  // 18
    {346, 122, 346, 185, dark_grey, line},  // 19
    {346, 185, 241, 185, dark_grey, line},  // 20
    {241, 185, 241, 122, dark_grey, line},  // 21
    // tree at the far end: trunk under a star
    {290, 178, 290, 157, brown, line},  // 22
    {283, 150, 297, 164, green, line},  // 23
    {297, 150, 283, 164, green, line},  // 24
    {276, 157, 304, 157, green, line},  // 25
    {290, 150, 290, 157, green, line},  // 26
    {290, 143, 290, 143, green, line},  // 27
    // right pillar: shaft, base, inner lines
    {402, 164, 423, 164, light_grey, line},  // 28
    {402, 164, 402, 248, light_grey, line},  // 29
    {423, 164, 423, 248, light_grey, line},  // 30
    {402, 248, 388, 262, light_grey, line},  // 31
    {388, 262, 437, 262, light_grey, line},  // 32
    {437, 262, 423, 248, light_grey, line},  // 33
    {423, 248, 402, 248, light_grey, line},  // 34
    {409, 171, 409, 241, light_grey, line},  // 35
    {416, 171, 416, 241, dark_grey, line},   // 36
    // left pillar: shaft, base, inner lines
    {178, 164, 199, 164, light_grey, line},  // 37
    {178, 164, 178, 248, light_grey, line},  // 38
    {199, 164, 199, 248, light_grey, line},  // 39
    {178, 248, 164, 262, light_grey, line},  // 40
    {164, 262, 185, 262, light_grey, line},  // 41
    {185, 262, 213, 262, light_grey, line},  // 42
    {213, 262, 199, 248, light_grey, line},  // 43
    {199, 248, 178, 248, light_grey, line},  // 44
    {185, 171, 185, 241, light_grey, line},  // 45
    {192, 171, 192, 241, dark_grey, line},   // 46
    // left tree statue: stems, fir, light-green stroke
    {192, 164, 192, 150, brown, line},        // 47
    {185, 164, 185, 150, brown, line},        // 48
    {178, 150, 192, 129, green, line},        // 49
    {192, 129, 199, 150, green, line},        // 50
    {199, 150, 178, 150, green, line},        // 51
    {192, 143, 185, 150, light_green, line},  // 52
    {192, 143, 192, 143, light_green, line},  // 53
    // right tree statue: stems, fir, light-green stroke
    {409, 164, 409, 150, brown, line},        // 54
    {416, 164, 416, 150, brown, line},        // 55
    {402, 150, 423, 150, green, line},        // 56
    {423, 150, 416, 129, green, line},        // 57
    {416, 129, 402, 150, green, line},        // 58
    {416, 143, 409, 150, light_green, line},  // 59
    // right case
    {402, 164, 388, 150, light_blue, line},  // 60
    {388, 150, 388, 129, light_blue, line},  // 61
    {388, 129, 402, 115, light_blue, line},  // 62
    {402, 115, 423, 115, light_blue, line},  // 63
    {423, 115, 437, 129, light_blue, line},  // 64
    {437, 129, 437, 150, light_blue, line},  // 65
    {437, 150, 423, 164, light_blue, line},  // 66
    // left case
    {199, 164, 213, 150, light_blue, line},  // 67
    {213, 150, 213, 129, light_blue, line},  // 68
    {213, 129, 199, 115, light_blue, line},  // 69
    {199, 115, 178, 115, light_blue, line},  // 70
    {178, 115, 164, 129, light_blue, line},  // 71
    {164, 129, 164, 150, light_blue, line},  // 72
    {164, 150, 178, 164, light_blue, line},  // 73
    // highlights inside the cases' left sides
    {178, 122, 171, 129, light_cyan, line},  // 74
    {171, 129, 171, 143, light_cyan, line},  // 75
    {171, 143, 171, 150, light_cyan, line},  // 76
    {171, 150, 178, 157, light_cyan, line},  // 77
    {402, 122, 395, 129, light_cyan, line},  // 78
    {395, 129, 395, 150, light_cyan, line},  // 79
    {395, 150, 402, 157, light_cyan, line},  // 80
    // steps, from the nearest tread up
    {290, 220, 381, 220, light_green, line},  // 81
    {290, 220, 213, 220, light_green, line},  // 82
    {227, 213, 367, 213, light_green, line},  // 83
    {241, 206, 360, 206, light_green, line},  // 84
    {248, 199, 353, 199, light_green, line},  // 85
    {262, 192, 339, 192, light_green, line},  // 86
};

}  // namespace

const Picture euraria_cave{"euraria_cave", segments,
                           "A corridor leads up five steps to a small leafy tree at its far end. On each side a statue "
                           "shaped like a fir tree stands in a case on a pillar."};

}  // namespace art
