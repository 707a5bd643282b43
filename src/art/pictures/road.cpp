// The picture road: the road to the horizon, the ridge, the tower on its mountain, a bridge, a rock and trees.
#include "art/picture_rows.h"
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Row rows[] = {
    object("left outer edge"),
    // road: left outer edge
    {59, 346, 283, 115, green, line},
    object("horizon"),
    {283, 115, 3, 115, light_grey, line},
    {262, 115, 633, 115, light_grey, line},
    object("right outer edge"),
    // road: right outer edge and right inner edge
    {283, 115, 472, 346, green, line},
    object("right inner edge"),
    {451, 346, 283, 129, light_green, line},
    object("back ridge line"),
    // mountain ridge: dark-grey back line
    {185, 115, 241, 66, dark_grey, line},
    {241, 66, 311, 52, dark_grey, line},
    {311, 52, 360, 73, dark_grey, line},
    {360, 73, 409, 45, dark_grey, line},
    {409, 45, 430, 52, dark_grey, line},
    {430, 52, 507, 24, dark_grey, line},
    {507, 24, 514, 52, dark_grey, line},
    {514, 52, 591, 45, dark_grey, line},
    {591, 45, 612, 66, dark_grey, line},
    {612, 66, 633, 59, dark_grey, line},
    object("path"),
    // the road zigzagging on into the ridge
    {283, 115, 297, 101, green, line},
    {297, 101, 283, 87, green, line},
    {283, 87, 304, 73, green, line},
    {304, 73, 283, 59, green, line},
    object("front ridge line"),
    // mountain ridge: light-grey front line, with a gap where the path climbs
    {206, 108, 241, 73, light_grey, line},
    {241, 73, 276, 66, light_grey, line},
    {297, 59, 311, 59, light_grey, line},
    {311, 59, 360, 80, light_grey, line},
    {360, 80, 409, 52, light_grey, line},
    {409, 52, 437, 59, light_grey, line},
    {437, 59, 500, 31, light_grey, line},
    {500, 31, 507, 59, light_grey, line},
    {507, 59, 591, 52, light_grey, line},
    {591, 52, 612, 73, light_grey, line},
    {612, 73, 633, 66, light_grey, line},
    object("left inner edge"),
    // road: left inner edge
    {283, 129, 80, 346, light_green, line},
    object("rock"),
    // light-grey outline
    {45, 199, 80, 164, light_grey, line},
    {80, 164, 122, 164, light_grey, line},
    {122, 164, 143, 150, light_grey, line},
    {143, 150, 150, 171, light_grey, line},
    {150, 171, 157, 192, light_grey, line},
    {157, 192, 157, 199, light_grey, line},
    {157, 199, 45, 199, light_grey, line},
    // dark-grey outline around it
    {38, 199, 80, 157, dark_grey, line},
    {80, 157, 122, 157, dark_grey, line},
    {122, 157, 143, 143, dark_grey, line},
    {143, 143, 164, 185, dark_grey, line},
    {164, 185, 164, 199, dark_grey, line},
    {164, 199, 38, 199, dark_grey, line},
    object("stub and centre line"),
    // road: stub and centre line
    {276, 346, 283, 346, dark_grey, line},
    {283, 346, 283, 115, green, line},
    object("trees"),
    // tree at (486,178): trunk and star
    {486, 178, 486, 206, brown, line},
    {479, 178, 493, 178, green, line},
    {486, 171, 486, 185, green, line},
    {479, 171, 493, 185, green, line},
    {493, 171, 479, 185, green, line},
    // tree at (500,157): trunk and star
    {500, 164, 500, 185, brown, line},
    {493, 157, 507, 157, green, line},
    {500, 150, 500, 164, green, line},
    {493, 150, 507, 164, green, line},
    {507, 150, 493, 164, green, line},
    // tree at (521,171): trunk and star
    {521, 178, 521, 199, brown, line},
    {514, 171, 528, 171, green, line},
    {521, 164, 521, 178, green, line},
    {514, 164, 528, 178, green, line},
    {528, 164, 514, 178, green, line},
    object("point"),
    {556, 318, 556, 318, brown, line},
    object("mound"),
    // mound on the horizon
    {514, 115, 528, 94, dark_grey, line},
    {528, 94, 542, 94, dark_grey, line},
    {542, 94, 549, 115, dark_grey, line},
    object("left mountain"),
    // dark-grey and light-grey lines
    {143, 115, 122, 73, dark_grey, line},
    {122, 73, 73, 66, dark_grey, line},
    {73, 66, 38, 66, dark_grey, line},
    {38, 66, 3, 45, dark_grey, line},
    {129, 108, 115, 80, light_grey, line},
    {115, 80, 73, 73, light_grey, line},
    {73, 73, 31, 73, light_grey, line},
    {31, 73, 10, 59, light_grey, line},
    object("bridge"),
    // chords
    {129, 87, 213, 87, brown, line},
    {227, 80, 122, 80, brown, line},
    // diagonals zigzagging between the chords
    {122, 80, 129, 87, brown, line},
    {129, 87, 136, 80, brown, line},
    {136, 80, 143, 87, brown, line},
    {143, 87, 150, 80, brown, line},
    {150, 80, 157, 87, brown, line},
    {157, 87, 164, 80, brown, line},
    {164, 80, 171, 87, brown, line},
    {171, 87, 178, 80, brown, line},
    {178, 80, 185, 87, brown, line},
    {185, 87, 192, 80, brown, line},
    {192, 80, 199, 87, brown, line},
    object("wizard's tower"),
    // blue outline of the shaft and the octagonal head
    {52, 66, 52, 31, blue, line},
    {52, 31, 45, 24, blue, line},
    {45, 24, 45, 10, blue, line},
    {45, 10, 52, 3, blue, line},
    {52, 3, 66, 3, blue, line},
    {66, 3, 73, 10, blue, line},
    {73, 10, 73, 24, blue, line},
    {73, 24, 66, 31, blue, line},
    {66, 31, 66, 66, blue, line},
    // light-blue centre line and diamond
    {59, 24, 59, 59, light_blue, line},
    {59, 24, 66, 17, light_blue, line},
    {66, 17, 59, 10, light_blue, line},
    {59, 10, 52, 17, light_blue, line},
    {52, 17, 59, 24, light_blue, line},
    // cyan strokes in the head and at the shaft's foot
    {73, 24, 66, 17, cyan, line},
    {66, 17, 73, 10, cyan, line},
    {59, 10, 59, 3, cyan, line},
    {52, 17, 45, 10, cyan, line},
    {45, 24, 52, 17, cyan, line},
    {59, 59, 66, 66, cyan, line},
    {59, 59, 52, 66, cyan, line},
};

constexpr auto table = table_of<segment_count(rows), object_count(rows)>(rows);

}  // namespace

const Picture road{
    "road", table.segments,
    "A road runs straight ahead to the mountains on the horizon, with a rock on its left and three small trees on its "
    "right. Far on the left a bridge leads over to the mountain where the wizard's tower stands.",
    table.objects};

}  // namespace art
