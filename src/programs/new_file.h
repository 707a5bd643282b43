// Writing a file that must not exist yet, as the settings' temporary does: created exclusively and put on disk.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace programs {

// Creates the file, which must not exist yet (not even as a symbolic link, which is never followed), writes the
// text into it and has it on disk before it returns; with the mode of like_file when that is a file, otherwise
// the usual mode for a new file. False, with the reason, when it cannot; a file it made but could not fill is
// removed again.
bool write_new_file(const std::filesystem::path& path, std::string_view text, const std::filesystem::path& like_file,
                    std::string& error);

}  // namespace programs
