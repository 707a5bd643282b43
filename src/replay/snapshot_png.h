// Writing a frame as an indexed PNG file.
#pragma once

#include <string>

#include "host/host.h"

namespace replay {

// Returns false, with the reason in error, when the file cannot be written.
bool write_png(const std::string& path, const host::Frame& frame, std::string& error);

}  // namespace replay
