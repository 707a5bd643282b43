// Block copies: the screen's pixels packed into a block buffer's planes, and put back.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "console/draw.h"
#include "console/draw_mapping.h"
#include "console/state.h"

namespace console {
namespace {

// Copies a rectangle of screen pixels into a caller's buffer of 16-bit words, and combines such a
// buffer with the screen again. get_block maps two corners, checks the rectangle and the buffer's
// size, writes the two header words and packs row by row with pack_row. put_block checks the
// header against the buffer, expands each row with unpack_row and, unless it replaces, merges it
// with combine. Both take the layout from block_format, so a block reads back properly only in a
// mode with the format that filled it. Their checks come before the first write to buffer or
// pixels.
static_assert(std::endian::native == std::endian::little,
              "the block buffer's words are read as bytes in the PC's byte order");

// The four bits of a scene-mode colour live in four planes; the logo mode packs 2-bit pixels in one.
constexpr int scene_planes = 4;
constexpr int logo_bits_per_pixel = 2;
constexpr int block_header_bytes = 4;

// How put_block combines the block with the screen.
enum class BlockAction : int { Or = 0, And = 1, Inverted = 2, Replace = 3, ExclusiveOr = 4 };

// The packing of a mode's pixels into a block's planes.
struct BlockFormat {
    int planes = 1;
    int bits_per_pixel = 1;
};

BlockFormat block_format() {
    if (state().mode == Mode::Logo) return BlockFormat{1, logo_bits_per_pixel};
    return BlockFormat{scene_planes, 1};
}

std::int64_t plane_row_bytes(std::int64_t width_px, const BlockFormat& f) {
    // Rounds up so that each plane's row starts on a whole byte: 10 pixels at 1 bit take (10 + 7)
    // / 8 = 2 bytes, at 2 bits (20 + 7) / 8 = 3.
    return (width_px * f.bits_per_pixel + 7) / 8;
}

std::int64_t block_bytes(std::int64_t width_px, std::int64_t height_px, const BlockFormat& f) {
    // A block of 10 by 3 pixels in four planes needs 4 + 4 * 2 * 3 = 28 bytes, or 14 words.
    return block_header_bytes + f.planes * plane_row_bytes(width_px, f) * height_px;
}

// Byte i of each word is pixel i of a group of eight, for the plane conversions below.
std::uint64_t load_group(const std::uint8_t* pixels, int count) {
    std::uint64_t group = 0;
    if (count == 8) {
        // The little-endian order asserted above puts pixel 0 in the lowest byte, just as the loop
        // below does; memcpy also needs no alignment of the pixels.
        std::memcpy(&group, pixels, sizeof group);
        return group;
    }
    // Reads no further than count pixels; the bytes above stay zero and become zero padding bits
    // in the packed row.
    for (int i = 0; i < count; ++i) group |= std::uint64_t{pixels[i]} << (8 * i);
    return group;
}

void store_group(std::uint8_t* pixels, int count, std::uint64_t group) {
    if (count == 8) {
        std::memcpy(pixels, &group, sizeof group);
        return;
    }
    // Writes count pixels and no more, so the screen right of a narrow block keeps its contents.
    for (int i = 0; i < count; ++i) pixels[i] = static_cast<std::uint8_t>(group >> (8 * i));
}

constexpr std::uint64_t low_bit_of_each_byte = 0x0101010101010101;
// Multiplying the eight low bits by this gathers bit 8i into bit 63 - i, with no carries between them.
constexpr std::uint64_t gather_to_top_byte = 0x8040201008040201;

// One plane's byte of eight pixels: bit `plane` of pixel 0 in the most significant bit.
std::uint8_t plane_byte(std::uint64_t group, int plane) {
    // The shift moves bits of one pixel into its neighbour's byte; the mask drops them and leaves
    // 0 or 1 per byte.
    const std::uint64_t bits = (group >> plane) & low_bit_of_each_byte;
    // With only pixel 0 set, bits is 1 and the product's top byte is 0x80; with only pixel 7 set,
    // bits is 1 << 56 and the top byte is 0x01.
    return static_cast<std::uint8_t>((bits * gather_to_top_byte) >> 56);
}

// The inverse: each bit of a plane byte spread to the low bit of its pixel's byte, the first pixel's from the top bit.
constexpr std::array<std::uint64_t, 256> spread_table = [] {
    std::array<std::uint64_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        // 0x80 gives a 1 in byte 0, the first pixel, and 0x01 gives a 1 in byte 7, which undoes
        // plane_byte.
        for (unsigned i = 0; i < 8; ++i) table[b] |= std::uint64_t{(b >> (7 - i)) & 1U} << (8 * i);
    }
    return table;
}();

constexpr int pixels_per_byte_logo = 4;
constexpr unsigned logo_pixel_mask = 3;

// Writes one row with its planes end to end, so out needs f.planes * plane_row_bytes bytes. A
// format with more than one plane is taken to have scene_planes of them.
void pack_row(const std::uint8_t* pixels, int width_px, const BlockFormat& f, std::uint8_t* out) {
    if (f.planes == 1) {
        for (int x = 0; x < width_px; x += pixels_per_byte_logo) {
            unsigned byte = 0;
            for (int i = 0; i < pixels_per_byte_logo; ++i) {
                // Positions past the row's end count as 0, which fills up the last byte without
                // reading beyond the row.
                const unsigned value = x + i < width_px ? pixels[x + i] & logo_pixel_mask : 0U;
                // The first pixel takes the top two bits: pixels 1, 2, 3, 0 become 01 10 11 00, or
                // 0x6C.
                byte |= value << (6 - 2 * i);
            }
            *out++ = static_cast<std::uint8_t>(byte);
        }
        return;
    }
    const auto row_bytes = static_cast<std::size_t>(plane_row_bytes(width_px, f));
    std::uint8_t* plane_out[scene_planes] = {out, out + row_bytes, out + 2 * row_bytes, out + 3 * row_bytes};
    const auto pack_group = [&](std::uint64_t group, std::size_t byte) {
        for (int plane = 0; plane < scene_planes; ++plane) plane_out[plane][byte] = plane_byte(group, plane);
    };
    const int full_groups = width_px / 8;
    for (int g = 0; g < full_groups; ++g) pack_group(load_group(pixels + 8 * g, 8), static_cast<std::size_t>(g));
    // 10 pixels make one full group and a rest of 2, whose bits go to the top of each plane's
    // second byte.
    if (const int rest = width_px % 8; rest != 0) {
        pack_group(load_group(pixels + 8 * full_groups, rest), static_cast<std::size_t>(full_groups));
    }
}

void unpack_row(const std::uint8_t* in, int width_px, const BlockFormat& f, std::uint8_t* pixels) {
    if (f.planes == 1) {
        for (int x = 0; x < width_px; ++x) {
            const unsigned byte = in[x / pixels_per_byte_logo];
            // Pixel 5 sits in byte 1 at position 1, so it is shifted down by 6 - 2 = 4 bits.
            pixels[x] = static_cast<std::uint8_t>((byte >> (6 - 2 * (x % pixels_per_byte_logo))) & logo_pixel_mask);
        }
        return;
    }
    const auto row_bytes = static_cast<std::size_t>(plane_row_bytes(width_px, f));
    const auto unpack_group = [&](std::size_t byte) {
        // Each byte of a table entry is 0 or 1, so shifts of up to 3 stay within the pixel's byte.
        // With the top bit set in planes 0 and 2 only, the first pixel becomes 1 | 4 = 5.
        return spread_table[in[byte]] | spread_table[in[row_bytes + byte]] << 1 |
               spread_table[in[2 * row_bytes + byte]] << 2 | spread_table[in[3 * row_bytes + byte]] << 3;
    };
    const int full_groups = width_px / 8;
    for (int g = 0; g < full_groups; ++g) store_group(pixels + 8 * g, 8, unpack_group(static_cast<std::size_t>(g)));
    if (const int rest = width_px % 8; rest != 0) {
        store_group(pixels + 8 * full_groups, rest, unpack_group(static_cast<std::size_t>(full_groups)));
    }
}

std::uint8_t combine(BlockAction action, std::uint8_t screen, std::uint8_t block, std::uint8_t colour_mask) {
    switch (action) {
    case BlockAction::Or:
        return static_cast<std::uint8_t>(screen | block);
    case BlockAction::And:
        return static_cast<std::uint8_t>(screen & block);
    case BlockAction::Inverted:
        // The complement also sets the bits above the colour range, which the mask removes: block
        // 5 with mask 15 gives 10. The screen's value plays no part.
        return static_cast<std::uint8_t>(~block & colour_mask);
    case BlockAction::Replace:
        return block;
    case BlockAction::ExclusiveOr:
        return static_cast<std::uint8_t>(screen ^ block);
    }
    return block;
}

}  // namespace

