// The program's icon, the portal of the title screen, drawn by the console at any size from 8 to 1024 pixels.
#pragma once

#include "icon.h"

namespace icon {

inline constexpr int smallest_size_px = 8;
inline constexpr int largest_drawn_px = 256;  // the viewport must fit in the scene mode's 350 rows
// Larger icons (a web app's splash screen asks for 512 pixels) are drawn at a whole fraction of their size, at
// most largest_drawn_px, and each pixel repeated: the screen's own blocky pixels, and never a blur.
inline constexpr int largest_size_px = 1024;

// The icon drawn at its own size, at most largest_drawn_px.
Icon draw_icon(int size_px);

// How many times each drawn pixel is repeated across and down for an icon of the size: 1 up to largest_drawn_px;
// 0 when the size is no whole multiple of a size that can be drawn.
int enlargement_for(int size_px);

// The icon drawn with each pixel repeated factor times across and down.
Icon enlarged(const Icon& drawn, int factor);

}  // namespace icon
