// The icon's three files: a PNG for the desktop's icon theme and the web page, the table of the window's icon, and
// a Windows icon file.
#pragma once

#include <span>
#include <string>

#include "icon.h"

namespace icon {

// The sizes Windows' shell shows a program's icon at, from lists and menus at 100% and 125% to large tiles; each is
// drawn at its own size, as the icon theme's PNGs are.
inline constexpr int windows_icon_sizes_px[] = {16, 20, 24, 32, 40, 48, 64, 256};

// The icon as the definition of host::window_icon().
bool write_table(const std::string& path, const Icon& icon);

// The icon as an 8-bit RGBA PNG file, its background fully transparent black; false, with the reason in error,
// and no file, when it cannot be written.
bool write_png(const std::string& path, const Icon& icon, std::string& error);

// An icon file holding the images, each of its own size: its directory of images, then the images. The 256-pixel
// image is a PNG, as Windows takes it at that size: 4 KB where its bitmap takes 270. The smaller ones are bitmaps,
// which every part of Windows reads. False, and no file, when it cannot be written.
bool write_ico(const std::string& path, std::span<const Icon> icons);

}  // namespace icon
