// Writing a frame as an indexed PNG file, each pixel its palette colour, so that a failed write never leaves a
// broken file behind.
#pragma once

#include <string>

#include "host/host.h"

namespace replay {

// Writes the PNG to a temporary file beside path and renames it over path once it is complete, so that an
// earlier file at path stays as it was when the write fails. Returns false, with the reason in error.
bool write_png(const std::string& path, const host::Frame& frame, std::string& error);

// Whether snapshots can be written into the folder: it is named, exists, is a folder and takes a new file.
// Returns false, with the reason in error.
bool can_write_into(const std::string& folder, std::string& error);

}  // namespace replay
