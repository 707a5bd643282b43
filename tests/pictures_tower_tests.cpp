// The tower, cave and world selection pictures: their tables, and what they draw on the scene screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <span>
#include <string_view>
#include <utility>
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

// The last column is 639 and the last row 349. An end point at x = 640 or y = 350 is therefore
// already outside, which the test of the off-screen segments depends on.
constexpr int scene_width = 640;
constexpr int scene_height = 350;

TEST(TowerPictures, EachPictureHoldsItsCountsOfSegmentsKindsColoursAndPoints) {
    // The table holds references, so no picture is copied. These four pictures consist of lines
    // only: the second number equals the first, and the two after it are 0. The colour counts add
    // up to the total again, for example 7 + 15 + 4 + 11 + 7 + 4 = 48 inside the tower.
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
    // The fourth wall line ends at y = -4, above the screen. The table has to keep that value as
    // it is; pulling it in to 0 would fail here and in the list of off-screen segments further
    // down.
    picture_checks::expect_quoted(art::outside_tower,
                                  {
                                      {"walls", 1, {171, 346, 458, 346, art::light_grey, line}},
                                      {"walls", 4, {45, 276, 45, -4, art::dark_grey, line}},
                                      {"door", 1, {255, 346, 255, 220, art::brown, line}},
                                      {"left marble", 1, {73, 234, 66, 227, art::light_green, line}},
                                      {"lintel", 1, {213, 206, 416, 206, art::red, line}},
                                  });
    picture_checks::expect_quoted(art::inside_tower,
                                  {
                                      {"room", 1, {3, 220, 185, 101, art::light_grey, line}},
                                      {"room", 6, {626, 227, 626, -4, art::dark_grey, line}},
                                      {"room", 11, {3, 346, 3, 353, art::dark_grey, line}},
                                      {"table", 1, {227, 136, 227, 94, art::cyan, line}},
                                      {"trapdoor", 1, {388, 171, 486, 171, art::brown, line}},
                                      {"window in the left wall", 1, {59, 87, 59, 108, art::light_blue, line}},
                                  });
    // The fourth blue line has equal ends and so sets one pixel. The second light stroke ends at
    // (297,185), the place where the drawing test at the end expects the crack to have darkened
    // it.
    picture_checks::expect_quoted(art::inside_cave,
                                  {
                                      {"far opening", 1, {262, 220, 262, 171, art::dark_grey, line}},
                                      {"floor edges", 1, {353, 220, 626, 346, art::dark_grey, line}},
                                      {"light in the opening", 2, {262, 220, 297, 185, art::light_grey, line}},
                                      {"inner rib", 1, {136, 283, 136, 150, art::dark_grey, line}},
                                      {"panel on the left wall", 1, {171, 178, 220, 185, art::dark_grey, line}},
                                      {"blue lines", 4, {199, 206, 199, 206, art::light_blue, line}},
                                  });
    // The eleventh line of the bottom-left frame lies at y = 353 from end to end, so it is in the
    // table but puts nothing on the screen.
    picture_checks::expect_quoted(
        art::world_select, {
                               {"frame of the top-left panel", 1, {38, 31, 38, 171, art::light_grey, line}},
                               {"frame of the bottom-left panel", 11, {269, 353, 101, 353, art::dark_grey, line}},
                               {"digit 1", 1, {297, 66, 297, 101, art::blue, line}},
                               {"digit 2", 1, {297, 115, 304, 108, art::green, line}},
                               {"digit 3", 1, {332, 150, 346, 157, art::cyan, line}},
                               {"digit 4", 1, {290, 164, 276, 178, art::red, line}},
                           });
}

