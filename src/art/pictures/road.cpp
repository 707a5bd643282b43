// The picture road: the road to the horizon, the ridge, the tower on its mountain, a bridge, a rock and trees.
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Segment segments[] = {
    // road: left outer edge
    {59, 346, 283, 115, green, line},  // 1
    // horizon
    {283, 115, 3, 115, light_grey, line},    // 2
    {262, 115, 633, 115, light_grey, line},  // 3
    // road: right outer edge and right inner edge
    {283, 115, 472, 346, green, line},        // 4
    {451, 346, 283, 129, light_green, line},  // 5
    // mountain ridge: dark-grey back line
    {185, 115, 241, 66, dark_grey, line},  // 6
    {241, 66, 311, 52, dark_grey, line},   // 7
    {311, 52, 360, 73, dark_grey, line},   // 8
    {360, 73, 409, 45, dark_grey, line},   // 9
    {409, 45, 430, 52, dark_grey, line},   // 10
    {430, 52, 507, 24, dark_grey, line},   // 11
    {507, 24, 514, 52, dark_grey, line},   // 12
    {514, 52, 591, 45, dark_grey, line},   // 13
    {591, 45, 612, 66, dark_grey, line},   // 14
    {612, 66, 633, 59, dark_grey, line},   // 15
    // path: the road zigzagging on into the ridge
    {283, 115, 297, 101, green, line},  // 16
    {297, 101, 283, 87, green, line},   // 17
    {283, 87, 304, 73, green, line},    // 18
    {304, 73, 283, 59, green, line},    // 19
    // mountain ridge: light-grey front line, with a gap where the path climbs
    {206, 108, 241, 73, light_grey, line},  // 20
    {241, 73, 276, 66, light_grey, line},   // 21
    {297, 59, 311, 59, light_grey, line},   // 22
    {311, 59, 360, 80, light_grey, line},   // 23
    {360, 80, 409, 52, light_grey, line},   // 24
    {409, 52, 437, 59, light_grey, line},   // 25
    {437, 59, 500, 31, light_grey, line},   // 26
    {500, 31, 507, 59, light_grey, line},   // 27
    {507, 59, 591, 52, light_grey, line},   // 28
    {591, 52, 612, 73, light_grey, line},   // 29
    {612, 73, 633, 66, light_grey, line},   // 30
    // road: left inner edge
    {283, 129, 80, 346, light_green, line},  // 31
    // rock: light-grey outline
    {45, 199, 80, 164, light_grey, line},    // 32
    {80, 164, 122, 164, light_grey, line},   // 33
    {122, 164, 143, 150, light_grey, line},  // 34
    {143, 150, 150, 171, light_grey, line},  // 35
    {150, 171, 157, 192, light_grey, line},  // 36
    {157, 192, 157, 199, light_grey, line},  // 37
    {157, 199, 45, 199, light_grey, line},   // 38
    // rock: dark-grey outline around it
    {38, 199, 80, 157, dark_grey, line},    // 39
    {80, 157, 122, 157, dark_grey, line},   // 40
    {122, 157, 143, 143, dark_grey, line},  // 41
    {143, 143, 164, 185, dark_grey, line},  // 42
    {164, 185, 164, 199, dark_grey, line},  // 43
    {164, 199, 38, 199, dark_grey, line},   // 44
    // road: stub and centre line
    {276, 346, 283, 346, dark_grey, line},  // 45
    {283, 346, 283, 115, green, line},      // 46
    // tree at (486,178): trunk and star
    {486, 178, 486, 206, brown, line},  // 47
    {479, 178, 493, 178, green, line},  // 48
    {486, 171, 486, 185, green, line},  // 49
    {479, 171, 493, 185, green, line},  // 50
    {493, 171, 479, 185, green, line},  // 51
    // tree at (500,157): trunk and star
    {500, 164, 500, 185, brown, line},  // 52
    {493, 157, 507, 157, green, line},  // 53
    {500, 150, 500, 164, green, line},  // 54
    {493, 150, 507, 164, green, line},  // 55
    {507, 150, 493, 164, green, line},  // 56
    // tree at (521,171): trunk and star
    {521, 178, 521, 199, brown, line},  // 57
    {514, 171, 528, 171, green, line},  // 58
    {521, 164, 521, 178, green, line},  // 59
    {514, 164, 528, 178, green, line},  // 60
    {528, 164, 514, 178, green, line},  // 61
    // point
    {556, 318, 556, 318, brown, line},  // 62
    // mound on the horizon
    {514, 115, 528, 94, dark_grey, line},  // 63
    {528, 94, 542, 94, dark_grey, line},   // 64
    {542, 94, 549, 115, dark_grey, line},  // 65
    // left mountain: dark-grey and light-grey lines
    {143, 115, 122, 73, dark_grey, line},   // 66
    {122, 73, 73, 66, dark_grey, line},     // 67
    {73, 66, 38, 66, dark_grey, line},      // 68
    {38, 66, 3, 45, dark_grey, line},       // 69
    {129, 108, 115, 80, light_grey, line},  // 70
    {115, 80, 73, 73, light_grey, line},    // 71
    {73, 73, 31, 73, light_grey, line},     // 72
    {31, 73, 10, 59, light_grey, line},     // 73
    // bridge: chords
    {129, 87, 213, 87, brown, line},  // 74
    {227, 80, 122, 80, brown, line},  // 75
    // bridge: diagonals zigzagging between the chords
    {122, 80, 129, 87, brown, line},  // 76
    {129, 87, 136, 80, brown, line},  // 77
    {136, 80, 143, 87, brown, line},  // 78
    {143, 87, 150, 80, brown, line},  // 79
    {150, 80, 157, 87, brown, line},  // 80
    {157, 87, 164, 80, brown, line},  // 81
    {164, 80, 171, 87, brown, line},  // 82
    {171, 87, 178, 80, brown, line},  // 83
    {178, 80, 185, 87, brown, line},  // 84
    {185, 87, 192, 80, brown, line},  // 85
    {192, 80, 199, 87, brown, line},  // 86
    // wizard's tower: blue outline of the shaft and the octagonal head
    {52, 66, 52, 31, blue, line},  // 87
    {52, 31, 45, 24, blue, line},  // 88
    {45, 24, 45, 10, blue, line},  // 89
    {45, 10, 52, 3, blue, line},   // 90
    {52, 3, 66, 3, blue, line},    // 91
    {66, 3, 73, 10, blue, line},   // 92
    {73, 10, 73, 24, blue, line},  // 93
    {73, 24, 66, 31, blue, line},  // 94
    {66, 31, 66, 66, blue, line},  // 95
    // wizard's tower: light-blue centre line and diamond
    {59, 24, 59, 59, light_blue, line},  // 96
    {59, 24, 66, 17, light_blue, line},  // 97
    {66, 17, 59, 10, light_blue, line},  // 98
    {59, 10, 52, 17, light_blue, line},  // 99
    {52, 17, 59, 24, light_blue, line},  // 100
    // wizard's tower: cyan strokes in the head and at the shaft's foot
    {73, 24, 66, 17, cyan, line},  // 101
    {66, 17, 73, 10, cyan, line},  // 102
    {59, 10, 59, 3, cyan, line},   // 103
    {52, 17, 45, 10, cyan, line},  // 104
    {45, 24, 52, 17, cyan, line},  // 105
    {59, 59, 66, 66, cyan, line},  // 106
    {59, 59, 52, 66, cyan, line},  // 107
};

}  // namespace

const Picture road{
    "road", segments,
    "A road runs straight ahead to the mountains on the horizon, with a rock on its left and three small trees on its "
    "right. Far on the left a bridge leads over to the mountain where the wizard's tower stands."};

}  // namespace art
