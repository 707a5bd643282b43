// The picture outside_house: the house on its lawn, the well and the tree at the left edge.
#include "art/picture_rows.h"
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Row rows[] = {
    object("lawn"),
    // green left side, back and front edges, light-green inner edge
    {59, 332, 248, 220, green, line},
    {248, 220, 633, 220, green, line},
    {59, 332, 633, 332, green, line},
    {633, 220, 633, 220, green, line},
    {101, 318, 255, 227, light_green, line},
    {255, 227, 612, 227, light_green, line},
    object("door"),
    {339, 220, 388, 143, dark_grey, box},
    object("front window"),
    {437, 143, 486, 185, dark_grey, box},
    object("door handle"),
    {346, 178, 353, 185, light_grey, line},
    object("window bars"),
    // front window: bars
    {437, 164, 486, 164, light_grey, line},
    {486, 164, 437, 164, light_grey, line},
    {465, 185, 458, 143, light_grey, line},
    object("front wall"),
    {283, 94, 500, 94, dark_grey, line},
    {500, 94, 500, 220, dark_grey, line},
    {500, 220, 283, 220, dark_grey, line},
    {283, 220, 283, 94, dark_grey, line},
    object("side wall"),
    // bottom, right edge (drawn too high at first), eave
    {500, 220, 591, 171, dark_grey, line},
    {591, 171, 591, 108, dark_grey, line},
    {591, 108, 591, 52, dark_grey, line},
    {591, 52, 591, 24, dark_grey, line},
    {591, 52, 500, 94, dark_grey, line},
    object("stub"),
    // front wall: stub at the top-left corner
    {283, 94, 290, 94, dark_grey, line},
    object("roof"),
    // ridge, front slope, gable
    {346, 10, 521, 10, dark_grey, line},
    {346, 10, 283, 94, dark_grey, line},
    {591, 52, 521, 10, dark_grey, line},
    {521, 10, 500, 94, dark_grey, line},
    object("cut of the side wall's edge"),
    // side wall: the right edge cut back to the eave
    {591, 10, 591, 52, black, line},
    object("roof highlights"),
    // roof: highlights
    {304, 87, 360, 17, light_grey, line},
    {360, 17, 507, 17, light_grey, line},
    {514, 80, 528, 24, light_grey, line},
    object("side window"),
    // a second top stroke, then its end beyond the left edge cut back
    {570, 80, 521, 108, light_grey, line},
    {570, 80, 570, 129, light_grey, line},
    {528, 150, 570, 129, light_grey, line},
    {521, 108, 528, 101, black, line},
    {528, 101, 514, 108, black, line},
    {535, 101, 521, 108, black, line},
    // left and top edges, drawn after the cut, and the cross
    {528, 101, 528, 150, light_grey, line},
    {528, 101, 570, 80, light_grey, line},
    {549, 94, 549, 115, light_grey, line},
    {549, 115, 549, 136, light_grey, line},
    {528, 129, 556, 115, light_grey, line},
    {556, 115, 570, 108, light_grey, line},
    object("side-wall highlight"),
    {514, 199, 584, 164, light_grey, line},
    {584, 164, 584, 66, light_grey, line},
    object("tree stand"),
    {45, 269, 73, 255, brown, line},
    {73, 255, 101, 255, brown, line},
    {101, 255, 122, 269, brown, line},
    {122, 269, 45, 269, brown, line},
    {66, 262, 108, 262, brown, line},
    object("trunk"),
    // tree trunk, as first drawn
    {73, 136, 73, 255, brown, line},
    {101, 136, 101, 255, brown, line},
    {73, 136, 101, 136, brown, line},
    object("branches"),
    // the crown's spiky outline from the trunk top
    {73, 136, 38, 108, brown, line},
    {38, 108, 45, 101, brown, line},
    {45, 101, 80, 122, brown, line},
    {80, 122, 66, 73, brown, line},
    {66, 73, 73, 73, brown, line},
    {73, 73, 87, 122, brown, line},
    {87, 122, 101, 73, brown, line},
    {101, 73, 108, 73, brown, line},
    {108, 73, 94, 122, brown, line},
    {94, 122, 129, 101, brown, line},
    {129, 101, 136, 108, brown, line},
    {136, 108, 101, 129, brown, line},
    {101, 129, 136, 129, brown, line},
    {136, 129, 136, 136, brown, line},
    {136, 136, 24, 136, brown, line},
    {24, 136, 24, 129, brown, line},
    {24, 129, 66, 129, brown, line},
    // two lower spikes
    {73, 136, 38, 157, brown, line},
    {38, 157, 45, 164, brown, line},
    {45, 164, 73, 150, brown, line},
    {101, 143, 122, 164, brown, line},
    {122, 164, 129, 157, brown, line},
    {129, 157, 101, 136, brown, line},
    object("seven green strokes"),
    // foliage: green strokes
    {31, 122, 143, 136, green, line},
    {31, 143, 143, 108, green, line},
    {38, 94, 136, 157, green, line},
    {45, 171, 129, 80, green, line},
    {59, 73, 115, 178, green, line},
    {115, 80, 59, 171, green, line},
    {80, 73, 94, 178, green, line},
    object("trunk rework"),
    // tree trunk narrowed below y = 164: old sides erased, new sides with steps out to the old ones
    {73, 241, 73, 164, black, line},
    {73, 255, 73, 241, black, line},
    {101, 164, 101, 241, black, line},
    {101, 241, 101, 255, black, line},
    {80, 164, 80, 255, brown, line},
    {94, 164, 94, 255, brown, line},
    {80, 164, 73, 164, brown, line},
    {94, 164, 101, 164, brown, line},
    {80, 255, 94, 255, brown, line},
    object("two green strokes"),
    // foliage: green strokes
    {31, 108, 143, 150, green, line},
    {52, 157, 122, 94, green, line},
    object("light-green strokes"),
    // foliage: light-green strokes
    {24, 129, 143, 122, light_green, line},
    {38, 150, 136, 101, light_green, line},
    {52, 87, 122, 164, light_green, line},
    {66, 80, 108, 178, light_green, line},
    {101, 80, 73, 171, light_green, line},
    {45, 115, 129, 136, light_green, line},
    {45, 143, 129, 108, light_green, line},
    object("well"),
    // light-grey hexagonal rim
    {171, 171, 185, 157, light_grey, line},
    {185, 157, 220, 157, light_grey, line},
    {220, 157, 241, 171, light_grey, line},
    {241, 171, 227, 185, light_grey, line},
    {227, 185, 185, 185, light_grey, line},
    {185, 185, 171, 171, light_grey, line},
    // front faces, light-grey uprights and dark-grey bottom
    {171, 171, 171, 185, light_grey, line},
    {185, 185, 185, 199, light_grey, line},
    {227, 185, 227, 199, light_grey, line},
    {241, 171, 241, 185, light_grey, line},
    {171, 185, 185, 199, dark_grey, line},
    {185, 199, 227, 199, dark_grey, line},
    {227, 199, 241, 185, dark_grey, line},
    object("grating, bar and points"),
    // grating in the well: outline, middle bar, uprights and the latch on the rim
    {185, 171, 192, 178, blue, line},
    {192, 178, 220, 178, blue, line},
    {220, 178, 227, 171, blue, line},
    {227, 171, 220, 164, blue, line},
    {220, 164, 192, 164, blue, line},
    {192, 164, 185, 171, blue, line},
    {178, 171, 234, 171, blue, line},
    {192, 164, 192, 178, blue, line},
    {199, 164, 199, 178, blue, line},
    {206, 164, 206, 178, blue, line},
    {213, 164, 213, 178, blue, line},
    {220, 164, 220, 178, blue, line},
    {206, 157, 206, 157, blue, line},
    // grating: its pointed ends
    {185, 164, 178, 171, blue, line},
    {178, 171, 192, 178, blue, line},
    {220, 164, 227, 164, blue, line},
    {227, 164, 234, 171, blue, line},
    {234, 171, 220, 178, blue, line},
    // well: blue bar on the front and points on the side faces
    {192, 192, 220, 192, blue, line},
    {178, 185, 178, 185, blue, line},
    {234, 185, 234, 185, blue, line},
    // grating: the last stroke of its left pointed end
    {192, 164, 185, 164, blue, line},
};

constexpr auto table = table_of<segment_count(rows), object_count(rows)>(rows);

}  // namespace

const Picture outside_house{"outside_house", table.segments,
                            "A house with a door and two windows stands behind a lawn on the right. On the left stands "
                            "a big tree, and between the tree and the house a water well with a grating over it.",
                            table.objects};

}  // namespace art
