// Tests of the home world's pictures of the title, house and road: portal, outside_house, inside_house, road.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "art/picture_tables.h"
#include "console/screen.h"
#include "console/state.h"
#include "picture_checks.h"
#include "replay/run_headless.h"

namespace {

using art::Segment;
using picture_checks::draw_alone;
using picture_checks::expect_objects;
using picture_checks::expect_pixels;
using picture_checks::pixel;
using picture_checks::rectangle_is_blank;

// Coordinates run from 0 to 639 across and from 0 to 349 down, so the two sizes are themselves
// already off the screen. The searches for a smallest x or y below start from them for that
// reason: the first end point on the screen always replaces them.
constexpr int screen_width_px = 640;
constexpr int screen_height_px = 350;

using picture_checks::segment;

// Segment b lies on the same two end points as segment a, in either order; reversed says which.
bool same_ends(const Segment& a, const Segment& b, bool& reversed) {
    // Both orders are compared on all four coordinates, so two segments that share only one end do
    // not match. A segment whose two ends are equal matches its twin both ways at once.
    const bool forward = a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
    const bool backward = a.x1 == b.x2 && a.y1 == b.y2 && a.x2 == b.x1 && a.y2 == b.y1;
    // Forward wins when both orders match, so a single point is never called reversed. The flag is
    // written on each call, also when the ends differ, and is then false; a caller has to read it
    // before the next call overwrites it.
    reversed = backward && !forward;
    return forward || backward;
}

// The pixels of the rectangle (inclusive) that hold this colour.
int count_colour(int left, int top, int right, int bottom, std::uint8_t colour) {
    // The count is taken from whatever the screen holds at the moment, so a picture has to be
    // drawn before the call. Both borders belong to the rectangle: x from 304 to 353 is 50 pixels,
    // not 49. A rectangle whose right is less than its left counts nothing.
    int count = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) count += pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

// The first number of a row is the total of segments, and the next three split it into lines,
// boxes and filled boxes: 133 + 2 + 0 = 135 for the outside of the house, whose door and front
// window are the two boxes. Then comes the number of single points. The pairs are a colour and how
// many segments have it, and they add up to the total as well: 1 + 1 + 5 + 15 + 13 + 12 + 5 = 52
// for the inside. A segment added, removed or recoloured in a table therefore needs more than one
// number changed here.
TEST(HomePictures, EachPictureHoldsItsCountsOfSegmentsKindsColoursAndPoints) {
    picture_checks::expect_facts(
        art::portal,
        {96,
         94,
         0,
         2,
         19,
         {{0, 2}, {1, 5}, {2, 11}, {3, 17}, {7, 7}, {8, 5}, {9, 14}, {10, 3}, {11, 6}, {14, 9}, {15, 17}}});
    picture_checks::expect_facts(art::outside_house,
                                 {135, 133, 2, 0, 4, {{0, 8}, {1, 22}, {2, 13}, {6, 36}, {7, 28}, {8, 19}, {10, 9}}});
    picture_checks::expect_facts(art::inside_house,
                                 {52, 52, 0, 0, 2, {{0, 1}, {1, 1}, {2, 5}, {3, 15}, {6, 13}, {7, 12}, {14, 5}}});
    picture_checks::expect_facts(
        art::road, {107, 107, 0, 0, 1, {{1, 9}, {2, 19}, {3, 7}, {6, 17}, {7, 24}, {8, 24}, {9, 5}, {10, 2}}});
}

// These four pictures stay inside the screen completely, unlike some of the tower pictures, whose
// segments may end beyond it. A box is covered too, because its two corners are checked as end
// points.
TEST(HomePictures, EveryEndPointOfTheHomePicturesLiesOnTheScreen) {
    for (const art::Picture* picture : {&art::portal, &art::outside_house, &art::inside_house, &art::road}) {
        SCOPED_TRACE(std::string(picture->id));
        for (const Segment& s : picture->segments) {
            // Both ends are widened to int so that they form one list of a single type and a
            // failure prints the coordinate as a number. EXPECT lets the loop go on, so one run
            // reports every bad coordinate, and the trace names the picture.
            for (int x : {int{s.x1}, int{s.x2}}) EXPECT_TRUE(x >= 0 && x < screen_width_px) << x;
            for (int y : {int{s.y1}, int{s.y2}}) EXPECT_TRUE(y >= 0 && y < screen_height_px) << y;
        }
    }
}

TEST(HomePictures, FixedSegmentsStandAtTheirPlacesAndDirections) {
    using art::filled_box;
    using art::line;
    // The number after the name counts segments from 1 within that object. Segment 5 of the
    // platform and segment 1 of its widening have the same ends and differ only in colour: the
    // second blacks out the first. The order of the ends matters as well: the new right side runs
    // upwards from (479,283) to (395,199), and the post is given from its bottom right corner to
    // its top left one.
    picture_checks::expect_quoted(art::portal, {
                                                   {"platform", 1, {178, 283, 465, 283, art::green, line}},
                                                   {"platform", 5, {395, 199, 465, 283, art::green, line}},
                                                   {"platform widened", 1, {395, 199, 465, 283, art::black, line}},
                                                   {"platform widened", 3, {479, 283, 395, 199, art::green, line}},
                                                   {"post and bar", 1, {332, 73, 325, 45, art::cyan, filled_box}},
                                                   {"post and bar", 2, {304, 45, 353, 45, art::green, filled_box}},
                                               });
    // The two black lines here are erasures, which work only because they come after the strokes
    // they remove. The one on the side wall covers x = 591 from y = 10 to 52, the one on the trunk
    // covers x = 73 from y = 164 to 241.
    picture_checks::expect_quoted(art::outside_house,
                                  {
                                      {"lawn", 1, {59, 332, 248, 220, art::green, line}},
                                      {"door", 1, {339, 220, 388, 143, art::dark_grey, art::box}},
                                      {"front window", 1, {437, 143, 486, 185, art::dark_grey, art::box}},
                                      {"cut of the side wall's edge", 1, {591, 10, 591, 52, art::black, line}},
                                      {"trunk rework", 1, {73, 241, 73, 164, art::black, line}},
                                      {"grating, bar and points", 22, {192, 164, 185, 164, art::blue, line}},
                                  });
    // The black line on the back wall's edge runs from y = 234 to 255, and the blue line after it
    // crosses the same column, so that column is not black all the way down when the picture is
    // finished.
    picture_checks::expect_quoted(art::inside_house,
                                  {
                                      {"frame", 1, {10, 346, 10, 3, art::brown, line}},
                                      {"back wall and room edges", 2, {199, 255, 409, 255, art::brown, line}},
                                      {"window", 1, {283, 213, 346, 213, art::light_grey, line}},
                                      {"cut of the back wall's edge", 1, {430, 234, 430, 255, art::black, line}},
                                      {"thing on the table", 1, {416, 241, 444, 255, art::blue, line}},
                                      {"paper", 5, {227, 304, 241, 304, art::green, line}},
                                  });
    // A single point is an ordinary line whose two ends are equal, as at (556,318). The outer edge
    // ends, and the horizon and the path begin, at (283,115), so moving that place means changing
    // all three objects.
    picture_checks::expect_quoted(art::road, {
                                                 {"left outer edge", 1, {59, 346, 283, 115, art::green, line}},
                                                 {"horizon", 1, {283, 115, 3, 115, art::light_grey, line}},
                                                 {"path", 1, {283, 115, 297, 101, art::green, line}},
                                                 {"point", 1, {556, 318, 556, 318, art::brown, line}},
                                                 {"bridge", 1, {129, 87, 213, 87, art::brown, line}},
                                                 {"wizard's tower", 1, {52, 66, 52, 31, art::blue, line}},
                                             });
}

TEST(HomePictures, PortalObjectsComeInOrderWhereTheyStand) {
    // A row gives the object's name, the left, top, right and bottom of the place it fills, and
    // the colours it uses. The rows stand in drawing order, which is part of what is checked,
    // because a later object paints over an earlier one. The widened platform has colour 0 beside
    // its greens since it first erases and then draws anew.
    expect_objects(art::portal, {
                                    {"platform", 157, 199, 465, 283, {2}},
                                    {"doorway", 262, 73, 395, 199, {7, 8}},
                                    {"light-green strokes", 178, 199, 479, 283, {10}, false},
                                    {"platform widened", 388, 199, 479, 283, {0, 2, 10}},
                                    {"post and bar", 304, 45, 353, 73, {3, 2}},
                                    {"green rays", 304, 24, 353, 59, {2}, false},
                                    {"yellow star", 304, 24, 353, 59, {14}},
                                    {"sparkles", 283, 94, 374, 192, {15}},
                                    {"feet and shafts", 115, 192, 528, 283, {3}},
                                    {"blue lines", 129, 199, 514, 276, {1}},
                                    {"lamps", 115, 143, 528, 192, {9}},
                                    {"highlights", 122, 150, 493, 185, {11}},
                                });
}

// The recolouring works by repeating a segment's exact ends in another colour. If only one of the
// two copies were moved, pixels of the old colour would stay visible, so this test ties the copies
// to each other in the tables, without drawing anything.
TEST(HomePictures, PortalRecolouringDrawsOverTheSameEndPoints) {
    bool reversed = false;
    // The first right side and the first right-hand stroke are each erased by a colour-0 copy.
    EXPECT_TRUE(same_ends(segment(art::portal, "platform", 5), segment(art::portal, "platform widened", 1), reversed));
    // Only the return value counts here; the direction of the erasing copy is left open. The
    // colour is checked separately because equal ends alone would also fit a stroke that does not
    // erase.
    EXPECT_TRUE(same_ends(segment(art::portal, "light-green strokes", 2), segment(art::portal, "platform widened", 4),
                          reversed));
    EXPECT_EQ(segment(art::portal, "platform widened", 4).colour, art::black);
    // The yellow star is drawn over the bar and the three green rays, three of the four reversed.
    std::vector<Segment> under{segment(art::portal, "post and bar", 2)};
    // The bar comes first and the rays are added to it, and the size of 4 makes sure that the
    // group has three rays. Without that check a missing ray would simply not be looked for.
    for (const Segment& s : art::segments_of(art::portal, "green rays")) under.push_back(s);
    EXPECT_EQ(under.size(), 4U);
    int reversed_count = 0;
    // Each green segment is searched for among all the yellow ones. The flag is read straight
    // after the match, while it still belongs to that pair. The inner loop does not stop at a
    // match, so a second reversed yellow copy of the same segment would raise the count above 3
    // and fail the test as well.
    for (const Segment& u : under) {
        bool found = false;
        for (const Segment& over : art::segments_of(art::portal, "yellow star")) {
            if (same_ends(u, over, reversed)) {
                found = true;
                reversed_count += reversed ? 1 : 0;
            }
        }
        EXPECT_TRUE(found) << u.x1 << "," << u.y1 << " " << u.x2 << "," << u.y2;
    }
    EXPECT_EQ(reversed_count, 3);
}

TEST(HomePictures, PortalErasedStrokesLeaveNoTraceAndTheirReplacementsShow) {
    // The rows follow single pixels through several layers: (465,283) is green, then black, then
    // green again. At y = 241 the old right side, which falls 84 rows over 70 columns, passes x =
    // 395 + 35 = 430 and must be black, while the new one falls one row per column and passes x =
    // 395 + 42 = 437 and must be green.
    expect_pixels(art::portal, {
                                   {465, 283, art::green, "blacked and drawn again as the platform is widened"},
                                   {479, 283, art::cyan, "the right pillar's foot is drawn after the new corner"},
                                   {472, 283, art::green, "the bottom edge drawn on to x = 479"},
                                   {412, 219, art::black, "the first right side"},
                                   {430, 241, art::black, "the first right side"},
                                   {437, 241, art::green, "the new right side"},
                                   {395, 199, art::green, "the new right side's top end"},
                                   {416, 241, art::black, "the first right-hand stroke"},
                                   {423, 241, art::light_green, "its replacement"},
                                   {388, 206, art::light_green, "the end the two strokes share"},
                                   {325, 73, art::cyan, "the post's corners given as (332,73)-(325,45)"},
                                   {332, 60, art::cyan, "the post below the star"},
                                   {324, 73, art::light_grey, "the doorway's top beside the post"},
                                   {333, 73, art::light_grey, "the doorway's top beside the post"},
                                   {346, 73, art::light_grey, "the point drawn on its own"},
                               });
    // The one-pixel bar and the green rays are covered exactly by the yellow strokes.
    EXPECT_EQ(count_colour(304, 24, 353, 59, art::green), 0);
    // The bar is 353 - 304 + 1 = 50 pixels long and one row high, so a yellow line on the same
    // ends hides it completely. These counts read the picture that the pixel check above has left
    // on the screen, so nothing else may be drawn in between.
    EXPECT_EQ(count_colour(304, 45, 353, 45, art::yellow), 50);
    EXPECT_EQ(count_colour(304, 44, 353, 46, art::green), 0);
}

TEST(HomePictures, PortalSparklesAreTheOnlyWhitePixels) {
    draw_alone(art::portal);
    // Seventeen different places are listed. The loop shows that each is white and the count over
    // the whole screen shows that there are 17 white pixels in all, so together they leave no room
    // for another one. A place listed twice would make the two checks disagree.
    const std::vector<std::pair<int, int>> sparkles = {
        {374, 192}, {332, 150}, {339, 178}, {290, 178}, {297, 115}, {332, 108}, {360, 122}, {304, 143}, {360, 164},
        {353, 94},  {311, 101}, {283, 129}, {311, 164}, {283, 164}, {332, 129}, {367, 143}, {311, 192},
    };
    for (const auto& [x, y] : sparkles) EXPECT_EQ(pixel(x, y), art::white) << "(" << x << "," << y << ")";
    EXPECT_EQ(count_colour(0, 0, screen_width_px - 1, screen_height_px - 1, art::white), 17);
}

TEST(HomePictures, PortalLeavesTheTitleRowsAndTheMessageCellsBlank) {
    draw_alone(art::portal);
    // The title screen's texts stand in row 1 and row 25; the picture lies between y = 24 and 283.
    EXPECT_TRUE(rectangle_is_blank(0, 0, screen_width_px - 1, 23));
    // The blank part below the picture takes in text row 25. A text cell is 8 pixels wide and 14
    // high, since 80 columns and 25 rows fill 640 by 350, so row 25 covers y = 336 to 349.
    EXPECT_TRUE(rectangle_is_blank(0, 284, screen_width_px - 1, screen_height_px - 1));
    // Rows 24 and 283 must hold something. This pins the picture's top and bottom exactly, and it
    // keeps the blank checks from passing merely because nothing was drawn.
    EXPECT_FALSE(rectangle_is_blank(0, 24, screen_width_px - 1, 24));
    EXPECT_FALSE(rectangle_is_blank(0, 283, screen_width_px - 1, 283));
    // The portal location's menu and messages: rows 1 to 5, 30 columns.
    EXPECT_TRUE(rectangle_is_blank(0, 0, 239, 69));
}

TEST(HomePictures, OutsideHouseObjectsComeInOrderWhereTheyStand) {
    // The side wall's top is given as 24 although its edge is cut back further down the list: a
    // row tells where the object's own segments lie, not what is left of them at the end. The
    // three foliage rows share one box and end in false; the loop after the table measures the
    // three groups together against that box.
    expect_objects(art::outside_house, {
                                           {"lawn", 59, 220, 633, 332, {2, 10}},
                                           {"door", 339, 143, 388, 220, {8}},
                                           {"front window", 437, 143, 486, 185, {8}},
                                           {"door handle", 346, 178, 353, 185, {7}},
                                           {"window bars", 437, 143, 486, 185, {7}},
                                           {"front wall", 283, 94, 500, 220, {8}},
                                           {"side wall", 500, 24, 591, 220, {8}},
                                           {"stub", 283, 94, 290, 94, {8}},
                                           {"roof", 283, 10, 591, 94, {8}},
                                           {"cut of the side wall's edge", 591, 10, 591, 52, {0}},
                                           {"roof highlights", 304, 17, 528, 87, {7}},
                                           {"side window", 514, 80, 570, 150, {7, 0}},
                                           {"side-wall highlight", 514, 66, 584, 199, {7}},
                                           {"tree stand", 45, 255, 122, 269, {6}},
                                           {"trunk", 73, 136, 101, 255, {6}},
                                           {"branches", 24, 73, 136, 164, {6}},
                                           {"seven green strokes", 24, 73, 143, 178, {2}, false},
                                           {"trunk rework", 73, 164, 101, 255, {0, 6}},
                                           {"two green strokes", 24, 73, 143, 178, {2}, false},
                                           {"light-green strokes", 24, 73, 143, 178, {10}, false},
                                           {"well", 171, 157, 241, 199, {7, 8}},
                                           {"grating, bar and points", 178, 157, 234, 192, {1}},
                                       });
    // Together the foliage strokes span the crown.
    int left = screen_width_px;
    int top = screen_height_px;
    // The largest values start at -1, left of and above the screen. If the three groups held no
    // segments, these start values would remain and the four comparisons at the end would fail.
    int right = -1;
    int bottom = -1;
    for (const char* strokes : {"seven green strokes", "two green strokes", "light-green strokes"}) {
        for (const Segment& s : art::segments_of(art::outside_house, strokes)) {
            // A stroke may run in either direction, so both of its ends are compared on each side.
            // The list forms of min and max need all their values to be of one type, which is why
            // the coordinates are made int.
            left = std::min({left, int{s.x1}, int{s.x2}});
            right = std::max({right, int{s.x1}, int{s.x2}});
            top = std::min({top, int{s.y1}, int{s.y2}});
            bottom = std::max({bottom, int{s.y1}, int{s.y2}});
        }
    }
    EXPECT_EQ(left, 24);
    EXPECT_EQ(right, 143);
    EXPECT_EQ(top, 73);
    EXPECT_EQ(bottom, 178);
}

TEST(HomePictures, OutsideHouseTrunkIsNarrowedBelowTheSteps) {
    draw_alone(art::outside_house);
    // The loop begins at 165 because row 164 holds the steps and is brown at all four columns.
    // Below it the trunk shrinks from the columns 73 and 101 to 80 and 94, half the distance. The
    // outer columns are only required not to be brown, so a green foliage stroke passing there,
    // which may reach down to y = 178, does no harm.
    for (int y = 165; y <= 255; ++y) {
        EXPECT_NE(pixel(73, y), art::brown) << "x = 73, y = " << y;
        EXPECT_NE(pixel(101, y), art::brown) << "x = 101, y = " << y;
        EXPECT_EQ(pixel(80, y), art::brown) << "x = 80, y = " << y;
        EXPECT_EQ(pixel(94, y), art::brown) << "x = 94, y = " << y;
    }
    // The steps join the narrow trunk to the wide part above.
    for (int x : {73, 80, 94, 101}) EXPECT_EQ(pixel(x, 164), art::brown) << "x = " << x;
    // Above the steps the first, wide outline must still stand, so the erasing strokes may not
    // reach up this far.
    EXPECT_EQ(pixel(73, 150), art::brown);
    EXPECT_EQ(pixel(101, 150), art::brown);
}

TEST(HomePictures, OutsideHouseSideWallEdgeIsCutBackToTheEave) {
    // The cut includes both of its ends, so y = 52 is black and y = 53 is the first pixel of the
    // edge that remains. Lengthening the cut by one row would fail the row for y = 53. The side
    // window's rows do the same for a second cut: the overhanging end goes, the left edge next to
    // it stays.
    expect_pixels(art::outside_house,
                  {
                      {591, 24, art::black, "the edge was first drawn up to y = 24"},
                      {591, 40, art::black, "cut back"},
                      {591, 52, art::black, "the corner where eave and gable meet the edge"},
                      {591, 53, art::dark_grey, "the edge's top end"},
                      {591, 171, art::dark_grey, "the edge's foot on the wall's bottom"},
                      {528, 101, art::light_grey, "the side window's corner stays"},
                      {528, 104, art::light_grey, "the side window's left edge stays"},
                      {521, 108, art::black, "the second top stroke's end beyond the left edge is cut"},
                  });
}

TEST(HomePictures, OutsideHouseLeavesTheMenuAndMessageCellsBlank) {
    // The message cells end at x = 25 * 8 - 1 = 199 and y = 5 * 14 - 1 = 69. The check goes on to
    // y = 72, the last row before the tree.
    draw_alone(art::outside_house);
    // Rows 1 to 5 at 25 columns; the tree's top at y = 73 is the highest stroke at the left.
    EXPECT_TRUE(rectangle_is_blank(0, 0, 199, 72));
    // Brown has to appear in row 73, which shows that the blank area ends exactly there and that
    // the picture really was drawn.
    EXPECT_GT(count_colour(0, 73, 199, 73, art::brown), 0);
}

TEST(HomePictures, InsideHouseObjectsComeInOrderWhereTheyStand) {
    // The cut comes after the table and before the thing on the table. Later in the list it would
    // also erase part of the blue thing; before the back wall it would erase nothing of the edge.
    expect_objects(art::inside_house, {
                                          {"frame", 10, 3, 633, 346, {6}},
                                          {"back wall and room edges", 10, 3, 633, 346, {6}},
                                          {"door and handle", 80, 199, 122, 311, {7}},
                                          {"window", 283, 164, 346, 213, {7}},
                                          {"table", 388, 234, 500, 290, {3}},
                                          {"cut of the back wall's edge", 430, 234, 430, 255, {0}},
                                          {"thing on the table", 416, 241, 444, 255, {1}},
                                          {"painting", 150, 199, 185, 234, {2, 14, 3}},
                                          {"paper", 206, 297, 255, 311, {3, 2}},
                                      });
    // The back wall's own lines span exactly its rectangle.
    int left = screen_width_px;
    int top = screen_height_px;
    int right = -1;
    int bottom = -1;
    // This object holds the wall's own lines as well as the room edges that run from its corners
    // out to the frame, so its box in the table above is as large as the frame. Taking the ends
    // one by one finds the wall inside it.
    for (const Segment& s : art::segments_of(art::inside_house, "back wall and room edges")) {
        for (const auto& [x, y] : {std::pair<int, int>{s.x1, s.y1}, std::pair<int, int>{s.x2, s.y2}}) {
            // Only the end on the frame is skipped, not the whole segment, so the inner end of a
            // room edge still counts. A wall corner at x = 10 or x = 633 would be passed over in
            // the same way.
            if (x == 10 || x == 633) continue;  // the room edges' frame ends
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    EXPECT_EQ(left, 199);
    EXPECT_EQ(right, 430);
    EXPECT_EQ(top, 136);
    EXPECT_EQ(bottom, 255);
}

TEST(HomePictures, InsideHouseTableHidesTheBackWallsEdge) {
    // The cut is drawn over the table as well, which is why the table's corner at (430,234) is
    // black while its neighbour at x = 429 is still cyan.
    expect_pixels(art::inside_house,
                  {
                      {430, 234, art::black, "the table top's back corner, under the colour-0 cut"},
                      {430, 255, art::black, "the floor's back corner, under the colour-0 cut"},
                      {430, 233, art::brown, "the back wall's right edge ends here"},
                      {429, 234, art::cyan, "the table top's back edge"},
                      {420, 255, art::brown, "the floor's back edge"},
                      {429, 255, art::cyan, "the table top's left side crosses the floor's back edge"},
                      {530, 300, art::brown, "the room edge from the floor's back corner"},
                      {94, 269, art::light_grey, "the door handle's point"},
                      {171, 220, art::yellow, "the painted house's point"},
                  });
    // Black would be too strict here: the blue line from (416,241) to (444,255) is drawn after the
    // cut and crosses x = 430 at y = 248. The loop reads the picture left on the screen by the
    // check above.
    for (int y = 234; y <= 255; ++y) EXPECT_NE(pixel(430, y), art::brown) << "y = " << y;
}

TEST(HomePictures, RoadObjectsComeInOrderWhereTheyStand) {
    // The horizon has the same top and bottom, and the point has the same value on both axes,
    // since a box includes its borders. The mountain and the path come after the horizon and so
    // may cover parts of it.
    expect_objects(art::road, {
                                  {"left outer edge", 59, 115, 283, 346, {2}},
                                  {"horizon", 3, 115, 633, 115, {7}},
                                  {"right outer edge", 283, 115, 472, 346, {2}},
                                  {"right inner edge", 283, 129, 451, 346, {10}},
                                  {"back ridge line", 185, 24, 633, 115, {8}},
                                  {"path", 283, 59, 304, 115, {2}},
                                  {"front ridge line", 206, 31, 633, 108, {7}},
                                  {"left inner edge", 80, 129, 283, 346, {10}},
                                  {"rock", 38, 143, 164, 199, {7, 8}},
                                  {"stub and centre line", 276, 115, 283, 346, {8, 2}},
                                  {"trees", 479, 150, 528, 206, {6, 2}},
                                  {"point", 556, 318, 556, 318, {6}},
                                  {"mound", 514, 94, 549, 115, {8}},
                                  {"left mountain", 3, 45, 143, 115, {8, 7}},
                                  {"bridge", 122, 80, 227, 87, {6}},
                                  {"wizard's tower", 45, 3, 73, 66, {1, 9, 3}},
                              });
}

TEST(HomePictures, RoadDrawsTheTowerInFullAndItsOnePoint) {
    // Where objects meet, the colour tells which came last: at (283,346) the green centre line
    // wins over the dark-grey stub, while the stub's other end at x = 276 stays dark. The count
    // after the table looks 7 pixels to each side of the point, from 549 to 563 and from 311 to
    // 325, and finds that one brown pixel.
    expect_pixels(art::road,
                  {
                      {556, 318, art::brown, "the only single point"},
                      {52, 45, art::blue, "tower shaft"},
                      {66, 45, art::blue, "tower shaft"},
                      {59, 40, art::light_blue, "tower centre line"},
                      {59, 3, art::cyan, "cyan stroke over the head's top"},
                      {73, 13, art::blue, "the head's right side, beside the title's cells"},
                      {59, 66, art::dark_grey, "the left mountain's top between the shaft's cyan feet strokes"},
                      {283, 115, art::green, "the road's vanishing point on the horizon"},
                      {3, 115, art::light_grey, "horizon"},
                      {633, 115, art::light_grey, "horizon"},
                      {276, 346, art::dark_grey, "stub at the centre line's foot"},
                      {283, 346, art::green, "centre line drawn after the stub"},
                  });
    // No other brown single pixel: the point stands alone.
    EXPECT_EQ(count_colour(549, 311, 563, 325, art::brown), 1);
}

}  // namespace
