// Checks shared by the picture tests: the counts and facts each picture's description fixes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "art/picture.h"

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

}  // namespace picture_checks
