// The picture world_select: four framed panels, one per world, and the drawn digits 1 to 4 pointing at them.
#include "art/picture_tables.h"

namespace art {
namespace {

// Each frame: a light-grey inner rectangle whose bottom edge meets the panel's ground line, a dark-grey
// outer rectangle one grid step larger, and dark-grey diagonals joining their corners.
constexpr Segment segments[] = {
    // frame of the top-left panel: the home world
    {38, 31, 38, 171, light_grey, line},    // 1
    {38, 171, 66, 171, light_grey, line},   // 2
    {66, 171, 255, 171, light_grey, line},  // 3
    {255, 171, 255, 31, light_grey, line},  // 4
    {255, 31, 38, 31, light_grey, line},    // 5
    {38, 31, 31, 24, dark_grey, line},      // 6
    {31, 24, 262, 24, dark_grey, line},     // 7
    {262, 24, 255, 31, dark_grey, line},    // 8
    {262, 24, 262, 178, dark_grey, line},   // 9
    {262, 178, 255, 171, dark_grey, line},  // 10
    {262, 178, 31, 178, dark_grey, line},   // 11
    {31, 178, 31, 24, dark_grey, line},     // 12
    {31, 178, 38, 171, dark_grey, line},    // 13
    // frame of the top-right panel: the metal world
    {381, 31, 381, 171, light_grey, line},   // 14
    {381, 171, 430, 171, light_grey, line},  // 15
    {430, 171, 591, 171, light_grey, line},  // 16
    {591, 171, 591, 31, light_grey, line},   // 17
    {591, 31, 381, 31, light_grey, line},    // 18
    {381, 31, 374, 24, dark_grey, line},     // 19
    {374, 24, 598, 24, dark_grey, line},     // 20
    {598, 24, 591, 31, dark_grey, line},     // 21
    {598, 24, 598, 178, dark_grey, line},    // 22
    {598, 178, 591, 171, dark_grey, line},   // 23
    {598, 178, 374, 178, dark_grey, line},   // 24
    {374, 178, 374, 24, dark_grey, line},    // 25
    {374, 178, 381, 171, dark_grey, line},   // 26
    // frame of the bottom-right panel: the nature world
    {325, 206, 325, 339, light_grey, line},  // 27
    {325, 339, 381, 339, light_grey, line},  // 28
    {381, 339, 556, 339, light_grey, line},  // 29
    {556, 339, 556, 206, light_grey, line},  // 30
    {556, 206, 325, 206, light_grey, line},  // 31
    {325, 206, 318, 199, dark_grey, line},   // 32
    {318, 199, 563, 199, dark_grey, line},   // 33
    {563, 199, 556, 206, dark_grey, line},   // 34
    {563, 199, 563, 346, dark_grey, line},   // 35
    {563, 346, 556, 339, dark_grey, line},   // 36
    {563, 346, 318, 346, dark_grey, line},   // 37
    {318, 346, 318, 199, dark_grey, line},   // 38
    {318, 346, 325, 339, dark_grey, line},   // 39
    // frame of the bottom-left panel: the dark world; the outer rectangle runs on below the screen
    {52, 220, 52, 346, light_grey, line},    // 40
    {52, 346, 94, 346, light_grey, line},    // 41
    {94, 346, 262, 346, light_grey, line},   // 42
    {262, 346, 262, 220, light_grey, line},  // 43
    {262, 220, 52, 220, light_grey, line},   // 44
    {52, 220, 45, 213, dark_grey, line},     // 45
    {45, 213, 269, 213, dark_grey, line},    // 46
    {269, 213, 262, 220, dark_grey, line},   // 47
    {269, 213, 269, 353, dark_grey, line},   // 48
    {269, 353, 262, 346, dark_grey, line},   // 49
    {269, 353, 101, 353, dark_grey, line},   // 50
    {45, 353, 45, 213, dark_grey, line},     // 51
    {45, 353, 52, 346, dark_grey, line},     // 52
    // digit 1, and its arrow pointing left at the home world
    {297, 66, 297, 101, blue, line},  // 53
    {283, 87, 269, 87, blue, line},   // 54
    {269, 87, 276, 94, blue, line},   // 55
    {269, 87, 276, 80, blue, line},   // 56
    // digit 2, and its arrow pointing right at the metal world
    {297, 115, 304, 108, green, line},  // 57
    {304, 108, 311, 108, green, line},  // 58
    {311, 108, 318, 115, green, line},  // 59
    {318, 115, 297, 136, green, line},  // 60
    {297, 136, 318, 136, green, line},  // 61
    {339, 122, 360, 122, green, line},  // 62
    {360, 122, 353, 129, green, line},  // 63
    {360, 122, 353, 115, green, line},  // 64
    // digit 3, and its arrow pointing down at the nature world
    {332, 150, 346, 157, cyan, line},  // 65
    {346, 157, 339, 164, cyan, line},  // 66
    {339, 164, 346, 171, cyan, line},  // 67
    {346, 171, 332, 178, cyan, line},  // 68
    {353, 164, 360, 164, cyan, line},  // 69
    {360, 164, 360, 192, cyan, line},  // 70
    {360, 192, 367, 185, cyan, line},  // 71
    {360, 192, 353, 185, cyan, line},  // 72
    // digit 4, and its arrow pointing down and left at the dark world
    {290, 164, 276, 178, red, line},  // 73
    {276, 178, 304, 178, red, line},  // 74
    {297, 171, 297, 192, red, line},  // 75
    {283, 185, 255, 206, red, line},  // 76
    {255, 206, 248, 192, red, line},  // 77
    {255, 206, 269, 206, red, line},  // 78
    // home world: ground
    {66, 171, 136, 136, green, line},   // 79
    {136, 136, 255, 136, green, line},  // 80
    // home world: house with its door, side wall and roof
    {157, 136, 157, 94, light_grey, line},   // 81
    {157, 94, 220, 94, light_grey, line},    // 82
    {220, 94, 220, 136, light_grey, line},   // 83
    {171, 136, 171, 115, light_grey, line},  // 84
    {171, 115, 178, 115, light_grey, line},  // 85
    {178, 115, 178, 136, light_grey, line},  // 86
    {220, 94, 241, 80, light_grey, line},    // 87
    {241, 80, 241, 136, light_grey, line},   // 88
    {241, 80, 220, 73, light_grey, line},    // 89
    {220, 73, 220, 94, light_grey, line},    // 90
    {157, 94, 171, 73, light_grey, line},    // 91
    {171, 73, 220, 73, light_grey, line},    // 92
    // home world: tree
    {87, 150, 87, 129, brown, line},        // 93
    {80, 122, 94, 122, light_green, line},  // 94
    {87, 115, 87, 129, light_green, line},  // 95
    {80, 115, 94, 129, light_green, line},  // 96
    {80, 129, 94, 115, light_green, line},  // 97
    // home world: well, its corners set blue
    {115, 129, 108, 129, dark_grey, line},  // 98
    {108, 129, 115, 136, dark_grey, line},  // 99
    {115, 136, 115, 129, dark_grey, line},  // 100
    {115, 129, 115, 129, blue, line},       // 101
    {108, 129, 108, 129, blue, line},       // 102
    {115, 136, 115, 136, blue, line},       // 103
    // metal world: ground
    {430, 171, 486, 136, light_grey, line},  // 104
    {486, 136, 591, 136, light_grey, line},  // 105
    // metal world: tall building with its door, top corners, far edge and uprights
    {507, 136, 507, 38, dark_grey, line},   // 106
    {507, 38, 542, 38, dark_grey, line},    // 107
    {542, 38, 542, 136, dark_grey, line},   // 108
    {521, 136, 521, 122, dark_grey, line},  // 109
    {521, 122, 528, 122, dark_grey, line},  // 110
    {528, 122, 528, 136, dark_grey, line},  // 111
    {507, 38, 514, 31, dark_grey, line},    // 112
    {542, 38, 549, 31, dark_grey, line},    // 113
    {563, 31, 563, 136, dark_grey, line},   // 114
    {514, 45, 514, 129, light_grey, line},  // 115
    {549, 45, 549, 129, light_grey, line},  // 116
    // metal world: upright box with its pointed top, the apex set again as a point
    {416, 108, 437, 108, light_grey, line},  // 117
    {437, 108, 437, 150, light_grey, line},  // 118
    {437, 150, 416, 150, light_grey, line},  // 119
    {416, 150, 416, 108, light_grey, line},  // 120
    {416, 108, 430, 94, dark_grey, line},    // 121
    {430, 94, 437, 108, dark_grey, line},    // 122
    {430, 94, 430, 94, dark_grey, line},     // 123
    {423, 115, 423, 143, dark_grey, line},   // 124
    {430, 94, 430, 108, dark_grey, line},    // 125
    // metal world: mast carrying a star, its centre set again as a point
    {465, 115, 465, 87, dark_grey, line},  // 126
    {458, 87, 472, 87, light_grey, line},  // 127
    {465, 80, 465, 94, light_grey, line},  // 128
    {458, 80, 472, 94, light_grey, line},  // 129
    {458, 94, 472, 80, light_grey, line},  // 130
    {465, 87, 465, 87, light_grey, line},  // 131
    // nature world: ground
    {381, 339, 430, 304, green, line},  // 132
    {430, 304, 556, 304, green, line},  // 133
    // nature world: the trunks of seven small trees
    {423, 311, 423, 276, brown, line},  // 134
    {430, 304, 430, 255, brown, line},  // 135
    {451, 304, 451, 262, brown, line},  // 136
    {472, 304, 472, 269, brown, line},  // 137
    {486, 304, 486, 255, brown, line},  // 138
    {500, 304, 500, 276, brown, line},  // 139
    {521, 304, 521, 262, brown, line},  // 140
    // nature world: the crowns, stars centred a grid step above their trunks and, at x = 430 and 486,
    // crosses centred on the trunks' tops
    {416, 269, 430, 269, green, line},  // 141
    {423, 262, 423, 276, green, line},  // 142
    {416, 262, 430, 276, green, line},  // 143
    {416, 276, 430, 262, green, line},  // 144
    {423, 248, 437, 262, green, line},  // 145
    {423, 262, 437, 248, green, line},  // 146
    {444, 255, 458, 255, green, line},  // 147
    {451, 248, 451, 262, green, line},  // 148
    {444, 248, 458, 262, green, line},  // 149
    {444, 262, 458, 248, green, line},  // 150
    {465, 262, 479, 262, green, line},  // 151
    {472, 255, 472, 269, green, line},  // 152
    {465, 255, 479, 269, green, line},  // 153
    {465, 269, 479, 255, green, line},  // 154
    {479, 248, 493, 262, green, line},  // 155
    {479, 262, 493, 248, green, line},  // 156
    {500, 262, 500, 276, green, line},  // 157
    {493, 262, 507, 276, green, line},  // 158
    {493, 276, 507, 262, green, line},  // 159
    {514, 255, 528, 255, green, line},  // 160
    {521, 248, 521, 262, green, line},  // 161
    {514, 248, 528, 262, green, line},  // 162
    {514, 262, 528, 248, green, line},  // 163
    // nature world: cave, and its opening
    {346, 311, 388, 283, dark_grey, line},   // 164
    {388, 283, 374, 269, dark_grey, line},   // 165
    {374, 269, 346, 262, dark_grey, line},   // 166
    {346, 262, 332, 269, dark_grey, line},   // 167
    {332, 269, 332, 290, dark_grey, line},   // 168
    {332, 290, 346, 311, dark_grey, line},   // 169
    {346, 311, 325, 311, dark_grey, line},   // 170
    {332, 269, 325, 269, dark_grey, line},   // 171
    {346, 262, 325, 262, dark_grey, line},   // 172
    {360, 304, 346, 290, light_grey, line},  // 173
    {346, 290, 346, 283, light_grey, line},  // 174
    {346, 283, 360, 283, light_grey, line},  // 175
    {360, 283, 374, 290, light_grey, line},  // 176
    // nature world: hill
    {367, 339, 409, 276, blue, line},  // 177
    {409, 276, 402, 276, blue, line},  // 178
    {402, 276, 388, 262, blue, line},  // 179
    {388, 262, 325, 255, blue, line},  // 180
    // dark world: ground
    {94, 346, 143, 311, dark_grey, line},   // 181
    {143, 311, 262, 311, dark_grey, line},  // 182
    // dark world: the bigger ornito, a comb of five teeth on its stem
    {171, 283, 171, 297, dark_grey, line},  // 183
    {157, 283, 185, 283, blue, line},       // 184
    {157, 283, 157, 276, blue, line},       // 185
    {164, 283, 164, 276, blue, line},       // 186
    {171, 283, 171, 276, blue, line},       // 187
    {178, 283, 178, 276, blue, line},       // 188
    {185, 283, 185, 276, blue, line},       // 189
    // dark world: the smaller ornito, three teeth
    {234, 290, 234, 304, dark_grey, line},  // 190
    {227, 290, 241, 290, blue, line},       // 191
    {227, 290, 227, 283, blue, line},       // 192
    {234, 290, 234, 283, blue, line},       // 193
    {241, 290, 241, 283, blue, line},       // 194
    // dark world: slanted shape
    {80, 290, 80, 311, dark_grey, line},  // 195
    {94, 283, 94, 311, dark_grey, line},  // 196
    {80, 290, 94, 283, blue, line},       // 197
    {80, 297, 94, 290, blue, line},       // 198
    // dark world: blue line
    {66, 339, 94, 339, blue, line},  // 199
};

}  // namespace

const Picture world_select{
    "world_select", segments,
    "Four framed pictures of the worlds, each pointed at by a drawn number and an arrow. 1, top left, leads home to "
    "the house with its tree and well; 2, top right, to the metal world and its tall building; 3, bottom right, to the "
    "nature world and its trees and cave; 4, bottom left, to the dark world and its comb-shaped plants."};

}  // namespace art
