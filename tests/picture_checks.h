// Checks shared by the picture tests: a picture's counts, its segments quoted by object, and where its objects
// stand.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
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

// The segment of the picture's object, counting from 1 within the object; the test fails when there is none.
inline const art::Segment& segment(const art::Picture& picture, std::string_view object, int number) {
    static const art::Segment none{};
    const std::span<const art::Segment> segments = art::segments_of(picture, object);
    if (number < 1 || number > static_cast<int>(segments.size())) {
        ADD_FAILURE() << picture.id << " has no segment " << number << " of " << object;
        return none;
    }
    return segments[static_cast<std::size_t>(number - 1)];
}

struct QuotedSegment {
    const char* object = "";
    int number = 0;  // counting from 1 within the object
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
        SCOPED_TRACE(std::string(q.object) + " " + std::to_string(q.number));
        const art::Segment& s = segment(picture, q.object, q.number);
        EXPECT_EQ(s.x1, q.segment.x1);
        EXPECT_EQ(s.y1, q.segment.y1);
        EXPECT_EQ(s.x2, q.segment.x2);
        EXPECT_EQ(s.y2, q.segment.y2);
        EXPECT_EQ(s.colour, q.segment.colour);
        EXPECT_EQ(s.kind, q.segment.kind);
    }
}

// The end points of the object's segments span exactly this rectangle, or, for an object whose extent the picture
// leaves open, lie within it; their colours are exactly these.
struct ObjectPlace {
    const char* object = "";
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    std::set<int> colours;
    bool exact = true;
};

// The picture's objects are exactly these, in this order, each standing where it says.
inline void expect_objects(const art::Picture& picture, const std::vector<ObjectPlace>& places) {
    SCOPED_TRACE(std::string(picture.id));
    std::vector<std::string_view> names;
    for (const art::PictureObject& object : picture.objects) names.push_back(object.name);
    std::vector<std::string_view> expected_names;
    for (const ObjectPlace& place : places) expected_names.emplace_back(place.object);
    EXPECT_EQ(names, expected_names);
    for (const ObjectPlace& place : places) {
        SCOPED_TRACE(place.object);
        const std::span<const art::Segment> segments = art::segments_of(picture, place.object);
        ASSERT_FALSE(segments.empty());
        int left = 10000;
        int top = 10000;
        int right = -10000;
        int bottom = -10000;
        std::set<int> colours;
        for (const art::Segment& s : segments) {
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
