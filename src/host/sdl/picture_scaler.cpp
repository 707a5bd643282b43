// The window's picture on the processor: the frame enlarged sharp by whole factors and fitted to the 4:3 area
// smoothly, in one pass, for any rectangle of the drawable alone.
#include "host/sdl/picture_scaler.h"

#include <algorithm>
#include <array>

namespace host {
namespace {

// Maps frame pixels to window pixels through tables built once per pair of sizes. configure() must
// come first: it gives each area column and row its tap, the one or two frame pixels it blends,
// then inverts the taps into reaches. reach() uses the inverse to turn a changed frame rectangle
// into the drawable rectangle to redraw, and draw() uses the taps to blend across, then down.
// Although const, draw() writes to the shared scaled rows, so two draws on one object must not
// overlap.
constexpr std::uint32_t weight_one = 256;  // eight bits of blending weight, finer than a colour step
constexpr std::uint32_t opaque_black = 0xFF000000;
constexpr std::uint32_t red_and_blue = 0x00FF00FF;
constexpr std::uint32_t green = 0x0000FF00;
constexpr std::size_t palette_entries = 256;  // every index a frame pixel can hold

// a and b mixed, b by weight / weight_one, each channel rounded: red and blue in one product, green in another.
std::uint32_t blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    // weight runs from 0 to weight_one, so both shares add up to 256 and a channel's sum is at
    // most 255 * 256 + 128, which fits 16 bits: blue cannot carry into red. Mixing 0 and 255 at
    // weight 128 gives (255 * 128 + 128) >> 8 = 128.
    const std::uint32_t keep = weight_one - weight;
    const std::uint32_t rb = ((a & red_and_blue) * keep + (b & red_and_blue) * weight + 0x00800080U) >> 8;
    const std::uint32_t g = ((a & green) * keep + (b & green) * weight + 0x00008000U) >> 8;
    return opaque_black | (rb & red_and_blue) | (g & green);
}

}  // namespace

// With 320 frame pixels, 640 enlarged and 400 in the area, o = 1 gives numerator 1520 over 800:
// enlarged pixel 1, remainder 720, weight 230. Enlarged pixels 1 and 2 belong to frame pixels 0
// and 1, so the tap is {0, 1, 230}.
void PictureScaler::fill_taps(std::vector<Tap>& result, int frame_px, int upscaled_px, int area_px) {
    result.assign(static_cast<std::size_t>(area_px), Tap{});
    // Exact, because upscaled_size() returns the frame's size times a whole factor.
    const int factor = upscaled_px / frame_px;
    const std::int64_t denominator = 2 * std::int64_t{area_px};
    for (int o = 0; o < area_px; ++o) {
        // The centre of drawable pixel o, in enlarged pixels: (o + 1/2) · upscaled / area − 1/2.
        const std::int64_t numerator = (2 * std::int64_t{o} + 1) * upscaled_px - area_px;
        std::int64_t first = 0;
        std::uint32_t weight = 0;
        if (numerator > 0) {
            first = numerator / denominator;
            weight =
                static_cast<std::uint32_t>(((numerator % denominator) * weight_one + denominator / 2) / denominator);
            // A fraction that rounds up to a full weight is the next sample alone; carrying it
            // keeps stored weights below weight_one.
            if (weight == weight_one) {
                ++first;
                weight = 0;
            }
        }
        // When enlargement and area are equally large, the last pixel's second sample would lie
        // one past the end, so both are held to the last enlarged pixel.
        const std::int64_t last_px = upscaled_px - 1;
        const auto first_frame = static_cast<int>(std::min(first, last_px) / factor);
        const auto second_frame = static_cast<int>(std::min(first + 1, last_px) / factor);
        // Both samples in one frame pixel: the pixel's own colour, however the enlargement is sampled.
        if (weight == 0 || first_frame == second_frame) {
            result[static_cast<std::size_t>(o)] = Tap{first_frame, first_frame, 0};
        } else {
            result[static_cast<std::size_t>(o)] = Tap{first_frame, second_frame, weight};
        }
    }
}

// Inverts the taps: if drawable columns 0, 1 and 2 blend frame columns {0}, {0, 1} and {1, 2},
// frame column 0 reaches [0, 2). A frame index that no tap reads keeps an empty range.
void PictureScaler::fill_reaches(std::vector<Reach>& result, const std::vector<Tap>& taps, int frame_px) {
    result.assign(static_cast<std::size_t>(frame_px), Reach{});
    const auto include = [&](int frame_index, int o) {
        Reach& r = result[static_cast<std::size_t>(frame_index)];
        if (r.first >= r.end) {
            r = Reach{o, o + 1};
        } else {
            r.first = std::min(r.first, o);
            r.end = std::max(r.end, o + 1);
        }
    };
    for (std::size_t o = 0; o < taps.size(); ++o) {
        include(taps[o].first, static_cast<int>(o));
        // At weight 0 the second index equals the first and adds nothing.
        if (taps[o].weight != 0) include(taps[o].second, static_cast<int>(o));
    }
}

void PictureScaler::configure(PixelSize frame, PixelSize drawable) {
    frame_ = frame;
    drawable_ = drawable;
    area_ = picture_area(drawable);
    column_taps_.clear();
    row_taps_.clear();
    column_reach_.clear();
    row_reach_.clear();
    // The tables stay empty here, which reach() answers with an empty rectangle and draw() with
    // black.
    if (frame.width_px <= 0 || frame.height_px <= 0 || area_.width_px <= 0 || area_.height_px <= 0) return;
    // No texture limit applies, as the enlargement is never stored.
    const PixelSize upscaled = upscaled_size(frame, {area_.width_px, area_.height_px}, {});
    fill_taps(column_taps_, frame.width_px, upscaled.width_px, area_.width_px);
    fill_taps(row_taps_, frame.height_px, upscaled.height_px, area_.height_px);
    fill_reaches(column_reach_, column_taps_, frame.width_px);
    fill_reaches(row_reach_, row_taps_, frame.height_px);
    for (ScaledRow& row : scaled_rows_) row.pixels.assign(static_cast<std::size_t>(drawable.width_px), 0);
}

