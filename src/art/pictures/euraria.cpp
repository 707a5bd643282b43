// The picture euraria: the nature world's rocky hill with the cave and its light, the ground and two trees.
#include "art/picture_rows.h"
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Row rows[] = {
    object("green ground"),
    // ground, green
    {234, 346, 409, 255, green, line},
    {409, 255, 633, 255, green, line},
    object("cave outline"),
    // cave mouth
    {80, 346, 80, 248, light_grey, line},
    {80, 248, 129, 178, light_grey, line},
    {129, 178, 199, 157, light_grey, line},
    {199, 157, 248, 171, light_grey, line},
    {248, 171, 290, 220, light_grey, line},
    {290, 220, 290, 318, light_grey, line},
    object("dark-grey lines and cave floor"),
    // hill lines out of the mouth's left corners, past the screen's left edge, and the cave floor
    {80, 346, 3, 346, dark_grey, line},
    {80, 248, -4, 248, dark_grey, line},
    {129, 178, -11, 178, dark_grey, line},
    {199, 157, -4, 157, dark_grey, line},
    {290, 318, 80, 318, dark_grey, line},
    object("flame"),
    // light in the cave: flame and its rays
    {192, 206, 192, 227, yellow, line},
    {192, 227, 185, 213, yellow, line},
    {192, 227, 199, 213, yellow, line},
    {192, 227, 199, 220, yellow, line},
    {192, 227, 185, 220, yellow, line},
    object("lamp and its point"),
    // lamp under the flame
    {185, 227, 185, 227, dark_grey, line},
    {192, 227, 192, 241, dark_grey, line},
    {185, 241, 199, 241, dark_grey, line},
    {199, 241, 192, 248, dark_grey, line},
    {192, 248, 185, 241, dark_grey, line},
    object("right tree"),
    // trunk, crown outline, two branches
    {465, 234, 465, 129, brown, line},
    {451, 94, 479, 94, green, line},
    {479, 94, 500, 108, green, line},
    {500, 108, 507, 136, green, line},
    {507, 136, 486, 164, green, line},
    {486, 164, 444, 164, green, line},
    {444, 164, 423, 136, green, line},
    {423, 136, 430, 108, green, line},
    {430, 108, 451, 94, green, line},
    {465, 129, 451, 108, green, line},
    {465, 129, 486, 115, green, line},
    object("light-green ground"),
    // ground, light green, just inside the green edge
    {255, 346, 416, 262, light_green, line},
    {416, 262, 619, 262, light_green, line},
    {423, 262, 416, 262, light_green, line},
    object("rock lines"),
    // rock lines at the left edge
    {150, 164, 3, 164, light_grey, line},
    {108, 185, 3, 185, light_grey, line},
    {73, 255, -4, 255, light_grey, line},
    object("left tree"),
    // trunk, crown outline, two branches
    {332, 255, 332, 178, brown, line},
    {318, 150, 339, 150, green, line},
    {339, 150, 360, 157, green, line},
    {360, 157, 374, 171, green, line},
    {374, 171, 374, 185, green, line},
    {374, 185, 353, 206, green, line},
    {353, 206, 325, 206, green, line},
    {325, 206, 304, 199, green, line},
    {304, 199, 297, 185, green, line},
    {297, 185, 297, 164, green, line},
    {297, 164, 304, 157, green, line},
    {304, 157, 318, 150, green, line},
    {332, 178, 318, 164, green, line},
    {332, 178, 346, 164, green, line},
};

constexpr auto table = table_of<segment_count(rows), object_count(rows)>(rows);

}  // namespace

const Picture euraria{"euraria", table.segments,
                      "On the left the dark mouth of a cave opens in a rocky hill, with a small light burning inside. "
                      "Green ground rises to the right, where two trees stand.",
                      table.objects};

}  // namespace art
