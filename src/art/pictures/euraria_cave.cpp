// The picture euraria_cave: the corridor up the steps to the leaf tree, between two tree statues in their cases.
#include "art/picture_rows.h"
#include "art/picture_tables.h"

namespace art {
namespace {

// Rows are drawn from top to bottom, so a later stroke covers an earlier one where they cross: the
// brown trunk from y 178 up to 157 runs over the grey edge of the far end at y 164, which is why
// the tree follows the corridor. Neither case has a bottom line of its own; the right one starts
// at 402, 164 and ends at 423, 164, the two ends of its pillar's top. A row whose two ends are
// equal, such as 290, 143, marks a single point. Each object name must come before its segments,
// and segments_of takes these names.
constexpr Row rows[] = {
    object("frame"),
    // frame round the screen
    {3, 346, 633, 346, dark_grey, line},
    {633, 346, 633, 3, dark_grey, line},
    {633, 3, 3, 3, dark_grey, line},
    {3, 3, 3, 346, dark_grey, line},
    object("far end and diagonals"),
    // corridor: far end and the diagonals from the screen's corners to it
    {3, 346, 276, 164, dark_grey, line},
    {276, 164, 311, 164, dark_grey, line},
    {311, 164, 633, 346, dark_grey, line},
    {311, 164, 311, 136, dark_grey, line},
    {311, 136, 633, 3, dark_grey, line},
    {311, 136, 276, 136, dark_grey, line},
    {276, 136, 3, 3, dark_grey, line},
    {276, 136, 276, 164, dark_grey, line},
    object("frames across"),
    // corridor: the two frames across it
    {171, 87, 437, 87, dark_grey, line},
    {437, 87, 437, 234, dark_grey, line},
    {437, 234, 290, 234, dark_grey, line},
    {290, 234, 171, 234, dark_grey, line},
    {171, 234, 171, 87, dark_grey, line},
    {241, 122, 346, 122, dark_grey, line},
    {346, 122, 346, 185, dark_grey, line},
    {346, 185, 241, 185, dark_grey, line},
    {241, 185, 241, 122, dark_grey, line},
    object("tree"),
    // tree at the far end: trunk under a star
    {290, 178, 290, 157, brown, line},
    {283, 150, 297, 164, green, line},
    {297, 150, 283, 164, green, line},
    {276, 157, 304, 157, green, line},
    {290, 150, 290, 157, green, line},
    {290, 143, 290, 143, green, line},
    object("right pillar"),
    // shaft, base, inner lines
    {402, 164, 423, 164, light_grey, line},
    {402, 164, 402, 248, light_grey, line},
    {423, 164, 423, 248, light_grey, line},
    {402, 248, 388, 262, light_grey, line},
    {388, 262, 437, 262, light_grey, line},
    {437, 262, 423, 248, light_grey, line},
    {423, 248, 402, 248, light_grey, line},
    {409, 171, 409, 241, light_grey, line},
    {416, 171, 416, 241, dark_grey, line},
    object("left pillar"),
    // shaft, base, inner lines
    {178, 164, 199, 164, light_grey, line},
    {178, 164, 178, 248, light_grey, line},
    {199, 164, 199, 248, light_grey, line},
    {178, 248, 164, 262, light_grey, line},
    {164, 262, 185, 262, light_grey, line},
    {185, 262, 213, 262, light_grey, line},
    {213, 262, 199, 248, light_grey, line},
    {199, 248, 178, 248, light_grey, line},
    {185, 171, 185, 241, light_grey, line},
    {192, 171, 192, 241, dark_grey, line},
    object("left statue"),
    // left tree statue: stems, fir, light-green stroke
    {192, 164, 192, 150, brown, line},
    {185, 164, 185, 150, brown, line},
    {178, 150, 192, 129, green, line},
    {192, 129, 199, 150, green, line},
    {199, 150, 178, 150, green, line},
    {192, 143, 185, 150, light_green, line},
    {192, 143, 192, 143, light_green, line},
    object("right statue"),
    // right tree statue: stems, fir, light-green stroke
    {409, 164, 409, 150, brown, line},
    {416, 164, 416, 150, brown, line},
    {402, 150, 423, 150, green, line},
    {423, 150, 416, 129, green, line},
    {416, 129, 402, 150, green, line},
    {416, 143, 409, 150, light_green, line},
    object("right case"),
    {402, 164, 388, 150, light_blue, line},
    {388, 150, 388, 129, light_blue, line},
    {388, 129, 402, 115, light_blue, line},
    {402, 115, 423, 115, light_blue, line},
    {423, 115, 437, 129, light_blue, line},
    {437, 129, 437, 150, light_blue, line},
    {437, 150, 423, 164, light_blue, line},
    object("left case"),
    {199, 164, 213, 150, light_blue, line},
    {213, 150, 213, 129, light_blue, line},
    {213, 129, 199, 115, light_blue, line},
    {199, 115, 178, 115, light_blue, line},
    {178, 115, 164, 129, light_blue, line},
    {164, 129, 164, 150, light_blue, line},
    {164, 150, 178, 164, light_blue, line},
    object("highlights"),
    // highlights inside the cases' left sides
    {178, 122, 171, 129, light_cyan, line},
    {171, 129, 171, 143, light_cyan, line},
    {171, 143, 171, 150, light_cyan, line},
    {171, 150, 178, 157, light_cyan, line},
    {402, 122, 395, 129, light_cyan, line},
    {395, 129, 395, 150, light_cyan, line},
    {395, 150, 402, 157, light_cyan, line},
    object("steps"),
    // from the nearest tread up
    {290, 220, 381, 220, light_green, line},
    {290, 220, 213, 220, light_green, line},
    {227, 213, 367, 213, light_green, line},
    {241, 206, 360, 206, light_green, line},
    {248, 199, 353, 199, light_green, line},
    {262, 192, 339, 192, light_green, line},
};

// The two counts are template arguments, so rows has to stay constexpr, and the arrays come out
// exactly as long as needed: 98 rows give 86 segments and 12 objects. Each object's first is the
// number of segments stored before its name; the frame, the far end and the frames across take 4,
// 8 and 9, so the tree gets first 21 and count 6. Adding or removing a segment moves the later
// objects along with no index to correct by hand.
constexpr auto table = table_of<segment_count(rows), object_count(rows)>(rows);

}  // namespace

// Both spans only point into table, which lives as long as the program, so the picture owns no
// segments and copies none. The objects' indices count from the start of table.segments, so the
// two spans must come from the same table. The extern declaration from picture_tables.h gives this
// const object external linkage, which all_pictures() needs to take its address from another
// source file. The five steps in the description are the five heights from y 220 to 192, although
// the nearest tread is drawn as two segments.
const Picture euraria_cave{"euraria_cave", table.segments,
                           "A corridor leads up five steps to a small leafy tree at its far end. On each side a statue "
                           "shaped like a fir tree stands in a case on a pillar.",
                           table.objects};

}  // namespace art
