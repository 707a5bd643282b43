// The picture credits_art: the banner of the credits screen, eight nested rings bevelled in each other's colours.
#include "art/picture_rows.h"
#include "art/picture_tables.h"

namespace art {
namespace {

// Each ring is filled in its colour, then the same colour outlines the ring before it and joins their
// corners with short diagonals, so every ring shows as a band with a border in the next ring's colour.
constexpr Row rows[] = {
    object("ring 1"),
    // blue
    {17, 241, 619, 346, blue, filled_box},
    object("ring 2"),
    // light blue, bordering ring 1
    {605, 339, 31, 248, light_blue, filled_box},
    {31, 248, 17, 241, light_blue, line},
    {17, 241, 619, 241, light_blue, line},
    {619, 241, 619, 346, light_blue, line},
    {619, 346, 17, 346, light_blue, line},
    {17, 346, 17, 241, light_blue, line},
    {605, 248, 619, 241, light_blue, line},
    {605, 339, 619, 346, light_blue, line},
    {31, 339, 17, 346, light_blue, line},
    object("ring 3"),
    // cyan, bordering ring 2
    {38, 255, 598, 332, cyan, filled_box},
    {38, 255, 31, 248, cyan, line},
    {31, 248, 605, 248, cyan, line},
    {605, 248, 605, 339, cyan, line},
    {605, 339, 31, 339, cyan, line},
    {31, 339, 31, 248, cyan, line},
    {598, 255, 605, 248, cyan, line},
    {598, 332, 605, 339, cyan, line},
    {38, 332, 31, 339, cyan, line},
    object("ring 4"),
    // light cyan, bordering ring 3
    {45, 262, 591, 325, light_cyan, filled_box},
    {45, 262, 38, 255, light_cyan, line},
    {38, 255, 598, 255, light_cyan, line},
    {598, 255, 598, 332, light_cyan, line},
    {598, 332, 38, 332, light_cyan, line},
    {38, 332, 38, 255, light_cyan, line},
    {591, 262, 598, 255, light_cyan, line},
    {591, 325, 598, 332, light_cyan, line},
    {45, 325, 38, 332, light_cyan, line},
    object("ring 5"),
    // green, bordering ring 4
    {52, 269, 584, 318, green, filled_box},
    {52, 269, 45, 262, green, line},
    {45, 262, 591, 262, green, line},
    {591, 262, 591, 325, green, line},
    {591, 325, 45, 325, green, line},
    {45, 325, 45, 262, green, line},
    {584, 269, 591, 262, green, line},
    {584, 318, 591, 325, green, line},
    {52, 318, 45, 325, green, line},
    object("ring 6"),
    // light green, bordering ring 5
    {59, 276, 577, 311, light_green, filled_box},
    {59, 276, 52, 269, light_green, line},
    {52, 269, 584, 269, light_green, line},
    {584, 269, 584, 318, light_green, line},
    {584, 318, 52, 318, light_green, line},
    {52, 318, 52, 269, light_green, line},
    {577, 276, 584, 269, light_green, line},
    {577, 311, 584, 318, light_green, line},
    {59, 311, 52, 318, light_green, line},
    object("ring 7"),
    // yellow, bordering ring 6 (its bottom edge in two pieces), and two strokes on its own fill
    {66, 283, 570, 304, yellow, filled_box},
    {66, 283, 59, 276, yellow, line},
    {59, 276, 577, 276, yellow, line},
    {577, 276, 577, 311, yellow, line},
    {577, 311, 318, 311, yellow, line},
    {318, 311, 59, 311, yellow, line},
    {59, 311, 59, 276, yellow, line},
    {570, 283, 577, 276, yellow, line},
    {570, 304, 577, 311, yellow, line},
    {66, 304, 59, 311, yellow, line},
    {66, 283, 66, 283, yellow, line},
    {570, 304, 563, 304, yellow, line},
    object("ring 8"),
    // light red, bordering ring 7, and a point on its own corner
    {563, 297, 73, 290, light_red, filled_box},
    {73, 290, 66, 283, light_red, line},
    {66, 283, 570, 283, light_red, line},
    {570, 283, 570, 304, light_red, line},
    {570, 304, 66, 304, light_red, line},
    {66, 304, 66, 283, light_red, line},
    {563, 290, 570, 283, light_red, line},
    {563, 297, 570, 304, light_red, line},
    {73, 297, 66, 304, light_red, line},
    {563, 290, 563, 290, light_red, line},
};

constexpr auto table = table_of<segment_count(rows), object_count(rows)>(rows);

}  // namespace

const Picture credits_art{"credits_art", table.segments,
                          "Below the credits a wide banner runs across the screen, made of bands of colour one inside "
                          "the other, blue at the edge and yellow and red at the heart.",
                          table.objects};

}  // namespace art
