// The picture credits_art: the banner of the credits screen, eight nested rings bevelled in each other's colours.
#include "art/picture_tables.h"

namespace art {
namespace {

// Each ring is filled in its colour, then the same colour outlines the ring before it and joins their
// corners with short diagonals, so every ring shows as a band with a border in the next ring's colour.
constexpr Segment segments[] = {
    // ring 1, blue
    {17, 241, 619, 346, blue, filled_box},  // 1
    // ring 2, light blue, bordering ring 1
    {605, 339, 31, 248, light_blue, filled_box},  // 2
    {31, 248, 17, 241, light_blue, line},         // 3
    {17, 241, 619, 241, light_blue, line},        // 4
    {619, 241, 619, 346, light_blue, line},       // 5
    {619, 346, 17, 346, light_blue, line},        // 6
    {17, 346, 17, 241, light_blue, line},         // 7
    {605, 248, 619, 241, light_blue, line},       // 8
    {605, 339, 619, 346, light_blue, line},       // 9
    {31, 339, 17, 346, light_blue, line},         // 10
    // ring 3, cyan, bordering ring 2
    {38, 255, 598, 332, cyan, filled_box},  // 11
    {38, 255, 31, 248, cyan, line},         // 12
    {31, 248, 605, 248, cyan, line},        // 13
    {605, 248, 605, 339, cyan, line},       // 14
    {605, 339, 31, 339, cyan, line},        // 15
    {31, 339, 31, 248, cyan, line},         // 16
    {598, 255, 605, 248, cyan, line},       // 17
    {598, 332, 605, 339, cyan, line},       // 18
    {38, 332, 31, 339, cyan, line},         // 19
    // ring 4, light cyan, bordering ring 3
    {45, 262, 591, 325, light_cyan, filled_box},  // 20
    {45, 262, 38, 255, light_cyan, line},         // 21
    {38, 255, 598, 255, light_cyan, line},        // 22
    {598, 255, 598, 332, light_cyan, line},       // 23
    {598, 332, 38, 332, light_cyan, line},        // 24
    {38, 332, 38, 255, light_cyan, line},         // 25
    {591, 262, 598, 255, light_cyan, line},       // 26
    {591, 325, 598, 332, light_cyan, line},       // 27
    {45, 325, 38, 332, light_cyan, line},         // 28
    // ring 5, green, bordering ring 4
    {52, 269, 584, 318, green, filled_box},  // 29
    {52, 269, 45, 262, green, line},         // 30
    {45, 262, 591, 262, green, line},        // 31
    {591, 262, 591, 325, green, line},       // 32
    {591, 325, 45, 325, green, line},        // 33
    {45, 325, 45, 262, green, line},         // 34
    {584, 269, 591, 262, green, line},       // 35
    {584, 318, 591, 325, green, line},       // 36
    {52, 318, 45, 325, green, line},         // 37
    // ring 6, light green, bordering ring 5
    {59, 276, 577, 311, light_green, filled_box},  // 38
    {59, 276, 52, 269, light_green, line},         // 39
    {52, 269, 584, 269, light_green, line},        // 40
    {584, 269, 584, 318, light_green, line},       // 41
    {584, 318, 52, 318, light_green, line},        // 42
    {52, 318, 52, 269, light_green, line},         // 43
    {577, 276, 584, 269, light_green, line},       // 44
    {577, 311, 584, 318, light_green, line},       // 45
    {59, 311, 52, 318, light_green, line},         // 46
    // ring 7, yellow, bordering ring 6 (its bottom edge in two pieces), and two strokes on its own fill
    {66, 283, 570, 304, yellow, filled_box},  // 47
    {66, 283, 59, 276, yellow, line},         // 48
    {59, 276, 577, 276, yellow, line},        // 49
    {577, 276, 577, 311, yellow, line},       // 50
    {577, 311, 318, 311, yellow, line},       // 51
    {318, 311, 59, 311, yellow, line},        // 52
    {59, 311, 59, 276, yellow, line},         // 53
    {570, 283, 577, 276, yellow, line},       // 54
    {570, 304, 577, 311, yellow, line},       // 55
    {66, 304, 59, 311, yellow, line},         // 56
    {66, 283, 66, 283, yellow, line},         // 57
    {570, 304, 563, 304, yellow, line},       // 58
    // ring 8, light red, bordering ring 7, and a point on its own corner
    {563, 297, 73, 290, light_red, filled_box},  // 59
    {73, 290, 66, 283, light_red, line},         // 60
    {66, 283, 570, 283, light_red, line},        // 61
    {570, 283, 570, 304, light_red, line},       // 62
    {570, 304, 66, 304, light_red, line},        // 63
    {66, 304, 66, 283, light_red, line},         // 64
    {563, 290, 570, 283, light_red, line},       // 65
    {563, 297, 570, 304, light_red, line},       // 66
    {73, 297, 66, 304, light_red, line},         // 67
    {563, 290, 563, 290, light_red, line},       // 68
};

}  // namespace

const Picture credits_art{"credits_art", segments,
                          "Below the credits a wide banner runs across the screen, made of bands of colour one inside "
                          "the other, blue at the edge and yellow and red at the heart."};

}  // namespace art
