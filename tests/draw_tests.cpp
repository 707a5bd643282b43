// The drawing primitives: the line rule and its clipping, boxes, viewports, windows, circles and block copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "art/picture.h"
#include "console/draw.h"
#include "console/screen.h"
#include "console/state.h"
#include "replay/run_headless.h"

namespace {

using console::state;

// The defaulted ordering compares x first and then y, so sorted points run column by column.
// Comparisons between point lists rely on both sides being in this order.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the defaulted comparison for a literal 0
    friend auto operator<=>(const Point&, const Point&) = default;
};
using Points = std::vector<Point>;

// GoogleTest finds this by argument-dependent lookup and uses it for failure messages and for
// PrintToString in the traces.
void PrintTo(const Point& p, std::ostream* out) { *out << '(' << p.x << ',' << p.y << ')'; }

// The size follows the current mode, 640 by 350 in the scene mode and 320 by 200 in the logo mode,
// so these helpers mean something only once a mode is set.
int screen_width() { return console::current_geometry().width_px; }
int screen_height() { return console::current_geometry().height_px; }

// The coordinates are not checked: an x equal to the width would read the first pixel of the next
// row.
std::uint8_t pixel(int x, int y) { return state().pixels[static_cast<std::size_t>(y * screen_width() + x)]; }

// Writes straight to the pixel buffer, so the viewport, the window and the graphics cursor stay as
// they are between two drawings of one test.
void blank_screen() { state().pixels.fill(0); }

// Every pixel that is not background, in (x, y) order.
Points lit_pixels() {
    Points lit;
    for (int y = 0; y < screen_height(); ++y) {
        for (int x = 0; x < screen_width(); ++x) {
            if (pixel(x, y) != 0) lit.push_back({x, y});
        }
    }
    // The scan goes row by row, while Point orders by x first, so the list has to be sorted before
    // it is compared.
    std::sort(lit.begin(), lit.end());
    return lit;
}

// All four bounds are inclusive.
struct Extent {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    friend bool operator==(const Extent&, const Extent&) = default;
};

void PrintTo(const Extent& e, std::ostream* out) {
    *out << "x " << e.left << ".." << e.right << ", y " << e.top << ".." << e.bottom;
}

// The points must not be empty, as the first one starts all four bounds.
Extent extent(const Points& points) {
    Extent e{points.front().x, points.front().x, points.front().y, points.front().y};
    for (const Point p : points) {
        e.left = std::min(e.left, p.x);
        e.right = std::max(e.right, p.x);
        e.top = std::min(e.top, p.y);
        e.bottom = std::max(e.bottom, p.y);
    }
    return e;
}

Points sorted(Points points) {
    std::sort(points.begin(), points.end());
    // std::unique drops only neighbouring duplicates, so it has to follow the sort. Expected lists
    // may thus name a corner twice, while lit_pixels gives each pixel once.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

// Sets the mode inside the headless run and then calls body. With the default empty script there
// is no key to read, so a test that expects a fatal error has to pass one_key.
replay::RunResult in_mode(int mode_code, const std::function<void()>& body, std::string_view script = "") {
    return replay::run_headless(script, [&] {
        console::set_mode(mode_code);
        body();
    });
}

replay::RunResult in_scene_mode(const std::function<void()>& body) { return in_mode(console::scene_mode_code, body); }
replay::RunResult in_logo_mode(const std::function<void()>& body) { return in_mode(console::logo_mode_code, body); }

// Blanks the screen first, so the result is this line alone. The drawing colour must not be 0, or
// nothing would count as lit.
Points line_pixels(int x1, int y1, int x2, int y2) {
    blank_screen();
    console::draw_line(x1, y1, x2, y2, console::drawing_colour);
    return lit_pixels();
}

// The line rule as an incremental error term, independent of the drawing code's formulation.
Points reference_line(Point a, Point b) {
    // Working from the left end makes the result independent of the direction in which the line is
    // given.
    if (b.x < a.x) std::swap(a, b);
    const int dx = b.x - a.x;
    const int dy = std::abs(b.y - a.y);
    const int step_y = b.y < a.y ? -1 : 1;
    Points out;
    Point p = a;
    // Vertical lines, and single points, for which dy is 0 and the loop gives one pixel.
    if (dx == 0) {
        for (int i = 0; i <= dy; ++i) out.push_back({a.x, a.y + step_y * i});
    } else if (dy < dx) {
        // The sign of e tells whether the next column's true y lies at least a quarter pixel past
        // the current row. From (0, 0) to (10, 1) it starts at 4 - 10 = -6 and goes to -2 and then
        // 2, so y steps after column 2 and column 3 is the first on row 1.
        int e = 4 * dy - dx;
        for (int i = 0; i <= dx; ++i) {
            out.push_back(p);
            if (e >= 0) {
                p.y += step_y;
                // The step right adds 4 * dy and the step to the next row takes away 4 * dx; both
                // are combined here.
                e += 4 * (dy - dx);
            } else {
                e += 4 * dy;
            }
            ++p.x;
        }
    } else {
        // The same rule with the axes exchanged. Exact diagonals come here too: with dx equal to
        // dy, e starts at 3 * dx and never changes, so x steps with every row.
        int e = 4 * dx - dy;
        for (int i = 0; i <= dy; ++i) {
            out.push_back(p);
            if (e >= 0) {
                ++p.x;
                e += 4 * (dx - dy);
            } else {
                e += 4 * dx;
            }
            p.y += step_y;
        }
    }
    // A steep line that rises towards smaller y is produced out of Point's order, so the list is
    // sorted before it is returned.
    return sorted(out);
}

// Stops after "from ", so that it matches whatever caller the message goes on to name; most
// callers here are lambdas.
std::string error_line(std::string_view operation) {
    return "error \"Illegal function call in " + std::string(operation) + " from ";
}

// The fatal path waits for a key after "Hit any key to return to system"; the script gives it one.
constexpr std::string_view one_key = "keys a\n";

// ---------------------------------------------------------------------------------------------- lines

TEST(DrawLine, TheMinorCoordinateStepsAQuarterPixelPastTheMiddle) {
    struct Case {
        Point a, b;
        Points expected;
    };
    // The third case has e = 4 * 1 - 4 = 0 at the start, which already counts as a step, so y
    // changes straight after the first pixel. The fourth starts at 2 and does the same.
    const std::vector<Case> cases = {
        {{0, 0}, {10, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}},
        {{0, 0}, {1, 10}, {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 10}}},
        {{100, 100}, {104, 99}, {{100, 100}, {101, 99}, {102, 99}, {103, 99}, {104, 99}}},
        {{50, 50}, {52, 51}, {{50, 50}, {51, 51}, {52, 51}}},
        {{7, 7}, {10, 4}, {{7, 7}, {8, 6}, {9, 5}, {10, 4}}},
        {{20, 30}, {20, 30}, {{20, 30}}},
    };
    in_scene_mode([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::PrintToString(c.a) + "-" + testing::PrintToString(c.b));
            EXPECT_EQ(line_pixels(c.a.x, c.a.y, c.b.x, c.b.y), sorted(c.expected));
            // The ends exchanged must give the same pixels.
            EXPECT_EQ(line_pixels(c.b.x, c.b.y, c.a.x, c.a.y), sorted(c.expected));
        }
    });
}

