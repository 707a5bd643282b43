// The picture tecknikus: the metal world's house on its raised floor, the tank and the big pipe.
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Segment segments[] = {
    // floor edge, light grey
    {206, 346, 360, 234, light_grey, line},  // 1
    {360, 234, 640, 234, light_grey, line},  // 2
    // house: front wall, side wall receding off the screen, roof
    {381, 234, 381, 66, dark_grey, line},   // 3
    {381, 66, 570, 66, dark_grey, line},    // 4
    {570, 66, 570, 234, dark_grey, line},   // 5
    {570, 234, 640, 192, dark_grey, line},  // 6
    {570, 66, 640, 31, dark_grey, line},    // 7
    {381, 66, 486, 17, dark_grey, line},    // 8
    {486, 17, 640, 17, dark_grey, line},    // 9
    // antenna: mast, its foot on the roof, cross-bars
    {514, 45, 514, 3, light_grey, line},   // 10
    {514, 52, 514, 45, light_grey, line},  // 11
    {507, 52, 521, 52, light_grey, line},  // 12
    {493, 3, 535, 3, light_grey, line},    // 13
    {493, 17, 535, 17, light_grey, line},  // 14
    {493, 31, 535, 31, light_grey, line},  // 15
    // door and knob
    {437, 234, 437, 150, light_grey, line},  // 16
    {437, 150, 486, 150, light_grey, line},  // 17
    {486, 150, 486, 234, light_grey, line},  // 18
    {444, 192, 444, 192, light_grey, line},  // 19
    // window and its bars
    {507, 150, 549, 150, light_grey, line},  // 20
    {549, 150, 549, 185, light_grey, line},  // 21
    {549, 185, 507, 185, light_grey, line},  // 22
    {507, 185, 507, 150, light_grey, line},  // 23
    {507, 171, 549, 171, light_grey, line},  // 24
    {528, 150, 528, 185, light_grey, line},  // 25
    // tank legs
    {269, 234, 290, 199, dark_grey, line},  // 26
    {332, 234, 318, 199, dark_grey, line},  // 27
    // tank: octagonal shell and its dark inner arc
    {283, 192, 297, 206, light_grey, line},  // 28
    {297, 206, 311, 206, light_grey, line},  // 29
    {311, 206, 325, 192, light_grey, line},  // 30
    {325, 192, 325, 150, light_grey, line},  // 31
    {325, 150, 318, 143, light_grey, line},  // 32
    {318, 143, 304, 143, light_grey, line},  // 33
    {304, 143, 297, 150, light_grey, line},  // 34
    {283, 192, 283, 157, light_grey, line},  // 35
    {283, 157, 297, 143, light_grey, line},  // 36
    {297, 143, 304, 143, light_grey, line},  // 37
    {297, 150, 290, 157, dark_grey, line},   // 38
    {290, 157, 290, 192, dark_grey, line},   // 39
    {290, 192, 297, 199, dark_grey, line},   // 40
    // pipes to the house
    {325, 164, 381, 164, light_grey, line},  // 41
    {381, 185, 325, 185, light_grey, line},  // 42
    {332, 171, 381, 171, dark_grey, line},   // 43
    // long box: end face, front face, top face, light-grey grooves
    {108, 297, 192, 227, dark_grey, line},   // 44
    {192, 227, 192, 206, dark_grey, line},   // 45
    {17, 276, 108, 276, dark_grey, line},    // 46
    {108, 276, 108, 297, dark_grey, line},   // 47
    {108, 297, 17, 297, dark_grey, line},    // 48
    {17, 297, 17, 276, dark_grey, line},     // 49
    {17, 276, 108, 206, dark_grey, line},    // 50
    {108, 206, 192, 206, dark_grey, line},   // 51
    {192, 206, 108, 276, dark_grey, line},   // 52
    {115, 276, 185, 220, light_grey, line},  // 53
    {101, 283, 24, 283, light_grey, line},   // 54
    // big pipe: upright with its rounded end, the run to the tank, dark centre lines
    {87, 122, 87, 248, light_grey, line},    // 55
    {108, 122, 108, 248, light_grey, line},  // 56
    {87, 248, 94, 255, light_grey, line},    // 57
    {94, 255, 101, 255, light_grey, line},   // 58
    {101, 255, 108, 248, light_grey, line},  // 59
    {108, 122, 87, 122, light_grey, line},   // 60
    {87, 122, 101, 108, light_grey, line},   // 61
    {101, 108, 269, 108, light_grey, line},  // 62
    {269, 108, 297, 143, light_grey, line},  // 63
    {283, 157, 255, 122, light_grey, line},  // 64
    {255, 122, 108, 122, light_grey, line},  // 65
    {101, 115, 262, 115, dark_grey, line},   // 66
    {262, 115, 283, 143, dark_grey, line},   // 67
    {94, 129, 94, 248, dark_grey, line},     // 68
    // long box: dark-grey grooves
    {185, 227, 115, 283, dark_grey, line},  // 69
    {101, 290, 24, 290, dark_grey, line},   // 70
    // big pipe: light-grey line
    {101, 129, 101, 248, light_grey, line},  // 71
    // floor edge, dark grey
    {220, 346, 367, 241, dark_grey, line},  // 72
    {367, 241, 633, 241, dark_grey, line},  // 73
};

}  // namespace

const Picture tecknikus{
    "tecknikus", segments,
    "A metal house with a door, a window and an antenna on its roof stands on a raised floor on the right. Pipes join "
    "it to a round tank on legs, and from the tank a big pipe runs over and down into a long box."};

}  // namespace art
