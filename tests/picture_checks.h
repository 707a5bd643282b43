// Checks shared by the picture tests: the counts and facts each picture's description fixes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/picture.h"
#include "console/state.h"
#include "replay/run_headless.h"

namespace picture_checks {

struct Facts {
    int segments = 0;
    int lines = 0;
    int boxes = 0;
    int filled_boxes = 0;
    int single_points = 0;
    std::map<int, int> colour_counts;  // colour -> number of segments
};

struct QuotedSegment {
    int number = 0;  // counting from 1
    art::Segment segment;
};

inline bool on_art_grid(int v) { return (v - 3) % 7 == 0; }

inline void expect_facts(const art::Picture& picture, const Facts& facts) {
    SCOPED_TRACE(std::string(picture.id));
    Facts seen;
    seen.segments = static_cast<int>(picture.segments.size());
    for (const art::Segment& s : picture.segments) {
        switch (s.kind) {
        case art::SegmentKind::line:
            ++seen.lines;
            if (s.x1 == s.x2 && s.y1 == s.y2) ++seen.single_points;
            break;
        case art::SegmentKind::box:
            ++seen.boxes;
            break;
        case art::SegmentKind::filled_box:
            ++seen.filled_boxes;
            break;
        }
        ++seen.colour_counts[s.colour];
        for (int v : {int{s.x1}, int{s.y1}, int{s.x2}, int{s.y2}}) EXPECT_TRUE(on_art_grid(v)) << v;
    }
    EXPECT_EQ(seen.segments, facts.segments);
    EXPECT_EQ(seen.lines, facts.lines);
    EXPECT_EQ(seen.boxes, facts.boxes);
    EXPECT_EQ(seen.filled_boxes, facts.filled_boxes);
    EXPECT_EQ(seen.single_points, facts.single_points);
    EXPECT_EQ(seen.colour_counts, facts.colour_counts);
}

inline void expect_quoted(const art::Picture& picture, const std::vector<QuotedSegment>& quoted) {
    SCOPED_TRACE(std::string(picture.id));
    for (const QuotedSegment& q : quoted) {
        ASSERT_LE(q.number, static_cast<int>(picture.segments.size()));
        const art::Segment& s = picture.segments[static_cast<std::size_t>(q.number - 1)];
        EXPECT_EQ(s.x1, q.segment.x1) << "segment " << q.number;
        EXPECT_EQ(s.y1, q.segment.y1) << "segment " << q.number;
        EXPECT_EQ(s.x2, q.segment.x2) << "segment " << q.number;
        EXPECT_EQ(s.y2, q.segment.y2) << "segment " << q.number;
        EXPECT_EQ(s.colour, q.segment.colour) << "segment " << q.number;
        EXPECT_EQ(s.kind, q.segment.kind) << "segment " << q.number;
    }
}

// The end points of segments first..last (counting from 1) span exactly this rectangle, or, for
// an object whose extent the picture leaves open, lie within it; their colours are exactly these.
struct ObjectPlace {
    const char* object = "";
    int first = 0;
    int last = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    std::set<int> colours;
    bool exact = true;
};

inline void expect_objects(const art::Picture& picture, const std::vector<ObjectPlace>& places) {
    SCOPED_TRACE(std::string(picture.id));
    int expected_first = 1;
    for (const ObjectPlace& place : places) {
        SCOPED_TRACE(place.object);
        // Objects follow each other without a gap, so the order accounts for every segment.
        EXPECT_EQ(place.first, expected_first);
        expected_first = place.last + 1;
        ASSERT_LE(place.last, static_cast<int>(picture.segments.size()));
        int left = 10000;
        int top = 10000;
        int right = -10000;
        int bottom = -10000;
        std::set<int> colours;
        for (int n = place.first; n <= place.last; ++n) {
            const art::Segment& s = picture.segments[static_cast<std::size_t>(n - 1)];
            left = std::min({left, int{s.x1}, int{s.x2}});
            right = std::max({right, int{s.x1}, int{s.x2}});
            top = std::min({top, int{s.y1}, int{s.y2}});
            bottom = std::max({bottom, int{s.y1}, int{s.y2}});
            colours.insert(s.colour);
        }
        if (place.exact) {
            EXPECT_EQ(left, place.left);
            EXPECT_EQ(top, place.top);
            EXPECT_EQ(right, place.right);
            EXPECT_EQ(bottom, place.bottom);
        } else {
            EXPECT_GE(left, place.left);
            EXPECT_GE(top, place.top);
            EXPECT_LE(right, place.right);
            EXPECT_LE(bottom, place.bottom);
        }
        EXPECT_EQ(colours, place.colours);
    }
    EXPECT_EQ(expected_first, static_cast<int>(picture.segments.size()) + 1);
}

inline constexpr int scene_width_px = 640;

// A pixel of the scene screen as the last drawing left it.
inline std::uint8_t pixel(int x, int y) {
    return console::state().pixels[static_cast<std::size_t>(y * scene_width_px + x)];
}

// Draws the picture on the cleared scene screen, as a location does; no end point may raise an error.
inline void draw_alone(const art::Picture& picture) {
    const replay::RunResult result = replay::run_headless("", [&picture] {
        console::set_mode(console::scene_mode_code);
        art::draw_picture(picture);
    });
    ASSERT_EQ(result.status, std::nullopt) << picture.id;
}

struct PixelFact {
    int x = 0;
    int y = 0;
    std::uint8_t colour = 0;
    const char* why = "";
};

inline void expect_pixels(const art::Picture& picture, const std::vector<PixelFact>& facts) {
    SCOPED_TRACE(std::string(picture.id));
    draw_alone(picture);
    for (const PixelFact& fact : facts) {
        EXPECT_EQ(int{pixel(fact.x, fact.y)}, int{fact.colour}) << "(" << fact.x << "," << fact.y << ") " << fact.why;
    }
}

// True when no pixel of the rectangle (inclusive) is drawn.
inline bool rectangle_is_blank(int left, int top, int right, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (pixel(x, y) != art::black) return false;
        }
    }
    return true;
}

}  // namespace picture_checks