void get_block(float x1, float y1, float x2, float y2, std::span<std::int16_t> buffer, Caller caller) {
    require_graphics_mode("get_block", caller);
    const Pixel a = map_point(static_cast<long double>(x1), static_cast<long double>(y1), "get_block", caller);
    const Pixel b = map_point(static_cast<long double>(x2), static_cast<long double>(y2), "get_block", caller);
    const ClipRect screen = whole_screen();
    // The corners are sorted after mapping, because they may come in either order and a window can
    // turn the vertical direction round.
    const std::int64_t left = std::min(a.x, b.x);
    const std::int64_t top = std::min(a.y, b.y);
    const std::int64_t right = std::max(a.x, b.x);
    const std::int64_t bottom = std::max(a.y, b.y);
    // The bound is the whole screen and not the viewport's clip, so a block can be read from
    // outside the viewport.
    if (left < screen.left || top < screen.top || right > screen.right || bottom > screen.bottom) {
        illegal_function_call("get_block", caller);
    }
    // Both edges belong to the block, hence the + 1; equal corners give a block of one pixel.
    const auto width_px = static_cast<int>(right - left + 1);
    const auto height_px = static_cast<int>(bottom - top + 1);
    const BlockFormat f = block_format();
    const auto buffer_bytes = static_cast<std::int64_t>(buffer.size()) * 2;
    // A block has at least one pixel and so needs more than the header's 4 bytes; passing this
    // test also proves that buffer[0] and buffer[1] exist.
    if (buffer_bytes < block_bytes(width_px, height_px, f)) illegal_function_call("get_block", caller);

    buffer[0] = static_cast<std::int16_t>(width_px * f.bits_per_pixel);
    buffer[1] = static_cast<std::int16_t>(height_px);
    // The words are filled as bytes, as the block layout counts them.
    auto* out = reinterpret_cast<std::uint8_t*>(buffer.data()) + block_header_bytes;
    // The planes alternate row by row: all planes of row 0 come first, then those of row 1.
    const auto row_stride = static_cast<std::ptrdiff_t>(f.planes * plane_row_bytes(width_px, f));
    const int screen_width = current_geometry().width_px;
    for (int row = 0; row < height_px; ++row) {
        const std::uint8_t* pixels =
            state().pixels.data() + (static_cast<std::ptrdiff_t>(top) + row) * screen_width + left;
        pack_row(pixels, width_px, f, out + row * row_stride);
    }
}

