// Tests of the other worlds' pictures: tecknikus, euraria and euraria_cave.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "art/picture_tables.h"
#include "console/screen.h"
#include "console/state.h"
#include "picture_checks.h"
#include "replay/run_headless.h"

namespace {

using picture_checks::draw_alone;
using picture_checks::expect_objects;
using picture_checks::expect_pixels;
using picture_checks::rectangle_is_blank;

// Holds three line pictures to their expected shape, first as tables and then as painted pixels.
// The table tests compare totals, single quoted segments, and the box and colours of each named
// object. The pixel tests cover what the tables cannot show: how ends off the screen are cut, and
// which segment lies on top where two cross. Table coordinates stay as written, so x can be -11 or
// 640 although the screen's columns are 0 to 639. Objects are listed in drawing order, so swapping
// two of them can break both an object list and a pixel test.
constexpr int screen_width_px = 640;

TEST(WorldPictures, EachPictureHoldsItsCountsOfSegmentsKindsColoursAndPoints) {
    // The inner pairs are a colour number and its count of segments, and they add up to the total:
    // 44 of colour 7 and 29 of colour 8 make 73. One more segment in a table therefore changes the
    // total and one colour's count together.
    picture_checks::expect_facts(art::tecknikus, {73, 73, 0, 0, 1, {{7, 44}, {8, 29}}});
    // 25 + 2 + 9 + 10 + 3 + 5 = 54. The six colour numbers are the same ones that turn up in this
    // picture's object list below, so a new colour has to be entered in both places.
    picture_checks::expect_facts(art::euraria, {54, 54, 0, 0, 1, {{2, 25}, {6, 2}, {7, 9}, {8, 10}, {10, 3}, {14, 5}}});
    picture_checks::expect_facts(art::euraria_cave,
                                 {86, 86, 0, 0, 2, {{2, 11}, {6, 5}, {7, 17}, {8, 23}, {9, 14}, {10, 9}, {11, 7}}});
}

TEST(WorldPictures, FixedSegmentsStandAtTheirPlacesAndDirections) {
    using art::line;
    // An entry gives an object, a segment's place within it counted from 1, and the segment from
    // start to end. The first two join up: segment 1 ends at (360,234), where segment 2 begins. A
    // box cannot tell which end a segment starts from, so the ends are spelt out here.
    picture_checks::expect_quoted(
        art::tecknikus, {
                            {"light-grey floor edge", 1, {206, 346, 360, 234, art::light_grey, line}},
                            {"light-grey floor edge", 2, {360, 234, 640, 234, art::light_grey, line}},
                            {"house", 1, {381, 234, 381, 66, art::dark_grey, line}},
                            {"antenna", 1, {514, 45, 514, 3, art::light_grey, line}},
                            {"tank", 1, {283, 192, 297, 206, art::light_grey, line}},
                            {"long box with light-grey grooves", 1, {108, 297, 192, 227, art::dark_grey, line}},
                        });
    // The third dark-grey line runs from right to left and off the screen. Its end at x = -11 is
    // also the left edge of that object's box in the object test.
    picture_checks::expect_quoted(art::euraria,
                                  {
                                      {"green ground", 1, {234, 346, 409, 255, art::green, line}},
                                      {"cave outline", 1, {80, 346, 80, 248, art::light_grey, line}},
                                      {"dark-grey lines and cave floor", 3, {129, 178, -11, 178, art::dark_grey, line}},
                                      {"flame", 1, {192, 206, 192, 227, art::yellow, line}},
                                      {"right tree", 1, {465, 234, 465, 129, art::brown, line}},
                                      {"left tree", 1, {332, 255, 332, 178, art::brown, line}},
                                  });
    // The frame and the first diagonal both start at the corner (3,346). The quoted step is only
    // the right half of its tread, from x = 290 to 381; a pixel test below checks that the left
    // half meets it at 290.
    picture_checks::expect_quoted(art::euraria_cave,
                                  {
                                      {"frame", 1, {3, 346, 633, 346, art::dark_grey, line}},
                                      {"far end and diagonals", 1, {3, 346, 276, 164, art::dark_grey, line}},
                                      {"tree", 1, {290, 178, 290, 157, art::brown, line}},
                                      {"left statue", 1, {192, 164, 192, 150, art::brown, line}},
                                      {"right case", 1, {402, 164, 388, 150, art::light_blue, line}},
                                      {"steps", 1, {290, 220, 381, 220, art::light_green, line}},
                                  });
}

TEST(WorldPictures, TecknikusObjectsComeInOrderWhereTheyStand) {
    // The four numbers are the left, top, right and bottom of the box round an object's segments.
    // The floor edge's (206,346)-(360,234) and (360,234)-(640,234) give 206, 234, 640, 346. The
    // light-grey pipe line has to stay after the big pipe, because its x = 101 lies within the
    // pipe's 87 to 297.
    expect_objects(art::tecknikus, {
                                       {"light-grey floor edge", 206, 234, 640, 346, {7}},
                                       {"house", 381, 17, 640, 234, {8}},
                                       {"antenna", 493, 3, 535, 52, {7}},
                                       {"door and knob", 437, 150, 486, 234, {7}},
                                       {"window", 507, 150, 549, 185, {7}},
                                       {"tank legs", 269, 199, 332, 234, {8}},
                                       {"tank", 283, 143, 325, 206, {7, 8}},
                                       {"pipes to the house", 325, 164, 381, 185, {7, 8}},
                                       {"long box with light-grey grooves", 17, 206, 192, 297, {7, 8}},
                                       {"big pipe", 87, 108, 297, 255, {7, 8}},
                                       {"dark-grey grooves", 24, 227, 185, 290, {8}},
                                       {"light-grey pipe line", 101, 129, 101, 248, {7}},
                                       {"dark-grey floor edge", 220, 241, 633, 346, {8}},
                                   });
}

TEST(WorldPictures, EurariaObjectsComeInOrderWhereTheyStand) {
    // The lamp follows the flame because they share the point (192,227), where the lamp's dark
    // grey has to win.
    expect_objects(art::euraria, {
                                     {"green ground", 234, 255, 633, 346, {2}},
                                     {"cave outline", 80, 157, 290, 346, {7}},
                                     {"dark-grey lines and cave floor", -11, 157, 290, 346, {8}},
                                     {"flame", 185, 206, 199, 227, {14}},
                                     {"lamp and its point", 185, 227, 199, 248, {8}},
                                     {"right tree", 423, 94, 507, 234, {6, 2}},
                                     {"light-green ground", 255, 262, 619, 346, {10}},
                                     {"rock lines", -4, 164, 150, 255, {7}},
                                     {"left tree", 297, 150, 374, 255, {6, 2}},
                                 });
}

TEST(WorldPictures, EurariaCaveObjectsComeInOrderWhereTheyStand) {
    // Pillars, statues and cases stand in mirrored pairs whose matching edges add up to 601: 164 +
    // 437 and 213 + 388 for pillars and cases, 178 + 423 and 199 + 402 for statues. Moving one of
    // a pair without the other breaks the symmetry.
    expect_objects(art::euraria_cave, {
                                          {"frame", 3, 3, 633, 346, {8}},
                                          {"far end and diagonals", 3, 3, 633, 346, {8}},
                                          {"frames across", 171, 87, 437, 234, {8}},
                                          // The star's size is open; it stays on the far end above the trunk.
                                          {"tree", 276, 136, 311, 178, {6, 2}, false},
                                          {"right pillar", 388, 164, 437, 262, {7, 8}},
                                          {"left pillar", 164, 164, 213, 262, {7, 8}},
                                          {"left statue", 178, 129, 199, 164, {6, 2, 10}},
                                          {"right statue", 402, 129, 423, 164, {6, 2, 10}},
                                          {"right case", 388, 115, 437, 164, {9}},
                                          {"left case", 164, 115, 213, 164, {9}},
                                          {"highlights", 171, 122, 402, 157, {11}},
                                          {"steps", 213, 192, 381, 220, {10}},
                                      });
}

TEST(WorldPictures, EndsBeyondTheScreenAreClippedToTheirVisiblePart) {
    // Column 640 is one past the last visible one, so a segment ending there must still paint
    // column 639. Dropping a whole segment because one end is outside would lose these points.
    expect_pixels(art::tecknikus,
                  {
                      {639, 234, art::light_grey, "floor edge runs to x = 640"},
                      {639, 17, art::dark_grey, "roof ridge runs to x = 640"},
                      {639, 193, art::dark_grey, "side wall's lower edge leaves the screen near y = 192"},
                  });
    // The same on the left, where column 0 must be painted although the ends lie at x = -4 and
    // -11. The last point is the visible start of the (129,178)-(-11,178) line, which must survive
    // the cutting of its far end.
    expect_pixels(art::euraria, {
                                    {0, 157, art::dark_grey, "(199,157)-(-4,157)"},
                                    {0, 178, art::dark_grey, "(129,178)-(-11,178)"},
                                    {0, 248, art::dark_grey, "(80,248)-(-4,248)"},
                                    {0, 255, art::light_grey, "rock line (73,255)-(-4,255)"},
                                    {129, 178, art::dark_grey, "dark-grey line drawn over the outline's corner"},
                                });
}

TEST(WorldPictures, LaterSegmentsReplaceEarlierOnes) {
    // The antenna spans x = 493 to 535, so the points in row 17 come in pairs: 492 and 536, just
    // outside, keep the ridge's colour, while 493 and 535 must have changed.
    expect_pixels(art::tecknikus, {
                                      {381, 234, art::dark_grey, "house wall over the light-grey floor edge"},
                                      {492, 17, art::dark_grey, "roof ridge beside the antenna"},
                                      {493, 17, art::light_grey, "antenna bar over the roof ridge"},
                                      {535, 17, art::light_grey, "antenna bar over the roof ridge"},
                                      {536, 17, art::dark_grey, "roof ridge beside the antenna"},
                                      {101, 200, art::light_grey, "x = 101 drawn after the big pipe"},
                                  });
    expect_pixels(art::euraria, {
                                    {192, 206, art::yellow, "top of the flame"},
                                    {192, 227, art::dark_grey, "lamp stem over the flame's foot"},
                                    {185, 227, art::dark_grey, "the lamp's point"},
                                });
    // The highlights cover rows 122 to 157, so in column 171 row 140 has changed and row 100 has
    // not. Row 164 is the top of the left pillar and the bottom of its statue and case, which are
    // drawn later and must win there.
    expect_pixels(art::euraria_cave, {
                                         {171, 140, art::light_cyan, "highlight over the frame across"},
                                         {171, 100, art::dark_grey, "frame across above the highlight"},
                                         {185, 164, art::brown, "statue stem over the shaft's top"},
                                         {178, 164, art::light_blue, "case over the shaft's corner"},
                                         {290, 220, art::light_green, "the two halves of the nearest tread meet"},
                                         {290, 178, art::brown, "foot of the leaf tree's trunk"},
                                     });
}

TEST(WorldPictures, TitleAndMenuRowsStayClearOfTheOutsidePictures) {
    // tecknikus: rows 1 to 5 up to column 33.
    draw_alone(art::tecknikus);
    // 33 columns of 8 pixels end at x = 263 and 5 rows of 14 at y = 69, both edges included. Only
    // the house and the antenna reach this high, and they begin at x = 381.
    EXPECT_TRUE(rectangle_is_blank(0, 0, 263, 69));
    // euraria: nothing above the right tree's crown at y = 94.
    draw_alone(art::euraria);
    // Nothing of tecknikus may remain from the drawing before: its antenna reaches up to y = 3 and
    // would fail this check.
    EXPECT_TRUE(rectangle_is_blank(0, 0, screen_width_px - 1, 93));
    // Row 94 must hold something. That pins the limit to the exact row, and it shows that the
    // picture was drawn at all, since an empty screen would pass the check above.
    EXPECT_FALSE(rectangle_is_blank(0, 94, screen_width_px - 1, 94));
}

}  // namespace