// The pixels lit near a point, which are then blanked again: quicker than scanning the whole screen.
Points take_pixels_near(Point centre, int reach) {
    // The square around the centre must lie wholly on the screen, since the pixels are indexed
    // without a check. Pixels outside the square are neither reported nor blanked.
    Points lit;
    for (int y = centre.y - reach; y <= centre.y + reach; ++y) {
        for (int x = centre.x - reach; x <= centre.x + reach; ++x) {
            auto& p = state().pixels[static_cast<std::size_t>(y * screen_width() + x)];
            if (p != 0) lit.push_back({x, y});
            p = 0;
        }
    }
    std::sort(lit.begin(), lit.end());
    return lit;
}

TEST(DrawLine, EveryOctantGivesTheSamePixelsInBothDirections) {
    // Offsets of -13 to 13 both ways give 27 * 27 = 729 lines, among them the single point, and
    // all of them end well inside the 640 by 350 screen, so clipping plays no part.
    constexpr Point centre{320, 175};
    constexpr int reach = 13;
    in_scene_mode([&] {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const Point end{centre.x + dx, centre.y + dy};
                SCOPED_TRACE(testing::PrintToString(end));
                console::draw_line(centre.x, centre.y, end.x, end.y, console::drawing_colour);
                const Points forwards = take_pixels_near(centre, reach);
                EXPECT_EQ(forwards, reference_line(centre, end));
                console::draw_line(end.x, end.y, centre.x, centre.y, console::drawing_colour);
                // The reversed line is compared with the first drawing, which has already been
                // held against the reference.
                EXPECT_EQ(take_pixels_near(centre, reach), forwards);
            }
        }
        // Each line was blanked only within reach of the centre, so a stray pixel further away
        // would still be lit here.
        EXPECT_TRUE(lit_pixels().empty());
    });
}

TEST(DrawLine, UsesTheDrawingColourForMinusOneAndMovesTheCursorToTheSecondPoint) {
    in_scene_mode([] {
        // The drawing colour constant stands for the colour set here, so the first line must come
        // out in 9, while the second names its own colour.
        console::set_text_colour(9);
        console::draw_line(10, 10, 20, 10, console::drawing_colour);
        EXPECT_EQ(pixel(15, 10), 9);
        console::draw_line(10, 12, 20, 12, 4);
        EXPECT_EQ(pixel(15, 12), 4);
        // The second point is the left one here, so the check fails if the cursor follows the
        // line's ends after they have been put in order.
        console::draw_line(300, 200, 5, 6, 4);
        EXPECT_EQ(state().drawing.cursor_x, 5);
        EXPECT_EQ(state().drawing.cursor_y, 6);
    });
}

// Each clipped line draws exactly the pixels of the line between its clipped ends. The ends follow from
// moving one outside end at a time onto its first violated edge in 16-bit integer steps.
TEST(DrawLine, ClippingMovesOneOutsideEndAtATimeOntoItsFirstEdge) {
    // clipped_a and clipped_b are the ends after clipping, in the order in which a and b were
    // given.
    struct Case {
        Point a, b;
        Point clipped_a, clipped_b;
    };
    // In the first case the left end moves from x = -14 to 0 along a line that falls 20 rows over
    // 34 columns: 14 * 20 / 34 is 8.2, so y goes from 100 to 108.
    const std::vector<Case> cases = {
        {{-14, 100}, {20, 120}, {0, 108}, {20, 120}},
        {{-14, -14}, {30, 10}, {11, 0}, {30, 10}},  // left to (0, -6), then top
        {{30, 10}, {-14, -14}, {30, 10}, {11, 0}},
        {{630, 340}, {700, 400}, {630, 340}, {639, 348}},
        // The ends moved in a different order give a different start: the second move starts from the first's result.
        {{600, -5}, {645, 30}, {606, 0}, {639, 25}},
        {{645, 30}, {600, -5}, {639, 25}, {607, 0}},
        {{700, 100}, {-5, 10}, {639, 92}, {0, 11}},
        {{-3, -7}, {5, 360}, {0, 131}, {5, 349}},
        // Ends far off the screen, where the clipper's products pass 32 bits.
        {{-30000, 175}, {30000, 175}, {0, 175}, {639, 175}},
        {{-30000, -30000}, {30000, 29000}, {508, 0}, {639, 129}},
        {{-30000, -29999}, {30000, 30000}, {0, 1}, {348, 349}},
        {{320, -30000}, {330, 30000}, {325, 0}, {325, 349}},
        {{320, 30000}, {330, -30000}, {325, 349}, {325, 0}},
        {{30000, 100}, {-30000, 200}, {639, 149}, {0, 150}},
    };
    in_scene_mode([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::PrintToString(c.a) + "-" + testing::PrintToString(c.b));
            // The reference runs between the clipped ends, so its steps follow the slope between
            // those whole pixels. It can differ by a pixel from the visible part of the unclipped
            // line.
            EXPECT_EQ(line_pixels(c.a.x, c.a.y, c.b.x, c.b.y), reference_line(c.clipped_a, c.clipped_b));
        }
    });
}

