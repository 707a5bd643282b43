// The picture outside_house: the house on its lawn, the well and the tree at the left edge.
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Segment segments[] = {
    // lawn: green left side, back and front edges, light-green inner edge
    {59, 332, 248, 220, green, line},         // 1
    {248, 220, 633, 220, green, line},        // 2
    {59, 332, 633, 332, green, line},         // 3
    {633, 220, 633, 220, green, line},        // 4
    {101, 318, 255, 227, light_green, line},  // 5
    {255, 227, 612, 227, light_green, line},  // 6
    // door
    {339, 220, 388, 143, dark_grey, box},  // 7
    // front window
    {437, 143, 486, 185, dark_grey, box},  // 8
    // door handle
    {346, 178, 353, 185, light_grey, line},  // 9
    // front window: bars
    {437, 164, 486, 164, light_grey, line},  // 10
    {486, 164, 437, 164, light_grey, line},  // 11
    {465, 185, 458, 143, light_grey, line},  // 12
    // front wall
    {283, 94, 500, 94, dark_grey, line},    // 13
    {500, 94, 500, 220, dark_grey, line},   // 14
    {500, 220, 283, 220, dark_grey, line},  // 15
    {283, 220, 283, 94, dark_grey, line},   // 16
    // side wall: bottom, right edge (drawn too high at first), eave
    {500, 220, 591, 171, dark_grey, line},  // 17
    {591, 171, 591, 108, dark_grey, line},  // 18
    {591, 108, 591, 52, dark_grey, line},   // 19
    {591, 52, 591, 24, dark_grey, line},    // 20
    {591, 52, 500, 94, dark_grey, line},    // 21
    // front wall: stub at the top-left corner
    {283, 94, 290, 94, dark_grey, line},  // 22
    // roof: ridge, front slope, gable
    {346, 10, 521, 10, dark_grey, line},  // 23
    {346, 10, 283, 94, dark_grey, line},  // 24
    {591, 52, 521, 10, dark_grey, line},  // 25
    {521, 10, 500, 94, dark_grey, line},  // 26
    // side wall: the right edge cut back to the eave
    {591, 10, 591, 52, black, line},  // 27
    // roof: highlights
    {304, 87, 360, 17, light_grey, line},  // 28
    {360, 17, 507, 17, light_grey, line},  // 29
    {514, 80, 528, 24, light_grey, line},  // 30
    // side window: a second top stroke, then its end beyond the left edge cut back
    {570, 80, 521, 108, light_grey, line},   // 31
    {570, 80, 570, 129, light_grey, line},   // 32
    {528, 150, 570, 129, light_grey, line},  // 33
    {521, 108, 528, 101, black, line},       // 34
    {528, 101, 514, 108, black, line},       // 35
    {535, 101, 521, 108, black, line},       // 36
    // side window: left and top edges, drawn after the cut, and the cross
    {528, 101, 528, 150, light_grey, line},  // 37
    {528, 101, 570, 80, light_grey, line},   // 38
    {549, 94, 549, 115, light_grey, line},   // 39
    {549, 115, 549, 136, light_grey, line},  // 40
    {528, 129, 556, 115, light_grey, line},  // 41
    {556, 115, 570, 108, light_grey, line},  // 42
    // side-wall highlight
    {514, 199, 584, 164, light_grey, line},  // 43
    {584, 164, 584, 66, light_grey, line},   // 44
    // tree stand
    {45, 269, 73, 255, brown, line},    // 45
    {73, 255, 101, 255, brown, line},   // 46
    {101, 255, 122, 269, brown, line},  // 47
    {122, 269, 45, 269, brown, line},   // 48
    {66, 262, 108, 262, brown, line},   // 49
    // tree trunk, as first drawn
    {73, 136, 73, 255, brown, line},    // 50
    {101, 136, 101, 255, brown, line},  // 51
    {73, 136, 101, 136, brown, line},   // 52
    // branches: the crown's spiky outline from the trunk top
    {73, 136, 38, 108, brown, line},    // 53
    {38, 108, 45, 101, brown, line},    // 54
    {45, 101, 80, 122, brown, line},    // 55
    {80, 122, 66, 73, brown, line},     // 56
    {66, 73, 73, 73, brown, line},      // 57
    {73, 73, 87, 122, brown, line},     // 58
    {87, 122, 101, 73, brown, line},    // 59
    {101, 73, 108, 73, brown, line},    // 60
    {108, 73, 94, 122, brown, line},    // 61
    {94, 122, 129, 101, brown, line},   // 62
    {129, 101, 136, 108, brown, line},  // 63
    {136, 108, 101, 129, brown, line},  // 64
    {101, 129, 136, 129, brown, line},  // 65
    {136, 129, 136, 136, brown, line},  // 66
    {136, 136, 24, 136, brown, line},   // 67
    {24, 136, 24, 129, brown, line},    // 68
    {24, 129, 66, 129, brown, line},    // 69
    // branches: two lower spikes
    {73, 136, 38, 157, brown, line},    // 70
    {38, 157, 45, 164, brown, line},    // 71
    {45, 164, 73, 150, brown, line},    // 72
    {101, 143, 122, 164, brown, line},  // 73
    {122, 164, 129, 157, brown, line},  // 74
    {129, 157, 101, 136, brown, line},  // 75
    // foliage: green strokes
    {31, 122, 143, 136, green, line},  // 76
    {31, 143, 143, 108, green, line},  // 77
    {38, 94, 136, 157, green, line},   // 78
    {45, 171, 129, 80, green, line},   // 79
    {59, 73, 115, 178, green, line},   // 80
    {115, 80, 59, 171, green, line},   // 81
    {80, 73, 94, 178, green, line},    // 82
    // tree trunk narrowed below y = 164: old sides erased, new sides with steps out to the old ones
    {73, 241, 73, 164, black, line},    // 83
    {73, 255, 73, 241, black, line},    // 84
    {101, 164, 101, 241, black, line},  // 85
    {101, 241, 101, 255, black, line},  // 86
    {80, 164, 80, 255, brown, line},    // 87
    {94, 164, 94, 255, brown, line},    // 88
    {80, 164, 73, 164, brown, line},    // 89
    {94, 164, 101, 164, brown, line},   // 90
    {80, 255, 94, 255, brown, line},    // 91
    // foliage: green strokes
    {31, 108, 143, 150, green, line},  // 92
    {52, 157, 122, 94, green, line},   // 93
    // foliage: light-green strokes
    {24, 129, 143, 122, light_green, line},  // 94
    {38, 150, 136, 101, light_green, line},  // 95
    {52, 87, 122, 164, light_green, line},   // 96
    {66, 80, 108, 178, light_green, line},   // 97
    {101, 80, 73, 171, light_green, line},   // 98
    {45, 115, 129, 136, light_green, line},  // 99
    {45, 143, 129, 108, light_green, line},  // 100
    // well: light-grey hexagonal rim
    {171, 171, 185, 157, light_grey, line},  // 101
    {185, 157, 220, 157, light_grey, line},  // 102
    {220, 157, 241, 171, light_grey, line},  // 103
    {241, 171, 227, 185, light_grey, line},  // 104
    {227, 185, 185, 185, light_grey, line},  // 105
    {185, 185, 171, 171, light_grey, line},  // 106
    // well: front faces, light-grey uprights and dark-grey bottom
    {171, 171, 171, 185, light_grey, line},  // 107
    {185, 185, 185, 199, light_grey, line},  // 108
    {227, 185, 227, 199, light_grey, line},  // 109
    {241, 171, 241, 185, light_grey, line},  // 110
    {171, 185, 185, 199, dark_grey, line},   // 111
    {185, 199, 227, 199, dark_grey, line},   // 112
    {227, 199, 241, 185, dark_grey, line},   // 113
    // grating in the well: outline, middle bar, uprights and the latch on the rim
    {185, 171, 192, 178, blue, line},  // 114
    {192, 178, 220, 178, blue, line},  // 115
    {220, 178, 227, 171, blue, line},  // 116
    {227, 171, 220, 164, blue, line},  // 117
    {220, 164, 192, 164, blue, line},  // 118
    {192, 164, 185, 171, blue, line},  // 119
    {178, 171, 234, 171, blue, line},  // 120
    {192, 164, 192, 178, blue, line},  // 121
    {199, 164, 199, 178, blue, line},  // 122
    {206, 164, 206, 178, blue, line},  // 123
    {213, 164, 213, 178, blue, line},  // 124
    {220, 164, 220, 178, blue, line},  // 125
    {206, 157, 206, 157, blue, line},  // 126
    // grating: its pointed ends
    {185, 164, 178, 171, blue, line},  // 127
    {178, 171, 192, 178, blue, line},  // 128
    {220, 164, 227, 164, blue, line},  // 129
    {227, 164, 234, 171, blue, line},  // 130
    {234, 171, 220, 178, blue, line},  // 131
    // well: blue bar on the front and points on the side faces
    {192, 192, 220, 192, blue, line},  // 132
    {178, 185, 178, 185, blue, line},  // 133
    {234, 185, 234, 185, blue, line},  // 134
    // grating: the last stroke of its left pointed end
    {192, 164, 185, 164, blue, line},  // 135
};

}  // namespace

const Picture outside_house{"outside_house", segments,
                            "A house with a door and two windows stands behind a lawn on the right. On the left stands "
                            "a big tree, and between the tree and the house a water well with a grating over it."};

}  // namespace art