// Each object draws only in its own colours (an object of two colours, in each of its runs of segments).
TEST(TowerPictures, ObjectsComeInTheirOrderInTheirOwnColours) {
    using C = std::set<int>;
    // Rows of one picture must follow its drawing order, and rows of one object must stand next to
    // each other, because the names are compared as a list below. An object is split into rows
    // where the colours of its parts are to be told apart: segments 1 and 2 of the glass are
    // colour 1 and segment 3 is colour 9.
    const struct {
        const art::Picture& picture;
        const char* object;
        C colours;
        int first = 1;  // counting from 1 within the object
        int last = 0;   // 0: to the object's last segment
    } runs[] = {
        {art::outside_tower, "walls", C{7, 8}},
        {art::outside_tower, "inner wall lines", C{7, 8}},
        {art::outside_tower, "door", C{6}},
        {art::outside_tower, "door handle", C{6}},
        {art::outside_tower, "door window", C{6}},
        {art::outside_tower, "glass", C{1}, 1, 2},
        {art::outside_tower, "glass", C{9}, 3, 3},
        {art::outside_tower, "left stand", C{2, 10}},
        {art::outside_tower, "left marble", C{2, 10}},
        {art::outside_tower, "two points on the left foot", C{2, 10}},
        {art::outside_tower, "right stand", C{2, 10}},
        {art::outside_tower, "right marble", C{2, 10}},
        {art::outside_tower, "lintel", C{4}},
        {art::inside_tower, "room", C{7, 8}},
        {art::inside_tower, "table", C{3}},
        {art::inside_tower, "green marble", C{2}},
        {art::inside_tower, "cyan marble", C{3}},
        {art::inside_tower, "trapdoor", C{6}},
        {art::inside_tower, "stairs down through the trapdoor", C{7}},
        {art::inside_tower, "window in the left wall", C{9, 3}},
        {art::inside_cave, "far opening", C{8}},
        {art::inside_cave, "floor edges", C{8}},
        {art::inside_cave, "light in the opening", C{7}},
        {art::inside_cave, "dark strokes in the opening", C{8}},
        {art::inside_cave, "wall lines", C{8}},
        {art::inside_cave, "crack along the floor", C{8}},
        {art::inside_cave, "inner rib", C{8}},
        {art::inside_cave, "outer rib", C{8}},
        {art::inside_cave, "panel on the left wall", C{8}},
        {art::inside_cave, "blue lines", C{3, 1, 9}},
        {art::world_select, "frame of the top-left panel", C{7, 8}},
        {art::world_select, "frame of the top-right panel", C{7, 8}},
        {art::world_select, "frame of the bottom-right panel", C{7, 8}},
        {art::world_select, "frame of the bottom-left panel", C{7, 8}},
        {art::world_select, "digit 1", C{1}},
        {art::world_select, "digit 2", C{2}},
        {art::world_select, "digit 3", C{3}},
        {art::world_select, "digit 4", C{4}},
        {art::world_select, "home world", C{2, 7, 6, 10, 8, 1}},
        {art::world_select, "metal world", C{7, 8}},
        {art::world_select, "nature world", C{2, 6, 8, 7, 1}},
        {art::world_select, "dark world", C{8, 1}},
    };
    for (const art::Picture* picture :
         {&art::outside_tower, &art::inside_tower, &art::inside_cave, &art::world_select}) {
        // The runs name every object of the picture, in its order.
        std::vector<std::string_view> named;
        for (const auto& run : runs) {
            // The addresses are compared, which works because each row refers to the picture
            // itself and not to a copy. A name equal to the last one is left out, so the two rows
            // of the glass give one entry.
            if (&run.picture == picture && (named.empty() || named.back() != run.object))
                named.emplace_back(run.object);
        }
        std::vector<std::string_view> objects;
        for (const art::PictureObject& object : picture->objects) objects.push_back(object.name);
        // Comparing the whole lists catches an object that is missing from the rows, one too many,
        // and two in the wrong order. Without this, a new object in a picture would go unchecked
        // by the colour loop that follows.
        EXPECT_EQ(named, objects) << picture->id;
    }
    for (const auto& run : runs) {
        const std::span<const Segment> segments = art::segments_of(run.picture, run.object);
        const int last = run.last == 0 ? static_cast<int>(segments.size()) : run.last;
        // This has to stop the test, as the loop would otherwise ask for segments past the end of
        // the object.
        ASSERT_LE(last, static_cast<int>(segments.size())) << run.object;
        for (int n = run.first; n <= last; ++n) {
            const Segment& s = picture_checks::segment(run.picture, run.object, n);
            // A set holds a value once at most, so the count is 1 for an allowed colour and 0 for
            // any other. Only strange colours are found this way: a colour that is allowed but not
            // used does not fail. The colour is printed as an int so that it shows as a number.
            EXPECT_EQ(run.colours.count(s.colour), 1U)
                << run.picture.id << " " << run.object << " " << n << " colour " << int{s.colour};
        }
    }
}