TEST(DrawLine, ALineThatMissesTheScreenDrawsNothingAndIsNoError) {
    struct Case {
        Point a, b;
    };
    const std::vector<Case> cases = {
        {{-30, 0}, {-1, 349}},            // left
        {{640, 3}, {640, 346}},           // just right of the last column
        {{269, 353}, {101, 353}},         // below
        {{-30000, -5}, {30000, -1}},      // above, from far away
        {{-10, 5}, {5, -10}},             // past the top-left corner, outside two different edges
        {{-30000, 500}, {30000, 30000}},  // left and below, through neither
        {{100, -30000}, {-30000, 100}},
    };
    const auto result = in_scene_mode([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::PrintToString(c.a) + "-" + testing::PrintToString(c.b));
            EXPECT_TRUE(line_pixels(c.a.x, c.a.y, c.b.x, c.b.y).empty());
        }
    });
    // No status means that body returned without the program ending, so no line in the list raised
    // a fatal error.
    EXPECT_EQ(result.status, std::nullopt);
}

TEST(DrawLine, IsClippedToTheViewport) {
    in_logo_mode([] {
        // After the corners come the fill colour, the border colour and the coordinate flag. A
        // colour of -1 leaves that part undrawn, and the flag -1 keeps later points in screen
        // coordinates.
        console::set_viewport(80, 80, 200, 125, -1, -1, -1);
        EXPECT_EQ(line_pixels(0, 100, 319, 100), reference_line({80, 100}, {200, 100}));
        EXPECT_EQ(line_pixels(150, 0, 150, 199), reference_line({150, 80}, {150, 125}));
    });
}

// ---------------------------------------------------------------------------------------------- boxes

TEST(DrawBox, CornersInAnyOrderDrawTheSameOutline) {
    // Each corner is added by both loops, and sorted drops the second copy.
    const Points outline = sorted([] {
        Points p;
        for (int x = 325; x <= 332; ++x) p.insert(p.end(), {{x, 45}, {x, 73}});
        for (int y = 45; y <= 73; ++y) p.insert(p.end(), {{325, y}, {332, y}});
        return p;
    }());
    in_scene_mode([&] {
        for (const auto& [a, b] : std::vector<std::pair<Point, Point>>{
                 {{332, 73}, {325, 45}}, {{325, 45}, {332, 73}}, {{325, 73}, {332, 45}}, {{332, 45}, {325, 73}}}) {
            SCOPED_TRACE(testing::PrintToString(a) + "-" + testing::PrintToString(b));
            blank_screen();
            console::draw_box(a.x, a.y, b.x, b.y, 14);
            EXPECT_EQ(lit_pixels(), outline);
            EXPECT_EQ(pixel(330, 45), 14);
            // The cursor stays at the second corner as it was passed, not at the bottom right one.
            EXPECT_EQ(state().drawing.cursor_x, b.x);
            EXPECT_EQ(state().drawing.cursor_y, b.y);
        }
    });
}

TEST(DrawBox, EachEdgeIsClippedOnItsOwn) {
    // The left edge lies off the screen and is not replaced by a stroke along x = 0.
    Points expected;
    // The top and bottom edges are cut at x = 0 and the right edge stands whole. Between them
    // column 0 must stay dark, which is where a box clamped like a filled one would draw its left
    // side.
    for (int x = 0; x <= 20; ++x) expected.insert(expected.end(), {{x, 10}, {x, 30}});
    for (int y = 10; y <= 30; ++y) expected.push_back({20, y});
    in_scene_mode([&] {
        console::draw_box(-10, 10, 20, 30, 15);
        EXPECT_EQ(lit_pixels(), sorted(expected));
    });
}

TEST(FillBox, FillsTheSortedRectangleClampedToTheClip) {
    struct Case {
        Point a, b;
        int left, top, right, bottom;  // the expected filled pixels, inclusive
    };
    const std::vector<Case> cases = {
        {{332, 73}, {325, 45}, 325, 45, 332, 73},
        {{325, 45}, {332, 73}, 325, 45, 332, 73},
        {{332, 45}, {325, 73}, 325, 45, 332, 73},
        {{304, 45}, {353, 45}, 304, 45, 353, 45},  // one pixel high
        {{7, 9}, {7, 9}, 7, 9, 7, 9},
        {{-50, -50}, {5, 3}, 0, 0, 5, 3},
        {{600, 300}, {30000, 30000}, 600, 300, 639, 349},
    };
    in_scene_mode([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::PrintToString(c.a) + "-" + testing::PrintToString(c.b));
            blank_screen();
            console::fill_box(c.a.x, c.a.y, c.b.x, c.b.y, 2);
            // Clamping moves the rectangle's sides onto the screen, so (-50, -50) to (5, 3) fills
            // columns 0 to 5 and rows 0 to 3.
            Points expected;
            for (int y = c.top; y <= c.bottom; ++y) {
                for (int x = c.left; x <= c.right; ++x) expected.push_back({x, y});
            }
            EXPECT_EQ(lit_pixels(), sorted(expected));
        }
        blank_screen();
        // One rectangle lies wholly to the left of the screen and the other just below its last
        // row, 349. Neither may be squeezed into a strip along the edge.
        console::fill_box(-20, 10, -1, 40, 2);
        console::fill_box(0, 350, 639, 400, 2);
        EXPECT_TRUE(lit_pixels().empty());
    });
}

// ---------------------------------------------------------------------------------------------- viewports

Points frame_pixels(int left, int top, int right, int bottom) {
    Points p;
    // The corners come from both loops, and sorted removes the repeats.
    for (int x = left; x <= right; ++x) p.insert(p.end(), {{x, top}, {x, bottom}});
    for (int y = top; y <= bottom; ++y) p.insert(p.end(), {{left, y}, {right, y}});
    return sorted(p);
}

TEST(SetViewport, ARelativeViewportFramesItselfOutsideAndOffsetsLaterPoints) {
    in_logo_mode([] {
        // The corners are given in reverse and must be sorted first. The border of colour 1 lies
        // one pixel outside the rectangle, from 9 to 301 and from 9 to 181.
        console::set_viewport(300, 180, 10, 10, -1, 1, 0);
        EXPECT_EQ(lit_pixels(), frame_pixels(9, 9, 301, 181));
        EXPECT_EQ(pixel(9, 9), 1);
        // 10 + 291 / 2 = 155, and for y, 10 + 171 / 2 = 95, both in whole numbers.
        EXPECT_EQ(state().drawing.cursor_x, 155);  // the centre of the 291 x 171 viewport
        EXPECT_EQ(state().drawing.cursor_y, 95);
        blank_screen();
        console::draw_line(0, 0, 0, 0, console::drawing_colour);
        EXPECT_EQ(lit_pixels(), (Points{{10, 10}}));
        EXPECT_EQ(pixel(10, 10), 3);
        // Row 5 of the viewport is screen row 15, and x from -5 to 400 becomes 5 to 410, which is
        // cut to 10 to 300.
        EXPECT_EQ(line_pixels(-5, 5, 400, 5), reference_line({10, 15}, {300, 15}));
    });
}

