// An icon as the console drew it: a square of palette indices and the palette, its background transparent.
#pragma once

#include <cstdint>
#include <vector>

#include "art/picture.h"
#include "host/host.h"

namespace icon {

// Colour 0, black, is the icon's background and becomes transparent.
inline constexpr std::uint8_t background = art::black;

struct Icon {
    int size_px = 0;
    std::vector<std::uint8_t> pixels;  // palette indices, row after row; the background is transparent
    std::vector<host::Rgb> palette;
};

}  // namespace icon