// Off-screen ends are the ones the pictures name (the tower's walls and the dark world's frame), and none
// lies further out than the grid's steps beyond the screen.
TEST(TowerPictures, OnlyTheNamedSegmentsReachBeyondTheScreen) {
    using Place = std::pair<std::string_view, int>;  // an object, and a segment of it counting from 1
    const struct {
        const art::Picture& picture;
        // The places must be listed in the order in which the loop meets them, by object and then
        // by segment number, because the two vectors are compared element by element.
        std::vector<Place> off_screen;
    } cases[] = {
        {art::outside_tower, {{"walls", 4}, {"walls", 5}, {"walls", 6}, {"walls", 9}, {"walls", 11}}},
        {art::inside_tower, {{"room", 6}, {"room", 11}}},
        {art::inside_cave, {}},
        {art::world_select,
         {{"frame of the bottom-left panel", 9},
          {"frame of the bottom-left panel", 10},
          {"frame of the bottom-left panel", 11},
          {"frame of the bottom-left panel", 12},
          {"frame of the bottom-left panel", 13}}},
    };
    for (const auto& c : cases) {
        std::vector<Place> seen;
        for (const art::PictureObject& object : c.picture.objects) {
            int n = 0;
            for (const Segment& s : art::segments_of(c.picture, object.name)) {
                ++n;
                // The limits are wider than the screen on purpose: 11 pixels on the left, one on
                // the right, 4 above and 4 below, as the last row is 349 and y may be 353. They
                // catch a wildly wrong coordinate even in a segment that is allowed to leave the
                // screen.
                for (int x : {int{s.x1}, int{s.x2}}) EXPECT_TRUE(x >= -11 && x <= 640) << object.name << " " << n;
                for (int y : {int{s.y1}, int{s.y2}}) EXPECT_TRUE(y >= -4 && y <= 353) << object.name << " " << n;
                // One end outside is enough. The wall line from (45,276) to (45,-4) is listed
                // although most of it is visible.
                const bool off = s.x1 < 0 || s.x2 < 0 || s.x1 >= scene_width || s.x2 >= scene_width || s.y1 < 0 ||
                                 s.y2 < 0 || s.y1 >= scene_height || s.y2 >= scene_height;
                if (off) seen.emplace_back(object.name, n);
            }
        }
        EXPECT_EQ(seen, c.off_screen) << c.picture.id;
    }
}

TEST(TowerPictures, WorldSelectDarkWorldFrameHasSidesToTheBottomRowAndNoBottomEdge) {
    picture_checks::draw_alone(art::world_select);
    EXPECT_EQ(pixel(150, 213), art::dark_grey);  // top edge of the outer frame
    // The sides must go on down to row 349, the last one, without a gap. The table carries them
    // past the screen, and no closing line is to appear at the bottom.
    for (int y = 300; y < scene_height; ++y) {
        EXPECT_EQ(pixel(45, y), art::dark_grey) << y;
        EXPECT_EQ(pixel(269, y), art::dark_grey) << y;
    }
    // Between the upper ends of the bottom corner diagonals the bottom row stays black.
    for (int x = 50; x <= 264; ++x) EXPECT_EQ(pixel(x, scene_height - 1), art::black) << x;

    // The reference matters: the small picture below only points at this segment, which therefore
    // has to stay where it is while that picture is drawn.
    const art::Segment& bottom_edge = picture_checks::segment(art::world_select, "frame of the bottom-left panel", 11);
    const art::Picture bottom_edge_alone{"bottom_edge", {&bottom_edge, 1}};
    picture_checks::draw_alone(bottom_edge_alone);
    int lit = 0;
    // The comparison is made first and adds 1 for each pixel that is not black. The whole picture
    // was on the screen just before, so a count of 0 also relies on draw_alone starting from a
    // black screen.
    for (std::uint8_t p : console::state().pixels) lit += p != art::black;
    EXPECT_EQ(lit, 0);
}