TEST(SetViewport, AnAbsoluteViewportClipsButKeepsScreenCoordinates) {
    in_logo_mode([] {
        console::set_viewport(80, 80, 200, 125, -1, 1, -1);
        EXPECT_EQ(lit_pixels(), frame_pixels(79, 79, 201, 126));
        // With the absolute flag the cursor goes to the centre of the whole 320 by 200 screen; the
        // viewport's own centre would be (140, 103).
        EXPECT_EQ(state().drawing.cursor_x, 160);
        EXPECT_EQ(state().drawing.cursor_y, 100);
        EXPECT_EQ(line_pixels(100, 90, 100, 90), (Points{{100, 90}}));
        EXPECT_TRUE(line_pixels(10, 10, 10, 10).empty());
    });
}

TEST(SetViewport, FillsTheInteriorAndClipsTheBorderToTheScreen) {
    in_logo_mode([] {
        console::set_viewport(0, 10, 100, 50, 2, 1, 0);
        for (const Point p : {Point{0, 10}, Point{100, 50}, Point{50, 30}}) EXPECT_EQ(pixel(p.x, p.y), 2);
        // The border's left edge would be at x = -1; its other edges stand.
        EXPECT_EQ(pixel(0, 9), 1);
        EXPECT_EQ(pixel(101, 9), 1);
        EXPECT_EQ(pixel(101, 51), 1);
        EXPECT_EQ(pixel(0, 51), 1);
        // A border pixel at x = -1 written without clipping would land at the end of the row
        // above: row 10, column -1 is the same buffer place as row 9, column 319.
        EXPECT_EQ(pixel(319, 9), 0);

        // A new viewport leaves the old one's pixels on the screen.
        console::set_viewport(0, 0, 319, 199, -1, 3, 0);
        EXPECT_EQ(pixel(101, 9), 1);
        EXPECT_EQ(pixel(50, 30), 2);
        // A border around the whole screen lies entirely outside it, so none of its colour 3 may
        // show, even in the corner.
        EXPECT_EQ(pixel(0, 0), 0);
    });
}

TEST(SetViewport, ClearViewportBlanksOnlyTheViewportAndCentresTheCursor) {
    in_logo_mode([] {
        console::fill_box(0, 0, 319, 199, 2);
        console::set_viewport(10, 20, 30, 40, -1, 1, 0);
        // Colours (10, 20) to (15, 25) inside the viewport, so that the clearing has more than the
        // background fill to remove.
        console::draw_line(0, 0, 5, 5, 3);
        console::clear_viewport();
        Points expected;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                // The border lies outside the viewport, so its pixels survive and still count as
                // lit, together with the surrounding fill.
                if (x < 10 || x > 30 || y < 20 || y > 40) expected.push_back({x, y});
            }
        }
        EXPECT_EQ(lit_pixels(), sorted(expected));
        EXPECT_EQ(state().drawing.cursor_x, 10 + 21 / 2);
        EXPECT_EQ(state().drawing.cursor_y, 20 + 21 / 2);
    });
}

TEST(SetViewport, RefusesNegativeFlatOrOversizedRectangles) {
    struct Case {
        int mode_code;
        std::array<int, 4> corners;
    };
    // The cases are a negative left or top, a width or height of one pixel, and a right or bottom
    // one past the last pixel, in both modes.
    const std::vector<Case> cases = {
        {console::logo_mode_code, {-1, 10, 100, 100}}, {console::logo_mode_code, {10, -1, 100, 100}},
        {console::logo_mode_code, {10, 10, 10, 100}},  {console::logo_mode_code, {10, 10, 100, 10}},
        {console::logo_mode_code, {10, 10, 320, 100}}, {console::logo_mode_code, {10, 10, 100, 200}},
        {console::scene_mode_code, {0, 0, 640, 349}},  {console::scene_mode_code, {0, 0, 639, 350}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.corners));
        const std::array<int, 4> v = c.corners;
        const auto result = in_mode(
            c.mode_code, [&] { console::set_viewport(v[0], v[1], v[2], v[3], -1, -1, 0); }, one_key);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.trace.find(error_line("set_viewport")), std::string::npos) << result.trace;
    }
    // The largest rectangle the scene mode allows, one pixel short of the last two cases above,
    // must be accepted.
    const auto whole = in_mode(console::scene_mode_code, [] { console::set_viewport(0, 0, 639, 349, -1, -1, 0); });
    EXPECT_EQ(whole.status, std::nullopt);
}

// ---------------------------------------------------------------------------------------------- windows

struct Mapped {
    int x = 0;
    int y = 0;
};

// Where a logical point lands: the graphics cursor after a one-point line.
Mapped map(int x, int y) {
    // The point is really drawn, so the call leaves a lit pixel behind wherever it falls inside
    // the clip.
    console::draw_line(x, y, x, y, console::drawing_colour);
    return {state().drawing.cursor_x, state().drawing.cursor_y};
}

TEST(SetWindow, MapsUpwardYOntoARelativeViewportsSpan) {
    in_logo_mode([] {
        console::set_viewport(10, 10, 109, 59, -1, -1, 0);  // a span of 99 x 49
        console::set_window(99, 49, 0, 0, 0);               // sorted like any bounds
        // The window spans 99 by 49 units over 99 by 49 pixels, so one unit is one pixel. With the
        // flag 0, y grows upwards and 0 lands on the bottom row, 59.
        const Mapped bottom_left = map(0, 0);
        const Mapped top_right = map(99, 49);
        EXPECT_EQ(bottom_left.x, 10);
        EXPECT_EQ(bottom_left.y, 59);
        EXPECT_EQ(top_right.x, 109);
        EXPECT_EQ(top_right.y, 10);
        EXPECT_EQ(pixel(109, 10), 3);

        // The flag 1 turns y round: logical 0 is now the viewport's top row.
        console::set_window(0, 0, 99, 49, 1);  // screen-oriented: y grows downwards
        const Mapped top_left = map(0, 0);
        EXPECT_EQ(top_left.x, 10);
        EXPECT_EQ(top_left.y, 10);
    });
}

