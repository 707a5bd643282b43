// The rows a picture's table is written in: each object's name, then the segments that draw it, in drawing order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "art/picture.h"

namespace art {

// A row of a picture's table: a segment ({x1, y1, x2, y2, colour, kind}), or object("name"), which starts the
// object that the segments after it draw.
struct Row {
    constexpr Row(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::uint8_t colour,
                  SegmentKind kind)
        : segment{x1, y1, x2, y2, colour, kind} {}
    constexpr explicit Row(std::string_view name) : object_name(name) {}

    Segment segment{};
    std::string_view object_name{};  // empty in a segment's row
};

constexpr Row object(std::string_view name) { return Row(name); }

template <std::size_t RowCount>
constexpr std::size_t segment_count(const Row (&rows)[RowCount]) {
    std::size_t count = 0;
    for (const Row& row : rows) count += row.object_name.empty() ? 1U : 0U;
    return count;
}

template <std::size_t RowCount>
constexpr std::size_t object_count(const Row (&rows)[RowCount]) {
    return RowCount - segment_count(rows);
}

// A picture's segments and its objects, read from its rows.
template <std::size_t SegmentCount, std::size_t ObjectCount>
struct PictureTable {
    std::array<Segment, SegmentCount> segments{};
    std::array<PictureObject, ObjectCount> objects{};
};

// The table of the rows; a table that does not open with an object's name, or names an object with no segment,
// does not compile (the throw is no constant expression).
template <std::size_t SegmentCount, std::size_t ObjectCount, std::size_t RowCount>
constexpr PictureTable<SegmentCount, ObjectCount> table_of(const Row (&rows)[RowCount]) {
    PictureTable<SegmentCount, ObjectCount> table;
    std::size_t segments = 0;
    std::size_t objects = 0;
    for (const Row& row : rows) {
        if (!row.object_name.empty()) {
            if (objects > 0 && table.objects[objects - 1].count == 0)
                throw std::logic_error("an object with no segment");
            table.objects[objects++] = PictureObject{row.object_name, segments, 0};
            continue;
        }
        if (objects == 0) throw std::logic_error("a segment before the first object's name");
        table.segments[segments++] = row.segment;
        ++table.objects[objects - 1].count;
    }
    if (objects > 0 && table.objects[objects - 1].count == 0) throw std::logic_error("an object with no segment");
    return table;
}

}  // namespace art
