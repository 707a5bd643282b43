// The tower, cave and world selection pictures: their tables, and what they draw on the scene screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "art/picture_tables.h"
#include "console/screen.h"
#include "console/state.h"
#include "picture_checks.h"
#include "replay/run_headless.h"

namespace {

using art::Segment;
using picture_checks::Facts;

using picture_checks::pixel;

// Checks four segment tables as data, by counts, quoted entries, colours of each run and ends
// beyond the screen, and then draws them to see which pixels survive. The pixel tests call
// draw_alone and read the shared console screen, so each reading belongs to the picture drawn
// last. The sizes also decide what counts as off-screen: x = 640 and y = 350 are the first values
// outside.
constexpr int scene_width = 640;
constexpr int scene_height = 350;

// Takes numbers from 1 up to the table's size without checking them. Calls on the segments
// themselves, such as subspan further down, count from 0.
const Segment& segment(const art::Picture& picture, int number) {
    return picture.segments[static_cast<std::size_t>(number - 1)];
}

TEST(TowerPictures, CountsKindsColoursAndPointsAreThoseOfEachPicture) {
    // The pictures are held by reference, so their tables are not copied. In each record the
    // colour counts add up to the first number; for inside_cave that is 2 + 1 + 5 + 34 + 1 = 43.
    const struct {
        const art::Picture& picture;
        Facts facts;
    } cases[] = {
        {art::outside_tower, {73, 73, 0, 0, 5, {{1, 2}, {2, 23}, {4, 1}, {6, 12}, {7, 9}, {8, 8}, {9, 1}, {10, 17}}}},
        {art::inside_tower, {48, 48, 0, 0, 3, {{2, 7}, {3, 15}, {6, 4}, {7, 11}, {8, 7}, {9, 4}}}},
        {art::inside_cave, {43, 43, 0, 0, 3, {{1, 2}, {3, 1}, {7, 5}, {8, 34}, {9, 1}}}},
        {art::world_select, {199, 199, 0, 0, 5, {{1, 24}, {2, 35}, {3, 8}, {4, 6}, {6, 8}, {7, 49}, {8, 65}, {10, 4}}}},
    };
    for (const auto& c : cases) picture_checks::expect_facts(c.picture, c.facts);
}

TEST(TowerPictures, QuotedSegmentsStandAtTheirPlaceAndDirection) {
    using art::line;
    // Segment 4 ends at y = -4, above the screen. The value is kept as it is and not cut to 0,
    // because the slope of a sloping line would change if its end were moved.
    picture_checks::expect_quoted(art::outside_tower, {
                                                          {1, {171, 346, 458, 346, art::light_grey, line}},
                                                          {4, {45, 276, 45, -4, art::dark_grey, line}},
                                                          {18, {255, 346, 255, 220, art::brown, line}},
                                                          {41, {73, 234, 66, 227, art::light_green, line}},
                                                          {73, {213, 206, 416, 206, art::red, line}},
                                                      });
    picture_checks::expect_quoted(art::inside_tower, {
                                                         {1, {3, 220, 185, 101, art::light_grey, line}},
                                                         {6, {626, 227, 626, -4, art::dark_grey, line}},
                                                         {11, {3, 346, 3, 353, art::dark_grey, line}},
                                                         {12, {227, 136, 227, 94, art::cyan, line}},
                                                         {33, {388, 171, 486, 171, art::brown, line}},
                                                         {44, {59, 87, 59, 108, art::light_blue, line}},
                                                     });
    picture_checks::expect_quoted(art::inside_cave, {
                                                        {1, {262, 220, 262, 171, art::dark_grey, line}},
                                                        {10, {353, 220, 626, 346, art::dark_grey, line}},
                                                        {13, {262, 220, 297, 185, art::light_grey, line}},
                                                        {26, {136, 283, 136, 150, art::dark_grey, line}},
                                                        {36, {171, 178, 220, 185, art::dark_grey, line}},
                                                        {43, {199, 206, 199, 206, art::light_blue, line}},
                                                    });
    // Segment 50 lies entirely at y = 353, below the last row 349. The dark world test draws it
    // alone to show that it leaves no pixel.
    picture_checks::expect_quoted(art::world_select, {
                                                         {1, {38, 31, 38, 171, art::light_grey, line}},
                                                         {50, {269, 353, 101, 353, art::dark_grey, line}},
                                                         {53, {297, 66, 297, 101, art::blue, line}},
                                                         {57, {297, 115, 304, 108, art::green, line}},
                                                         {65, {332, 150, 346, 157, art::cyan, line}},
                                                         {73, {290, 164, 276, 178, art::red, line}},
                                                     });
}

// Each run of segments belongs to one object, and an object draws only in its own colours.
TEST(TowerPictures, ObjectsComeInTheirOrderInTheirOwnColours) {
    using C = std::set<int>;
    // The runs of each picture join without a gap, from segment 1 to its last, so no segment
    // escapes the colour check. A new segment shifts the limits of the runs after it.
    const struct {
        const art::Picture& picture;
        int first;
        int last;
        C colours;
    } runs[] = {
        {art::outside_tower, 1, 17, C{7, 8}},                // walls and inner wall lines
        {art::outside_tower, 18, 29, C{6}},                  // door, handle, door window
        {art::outside_tower, 30, 31, C{1}},                  // glass
        {art::outside_tower, 32, 32, C{9}},                  // glass
        {art::outside_tower, 33, 72, C{2, 10}},              // the two marbles on their stands
        {art::outside_tower, 73, 73, C{4}},                  // lintel
        {art::inside_tower, 1, 11, C{7, 8}},                 // room
        {art::inside_tower, 12, 18, C{3}},                   // table
        {art::inside_tower, 19, 25, C{2}},                   // green marble
        {art::inside_tower, 26, 32, C{3}},                   // cyan marble
        {art::inside_tower, 33, 36, C{6}},                   // trapdoor
        {art::inside_tower, 37, 43, C{7}},                   // stairs and points
        {art::inside_tower, 44, 48, C{9, 3}},                // window
        {art::inside_cave, 1, 11, C{8}},                     // arch and floor edges
        {art::inside_cave, 12, 16, C{7}},                    // light
        {art::inside_cave, 17, 39, C{8}},                    // dark strokes, wall and ceiling, crack, ribs, panel
        {art::inside_cave, 40, 43, C{3, 1, 9}},              // blue lines
        {art::world_select, 1, 52, C{7, 8}},                 // frames
        {art::world_select, 53, 56, C{1}},                   // digit 1 and arrow
        {art::world_select, 57, 64, C{2}},                   // digit 2 and arrow
        {art::world_select, 65, 72, C{3}},                   // digit 3 and arrow
        {art::world_select, 73, 78, C{4}},                   // digit 4 and arrow
        {art::world_select, 79, 103, C{2, 7, 6, 10, 8, 1}},  // home world
        {art::world_select, 104, 131, C{7, 8}},              // metal world
        {art::world_select, 132, 180, C{2, 6, 8, 7, 1}},     // nature world
        {art::world_select, 181, 199, C{8, 1}},              // dark world
    };
    for (const auto& run : runs) {
        for (int n = run.first; n <= run.last; ++n) {
            // This works in one direction only: a colour outside the set fails, but a colour in
            // the set that no segment uses goes unnoticed. The counts in the first test cover that
            // side. The conversion to int prints the colour as a number.
            EXPECT_TRUE(run.colours.count(segment(run.picture, n).colour) == 1)
                << run.picture.id << " segment " << n << " colour " << int{segment(run.picture, n).colour};
        }
    }
}

// Off-screen ends are the ones the pictures name (the tower's walls and the dark world's frame), and none
// lies further out than the grid's steps beyond the screen.
TEST(TowerPictures, OnlyTheNamedSegmentsReachBeyondTheScreen) {
    // The numbers must be in ascending order, because the list is compared element by element with
    // one gathered from segment 1 upward. An empty list means that the whole picture stays on the
    // screen.
    const struct {
        const art::Picture& picture;
        std::vector<int> off_screen;  // segment numbers
    } cases[] = {
        {art::outside_tower, {4, 5, 6, 9, 11}},
        {art::inside_tower, {6, 11}},
        {art::inside_cave, {}},
        {art::world_select, {48, 49, 50, 51, 52}},
    };
    for (const auto& c : cases) {
        std::vector<int> seen;
        for (int n = 1; n <= static_cast<int>(c.picture.segments.size()); ++n) {
            const Segment& s = segment(c.picture, n);
            // These limits are inclusive and wider than the screen, so x = 640 is allowed here and
            // still counts as off-screen below.
            for (int x : {int{s.x1}, int{s.x2}}) EXPECT_TRUE(x >= -11 && x <= 640) << c.picture.id << " " << n;
            for (int y : {int{s.y1}, int{s.y2}}) EXPECT_TRUE(y >= -4 && y <= 353) << c.picture.id << " " << n;
            // One end outside is enough. Segment 4 of outside_tower runs from y = 276 to -4 and is
            // listed although most of it shows.
            const bool off = s.x1 < 0 || s.x2 < 0 || s.x1 >= scene_width || s.x2 >= scene_width || s.y1 < 0 ||
                             s.y2 < 0 || s.y1 >= scene_height || s.y2 >= scene_height;
            if (off) seen.push_back(n);
        }
        EXPECT_EQ(seen, c.off_screen) << c.picture.id;
    }
}

TEST(TowerPictures, WorldSelectDarkWorldFrameHasSidesToTheBottomRowAndNoBottomEdge) {
    picture_checks::draw_alone(art::world_select);
    EXPECT_EQ(pixel(150, 213), art::dark_grey);  // top edge of the outer frame
    // Probes the last 50 rows, 300 to 349, so the two sides must run on to the very bottom. The
    // check of the bottom row then stays 5 pixels clear of each side, from x = 50 to 264.
    for (int y = 300; y < scene_height; ++y) {
        EXPECT_EQ(pixel(45, y), art::dark_grey) << y;
        EXPECT_EQ(pixel(269, y), art::dark_grey) << y;
    }
    // Between the upper ends of the bottom corner diagonals the bottom row stays black.
    for (int x = 50; x <= 264; ++x) EXPECT_EQ(pixel(x, scene_height - 1), art::black) << x;

    // Offset 49 is segment 50, since subspan counts from 0. The new picture only views that one
    // entry of the world_select table.
    const art::Picture bottom_edge_alone{"bottom_edge", art::world_select.segments.subspan(49, 1)};
    picture_checks::draw_alone(bottom_edge_alone);
    int lit = 0;
    // Goes over the whole screen and not just the bottom row, so an edge moved onto another row
    // would be found too. Each comparison adds 0 or 1.
    for (std::uint8_t p : console::state().pixels) lit += p != art::black;
    EXPECT_EQ(lit, 0);
}

TEST(TowerPictures, WorldSelectLeavesThePromptRowsClear) {
    picture_checks::draw_alone(art::world_select);
    constexpr int first_frame_row = 24;
    for (int y = 0; y < first_frame_row; ++y) {
        // ASSERT ends the test at the first lit pixel; with EXPECT a misplaced frame could report
        // up to 24 * 640 = 15360 failures.
        for (int x = 0; x < scene_width; ++x) ASSERT_EQ(pixel(x, y), art::black) << x << "," << y;
    }
    // Shows that the frame does begin on row 24, so the clear strip ends exactly there and the
    // test cannot pass on an empty screen.
    EXPECT_EQ(pixel(31, first_frame_row), art::dark_grey);
}

TEST(TowerPictures, WorldSelectWellCornersAreSetBlueOverTheTriangle) {
    picture_checks::draw_alone(art::world_select);
    // The three blue pixels are corners, and the two dark-grey probes lie between them on the
    // sides, at x = 111 and y = 132. If the triangle were drawn after the points, its sides would
    // turn the corners grey.
    EXPECT_EQ(pixel(108, 129), art::blue);
    EXPECT_EQ(pixel(115, 129), art::blue);
    EXPECT_EQ(pixel(115, 136), art::blue);
    EXPECT_EQ(pixel(111, 129), art::dark_grey);
    EXPECT_EQ(pixel(115, 132), art::dark_grey);
}

TEST(TowerPictures, OffScreenEndsDrawTheirOnScreenPart) {
    picture_checks::draw_alone(art::outside_tower);
    // Segment 4 goes from (45, 276) to (45, -4). It must fill the column from row 0 to its own
    // lower end and stop there, so row 277 stays black: the line is cut at the screen's border,
    // not moved or dropped.
    for (int y : {0, 100, 276}) EXPECT_EQ(pixel(45, y), art::dark_grey) << y;
    EXPECT_EQ(pixel(45, 277), art::black);

    picture_checks::draw_alone(art::inside_tower);
    for (int y : {0, 100, 226}) EXPECT_EQ(pixel(626, y), art::dark_grey) << y;
    EXPECT_EQ(pixel(626, 300), art::light_grey);
    EXPECT_EQ(pixel(3, 345), art::light_grey);
    // Segment 11 runs from y = 346 to 353, and only its first four rows, 346 to 349, are on the
    // screen. Row 345 just above keeps the light grey of another line.
    for (int y = 346; y < scene_height; ++y) EXPECT_EQ(pixel(3, y), art::dark_grey) << y;
    EXPECT_EQ(pixel(3, 100), art::dark_grey);
}

TEST(TowerPictures, LaterPointsAndStrokesRecolourEarlierOnes) {
    // The light-grey points and the stairs' foot stand on the trapdoor's brown front edge.
    picture_checks::draw_alone(art::inside_tower);
    for (int x : {332, 339, 367, 395, 416, 437}) EXPECT_EQ(pixel(x, 227), art::light_grey) << x;
    // x = 346 lies between the points at 339 and 367, so the brown edge must still show where no
    // point was set.
    EXPECT_EQ(pixel(346, 227), art::brown);

    // The marble rests on the green pole top, its lower corners in light green.
    picture_checks::draw_alone(art::outside_tower);
    EXPECT_EQ(pixel(73, 234), art::light_green);
    EXPECT_EQ(pixel(80, 234), art::light_green);
    // x = 76 lies between the two light-green corners at 73 and 80, so only the corners were
    // recoloured and the pole top stays green.
    EXPECT_EQ(pixel(76, 234), art::green);

    // The crack along the floor ends on the light's meeting point and darkens it.
    picture_checks::draw_alone(art::inside_cave);
    // Light-grey segment 13 ends at (297, 185), and the dark strokes come later in the table, from
    // segment 17 on. The later colour wins at the shared pixel, while (318, 185) keeps the light.
    EXPECT_EQ(pixel(297, 185), art::dark_grey);
    EXPECT_EQ(pixel(318, 185), art::light_grey);
    EXPECT_EQ(pixel(199, 206), art::light_blue);
}

}  // namespace