TEST(SetWindow, RoundsHalvesToTheEvenPixel) {
    in_logo_mode([] {
        // 319 / 638 and 199 / 398: exactly half a pixel per unit on the whole logo screen.
        console::set_window(0, 0, 638, 398, 0);
        // 1, 3, 5 and 7 become 0.5, 1.5, 2.5 and 3.5, which round to 0, 2, 2 and 4. Rounding
        // halves up would give 1, 2, 3 and 4.
        const std::vector<std::pair<int, int>> x_cases = {{1, 0}, {3, 2}, {5, 2}, {7, 4}, {2, 1}};
        for (const auto& [logical, expected] : x_cases) EXPECT_EQ(map(logical, 398).x, expected) << logical;
        // Here y grows upwards from the bottom, so 397 lies one unit, or half a pixel, below the
        // top and rounds to row 0.
        const std::vector<std::pair<int, int>> y_cases = {{397, 0}, {395, 2}, {393, 2}, {391, 4}};
        for (const auto& [logical, expected] : y_cases) EXPECT_EQ(map(0, logical).y, expected) << logical;
    });
}

TEST(SetWindow, ANewViewportRecomputesTheScales) {
    in_logo_mode([] {
        console::set_window(0, 0, 11, 10, 1);  // 319 / 11: 29 pixels a unit across the whole screen
        EXPECT_EQ(map(5, 5).x, 145);
        // The window is kept when the viewport changes, and only its scales follow: 110 / 11 and
        // 100 / 10 both give 10, so (5, 5) moves to (50, 50).
        console::set_viewport(0, 0, 110, 100, -1, -1, 0);  // now 10 a unit both ways
        const Mapped p = map(5, 5);
        EXPECT_EQ(p.x, 50);
        EXPECT_EQ(p.y, 50);
    });
}

TEST(SetWindow, EqualBoundsAreAnError) {
    // The first bounds have equal x values and the second equal y values. Either way the span is
    // zero, and no scale can be made from it.
    for (const std::array<float, 4> bounds : {std::array<float, 4>{1, 0, 1, 5}, std::array<float, 4>{0, 2, 5, 2}}) {
        const auto result = in_mode(
            console::logo_mode_code, [&] { console::set_window(bounds[0], bounds[1], bounds[2], bounds[3], 0); },
            one_key);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.trace.find(error_line("set_window")), std::string::npos) << result.trace;
    }
}

// ---------------------------------------------------------------------------------------------- circles

struct LogoRing {
    // The expected ring for one window. The vertical radius is five sixths of the horizontal one,
    // rounded: 50 gives 41.7 and so 42.
    int divisor;
    Point centre;
    int radius_px;
    int vertical_px;
};

// The logo's five windows, each its bounds divided by i in single precision.
const std::vector<LogoRing> logo_rings = {
    {1, {159, 99}, 10, 8},   {3, {160, 100}, 30, 25}, {5, {160, 99}, 50, 42},
    {7, {159, 100}, 70, 58}, {9, {159, 100}, 90, 75},
};

void logo_window(int divisor) {
    // The division is done in float, as the expected centres depend on its rounding. The origin
    // falls midway between pixels 159 and 160, and between 99 and 100, and the rings land on
    // either neighbour.
    const auto i = static_cast<float>(divisor);
    console::set_window(-160.0F / i, -100.0F / i, 160.0F / i, 100.0F / i, 0);
}

TEST(DrawCircle, TheLogoRingsHaveTheirCentresAndRadii) {
    in_logo_mode([] {
        for (const LogoRing& ring : logo_rings) {
            SCOPED_TRACE(ring.divisor);
            blank_screen();
            logo_window(ring.divisor);
            // Ten units are close to 10 * divisor pixels, since the window is 320 / divisor units
            // wide over 319 pixels: for 3 that is 29.9, drawn as 30.
            console::draw_circle(0, 0, 10.0F, console::drawing_colour);
            EXPECT_EQ(state().drawing.cursor_x, ring.centre.x);
            EXPECT_EQ(state().drawing.cursor_y, ring.centre.y);
            const Points lit = lit_pixels();
            ASSERT_FALSE(lit.empty());
            EXPECT_EQ(extent(lit), (Extent{ring.centre.x - ring.radius_px, ring.centre.x + ring.radius_px,
                                           ring.centre.y - ring.vertical_px, ring.centre.y + ring.vertical_px}));
            EXPECT_EQ(pixel(ring.centre.x + ring.radius_px, ring.centre.y), 3);
            EXPECT_EQ(pixel(ring.centre.x, ring.centre.y - ring.vertical_px), 3);
        }
    });
}

TEST(DrawCircle, TheLogoDrawsOnlyInsideItsAbsoluteViewport) {
    in_logo_mode([] {
        console::set_viewport(80, 80, 200, 125, -1, 1, -1);
        // The border is recorded before a ring is drawn, so that pixels found outside the viewport
        // can be told apart from it.
        const Points border = lit_pixels();
        for (const LogoRing& ring : logo_rings) {
            logo_window(ring.divisor);
            console::draw_circle(0, 0, 10.0F, console::drawing_colour);
        }
        int inside = 0;
        for (const Point p : lit_pixels()) {
            if (p.x >= 80 && p.x <= 200 && p.y >= 80 && p.y <= 125) {
                ++inside;
                EXPECT_EQ(pixel(p.x, p.y), 3);
            } else {
                // The binary search relies on lit_pixels returning its points sorted.
                EXPECT_TRUE(std::binary_search(border.begin(), border.end(), p)) << p.x << ',' << p.y;
            }
        }
        EXPECT_GT(inside, 0);
        // The ring stands at the same place as without a viewport, so an absolute viewport clips
        // the window's drawing but does not rescale it.
        EXPECT_EQ(pixel(159 + 10, 99), 3);   // the innermost ring, whole
        EXPECT_EQ(pixel(159 + 90, 100), 0);  // the outermost ring's sides lie beyond the viewport
    });
}