void put_block(float x, float y, std::span<const std::int16_t> buffer, int action, Caller caller) {
    require_graphics_mode("put_block", caller);
    const Pixel at = map_point(static_cast<long double>(x), static_cast<long double>(y), "put_block", caller);
    // This range test relies on the enumerators running from Or to ExclusiveOr without gaps.
    if (action < static_cast<int>(BlockAction::Or) || action > static_cast<int>(BlockAction::ExclusiveOr)) {
        illegal_function_call("put_block", caller);
    }
    const BlockFormat f = block_format();
    // The header can be read only once both its words are known to be there.
    if (buffer.size() < 2) illegal_function_call("put_block", caller);
    const int width_bits = buffer[0];
    const int height_px = buffer[1];
    const int width_px = width_bits / f.bits_per_pixel;
    const auto buffer_bytes = static_cast<std::int64_t>(buffer.size()) * 2;
    // The header comes from the caller, so it is checked before use: in logo mode 21 bits is
    // refused because 21 % 2 is 1, and a size that claims more data than the buffer holds is
    // refused too.
    if (width_px < 1 || height_px < 1 || width_bits % f.bits_per_pixel != 0 ||
        buffer_bytes < block_bytes(width_px, height_px, f)) {
        illegal_function_call("put_block", caller);
    }
    const ClipRect& clip = state().drawing.clip;
    const ClipRect screen = whole_screen();
    const std::int64_t right = at.x + width_px - 1;
    const std::int64_t bottom = at.y + height_px - 1;
    // The top left corner has to be on the screen and the bottom right one inside the clip. A
    // block may thus begin left of or above the viewport, and its pixels there are written as
    // well.
    if (at.x < screen.left || at.y < screen.top || right < clip.left || right > clip.right || bottom < clip.top ||
        bottom > clip.bottom) {
        illegal_function_call("put_block", caller);
    }

    const auto* in = reinterpret_cast<const std::uint8_t*>(buffer.data()) + block_header_bytes;
    const auto row_stride = static_cast<std::ptrdiff_t>(f.planes * plane_row_bytes(width_px, f));
    const int screen_width = current_geometry().width_px;
    const auto how = static_cast<BlockAction>(action);
    // The last two arguments lie one past the block, hence the + 1.
    state().drawn.mark(static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(right) + 1,
                       static_cast<int>(bottom) + 1);
    // Works as a bit mask when the colour count is a power of two: 4 colours give 3.
    const auto colour_mask = static_cast<std::uint8_t>(current_geometry().colours - 1);
    std::array<std::uint8_t, max_width_px> block_row{};
    for (int row = 0; row < height_px; ++row) {
        std::uint8_t* pixels = state().pixels.data() + (static_cast<std::ptrdiff_t>(at.y) + row) * screen_width + at.x;
        if (how == BlockAction::Replace) {
            // Replacing needs no old pixels, so the row is unpacked straight onto the screen.
            unpack_row(in + row * row_stride, width_px, f, pixels);
            continue;
        }
        unpack_row(in + row * row_stride, width_px, f, block_row.data());
        for (int i = 0; i < width_px; ++i) {
            pixels[i] = combine(how, pixels[i], block_row[static_cast<std::size_t>(i)], colour_mask);
        }
    }
}

}  // namespace console
