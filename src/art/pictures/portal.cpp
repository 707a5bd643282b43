// The picture portal: a doorway on a platform between two lamp pillars, with a star on top.
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Segment segments[] = {
    // platform, as first drawn: bottom edge, top edge y = 199, sides
    {178, 283, 465, 283, green, line},  // 1
    {157, 283, 178, 283, green, line},  // 2
    {157, 283, 262, 199, green, line},  // 3
    {262, 199, 395, 199, green, line},  // 4
    {395, 199, 465, 283, green, line},  // 5
    // doorway: light-grey outer outline, left half, right half and the top's middle point
    {262, 199, 262, 108, light_grey, line},  // 6
    {262, 108, 304, 73, light_grey, line},   // 7
    {304, 73, 346, 73, light_grey, line},    // 8
    {395, 199, 395, 108, light_grey, line},  // 9
    {395, 108, 353, 73, light_grey, line},   // 10
    {353, 73, 346, 73, light_grey, line},    // 11
    {346, 73, 346, 73, light_grey, line},    // 12
    // doorway: dark-grey inner outline
    {269, 199, 269, 108, dark_grey, line},  // 13
    {269, 108, 304, 80, dark_grey, line},   // 14
    {304, 80, 353, 80, dark_grey, line},    // 15
    {353, 80, 388, 108, dark_grey, line},   // 16
    {388, 108, 388, 199, dark_grey, line},  // 17
    // platform: light-green strokes along the sides
    {269, 206, 178, 276, light_green, line},  // 18
    {444, 276, 388, 206, light_green, line},  // 19
    // platform widened: the right side erased, the bottom edge drawn on, the new right side
    {395, 199, 465, 283, black, line},  // 20
    {465, 283, 479, 283, green, line},  // 21
    {479, 283, 395, 199, green, line},  // 22
    // the right-hand stroke erased and drawn again along the new side
    {388, 206, 444, 276, black, line},        // 23
    {458, 276, 388, 206, light_green, line},  // 24
    // beacon: cyan post on the doorway and the green bar across its top
    {332, 73, 325, 45, cyan, filled_box},   // 25
    {304, 45, 353, 45, green, filled_box},  // 26
    // beacon: green rays
    {304, 24, 353, 59, green, line},  // 27
    {353, 24, 304, 59, green, line},  // 28
    {332, 24, 325, 59, green, line},  // 29
    // beacon: yellow star over the rays and the bar, and its point on the post
    {353, 45, 304, 45, yellow, line},  // 30
    {353, 59, 304, 24, yellow, line},  // 31
    {304, 59, 353, 24, yellow, line},  // 32
    {332, 24, 325, 59, yellow, line},  // 33
    {311, 24, 346, 59, yellow, line},  // 34
    {346, 24, 311, 59, yellow, line},  // 35
    {304, 31, 353, 52, yellow, line},  // 36
    {304, 52, 353, 31, yellow, line},  // 37
    {332, 59, 332, 59, yellow, line},  // 38
    // sparkles inside the doorway
    {374, 192, 374, 192, white, line},  // 39
    {332, 150, 332, 150, white, line},  // 40
    {339, 178, 339, 178, white, line},  // 41
    {290, 178, 290, 178, white, line},  // 42
    {297, 115, 297, 115, white, line},  // 43
    {332, 108, 332, 108, white, line},  // 44
    {360, 122, 360, 122, white, line},  // 45
    {304, 143, 304, 143, white, line},  // 46
    {360, 164, 360, 164, white, line},  // 47
    {353, 94, 353, 94, white, line},    // 48
    {311, 101, 311, 101, white, line},  // 49
    {283, 129, 283, 129, white, line},  // 50
    {311, 164, 311, 164, white, line},  // 51
    {283, 164, 283, 164, white, line},  // 52
    {332, 129, 332, 129, white, line},  // 53
    {367, 143, 367, 143, white, line},  // 54
    {311, 192, 311, 192, white, line},  // 55
    // right pillar: foot and shaft, with a collar under the lamp
    {479, 283, 493, 269, cyan, line},  // 56
    {493, 269, 514, 269, cyan, line},  // 57
    {514, 269, 528, 283, cyan, line},  // 58
    {528, 283, 479, 283, cyan, line},  // 59
    {493, 269, 493, 192, cyan, line},  // 60
    {514, 269, 514, 192, cyan, line},  // 61
    {493, 192, 514, 192, cyan, line},  // 62
    {493, 199, 514, 199, cyan, line},  // 63
    // left pillar: foot and shaft, with a collar under the lamp
    {115, 283, 129, 269, cyan, line},  // 64
    {129, 269, 150, 269, cyan, line},  // 65
    {150, 269, 164, 283, cyan, line},  // 66
    {164, 283, 115, 283, cyan, line},  // 67
    {129, 269, 129, 192, cyan, line},  // 68
    {150, 269, 150, 192, cyan, line},  // 69
    {129, 192, 150, 192, cyan, line},  // 70
    {129, 199, 150, 199, cyan, line},  // 71
    // right pillar: blue lines across the foot and down the shaft
    {493, 276, 514, 276, blue, line},  // 72
    {500, 199, 500, 227, blue, line},  // 73
    {500, 227, 500, 262, blue, line},  // 74
    // left pillar: blue lines across the foot and down the shaft
    {129, 276, 150, 276, blue, line},  // 75
    {136, 199, 136, 262, blue, line},  // 76
    // right pillar: octagonal lamp
    {493, 192, 479, 178, light_blue, line},  // 77
    {479, 178, 479, 157, light_blue, line},  // 78
    {479, 157, 493, 143, light_blue, line},  // 79
    {493, 143, 514, 143, light_blue, line},  // 80
    {514, 143, 528, 157, light_blue, line},  // 81
    {528, 157, 528, 178, light_blue, line},  // 82
    {528, 178, 514, 192, light_blue, line},  // 83
    // left pillar: octagonal lamp
    {150, 192, 164, 178, light_blue, line},  // 84
    {164, 178, 164, 157, light_blue, line},  // 85
    {164, 157, 150, 143, light_blue, line},  // 86
    {150, 143, 129, 143, light_blue, line},  // 87
    {129, 143, 115, 157, light_blue, line},  // 88
    {115, 157, 115, 178, light_blue, line},  // 89
    {115, 178, 129, 192, light_blue, line},  // 90
    // right pillar: highlight in the lamp
    {493, 150, 486, 157, light_cyan, line},  // 91
    {486, 157, 486, 178, light_cyan, line},  // 92
    {486, 178, 493, 185, light_cyan, line},  // 93
    // left pillar: highlight in the lamp
    {129, 185, 122, 178, light_cyan, line},  // 94
    {122, 178, 122, 157, light_cyan, line},  // 95
    {122, 157, 129, 150, light_cyan, line},  // 96
};

}  // namespace

const Picture portal{"portal", segments,
                     "A tall doorway full of sparkles stands on a wide platform with a shining star on its top: the "
                     "portal. At each side stands a pillar with a round lamp on it."};

}  // namespace art