TEST(DrawCircle, TheMidpointOctantIsMirroredWithTheSceneAspect) {
    // Radius 3: the octant gives (0, 3), (1, 3), (2, 2); 187/256 squeezes 1, 2, 3 to 1, 1, 2.
    const std::vector<Point> offsets = {{3, 0}, {-3, 0}, {0, 2},  {0, -2},  {3, 1}, {3, -1}, {-3, 1}, {-3, -1},
                                        {1, 2}, {1, -2}, {-1, 2}, {-1, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}};
    Points expected;
    // The squeeze is (187 * y + 128) div 256 and touches only the vertical offset: 3 gives 689 div
    // 256 = 2, and 2 gives 502 div 256 = 1. The horizontal offset keeps its full length.
    for (const Point o : offsets) expected.push_back({100 + o.x, 50 + o.y});
    in_scene_mode([&] {
        console::draw_circle(100, 50, 3.0F, 12);
        EXPECT_EQ(lit_pixels(), sorted(expected));
        EXPECT_EQ(pixel(103, 50), 12);

        blank_screen();
        console::draw_circle(320, 175, 20.0F, console::drawing_colour);
        EXPECT_EQ(extent(lit_pixels()), (Extent{300, 340, 160, 190}));  // (187 * 20 + 128) div 256 = 15
        EXPECT_EQ(pixel(300, 175), 15);
        EXPECT_EQ(pixel(320, 190), 15);

        blank_screen();
        console::draw_circle(7, 8, 0.0F, console::drawing_colour);
        // A radius of 0 is no error and draws just the centre.
        EXPECT_EQ(lit_pixels(), (Points{{7, 8}}));
    });
}

TEST(DrawCircle, PointsOutsideTheClipAreSkippedOneByOne) {
    in_scene_mode([] {
        console::draw_circle(0, 0, 10.0F, console::drawing_colour);
        const Points lit = lit_pixels();
        EXPECT_FALSE(lit.empty());
        // A point at a negative x that was not skipped would wrap to the far right of the row
        // above, well beyond x = 10.
        for (const Point p : lit) EXPECT_TRUE(p.x <= 10 && p.y <= 8) << p.x << ',' << p.y;
        EXPECT_EQ(pixel(10, 0), 15);
        EXPECT_EQ(pixel(0, 7), 15);  // (187 * 10 + 128) div 256 = 7
    });
}

// ---------------------------------------------------------------------------------------------- blocks

// Byte k of a block buffer, as the buffer's words are laid out in memory on the PC: low byte first.
std::uint8_t block_byte(const std::vector<std::int16_t>& buffer, std::size_t k) {
    // The word goes through an unsigned type first, so that shifting a negative one brings no sign
    // bits into the high byte.
    const auto word = static_cast<std::uint16_t>(buffer[k / 2]);
    return static_cast<std::uint8_t>(k % 2 == 0 ? word & 0xFF : word >> 8);
}

TEST(GetBlock, TheSceneModeStoresFourOneBitPlanesPerRow) {
    std::vector<std::int16_t> buffer(64, 0);
    in_scene_mode([&] {
        for (int x = 0; x < 10; ++x) {
            state().pixels[static_cast<std::size_t>(100 * 640 + 200 + x)] = static_cast<std::uint8_t>(x + 1);
            state().pixels[static_cast<std::size_t>(101 * 640 + 200 + x)] = 15;
        }
        // The corners are given bottom right first. The block still starts at its top left pixel,
        // while the cursor goes to the second point as given.
        console::get_block(209.0F, 101.0F, 200.0F, 100.0F, buffer);
        EXPECT_EQ(state().drawing.cursor_x, 200);
        EXPECT_EQ(state().drawing.cursor_y, 100);
    });
    // Two words of header give the width in bits and the height in rows. Ten bits take two bytes
    // in each plane, so a row of four planes takes eight: the first starts at byte 4 and the
    // second at byte 12.
    EXPECT_EQ(buffer[0], 10);  // width times 1 bit per plane pixel
    EXPECT_EQ(buffer[1], 2);
    // Colours 1 to 10: plane k holds bit k, first pixel in the top bit; two bytes per plane row.
    const std::array<std::uint8_t, 8> row0 = {0xAA, 0x80, 0x66, 0x40, 0x1E, 0x00, 0x01, 0xC0};
    const std::array<std::uint8_t, 8> row1 = {0xFF, 0xC0, 0xFF, 0xC0, 0xFF, 0xC0, 0xFF, 0xC0};
    constexpr std::uint8_t defined_bits[] = {0xFF, 0xC0};  // bits past the tenth pixel are undefined
    for (std::size_t i = 0; i < 8; ++i) {
        // Colours 1 to 8 have the lowest bits 1, 0, 1, 0, 1, 0, 1, 0, which makes the first byte
        // 0xAA; colours 9 and 10 fill the top two bits of the next one, 0x80.
        EXPECT_EQ(block_byte(buffer, 4 + i) & defined_bits[i % 2], row0[i]) << i;
        EXPECT_EQ(block_byte(buffer, 12 + i) & defined_bits[i % 2], row1[i]) << i;
    }
}

TEST(GetBlock, TheLogoModeStoresOnePlaneOfTwoBitPixels) {
    std::vector<std::int16_t> buffer(8, 0);
    in_logo_mode([&] {
        const std::array<std::uint8_t, 5> colours = {1, 2, 3, 0, 1};
        for (std::size_t x = 0; x < colours.size(); ++x) state().pixels[50 * 320 + 30 + x] = colours[x];
        console::get_block(30.0F, 50.0F, 34.0F, 50.0F, buffer);
    });
    EXPECT_EQ(buffer[0], 10);  // 5 pixels of 2 bits
    EXPECT_EQ(buffer[1], 1);
    // Colours 1, 2, 3 and 0 are the bit pairs 01, 10, 11 and 00, which make 0x6C. The fifth pixel,
    // colour 1, takes the top pair of the next byte, and the rest of that byte is not compared.
    EXPECT_EQ(block_byte(buffer, 4), 0x6C);
    EXPECT_EQ(block_byte(buffer, 5) & 0xC0, 0x40);
}

TEST(GetBlock, RefusesABufferSmallerThanTheBlock) {
    struct Case {
        int mode_code;
        int side_px;
        std::size_t words;
        std::optional<int> status;  // none: drawn, no error
    };
    // Each accepted buffer is the smallest that fits: 688 words are exactly 1376 bytes, while the
    // logo mode's 641 bytes need 321 words. At a side of 9 a plane row takes a second byte, so 18
    // words no longer do.
    const std::vector<Case> cases = {
        {console::scene_mode_code, 49, 688, std::nullopt},  // 4 + 4 * 7 * 49 = 1376 bytes
        {console::scene_mode_code, 49, 687, 1},
        {console::scene_mode_code, 8, 2 + 16, std::nullopt},  // 4 + 4 * 1 * 8 = 36 bytes
        {console::scene_mode_code, 9, 2 + 16, 1},
        {console::logo_mode_code, 49, 321, std::nullopt},  // 4 + 13 * 49 = 641 bytes
        {console::logo_mode_code, 49, 320, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode_code << ' ' << c.side_px << ' ' << c.words);
        std::vector<std::int16_t> buffer(c.words, 0);
        // The corners are inclusive, so a side of 49 pixels ends at 48.
        const auto far = static_cast<float>(c.side_px - 1);
        const auto result = in_mode(
            c.mode_code, [&] { console::get_block(0.0F, 0.0F, far, far, buffer); }, one_key);
        EXPECT_EQ(result.status, c.status);
        if (c.status == 1) {
            EXPECT_NE(result.trace.find(error_line("get_block")), std::string::npos) << result.trace;
        }
    }
}

