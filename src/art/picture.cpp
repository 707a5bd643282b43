// Drawing a picture: its segments in table order, each with the console operation of its kind.
#include "art/picture.h"

#include "console/draw.h"
#include "console/screen_text.h"

namespace art {

void draw_segment(const Segment& s) {
    switch (s.kind) {
    case SegmentKind::line:
        console::draw_line(s.x1, s.y1, s.x2, s.y2, s.colour);
        break;
    case SegmentKind::box:
        console::draw_box(s.x1, s.y1, s.x2, s.y2, s.colour);
        break;
    case SegmentKind::filled_box:
        console::fill_box(s.x1, s.y1, s.x2, s.y2, s.colour);
        break;
    }
}

std::span<const Segment> segments_of(const Picture& picture, std::string_view object) {
    for (const PictureObject& o : picture.objects) {
        if (o.name == object) return picture.segments.subspan(o.first, o.count);
    }
    return {};
}

void draw_picture(const Picture& picture) {
    console::describe_picture(picture.description);
    for (const Segment& s : picture.segments) draw_segment(s);
}

}  // namespace art
