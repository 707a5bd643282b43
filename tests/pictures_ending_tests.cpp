// Tests of the dark world's and the ending's pictures: demror, finale and credits_art.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "art/picture_tables.h"
#include "console/draw.h"
#include "console/screen.h"
#include "console/state.h"
#include "picture_checks.h"
#include "replay/run_headless.h"

namespace {

using art::Segment;
using picture_checks::draw_alone;
using picture_checks::expect_objects;
using picture_checks::pixel;
using picture_checks::rectangle_is_blank;

// Columns run from 0 to 639 and rows from 0 to 349, so an end point at x = 640 or y = 353 lies off
// the screen. The full-screen sweeps below take their bounds from these two values.
constexpr int screen_width_px = 640;
constexpr int screen_height_px = 350;
constexpr int scene_mode = 9;

// A run of pixels along a row (dx = 1) or a column (dy = 1), all in one colour.
struct PixelRun {
    int x = 0;
    int y = 0;
    // Counts the starting pixel: a run at y = 213 with length 7 covers y = 213 to 219, and the
    // next run can begin at 220.
    int length = 1;
    bool along_column = false;
    std::uint8_t colour = 0;
    const char* why = "";
};

// Reads the screen that the last drawing left, so draw_alone must run first, and a second
// draw_alone replaces the picture these runs are checked against. The checks do not stop at a
// failure, so each wrong pixel is reported with its place and the run's reason.
void expect_runs(const std::vector<PixelRun>& runs) {
    for (const PixelRun& run : runs) {
        for (int i = 0; i < run.length; ++i) {
            const int x = run.along_column ? run.x : run.x + i;
            const int y = run.along_column ? run.y + i : run.y;
            EXPECT_EQ(int{pixel(x, y)}, int{run.colour}) << "(" << x << "," << y << ") " << run.why;
        }
    }
}

// These two names stand for PixelRun's along_column flag, so that a row of a table tells its
// direction in words.
constexpr bool column = true;
constexpr bool row = false;

// The banner's rings from the outside in: colour and filled rectangle.
struct Ring {
    // The fill's colour, which is also the colour of the lines this ring draws around the ring
    // before it.
    std::uint8_t colour = 0;
    // All four sides are inclusive and in sorted order, whichever corner the picture's own segment
    // starts from.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The order matters: each rectangle lies strictly inside the one before, and bevelled_colour and
// the ring test both rely on that. Ring 2 is inset from ring 1 by 14 pixels at the sides and 7
// above and below; each later ring is inset by 7 on all sides. The last ring is only 8 rows high,
// y = 290 to 297.
constexpr std::array<Ring, 8> rings{{
    {art::blue, 17, 241, 619, 346},
    {art::light_blue, 31, 248, 605, 339},
    {art::cyan, 38, 255, 598, 332},
    {art::light_cyan, 45, 262, 591, 325},
    {art::green, 52, 269, 584, 318},
    {art::light_green, 59, 276, 577, 311},
    {art::yellow, 66, 283, 570, 304},
    {art::light_red, 73, 290, 563, 297},
}};

// Away from the corner diagonals: a pixel shows the innermost ring that holds it, except on that
// ring's own edge, which the next ring's colour borders.
std::uint8_t bevelled_colour(int x, int y) {
    // Stays black for a point outside ring 1, where the loop stops at once.
    std::uint8_t colour = art::black;
    for (std::size_t k = 0; k < rings.size(); ++k) {
        const Ring& ring = rings[k];
        // The rings are nested, so a point outside this one is outside all later ones too, and the
        // colour found so far is final.
        if (x < ring.left || x > ring.right || y < ring.top || y > ring.bottom) break;
        const bool on_edge = x == ring.left || x == ring.right || y == ring.top || y == ring.bottom;
        // Along y = 293, x = 17 is ring 1's edge and gives light blue, x = 24 gives ring 1's own
        // blue, and x = 31 is ring 2's edge and gives cyan. Ring 8 has no ring after it, so its
        // edge keeps its own light red.
        colour = on_edge && k + 1 < rings.size() ? rings[k + 1].colour : ring.colour;
    }
    return colour;
}

TEST(EndingPictures, EachPictureHoldsItsCountsOfSegmentsKindsColoursAndPoints) {
    // The figures are segments, lines, boxes, filled boxes and single points, then segments per
    // colour number. The colour counts must add up to the first figure, here 20 + 9 + 19 + 5 = 53.
    picture_checks::expect_facts(art::demror, {53, 53, 0, 0, 0, {{1, 20}, {4, 9}, {8, 19}, {14, 5}}});
    picture_checks::expect_facts(art::finale,
                                 {76, 76, 0, 0, 2, {{1, 11}, {3, 17}, {7, 10}, {8, 22}, {9, 1}, {14, 15}}});
    // Ring 1 is its fill alone. Rings 2 to 6 have nine segments each, a fill and eight lines;
    // rings 7 and 8 have 12 and 10, because of their extra strokes.
    picture_checks::expect_facts(
        art::credits_art, {68, 60, 0, 8, 2, {{1, 1}, {2, 9}, {3, 9}, {9, 9}, {10, 9}, {11, 9}, {12, 10}, {14, 12}}});
}

// End points are compared in their stored order, so a segment turned round fails here even if it
// covers the same pixels. The numbers count within the named object, so a segment inserted earlier
// in an object shifts those after it.
TEST(EndingPictures, QuotedSegmentsStandAtTheirPlacesAndDirections) {
    using art::filled_box;
    using art::line;
    picture_checks::expect_quoted(art::demror, {
                                                   {"ground", 1, {255, 346, 472, 269, art::dark_grey, line}},
                                                   {"big comb", 1, {311, 122, 514, 122, art::blue, line}},
                                                   {"cave", 7, {80, 346, -11, 346, art::dark_grey, line}},
                                                   {"light", 1, {213, 220, 213, 241, art::red, line}},
                                                   {"light", 9, {213, 241, 220, 234, art::yellow, line}},
                                                   {"light", 14, {213, 241, 213, 234, art::red, line}},
                                               });
    picture_checks::expect_quoted(
        art::finale, {
                         {"lower-right corner edge", 1, {640, 346, 388, 192, art::dark_grey, line}},
                         {"frame's top", 1, {3, 3, 640, 3, art::dark_grey, line}},
                         {"frame's right, bottom and left sides", 1, {640, 3, 640, 346, art::dark_grey, line}},
                         {"blue lines", 1, {17, 17, 227, 115, art::blue, line}},
                         {"superpowerball", 1, {304, 136, 304, 136, art::yellow, line}},
                         {"superpowerball", 2, {290, 136, 297, 143, art::yellow, line}},
                     });
    picture_checks::expect_quoted(art::credits_art, {
                                                        {"ring 1", 1, {17, 241, 619, 346, art::blue, filled_box}},
                                                        {"ring 2", 1, {605, 339, 31, 248, art::light_blue, filled_box}},
                                                        {"ring 2", 2, {31, 248, 17, 241, art::light_blue, line}},
                                                        {"ring 3", 1, {38, 255, 598, 332, art::cyan, filled_box}},
                                                        {"ring 7", 1, {66, 283, 570, 304, art::yellow, filled_box}},
                                                        {"ring 8", 1, {563, 297, 73, 290, art::light_red, filled_box}},
                                                    });
}

TEST(EndingPictures, DemrorObjectsComeInOrderWhereTheyStand) {
    // The rectangles come from the stored end points, before any clipping, which is why the cave's
    // left side is -11. The exact flag is left at its default, so each object must reach all four
    // sides, not merely stay within them.
    expect_objects(art::demror, {
                                    {"ground", 255, 269, 633, 346, {8}},
                                    {"big stem", 409, 122, 409, 241, {8}},
                                    {"big comb", 311, 38, 514, 122, {1}},
                                    {"cave", -11, 164, 332, 346, {8}},
                                    {"lamp", 206, 241, 220, 262, {8}},
                                    {"light", 199, 213, 227, 241, {4, 14}},
                                    {"middle stem and comb", 514, 136, 598, 255, {8, 1}},
                                    {"small stem and comb", 458, 157, 486, 206, {8, 1}},
                                });
}

TEST(EndingPictures, FinaleObjectsComeInOrderWhereTheyStand) {
    // Several end points lie off the screen on purpose of the check: x = -4 and 640, and y = 353,
    // are the stored values and not the visible extent.
    expect_objects(art::finale, {
                                    {"lower-right corner edge", 388, 192, 640, 346, {8}},
                                    {"back wall", 241, 115, 388, 192, {1}},
                                    {"lower-left and upper-left corner edges", -4, 3, 241, 353, {8}},
                                    {"frame's top", 3, 3, 640, 3, {8}},
                                    {"upper-right corner edge", 388, 3, 640, 115, {8}},
                                    {"frame's right, bottom and left sides", 3, 3, 640, 346, {8}},
                                    {"blue lines", 10, 17, 633, 332, {1}},
                                    {"plinth", 262, 192, 367, 269, {7, 8}},
                                    {"holder", 269, 136, 353, 241, {3, 1, 9}},
                                    {"superpowerball", 290, 108, 332, 150, {14}},
                                });
}

TEST(EndingPictures, CreditsRingsEachFillThenBorderTheRingBeforeInTheirColour) {
    // Ring k is an object that starts with its fill; the objects of rings 7 and 8 carry their extra strokes.
    ASSERT_EQ(art::credits_art.objects.size(), rings.size());
    // The objects are looked up by name, "ring 1" to "ring 8", so these names and the order of the
    // rings table have to agree.
    for (std::size_t k = 0; k < rings.size(); ++k) {
        SCOPED_TRACE("ring " + std::to_string(k + 1));
        const Ring& ring = rings[k];
        const std::span<const Segment> group = art::segments_of(art::credits_art, "ring " + std::to_string(k + 1));
        ASSERT_FALSE(group.empty());
        const Segment& fill = group.front();
        EXPECT_EQ(fill.kind, art::filled_box);
        // The smaller and larger coordinates are taken because some fills run from the lower right
        // to the upper left: ring 2's is stored as (605,339)-(31,248).
        EXPECT_EQ(std::min(fill.x1, fill.x2), ring.left);
        EXPECT_EQ(std::max(fill.x1, fill.x2), ring.right);
        EXPECT_EQ(std::min(fill.y1, fill.y2), ring.top);
        EXPECT_EQ(std::max(fill.y1, fill.y2), ring.bottom);
        // Ring 1 has no ring outside it to border, and reading rings[k - 1] for it would run off
        // the front of the array.
        if (k == 0) continue;
        // The rest of the group: lines in this ring's colour, on or between the two rings, and among
        // them the four diagonals that join their corners.
        const Ring& outer = rings[k - 1];
        int diagonals = 0;
        // Starts at 1 because segment 0 is the fill checked above.
        for (std::size_t n = 1; n < group.size(); ++n) {
            const Segment& s = group[n];
            EXPECT_EQ(s.kind, art::line) << "segment " << n;
            EXPECT_EQ(s.colour, ring.colour) << "segment " << n;
            for (int x : {int{s.x1}, int{s.x2}}) EXPECT_TRUE(x >= outer.left && x <= outer.right) << n;
            for (int y : {int{s.y1}, int{s.y2}}) EXPECT_TRUE(y >= outer.top && y <= outer.bottom) << n;
            // The two flags pick one of the four corners: dx chooses right over left, dy bottom
            // over top. With both 0, ring 2's pair is (17,241) on the outer ring and (31,248) on
            // the inner.
            for (int dx : {0, 1}) {
                for (int dy : {0, 1}) {
                    const int outer_x = dx ? outer.right : outer.left;
                    const int outer_y = dy ? outer.bottom : outer.top;
                    const int inner_x = dx ? ring.right : ring.left;
                    const int inner_y = dy ? ring.bottom : ring.top;
                    // A diagonal may be stored in either direction. Ring 2's second segment runs
                    // from (31,248) out to (17,241), so it matches the second half of the
                    // condition.
                    const bool joins = (s.x1 == outer_x && s.y1 == outer_y && s.x2 == inner_x && s.y2 == inner_y) ||
                                       (s.x2 == outer_x && s.y2 == outer_y && s.x1 == inner_x && s.y1 == inner_y);
                    if (joins) ++diagonals;
                }
            }
        }
        EXPECT_EQ(diagonals, 4);
    }
}

TEST(EndingPictures, DemrorLightShowsRedYellowRedAboveTheLampStem) {
    draw_alone(art::demror);
    // The runs meet without a gap from y = 212 to 263, so a stroke that is a pixel too long or too
    // short, or drawn in another order, shows up at one of the borders.
    expect_runs({
        {213, 212, 1, column, art::black, "above the light"},
        {213, 213, 7, column, art::red, "red tip of the upright"},
        {213, 220, 14, column, art::yellow, "yellow over the red upright"},
        {213, 234, 8, column, art::red, "red drawn last over the yellow's lower end"},
        {213, 242, 21, column, art::dark_grey, "the lamp's stem below the light"},
        {213, 263, 1, column, art::black, "below the stem"},
    });
}

TEST(EndingPictures, EndsBeyondTheScreenAreClippedToTheirVisiblePart) {
    draw_alone(art::demror);
    expect_runs({
        {0, 346, 256, row, art::dark_grey, "(80,346)-(-11,346) and the ground line (255,346)-(80,346)"},
        {0, 220, 109, row, art::dark_grey, "(108,220)-(-4,220)"},
    });
    EXPECT_EQ(pixel(0, 164), art::dark_grey) << "(199,164)-(-11,164) reaches the left edge";

    // The finale's frame has no visible right side; its top, bottom and left side reach the edges.
    draw_alone(art::finale);
    // The column at x = 639 is read from y = 10 to 339 only, because the frame's top and bottom
    // lines reach that column at y = 3 and 346. The horizontal runs start at x = 3 and take 637
    // pixels, which ends them at 639.
    expect_runs({
        {639, 10, 330, column, art::black, "(640,3)-(640,346) lies beyond the screen"},
        {3, 3, 637, row, art::dark_grey, "frame's top, clipped at x = 639"},
        {3, 346, 637, row, art::dark_grey, "frame's bottom, clipped at x = 639"},
        {3, 3, 344, column, art::dark_grey, "frame's left side"},
    });
    // The line falls 161 rows over 245 columns. At y = 349 it has gone 157 rows down, about 239
    // columns to the left of 241, which gives x = 2.
    EXPECT_EQ(pixel(2, 349), art::dark_grey) << "(241,192)-(-4,353) leaves the screen at its bottom row";
}

TEST(EndingPictures, LaterSegmentsReplaceEarlierOnes) {
    draw_alone(art::demror);
    // Comb and stem share the pixel (409,122), and the comb comes later in the picture. The stem
    // keeps the 119 pixels from y = 123 to its foot at 241.
    expect_runs({
        {409, 122, 1, column, art::blue, "big comb over the top of its stem"},
        {409, 123, 119, column, art::dark_grey, "big stem below the comb"},
    });
    draw_alone(art::finale);
    expect_runs({
        {262, 228, 20, column, art::dark_grey, "plinth side drawn again in dark grey"},
        {367, 228, 20, column, art::dark_grey, "plinth side drawn again in dark grey"},
        {300, 213, 1, row, art::light_grey, "front of the plinth's top"},
        {297, 213, 1, row, art::cyan, "holder's column in front of the plinth"},
        {325, 192, 1, row, art::light_blue, "light-blue line inside the column"},
        {297, 115, 1, row, art::yellow, "ball over the back wall's top"},
        {304, 136, 1, row, art::yellow, "the ball's glint"},
        {402, 122, 1, row, art::blue, "blue point beside the back wall"},
    });
}

TEST(EndingPictures, TitleAndMenuRowsOfTheDarkWorldStayClearOfItsPicture) {
    draw_alone(art::demror);
    // A text cell is 8 by 14 pixels here: 31 columns reach x = 247 and five rows reach y = 69,
    // both inclusive.
    EXPECT_TRUE(rectangle_is_blank(0, 0, 247, 69)) << "rows 1 to 5, 31 columns";
    EXPECT_TRUE(rectangle_is_blank(0, 0, screen_width_px - 1, 37)) << "nothing above the big comb's teeth";
    EXPECT_TRUE(rectangle_is_blank(0, 38, 310, 38)) << "the teeth begin at x = 311";
    EXPECT_EQ(pixel(311, 38), art::blue);
}

TEST(EndingPictures, CreditsRingsShowAsBandsBorderedInTheNextRingsColour) {
    draw_alone(art::credits_art);
    EXPECT_EQ(pixel(17, 241), art::light_blue) << "ring 1's corner, on the border in ring 2's colour";
    EXPECT_EQ(pixel(24, 293), art::blue) << "inside ring 1's band";
    EXPECT_EQ(pixel(73, 290), art::light_red) << "ring 8's corner";
    // This row lies within ring 8's y = 290 to 297, so the sweep crosses both sides of all eight
    // rings. The corner diagonals stay off it, which bevelled_colour needs, as it knows nothing of
    // them.
    constexpr int middle_row = 293;     // between the top and bottom diagonals
    // Halfway between the sides of every ring, as in (17 + 619) / 2 and (73 + 563) / 2.
    constexpr int middle_column = 318;  // between the left and right diagonals
    for (int x = 0; x < screen_width_px; ++x) {
        EXPECT_EQ(int{pixel(x, middle_row)}, int{bevelled_colour(x, middle_row)}) << "x = " << x;
    }
    for (int y = 0; y < screen_height_px; ++y) {
        EXPECT_EQ(int{pixel(middle_column, y)}, int{bevelled_colour(middle_column, y)}) << "y = " << y;
    }
}

TEST(EndingPictures, CreditsBannerLeavesEverythingAroundItAsItWas) {
    // The banner is drawn over the credits text without a clear: only ring 1's rectangle changes.
    constexpr int text_colour = 5;  // a colour no picture uses
    // draw_alone would leave a black background, on which an untouched pixel cannot be told from
    // one drawn black. The screen is therefore filled between setting the mode and drawing the
    // picture.
    replay::run_headless("", [] {
        console::set_mode(scene_mode);
        console::fill_box(0, 0, screen_width_px - 1, screen_height_px - 1, text_colour);
        art::draw_picture(art::credits_art);
    });
    const Ring& outer = rings.front();
    // Counting keeps a failure to one message instead of one for each of up to 224,000 pixels.
    int changed_outside = 0;
    int kept_inside = 0;
    for (int y = 0; y < screen_height_px; ++y) {
        for (int x = 0; x < screen_width_px; ++x) {
            const bool inside = x >= outer.left && x <= outer.right && y >= outer.top && y <= outer.bottom;
            if (!inside && pixel(x, y) != text_colour) ++changed_outside;
            // A pixel still in the text colour inside ring 1 would mean that its fill left a hole,
            // so text would show through the banner.
            if (inside && pixel(x, y) == text_colour) ++kept_inside;
        }
    }
    EXPECT_EQ(changed_outside, 0);
    EXPECT_EQ(kept_inside, 0);
}

}  // namespace