TEST(TowerPictures, WorldSelectLeavesThePromptRowsClear) {
    picture_checks::draw_alone(art::world_select);
    constexpr int first_frame_row = 24;
    for (int y = 0; y < first_frame_row; ++y) {
        // ASSERT ends the test at the first lit pixel; a picture moved upwards could otherwise
        // report up to 24 * 640 = 15360 failures.
        for (int x = 0; x < scene_width; ++x) ASSERT_EQ(pixel(x, y), art::black) << x << "," << y;
    }
    // The row right below must hold the frame, so the blank check cannot pass on an empty screen
    // and the value 24 is exact.
    EXPECT_EQ(pixel(31, first_frame_row), art::dark_grey);
}

TEST(TowerPictures, WorldSelectWellCornersAreSetBlueOverTheTriangle) {
    picture_checks::draw_alone(art::world_select);
    // The three corners are blue because their points come after the dark-grey triangle. The two
    // pixels checked last lie between corners, on the triangle's sides, and show that only the
    // corners were recoloured.
    EXPECT_EQ(pixel(108, 129), art::blue);
    EXPECT_EQ(pixel(115, 129), art::blue);
    EXPECT_EQ(pixel(115, 136), art::blue);
    EXPECT_EQ(pixel(111, 129), art::dark_grey);
    EXPECT_EQ(pixel(115, 132), art::dark_grey);
}

TEST(TowerPictures, OffScreenEndsDrawTheirOnScreenPart) {
    picture_checks::draw_alone(art::outside_tower);
    // The line runs from y = 276 to y = -4. Row 0 shows that it reaches the top of the screen
    // though its end lies above, and the next check shows that it does not go on below 276.
    for (int y : {0, 100, 276}) EXPECT_EQ(pixel(45, y), art::dark_grey) << y;
    EXPECT_EQ(pixel(45, 277), art::black);

    picture_checks::draw_alone(art::inside_tower);
    // This wall line has its lower end at y = 227, so 226 is still part of it, and further down at
    // y = 300 another line in light grey uses the same column.
    for (int y : {0, 100, 226}) EXPECT_EQ(pixel(626, y), art::dark_grey) << y;
    EXPECT_EQ(pixel(626, 300), art::light_grey);
    EXPECT_EQ(pixel(3, 345), art::light_grey);
    // The line from (3,346) to (3,353) shows as its first four pixels, 346 to 349. The pixel above
    // it, at 345, belongs to a light-grey line, so the change of colour marks exactly where it
    // starts.
    for (int y = 346; y < scene_height; ++y) EXPECT_EQ(pixel(3, y), art::dark_grey) << y;
    EXPECT_EQ(pixel(3, 100), art::dark_grey);
}

TEST(TowerPictures, LaterPointsAndStrokesRecolourEarlierOnes) {
    // The light-grey points and the stairs' foot stand on the trapdoor's brown front edge.
    picture_checks::draw_alone(art::inside_tower);
    // Six single pixels of the brown edge are light grey. The brown one at x = 346 shows that the
    // edge itself is still there between them, so the points have not been joined into a line.
    for (int x : {332, 339, 367, 395, 416, 437}) EXPECT_EQ(pixel(x, 227), art::light_grey) << x;
    EXPECT_EQ(pixel(346, 227), art::brown);

    // The marble rests on the green pole top, its lower corners in light green.
    picture_checks::draw_alone(art::outside_tower);
    // Both lower corners lie on the pole's top row. The pixel between them at x = 76 keeps the
    // pole's green, so the marble has no bottom line that covers it.
    EXPECT_EQ(pixel(73, 234), art::light_green);
    EXPECT_EQ(pixel(80, 234), art::light_green);
    EXPECT_EQ(pixel(76, 234), art::green);

    // The crack along the floor ends on the light's meeting point and darkens it.
    picture_checks::draw_alone(art::inside_cave);
    // The last stroke drawn decides the colour of a shared pixel. Were the crack drawn before the
    // light, this pixel would be light grey, like the one at x = 318 in the same row.
    EXPECT_EQ(pixel(297, 185), art::dark_grey);
    EXPECT_EQ(pixel(318, 185), art::light_grey);
    EXPECT_EQ(pixel(199, 206), art::light_blue);
}

}  // namespace
