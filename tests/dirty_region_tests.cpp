// What the console tells the host changed at each present: the row spans and their rectangles, that they cover
// every changed pixel through a whole game, and that keys which change nothing present nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/dirty_region.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "console/state.h"
#include "game/play.h"
#include "host/headless/headless_host.h"
#include "replay/script_parser.h"

namespace {

using host::FrameRect;

using SmallRegion = console::DirtyRegion<64, 32>;

// Copies the rectangles into a vector, which can be compared with the expected list by ==. Taking
// them also empties the region, so a test that needs them twice must keep the copy.
std::vector<FrameRect> taken(SmallRegion& region) {
    const auto rects = region.take();
    return {rects.begin(), rects.end()};
}

TEST(DirtyRegion, MarksBecomeTheRectanglesOfTheirRows) {
    // Right and bottom are exclusive, whereas a FrameRect holds a width and a height: the mark 8,
    // 14, 16, 28 becomes the rectangle at (8, 14), 8 wide and 14 high.
    struct Mark {
        int left, top, right, bottom;
    };
    struct Case {
        const char* what;
        std::vector<Mark> marks;
        std::vector<FrameRect> rectangles;
    };
    const Case cases[] = {
        {"nothing marked", {}, {}},
        {"one cell", {{8, 14, 16, 28}}, {{8, 14, 8, 14}}},
        {"two cells side by side share one", {{8, 0, 16, 14}, {16, 0, 24, 14}}, {{8, 0, 16, 14}}},
        {"a pixel", {{5, 7, 6, 8}}, {{5, 7, 1, 1}}},
        {"rows that meet below share one", {{0, 0, 10, 2}, {5, 2, 20, 4}}, {{0, 0, 20, 4}}},
        {"rows apart stay apart", {{0, 0, 10, 2}, {0, 5, 10, 6}}, {{0, 0, 10, 2}, {0, 5, 10, 1}}},
        {"consecutive rows whose spans do not meet stay apart",
         {{0, 0, 10, 1}, {20, 1, 30, 2}},
         {{0, 0, 10, 1}, {20, 1, 10, 1}}},
        {"two places in one row become its span", {{0, 3, 2, 4}, {60, 3, 64, 4}}, {{0, 3, 64, 1}}},
        {"clipped to the bounds", {{-5, -5, 3, 2}, {60, 30, 99, 99}}, {{0, 0, 3, 2}, {60, 30, 4, 2}}},
        {"empty marks mark nothing", {{5, 5, 5, 9}, {3, 9, 8, 9}, {70, 0, 80, 4}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh region for each case keeps one case's marks out of the next.
        SmallRegion region;
        for (const Mark& m : c.marks) region.mark(m.left, m.top, m.right, m.bottom);
        EXPECT_EQ(region.empty(), c.rectangles.empty());
        EXPECT_EQ(taken(region), c.rectangles);
        EXPECT_TRUE(region.empty());
        EXPECT_TRUE(taken(region).empty()) << "a second take finds the marks forgotten";
    }
}

TEST(DirtyRegion, RowsBeyondTheLastRectangleJoinIt) {
    SmallRegion region;
    for (int y = 0; y < 32; y += 2) region.mark(0, y, 1, y + 1);  // 16 rows apart from each other
    // Row 31 touches row 30, but the spans 40 to 50 and 0 to 1 do not meet, so it would need a
    // seventeenth rectangle. It joins the sixteenth instead, which grows to x 0 to 50 and y 30 to
    // 32.
    region.mark(40, 31, 50, 32);
    const std::vector<FrameRect> rects = taken(region);
    ASSERT_EQ(rects.size(), SmallRegion::max_rectangles);
    EXPECT_EQ(rects.front(), (FrameRect{0, 0, 1, 1}));
    EXPECT_EQ(rects.back(), (FrameRect{0, 30, 50, 2}));
}

// A host that keeps a copy of each frame presented and checks the next one against it: every pixel that differs
// lies in one of its changed rectangles, and the rectangles lie inside the frame.
class CheckingHost final : public host::Host {
public:
    explicit CheckingHost(host::Host& inner) : inner_(inner) {}

    void present(const host::Frame& frame) override {
        check(frame);
        inner_.present(frame);
    }
    std::optional<host::KeyPress> poll_key() override { return inner_.poll_key(); }
    host::Event wait_event(std::optional<host::Instant> deadline) override { return inner_.wait_event(deadline); }
    host::Instant now() override { return inner_.now(); }
    host::TimeOfDay time_of_day() override { return inner_.time_of_day(); }
    void queue_sound(host::SoundEntry entry) override { inner_.queue_sound(entry); }
    void bell() override { inner_.bell(); }
    // A paced frame is shown as well, so it goes through the same check as a presented one;
    // otherwise the next comparison would be made against an outdated copy.
    host::EventKind pace(const host::Frame& frame, host::Duration step) override {
        check(frame);
        return inner_.pace(frame, step);
    }
    [[noreturn]] void end(int status) override {
        inner_.end(status);
        std::abort();  // a host's end() never returns
    }

    // What each present (and paced showing) said had changed.
    std::vector<std::vector<FrameRect>> changes;
    // Differing pixels that no rectangle covered, summed over the run. A count gives one failure
    // at the end instead of one for each pixel.
    long uncovered_px = 0;

private:
    void check(const host::Frame& frame) {
        changes.emplace_back(frame.changed.begin(), frame.changed.end());
        for (const FrameRect& r : frame.changed) {
            EXPECT_TRUE(r.x_px >= 0 && r.y_px >= 0 && r.width_px > 0 && r.height_px > 0 &&
                        r.x_px + r.width_px <= frame.width_px && r.y_px + r.height_px <= frame.height_px)
                << r.x_px << "," << r.y_px << " " << r.width_px << "x" << r.height_px << " in a frame of "
                << frame.width_px << "x" << frame.height_px;
        }
        // Frames are compared only when their sizes match. The first frame, and the first after a
        // change of size, is merely recorded.
        if (frame.width_px == width_px_ && frame.height_px == height_px_) {
            for (int y = 0; y < frame.height_px; ++y) {
                for (int x = 0; x < frame.width_px; ++x) {
                    const auto i = static_cast<std::size_t>(y * frame.width_px + x);
                    if (frame.pixels[i] != last_[i] && !covered(frame, x, y)) ++uncovered_px;
                }
            }
        }
        // The copy is replaced only after the comparison, which needs the previous frame.
        width_px_ = frame.width_px;
        height_px_ = frame.height_px;
        last_.assign(frame.pixels.begin(), frame.pixels.end());
    }

    // Right and bottom edges are exclusive: a rectangle at x 8 and 8 wide covers columns 8 to 15.
    static bool covered(const host::Frame& frame, int x, int y) {
        for (const FrameRect& r : frame.changed) {
            if (x >= r.x_px && x < r.x_px + r.width_px && y >= r.y_px && y < r.y_px + r.height_px) return true;
        }
        return false;
    }

    host::Host& inner_;
    // No frame has a negative size, so the first one never matches.
    int width_px_ = -1;
    int height_px_ = -1;
    std::vector<std::uint8_t> last_;
};

// A file that cannot be opened gives an empty string and no error. Binary mode keeps the line ends
// as they are in the file.
std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A parse error marks the test as failed but does not stop it.
host::Script script_of(std::string_view text) {
    replay::ParsedScript parsed = replay::parse_script(text);
    EXPECT_FALSE(parsed.error.has_value());
    return std::move(parsed.script);
}

TEST(PresentedChanges, CoverEveryChangedPixelThroughTheWholeGame) {
    host::HeadlessHost headless(script_of(read_file(std::string(VELMIRATH_TEST_DATA) + "/playthrough.script")));
    CheckingHost checking(headless);
    EXPECT_EQ(game::play(checking), 0);
    // Guards against an empty success: a run that stopped early would have few frames to compare
    // and no uncovered pixels.
    EXPECT_GT(checking.changes.size(), 700U) << "every screen and message, and each of the melt's steps";
    EXPECT_EQ(checking.uncovered_px, 0);
}

// Adds up the rectangles one by one, so a pixel lying in two of them would count twice.
long area(const std::vector<FrameRect>& rects) {
    long px = 0;
    for (const FrameRect& r : rects) px += static_cast<long>(r.width_px) * r.height_px;
    return px;
}

// Runs body on a console of its own on the checking host over a headless one fed by the script.
template <typename Body>
void run_checked(CheckingHost& checking, Body body) {
    console::attach(checking);
    // A run that ends the program leaves body by this exception. It is swallowed so that the test
    // can go on to inspect what the checking host recorded.
    try {
        body();
    } catch (const host::ProgramEnd&) {}
}

TEST(PresentedChanges, ATypedDigitChangesTwoCellsAndKeysThatChangeNothingPresentNothing) {
    host::HeadlessHost headless(script_of("keys 5 F5 Shift Up Home Enter"));
    CheckingHost checking(headless);
    run_checked(checking, [] {
        console::set_mode(console::scene_mode_code);
        console::locate(25, 1);
        console::read_choice("? ");
    });
    // Entry i is the present made before key i, counting from 0, so it shows the effect of the key
    // before it: entry 1 shows the digit and entry 5 shows Home. Enter, the last key, has no
    // present of its own here.
    ASSERT_EQ(checking.changes.size(), 6U) << "one present before each of the six keys";
    EXPECT_EQ(area(checking.changes[0]), 640L * 350) << "the whole new mode";
    constexpr long cell_px = 8 * 14;
    EXPECT_EQ(area(checking.changes[1]), 2 * cell_px) << "the digit in the cursor's cell, the cursor in the next";
    EXPECT_TRUE(checking.changes[2].empty()) << "F5 does nothing in an entry";
    EXPECT_TRUE(checking.changes[3].empty()) << "Shift alone types nothing";
    EXPECT_TRUE(checking.changes[4].empty()) << "Up does nothing in an entry";
    EXPECT_EQ(area(checking.changes[5]), 2 * cell_px) << "Home moves the cursor from after the digit onto it";
    EXPECT_EQ(checking.uncovered_px, 0);
}

}  // namespace
