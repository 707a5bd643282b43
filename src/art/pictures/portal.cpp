// The picture portal: a doorway on a platform between two lamp pillars, with a star on top.
#include "art/picture_rows.h"
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Row rows[] = {
    object("platform"),
    // as first drawn: bottom edge, top edge y = 199, sides
    {178, 283, 465, 283, green, line},
    {157, 283, 178, 283, green, line},
    {157, 283, 262, 199, green, line},
    {262, 199, 395, 199, green, line},
    {395, 199, 465, 283, green, line},
    object("doorway"),
    // light-grey outer outline, left half, right half and the top's middle point
    {262, 199, 262, 108, light_grey, line},
    {262, 108, 304, 73, light_grey, line},
    {304, 73, 346, 73, light_grey, line},
    {395, 199, 395, 108, light_grey, line},
    {395, 108, 353, 73, light_grey, line},
    {353, 73, 346, 73, light_grey, line},
    {346, 73, 346, 73, light_grey, line},
    // dark-grey inner outline
    {269, 199, 269, 108, dark_grey, line},
    {269, 108, 304, 80, dark_grey, line},
    {304, 80, 353, 80, dark_grey, line},
    {353, 80, 388, 108, dark_grey, line},
    {388, 108, 388, 199, dark_grey, line},
    object("light-green strokes"),
    // platform: light-green strokes along the sides
    {269, 206, 178, 276, light_green, line},
    {444, 276, 388, 206, light_green, line},
    object("platform widened"),
    // the right side erased, the bottom edge drawn on, the new right side
    {395, 199, 465, 283, black, line},
    {465, 283, 479, 283, green, line},
    {479, 283, 395, 199, green, line},
    // the right-hand stroke erased and drawn again along the new side
    {388, 206, 444, 276, black, line},
    {458, 276, 388, 206, light_green, line},
    object("post and bar"),
    // beacon: cyan post on the doorway and the green bar across its top
    {332, 73, 325, 45, cyan, filled_box},
    {304, 45, 353, 45, green, filled_box},
    object("green rays"),
    // beacon: green rays
    {304, 24, 353, 59, green, line},
    {353, 24, 304, 59, green, line},
    {332, 24, 325, 59, green, line},
    object("yellow star"),
    // beacon: yellow star over the rays and the bar, and its point on the post
    {353, 45, 304, 45, yellow, line},
    {353, 59, 304, 24, yellow, line},
    {304, 59, 353, 24, yellow, line},
    {332, 24, 325, 59, yellow, line},
    {311, 24, 346, 59, yellow, line},
    {346, 24, 311, 59, yellow, line},
    {304, 31, 353, 52, yellow, line},
    {304, 52, 353, 31, yellow, line},
    {332, 59, 332, 59, yellow, line},
    object("sparkles"),
    // sparkles inside the doorway
    {374, 192, 374, 192, white, line},
    {332, 150, 332, 150, white, line},
    {339, 178, 339, 178, white, line},
    {290, 178, 290, 178, white, line},
    {297, 115, 297, 115, white, line},
    {332, 108, 332, 108, white, line},
    {360, 122, 360, 122, white, line},
    {304, 143, 304, 143, white, line},
    {360, 164, 360, 164, white, line},
    {353, 94, 353, 94, white, line},
    {311, 101, 311, 101, white, line},
    {283, 129, 283, 129, white, line},
    {311, 164, 311, 164, white, line},
    {283, 164, 283, 164, white, line},
    {332, 129, 332, 129, white, line},
    {367, 143, 367, 143, white, line},
    {311, 192, 311, 192, white, line},
    object("feet and shafts"),
    // right pillar: foot and shaft, with a collar under the lamp
    {479, 283, 493, 269, cyan, line},
    {493, 269, 514, 269, cyan, line},
    {514, 269, 528, 283, cyan, line},
    {528, 283, 479, 283, cyan, line},
    {493, 269, 493, 192, cyan, line},
    {514, 269, 514, 192, cyan, line},
    {493, 192, 514, 192, cyan, line},
    {493, 199, 514, 199, cyan, line},
    // left pillar: foot and shaft, with a collar under the lamp
    {115, 283, 129, 269, cyan, line},
    {129, 269, 150, 269, cyan, line},
    {150, 269, 164, 283, cyan, line},
    {164, 283, 115, 283, cyan, line},
    {129, 269, 129, 192, cyan, line},
    {150, 269, 150, 192, cyan, line},
    {129, 192, 150, 192, cyan, line},
    {129, 199, 150, 199, cyan, line},
    object("blue lines"),
    // right pillar: blue lines across the foot and down the shaft
    {493, 276, 514, 276, blue, line},
    {500, 199, 500, 227, blue, line},
    {500, 227, 500, 262, blue, line},
    // left pillar: blue lines across the foot and down the shaft
    {129, 276, 150, 276, blue, line},
    {136, 199, 136, 262, blue, line},
    object("lamps"),
    // right pillar: octagonal lamp
    {493, 192, 479, 178, light_blue, line},
    {479, 178, 479, 157, light_blue, line},
    {479, 157, 493, 143, light_blue, line},
    {493, 143, 514, 143, light_blue, line},
    {514, 143, 528, 157, light_blue, line},
    {528, 157, 528, 178, light_blue, line},
    {528, 178, 514, 192, light_blue, line},
    // left pillar: octagonal lamp
    {150, 192, 164, 178, light_blue, line},
    {164, 178, 164, 157, light_blue, line},
    {164, 157, 150, 143, light_blue, line},
    {150, 143, 129, 143, light_blue, line},
    {129, 143, 115, 157, light_blue, line},
    {115, 157, 115, 178, light_blue, line},
    {115, 178, 129, 192, light_blue, line},
    object("highlights"),
    // right pillar: highlight in the lamp
    {493, 150, 486, 157, light_cyan, line},
    {486, 157, 486, 178, light_cyan, line},
    {486, 178, 493, 185, light_cyan, line},
    // left pillar: highlight in the lamp
    {129, 185, 122, 178, light_cyan, line},
    {122, 178, 122, 157, light_cyan, line},
    {122, 157, 129, 150, light_cyan, line},
};

constexpr auto table = table_of<segment_count(rows), object_count(rows)>(rows);

}  // namespace

const Picture portal{"portal", table.segments,
                     "A tall doorway full of sparkles stands on a wide platform with a shining star on its top: the "
                     "portal. At each side stands a pillar with a round lamp on it.",
                     table.objects};

}  // namespace art
