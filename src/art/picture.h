// Pictures: fixed lists of lines and rectangles in the scene mode's pixels, drawn in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace art {

enum class SegmentKind : std::uint8_t { line = 0, box = 1, filled_box = 2 };

struct Segment {
    std::int16_t x1 = 0;
    std::int16_t y1 = 0;
    std::int16_t x2 = 0;
    std::int16_t y2 = 0;
    std::uint8_t colour = 0;
    SegmentKind kind = SegmentKind::line;
};

// The colours of the scene mode's palette, by name.
inline constexpr std::uint8_t black = 0;
inline constexpr std::uint8_t blue = 1;
inline constexpr std::uint8_t green = 2;
inline constexpr std::uint8_t cyan = 3;
inline constexpr std::uint8_t red = 4;
inline constexpr std::uint8_t brown = 6;
inline constexpr std::uint8_t light_grey = 7;
inline constexpr std::uint8_t dark_grey = 8;
inline constexpr std::uint8_t light_blue = 9;
inline constexpr std::uint8_t light_green = 10;
inline constexpr std::uint8_t light_cyan = 11;
inline constexpr std::uint8_t light_red = 12;
inline constexpr std::uint8_t yellow = 14;
inline constexpr std::uint8_t white = 15;

// The kinds, for tables that read as rows of x1, y1, x2, y2, colour, kind.
inline constexpr SegmentKind line = SegmentKind::line;
inline constexpr SegmentKind box = SegmentKind::box;
inline constexpr SegmentKind filled_box = SegmentKind::filled_box;

// One object of a picture, by name: the span of the picture's segments that draw it, segments[first] onwards.
struct PictureObject {
    std::string_view name;
    std::size_t first = 0;
    std::size_t count = 0;
};

struct Picture {
    std::string_view id;
    std::span<const Segment> segments;
    // What a player who cannot see the picture is told of it: a sentence or two of what a sighted player sees.
    std::string_view description = {};
    // The objects in drawing order, each segment in one of them (picture_rows.h makes them from the table).
    std::span<const PictureObject> objects = {};
};

// The segments of the picture's object of that name; none when it has no such object.
std::span<const Segment> segments_of(const Picture& picture, std::string_view object);

// Every coordinate of a picture lies on the art grid: 3 + 7k pixels.
constexpr std::int16_t grid(int k) { return static_cast<std::int16_t>(3 + 7 * k); }

// Draws one segment with the console operation of its kind.
void draw_segment(const Segment& segment);

void draw_picture(const Picture& picture);

}  // namespace art