// Fills the screen with colours that differ from one pixel to the next.
void paint_pattern() {
    for (int y = 0; y < screen_height(); ++y) {
        for (int x = 0; x < screen_width(); ++x) {
            // The remainder keeps each value within the mode's colours, so it fits the bits that a
            // block stores for a pixel. The x * y term makes the step between columns differ from
            // row to row, so that misplaced rows show up.
            state().pixels[static_cast<std::size_t>(y * screen_width() + x)] =
                static_cast<std::uint8_t>((x * 7 + y * 3 + x * y) % console::current_geometry().colours);
        }
    }
}

TEST(PutBlock, ABlockPutOneRowLowerMovesItDownAndDoublesItsTopRow) {
    // Running in both modes covers both block layouts, the four planes and the packed two-bit
    // pixels.
    for (const int mode_code : {console::scene_mode_code, console::logo_mode_code}) {
        SCOPED_TRACE(mode_code);
        in_mode(mode_code, [] {
            paint_pattern();
            // A copy of the whole buffer, because put_block changes the original and each pixel is
            // compared with its former state.
            const auto before = state().pixels;
            std::vector<std::int16_t> buffer(3001, 0);
            constexpr int x0 = 37;
            constexpr int y0 = 20;
            console::get_block(x0, y0, x0 + 48, y0 + 48, buffer);
            console::put_block(x0, y0 + 1, buffer, 3);
            const int w = screen_width();
            for (int y = 0; y < screen_height(); ++y) {
                for (int x = 0; x < w; ++x) {
                    const bool in_block = x >= x0 && x <= x0 + 48 && y >= y0 + 1 && y <= y0 + 49;
                    // Rows 21 to 69 must show what stood one row higher. Row 20 is not covered by
                    // the block and keeps its pixels, so its content now appears twice.
                    const int source_y = in_block ? y - 1 : y;
                    // An assertion that ends the lambda at the first wrong pixel, instead of
                    // reporting thousands of them.
                    ASSERT_EQ(pixel(x, y), before[static_cast<std::size_t>(source_y * w + x)]) << x << ',' << y;
                }
            }
        });
    }
}

TEST(PutBlock, TheOtherActionsCombineBlockAndScreen) {
    struct Case {
        int action;
        std::uint8_t expected;  // for block colour 0b0110 over screen colour 0b1100
    };
    // The actions are or, and, the block inverted, the block as it is, and exclusive or. Inverting
    // works within four bits: 0b0110 becomes 0b1001, whatever the screen held.
    const std::vector<Case> cases = {{0, 0b1110}, {1, 0b0100}, {2, 0b1001}, {3, 0b0110}, {4, 0b1010}};
    in_scene_mode([&] {
        std::vector<std::int16_t> buffer(64, 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.action);
            console::fill_box(0, 0, 3, 3, 0b0110);
            console::get_block(0.0F, 0.0F, 3.0F, 3.0F, buffer);
            // The target is painted afresh for each action, since the one before left its own
            // result there.
            console::fill_box(10, 10, 13, 13, 0b1100);
            console::put_block(10.0F, 10.0F, buffer, c.action);
            EXPECT_EQ(pixel(10, 10), c.expected);
            EXPECT_EQ(pixel(13, 13), c.expected);
            EXPECT_EQ(pixel(14, 13), 0);
        }
    });
}

TEST(PutBlock, TheBlockMustEndInsideTheClip) {
    struct Case {
        bool viewport;
        float x, y;
        std::optional<int> status;  // none: put, no error
    };
    // The block is 10 by 10 pixels, so a put at 630 ends at 639 and one at 631 ends past the
    // screen. A block that does not fit is refused as a whole, not cut as a line would be.
    const std::vector<Case> cases = {
        {false, 630.0F, 340.0F, std::nullopt},  // the bottom-right corner at (639, 349)
        {false, 631.0F, 340.0F, 1},
        {false, 630.0F, 341.0F, 1},
        {true, 50.0F, 60.0F, std::nullopt},  // inside the viewport (40, 50)-(59, 69), corner at (59, 69)
        {true, 51.0F, 60.0F, 1},
        {true, 50.0F, 61.0F, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewport << ' ' << c.x << ' ' << c.y);
        const auto result = in_mode(
            console::scene_mode_code,
            [&] {
            std::vector<std::int16_t> buffer(64, 0);
            // The block is read before the viewport is set, as its source at (0, 0) lies outside
            // that viewport.
            console::get_block(0.0F, 0.0F, 9.0F, 9.0F, buffer);
            if (c.viewport) console::set_viewport(40, 50, 59, 69, -1, -1, -1);
            console::put_block(c.x, c.y, buffer, 3);
            },
            one_key);
        EXPECT_EQ(result.status, c.status);
        if (c.status == 1) {
            EXPECT_NE(result.trace.find(error_line("put_block")), std::string::npos) << result.trace;
        }
    }
}

TEST(GetBlock, SinglePrecisionPointsAreRoundedHalfToEven) {
    std::vector<std::int16_t> buffer(64, 0);
    in_scene_mode([&] {
        // 2.5 and 4.5 round down to 2 and 4, while 3.5 and 5.5 round up to 4 and 6. Both y values
        // meet at 4, so the block is 5 pixels wide and one row high.
        console::get_block(2.5F, 3.5F, 5.5F, 4.5F, buffer);  // (2, 4)-(6, 4)
        EXPECT_EQ(state().drawing.cursor_x, 6);
        EXPECT_EQ(state().drawing.cursor_y, 4);
    });
    EXPECT_EQ(buffer[0], 5);
    EXPECT_EQ(buffer[1], 1);
}

// ---------------------------------------------------------------------------------------------- errors