PixelRect PictureScaler::reach(const FrameRect& changed) const {
    const auto along = [](const std::vector<Reach>& axis, int from, int count) {
        Reach total{};
        const int begin = std::max(from, 0);
        const int end = std::min(from + count, static_cast<int>(axis.size()));
        for (int i = begin; i < end; ++i) {
            const Reach& r = axis[static_cast<std::size_t>(i)];
            // An empty range is {0, 0}; merging it would wrongly pull the total's start to 0.
            if (r.first >= r.end) continue;
            if (total.first >= total.end) {
                total = r;
            } else {
                total.first = std::min(total.first, r.first);
                total.end = std::max(total.end, r.end);
            }
        }
        return total;
    };
    const Reach columns = along(column_reach_, changed.x_px, changed.width_px);
    const Reach rows = along(row_reach_, changed.y_px, changed.height_px);
    if (columns.first >= columns.end || rows.first >= rows.end) return {};
    // Reaches count from the area's corner, so its offset turns them into drawable coordinates.
    return PixelRect{area_.x_px + columns.first, area_.y_px + rows.first, columns.end - columns.first,
                     rows.end - rows.first};
}

void PictureScaler::draw(const Frame& frame, PixelRect rect, std::span<std::uint32_t> pixels, int pitch_px) const {
    const int left = std::max(rect.x_px, 0);
    const int top = std::max(rect.y_px, 0);
    const int right = std::min(rect.x_px + rect.width_px, drawable_.width_px);
    const int bottom = std::min(rect.y_px + rect.height_px, drawable_.height_px);
    if (left >= right || top >= bottom) return;
    const auto row_at = [&](int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * pitch_px; };

    // The taps index the frame unchecked, so a frame of another size or with too few pixels is
    // drawn as black only.
    const bool has_picture =
        !column_taps_.empty() && frame.width_px == frame_.width_px && frame.height_px == frame_.height_px &&
        frame.pixels.size() >= static_cast<std::size_t>(frame.width_px) * static_cast<std::size_t>(frame.height_px);
    // The picture's columns of the rectangle, [picture_left, picture_right); the rest is bars.
    const int picture_left = has_picture ? std::max(left, area_.x_px) : right;
    const int picture_right = has_picture ? std::min(right, area_.x_px + area_.width_px) : right;

    std::array<std::uint32_t, palette_entries> colours{};
    // Indices beyond a short palette show as black, and 256 entries cover whatever a pixel byte
    // can hold.
    colours.fill(opaque_black);
    const std::size_t palette_size = std::min(frame.palette.size(), palette_entries);
    for (std::size_t i = 0; i < palette_size; ++i) {
        const Rgb& c = frame.palette[i];
        colours[i] = opaque_black | std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
    }

    // The frame row scaled across the rectangle's picture columns, from the two kept, or scaled now into the one
    // holding the lower frame row: rows come top to bottom, so that one is no longer needed.
    for (ScaledRow& row : scaled_rows_) row.frame_row = -1;
    const auto scaled = [&](int frame_row) -> const std::uint32_t* {
        for (const ScaledRow& row : scaled_rows_) {
            if (row.frame_row == frame_row) return row.pixels.data();
        }
        // Starting from -1 in both, tap {0, 1} puts row 0 in the second buffer and row 1 in the
        // first; tap {1, 2} then finds row 1 and overwrites row 0.
        ScaledRow& row = scaled_rows_[0].frame_row < scaled_rows_[1].frame_row ? scaled_rows_[0] : scaled_rows_[1];
        row.frame_row = frame_row;
        const std::uint8_t* in = frame.pixels.data() + static_cast<std::ptrdiff_t>(frame_row) * frame.width_px;
        for (int x = picture_left; x < picture_right; ++x) {
            const Tap& column = column_taps_[static_cast<std::size_t>(x - area_.x_px)];
            std::uint32_t colour = colours[in[column.first]];
            if (column.weight != 0) colour = blend(colour, colours[in[column.second]], column.weight);
            row.pixels[static_cast<std::size_t>(x)] = colour;
        }
        return row.pixels.data();
    };

    for (int y = top; y < bottom; ++y) {
        std::uint32_t* out = row_at(y);
        // A rectangle wholly inside a side bar leaves no picture columns, and the fills below
        // would then run past its edges.
        const bool picture_row =
            has_picture && y >= area_.y_px && y < area_.y_px + area_.height_px && picture_left < picture_right;
        if (!picture_row) {
            std::fill(out + left, out + right, opaque_black);
            continue;
        }
        std::fill(out + left, out + picture_left, opaque_black);
        std::fill(out + picture_right, out + right, opaque_black);
        const Tap& row = row_taps_[static_cast<std::size_t>(y - area_.y_px)];
        const std::uint32_t* upper = scaled(row.first);
        if (row.weight == 0) {
            std::copy(upper + picture_left, upper + picture_right, out + picture_left);
            continue;
        }
        // upper stays valid: this call replaces the lower-numbered row, never the one just
        // fetched.
        const std::uint32_t* lower = scaled(row.second);
        for (int x = picture_left; x < picture_right; ++x) out[x] = blend(upper[x], lower[x], row.weight);
    }
}

}  // namespace host
