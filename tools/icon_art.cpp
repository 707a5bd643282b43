// The program's icon drawn by the console: the portal picture's doorway and beacon, or a simplified portal at the
// smallest sizes.
//
// The console itself draws the icon into a SIZE × SIZE viewport. From 32 pixels up it draws the portal picture's
// doorway and beacon through a window over them, each line with a round pen as thick as the size can carry (the
// line drawn again through windows shifted by whole pixels), so that no size shows the screen's one-pixel lines,
// which fade when the desktop shows them small. At 16 and 24 pixels, where that detail would blur into a blot, it
// draws a simplified portal laid out pixel by pixel.
//
// The background, black, becomes transparent. So the icon draws none of the picture's black and shows the doorway
// filled with blue, its light, where the screen shows it black.
#include "icon_art.h"

#include <algorithm>
#include <span>
#include <vector>

#include "art/picture_tables.h"
#include "console/draw.h"
#include "console/screen.h"
#include "icon_geometry.h"
#include "replay/run_headless.h"

namespace icon {
namespace {

using art::Segment;

// The portal at 16 pixels, in the icon's pixels, symmetric about column 7: a star of eight rays on a cyan post over
// the doorway's outline, three sparkles in its light, the ground under it.
constexpr Segment portal_16px[] = {
    // ground
    {1, 14, 13, 14, art::green, art::line},
    // doorway: the outline, left post, left corner, top, right corner, right post
    {4, 13, 4, 8, art::light_grey, art::line},
    {4, 8, 6, 6, art::light_grey, art::line},
    {6, 6, 8, 6, art::light_grey, art::line},
    {8, 6, 10, 8, art::light_grey, art::line},
    {10, 8, 10, 13, art::light_grey, art::line},
    // sparkles
    {6, 9, 6, 9, art::white, art::line},
    {8, 11, 8, 11, art::white, art::line},
    {6, 12, 6, 12, art::white, art::line},
    // beacon: the star and its post
    {5, 3, 9, 3, art::yellow, art::line},
    {7, 1, 7, 5, art::yellow, art::line},
    {5, 1, 9, 5, art::yellow, art::line},
    {9, 1, 5, 5, art::yellow, art::line},
    {7, 5, 7, 5, art::cyan, art::line},
};

// The portal at 24 pixels, symmetric about column 11: the doorway with the picture's light and dark outlines.
constexpr Segment portal_24px[] = {
    // ground
    {3, 21, 19, 21, art::green, art::line},
    // doorway: the light outer outline
    {7, 20, 7, 12, art::light_grey, art::line},
    {7, 12, 10, 9, art::light_grey, art::line},
    {10, 9, 12, 9, art::light_grey, art::line},
    {12, 9, 15, 12, art::light_grey, art::line},
    {15, 12, 15, 20, art::light_grey, art::line},
    // doorway: the dark inner outline
    {8, 20, 8, 12, art::dark_grey, art::line},
    {8, 12, 10, 10, art::dark_grey, art::line},
    {10, 10, 12, 10, art::dark_grey, art::line},
    {12, 10, 14, 12, art::dark_grey, art::line},
    {14, 12, 14, 20, art::dark_grey, art::line},
    // sparkles
    {12, 12, 12, 12, art::white, art::line},
    {10, 15, 10, 15, art::white, art::line},
    {12, 18, 12, 18, art::white, art::line},
    // beacon: the star, its rays up and across longer than the slanting ones, and its post
    {11, 1, 11, 7, art::yellow, art::line},
    {8, 4, 14, 4, art::yellow, art::line},
    {9, 2, 13, 6, art::yellow, art::line},
    {13, 2, 9, 6, art::yellow, art::line},
    {11, 7, 11, 8, art::cyan, art::line},
};

// The portal at 32 pixels, symmetric about column 15: the picture's star still too small to draw ray by ray.
constexpr Segment portal_32px[] = {
    // ground
    {3, 29, 27, 29, art::green, art::line},
    // doorway: the light outer outline
    {8, 28, 8, 13, art::light_grey, art::line},
    {8, 13, 12, 9, art::light_grey, art::line},
    {12, 9, 18, 9, art::light_grey, art::line},
    {18, 9, 22, 13, art::light_grey, art::line},
    {22, 13, 22, 28, art::light_grey, art::line},
    // doorway: the dark inner outline
    {9, 28, 9, 13, art::dark_grey, art::line},
    {9, 13, 12, 10, art::dark_grey, art::line},
    {12, 10, 18, 10, art::dark_grey, art::line},
    {18, 10, 21, 13, art::dark_grey, art::line},
    {21, 13, 21, 28, art::dark_grey, art::line},
    // sparkles
    {12, 14, 12, 14, art::white, art::line},
    {18, 16, 18, 16, art::white, art::line},
    {14, 19, 14, 19, art::white, art::line},
    {17, 22, 17, 22, art::white, art::line},
    {12, 25, 12, 25, art::white, art::line},
    {16, 27, 16, 27, art::white, art::line},
    // beacon: the star, its bright core and its rays, and its post
    {14, 3, 16, 5, art::yellow, art::filled_box},
    {15, 1, 15, 7, art::yellow, art::line},
    {12, 4, 18, 4, art::yellow, art::line},
    {13, 2, 17, 6, art::yellow, art::line},
    {17, 2, 13, 6, art::yellow, art::line},
    {15, 8, 15, 8, art::cyan, art::line},
};

struct SimplifiedPortal {
    int size_px = 0;
    std::span<const Segment> segments;
};

constexpr SimplifiedPortal simplified_portals[] = {{16, portal_16px}, {24, portal_24px}, {32, portal_32px}};
constexpr int smallest_detailed_px = 48;
// Below this the beacon's green rays, which lie between the star's yellow ones, would only blur the star's points.
constexpr int smallest_with_rays_px = 64;

constexpr std::uint8_t doorway_light = art::blue;

// The doorway's light inside its outlines, and the picture's dark grey between the outer and the inner outline, so
// that the frame stays whole where two thick outlines do not quite meet.
void fill_doorway(std::span<const Segment> segments, double inset) {
    const bool has_inner_outline =
        std::any_of(segments.begin(), segments.end(), [](const Segment& s) { return s.colour == art::dark_grey; });
    if (has_inner_outline) {
        fill_inside(segments, art::light_grey, art::dark_grey, inset);
        fill_inside(segments, art::dark_grey, doorway_light, inset);
    } else {
        fill_inside(segments, art::light_grey, doorway_light, inset);
    }
}

// The part of the portal picture that the icon shows: every line within the bounds of the doorway and its beacon.
// That takes the platform's top edge as the doorway's ground and leaves out the platform's sides and the lamp
// pillars beside it, which would only make the doorway smaller.
std::vector<Segment> doorway_and_beacon() {
    std::vector<Segment> doorway_lines;
    for (const Segment& s : art::portal.segments) {
        if (s.colour == art::light_grey || s.colour == art::yellow) doorway_lines.push_back(s);
    }
    const Bounds b = bounds_of(doorway_lines);
    const auto within = [&b](int x, int y) { return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom; };
    std::vector<Segment> part;
    for (const Segment& s : art::portal.segments) {
        if (s.colour != background && within(s.x1, s.y1) && within(s.x2, s.y2)) part.push_back(s);
    }
    return part;
}

void draw_detailed(int size_px) {
    const std::vector<Segment> segments = doorway_and_beacon();
    const int outline_pen = outline_pen_px(size_px);
    const IconWindow window = window_over(bounds_of(segments), size_px, outline_pen);
    const auto outline_pen_offsets = pen_offsets(outline_pen);
    const auto fine_pen_offsets = pen_offsets(fine_pen_px(size_px));
    int doorway_top = 1 << 20;
    for (const Segment& s : segments) {
        if (s.colour == art::light_grey) doorway_top = std::min({doorway_top, int{s.y1}, int{s.y2}});
    }

    window.set(0, 0);
    fill_doorway(segments, window.units_per_px_x / 2.0);
    // Segment by segment, so that each lies over the ones before it as in the picture.
    for (const Segment& s : segments) {
        const bool beacon = std::max(s.y1, s.y2) <= doorway_top;
        if (beacon && s.colour == art::green && size_px < smallest_with_rays_px) continue;
        const bool sparkle = s.x1 == s.x2 && s.y1 == s.y2;
        for (const auto& [dx, dy] : beacon || sparkle ? fine_pen_offsets : outline_pen_offsets) {
            window.set(dx, dy);
            art::draw_segment(s);
        }
    }
}

// The simplified portal made for the size, or the largest one smaller, centred; below the smallest, the smallest
// through a window that shrinks it.
void draw_simplified(int size_px) {
    const SimplifiedPortal* chosen = &simplified_portals[0];
    for (const SimplifiedPortal& p : simplified_portals) {
        if (p.size_px <= size_px) chosen = &p;
    }
    if (chosen->size_px > size_px) {
        console::set_window(0.0F, 0.0F, static_cast<float>(chosen->size_px - 1),
                            static_cast<float>(chosen->size_px - 1), 1);
    } else {
        const int offset_px = (size_px - chosen->size_px) / 2;
        console::set_viewport(offset_px, offset_px, offset_px + chosen->size_px - 1, offset_px + chosen->size_px - 1,
                              -1, -1, 0);
    }
    fill_doorway(chosen->segments, 0.0);
    for (const Segment& s : chosen->segments) art::draw_segment(s);
}

}  // namespace

Icon draw_icon(int size_px) {
    replay::run_headless("", [size_px] {
        console::set_mode(console::scene_mode_code);
        console::set_viewport(0, 0, size_px - 1, size_px - 1, background, -1, 0);
        if (size_px < smallest_detailed_px) {
            draw_simplified(size_px);
        } else {
            draw_detailed(size_px);
        }
    });
    const host::Frame screen = console::frame();
    Icon icon;
    icon.size_px = size_px;
    icon.palette.assign(screen.palette.begin(), screen.palette.end());
    for (int y = 0; y < size_px; ++y) {
        const auto row =
            screen.pixels.subspan(static_cast<std::size_t>(y * screen.width_px), static_cast<std::size_t>(size_px));
        icon.pixels.insert(icon.pixels.end(), row.begin(), row.end());
    }
    return icon;
}

int enlargement_for(int size_px) {
    const int factor = (size_px + largest_drawn_px - 1) / largest_drawn_px;
    return size_px % factor == 0 ? factor : 0;
}

Icon enlarged(const Icon& drawn, int factor) {
    Icon icon;
    icon.size_px = drawn.size_px * factor;
    icon.palette = drawn.palette;
    icon.pixels.reserve(static_cast<std::size_t>(icon.size_px) * static_cast<std::size_t>(icon.size_px));
    for (int y = 0; y < icon.size_px; ++y) {
        for (int x = 0; x < icon.size_px; ++x) {
            icon.pixels.push_back(drawn.pixels[static_cast<std::size_t>(y / factor * drawn.size_px + x / factor)]);
        }
    }
    return icon;
}

}  // namespace icon
