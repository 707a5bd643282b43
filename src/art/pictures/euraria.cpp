// The picture euraria: the nature world's rocky hill with the cave and its light, the ground and two trees.
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Segment segments[] = {
    // ground, green
    {234, 346, 409, 255, green, line},  // 1
    {409, 255, 633, 255, green, line},  // 2
    // cave mouth
    {80, 346, 80, 248, light_grey, line},    // 3
    {80, 248, 129, 178, light_grey, line},   // 4
    {129, 178, 199, 157, light_grey, line},  // 5
    {199, 157, 248, 171, light_grey, line},  // 6
    {248, 171, 290, 220, light_grey, line},  // 7
    {290, 220, 290, 318, light_grey, line},  // 8
    // hill lines out of the mouth's left corners, past the screen's left edge, and the cave floor
    {80, 346, 3, 346, dark_grey, line},     // 9
    {80, 248, -4, 248, dark_grey, line},    // 10
    {129, 178, -11, 178, dark_grey, line},  // 11
    {199, 157, -4, 157, dark_grey, line},   // 12
    {290, 318, 80, 318, dark_grey, line},   // 13
    // light in the cave: flame and its rays
    {192, 206, 192, 227, yellow, line},  // 14
    {192, 227, 185, 213, yellow, line},  // 15
    {192, 227, 199, 213, yellow, line},  // 16
    {192, 227, 199, 220, yellow, line},  // 17
    {192, 227, 185, 220, yellow, line},  // 18
    // lamp under the flame
    {185, 227, 185, 227, dark_grey, line},  // 19
    {192, 227, 192, 241, dark_grey, line},  // 20
    {185, 241, 199, 241, dark_grey, line},  // 21
    {199, 241, 192, 248, dark_grey, line},  // 22
    {192, 248, 185, 241, dark_grey, line},  // 23
    // right tree: trunk, crown outline, two branches
    {465, 234, 465, 129, brown, line},  // 24
    {451, 94, 479, 94, green, line},    // 25
    {479, 94, 500, 108, green, line},   // 26
    {500, 108, 507, 136, green, line},  // 27
    {507, 136, 486, 164, green, line},  // 28
    {486, 164, 444, 164, green, line},  // 29
    {444, 164, 423, 136, green, line},  // 30
    {423, 136, 430, 108, green, line},  // 31
    {430, 108, 451, 94, green, line},   // 32
    {465, 129, 451, 108, green, line},  // 33
    {465, 129, 486, 115, green, line},  // 34
    // ground, light green, just inside the green edge
    {255, 346, 416, 262, light_green, line},  // 35
    {416, 262, 619, 262, light_green, line},  // 36
    {423, 262, 416, 262, light_green, line},  // 37
    // rock lines at the left edge
    {150, 164, 3, 164, light_grey, line},  // 38
    {108, 185, 3, 185, light_grey, line},  // 39
    {73, 255, -4, 255, light_grey, line},  // 40
    // left tree: trunk, crown outline, two branches
    {332, 255, 332, 178, brown, line},  // 41
    {318, 150, 339, 150, green, line},  // 42
    {339, 150, 360, 157, green, line},  // 43
    {360, 157, 374, 171, green, line},  // 44
    {374, 171, 374, 185, green, line},  // 45
    {374, 185, 353, 206, green, line},  // 46
    {353, 206, 325, 206, green, line},  // 47
    {325, 206, 304, 199, green, line},  // 48
    {304, 199, 297, 185, green, line},  // 49
    {297, 185, 297, 164, green, line},  // 50
    {297, 164, 304, 157, green, line},  // 51
    {304, 157, 318, 150, green, line},  // 52
    {332, 178, 318, 164, green, line},  // 53
    {332, 178, 346, 164, green, line},  // 54
};

}  // namespace

const Picture euraria{"euraria", segments,
                      "On the left the dark mouth of a cave opens in a rocky hill, with a small light burning inside. "
                      "Green ground rises to the right, where two trees stand."};

}  // namespace art
