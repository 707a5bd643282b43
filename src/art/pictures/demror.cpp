// The picture demror: the dark world's cave with its shining light, the ground and three ornitos.
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Segment segments[] = {
    // ground: the slope from the bottom edge up to its level
    {255, 346, 472, 269, dark_grey, line},  // 1
    {472, 269, 633, 269, dark_grey, line},  // 2
    // big ornitos: stem
    {409, 122, 409, 241, dark_grey, line},  // 3
    // big ornitos: comb and its nine teeth
    {311, 122, 514, 122, blue, line},  // 4
    {311, 122, 311, 38, blue, line},   // 5
    {332, 122, 332, 38, blue, line},   // 6
    {353, 122, 353, 38, blue, line},   // 7
    {381, 122, 381, 38, blue, line},   // 8
    {409, 122, 409, 38, blue, line},   // 9
    {430, 122, 430, 38, blue, line},   // 10
    {451, 122, 451, 38, blue, line},   // 11
    {479, 122, 479, 38, blue, line},   // 12
    {514, 122, 514, 38, blue, line},   // 13
    // cave: outline of the mouth
    {80, 346, 108, 220, dark_grey, line},   // 14
    {108, 220, 199, 164, dark_grey, line},  // 15
    {199, 164, 248, 164, dark_grey, line},  // 16
    {248, 164, 304, 199, dark_grey, line},  // 17
    {304, 199, 332, 318, dark_grey, line},  // 18
    // cave: the ground line, running on past the left edge
    {255, 346, 80, 346, dark_grey, line},  // 19
    {80, 346, -11, 346, dark_grey, line},  // 20
    // cave: rock lines from the mouth's left corners out past the left edge
    {108, 220, -4, 220, dark_grey, line},   // 21
    {199, 164, -11, 164, dark_grey, line},  // 22
    // cave: floor
    {332, 318, 87, 318, dark_grey, line},  // 23
    // lamp: stem under a small triangle
    {213, 241, 213, 262, dark_grey, line},  // 24
    {213, 241, 220, 248, dark_grey, line},  // 25
    {220, 248, 206, 248, dark_grey, line},  // 26
    {206, 248, 213, 241, dark_grey, line},  // 27
    // light: red upright and three red pairs fanning out from it
    {213, 220, 213, 241, red, line},  // 28
    {213, 213, 213, 220, red, line},  // 29
    {213, 227, 220, 220, red, line},  // 30
    {213, 227, 206, 220, red, line},  // 31
    {213, 234, 227, 220, red, line},  // 32
    {213, 234, 199, 220, red, line},  // 33
    {213, 241, 227, 227, red, line},  // 34
    {213, 241, 199, 227, red, line},  // 35
    // light: yellow strokes over the red, the upright included
    {213, 241, 220, 234, yellow, line},  // 36
    {213, 241, 206, 234, yellow, line},  // 37
    {213, 241, 213, 220, yellow, line},  // 38
    {213, 234, 220, 227, yellow, line},  // 39
    {213, 234, 206, 227, yellow, line},  // 40
    // light: the upright's lower end red again, so it glows red at both ends
    {213, 241, 213, 234, red, line},  // 41
    // middle ornitos: stem, comb and its five teeth
    {556, 185, 556, 255, dark_grey, line},  // 42
    {514, 185, 598, 185, blue, line},       // 43
    {514, 185, 514, 136, blue, line},       // 44
    {535, 185, 535, 136, blue, line},       // 45
    {556, 185, 556, 136, blue, line},       // 46
    {577, 185, 577, 136, blue, line},       // 47
    {598, 185, 598, 136, blue, line},       // 48
    // small ornitos: stem, comb and its three teeth
    {472, 178, 472, 206, dark_grey, line},  // 49
    {458, 178, 486, 178, blue, line},       // 50
    {458, 178, 458, 157, blue, line},       // 51
    {472, 178, 472, 157, blue, line},       // 52
    {486, 178, 486, 157, blue, line},       // 53
};

}  // namespace

const Picture demror{
    "demror", segments,
    "A dark land with a cave on the left, a light shining inside it, and ground rising to the right. Three ornitos, "
    "tall plants shaped like combs on thin stems, stand on the right: a big one, a small one and a middle-sized one."};

}  // namespace art