void draw_in_a_colour_too_high() { console::draw_line(0, 0, 1, 1, 99); }

TEST(DrawingErrors, TheMessageNamesTheOperationAndItsCaller) {
    // A named function is passed and not a lambda, because the message has to spell out the
    // caller's name.
    const auto result = in_mode(console::scene_mode_code, draw_in_a_colour_too_high, one_key);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.trace.find("error \"Illegal function call in draw_line from draw_in_a_colour_too_high\""),
              std::string::npos)
        << result.trace;
}

// The name must be the operation's own, since error_line looks for it in the trace.
struct Operation {
    std::string_view name;
    std::function<void()> call;
};

const std::vector<Operation>& operations() {
    // Static, because the lambdas use it after this function has returned, and because a static
    // can be named in them without a capture.
    static std::vector<std::int16_t> buffer(3001, 0);
    static const std::vector<Operation> all = {
        {"draw_line", [] { console::draw_line(0, 0, 1, 1, console::drawing_colour); }},
        {"draw_box", [] { console::draw_box(0, 0, 1, 1, console::drawing_colour); }},
        {"fill_box", [] { console::fill_box(0, 0, 1, 1, console::drawing_colour); }},
        {"set_viewport", [] { console::set_viewport(10, 10, 20, 20, -1, -1, 0); }},
        {"set_window", [] { console::set_window(0, 0, 1, 1, 0); }},
        {"draw_circle", [] { console::draw_circle(5, 5, 1.0F, console::drawing_colour); }},
        {"get_block", [] { console::get_block(0.0F, 0.0F, 1.0F, 1.0F, buffer); }},
        {"put_block", [] { console::put_block(0.0F, 0.0F, buffer, 3); }},
    };
    return all;
}

TEST(DrawingErrors, EveryOperationIsAnErrorInTheStartUpTextMode) {
    for (const Operation& op : operations()) {
        SCOPED_TRACE(std::string(op.name));
        // Calls run_headless directly, as in_mode would set a graphics mode first. The colours and
        // sizes passed are acceptable in a graphics mode, so the text mode is what gets refused.
        const auto result = replay::run_headless(one_key, op.call);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.trace.find(error_line(op.name)), std::string::npos) << result.trace;
    }
}

TEST(DrawingErrors, ColoursBeyondTheModeAndNegativeRadiiAreErrors) {
    struct Case {
        std::string_view name;
        int mode_code;
        std::function<void()> call;
    };
    // The scene mode takes colours 0 to 15 and the logo mode 0 to 3. As -1 stands for the current
    // colour, -2 is the first negative value refused. The fill and border colours of a viewport
    // are tested separately.
    const std::vector<Case> cases = {
        {"draw_line", console::scene_mode_code, [] { console::draw_line(0, 0, 1, 1, 16); }},
        {"draw_line", console::scene_mode_code, [] { console::draw_line(0, 0, 1, 1, -2); }},
        {"draw_line", console::logo_mode_code, [] { console::draw_line(0, 0, 1, 1, 4); }},
        {"draw_box", console::scene_mode_code, [] { console::draw_box(0, 0, 1, 1, 16); }},
        {"fill_box", console::logo_mode_code, [] { console::fill_box(0, 0, 1, 1, 4); }},
        {"draw_circle", console::scene_mode_code, [] { console::draw_circle(9, 9, 2.0F, 16); }},
        {"draw_circle", console::scene_mode_code, [] { console::draw_circle(9, 9, -1.0F, 15); }},
        {"set_viewport", console::logo_mode_code, [] { console::set_viewport(5, 5, 9, 9, 4, -1, 0); }},
        {"set_viewport", console::logo_mode_code, [] { console::set_viewport(5, 5, 9, 9, -1, 4, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const auto result = in_mode(c.mode_code, c.call, one_key);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.trace.find(error_line(c.name)), std::string::npos) << result.trace;
    }
    // The limits themselves are allowed: the highest colour, colour 0 and a radius of 0.
    const auto in_range = in_mode(console::scene_mode_code, [] {
        console::draw_line(0, 0, 1, 1, 15);
        console::draw_circle(9, 9, 0.0F, 0);
    });
    EXPECT_EQ(in_range.status, std::nullopt);
}

// ---------------------------------------------------------------------------------------------- pictures

constexpr art::Segment picture_segments[] = {
    {10, 10, 40, 30, art::light_red, art::filled_box},
    {10, 20, 40, 20, art::black, art::line},  // erases a row of the filled box
    {60, 10, 80, 30, art::yellow, art::box},
    {-11, 100, 20, 100, art::green, art::line},  // clipped at the left edge
    {90, 5, 90, 5, art::white, art::line},
};
constexpr art::Picture test_picture{"test", picture_segments};

TEST(DrawPicture, DrawsEachSegmentWithItsKindAndColourInOrder) {
    in_scene_mode([] {
        // The text colour and cursor are set to unusual values, to show that drawing a picture
        // leaves them, and the drawing colour, as they were.
        console::set_text_colour(10);
        console::locate(7, 12);
        art::draw_picture(test_picture);
        EXPECT_EQ(state().row, 7);
        EXPECT_EQ(state().column, 12);
        EXPECT_EQ(state().text_colour, 10);
        EXPECT_EQ(state().drawing_colour, 10);
    });
    // The console's state outlives the run, so the screen can still be read here.
    EXPECT_EQ(pixel(10, 10), art::light_red);
    EXPECT_EQ(pixel(25, 25), art::light_red);
    // The black line comes after the filled box in the list, so this pixel is background only if
    // the segments are drawn in order.
    EXPECT_EQ(pixel(25, 20), 0);
    EXPECT_EQ(pixel(60, 10), art::yellow);
    EXPECT_EQ(pixel(80, 30), art::yellow);
    EXPECT_EQ(pixel(70, 20), 0);  // an outline only
    EXPECT_EQ(pixel(0, 100), art::green);
    EXPECT_EQ(pixel(20, 100), art::green);
    EXPECT_EQ(pixel(90, 5), art::white);

    // Drawn twice on a cleared screen, a picture gives the same screen.
    const auto once = state().pixels;
    // The second run sets the mode again and so starts from a cleared screen. Its second drawing
    // first refills the box and then erases the row again, which must lead back to the same
    // pixels.
    in_scene_mode([] {
        art::draw_picture(test_picture);
        art::draw_picture(test_picture);
    });
    EXPECT_EQ(state().pixels, once);
}

}  // namespace
