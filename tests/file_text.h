// A file's whole content or its lines, for tests that compare what a run wrote.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace test_files {

// The bytes of the file, empty when it cannot be read.
inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The file's lines, without their line ends; none when it cannot be read.
inline std::vector<std::string> lines_of(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// The file's lines once it holds at least count of them, or as it stands after the limit: for a log that another
// process is still writing.
inline std::vector<std::string> lines_once_there(const std::filesystem::path& path, std::size_t count,
                                                 std::chrono::milliseconds limit) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> lines = lines_of(path);
    while (lines.size() < count && std::chrono::steady_clock::now() - started < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        lines = lines_of(path);
    }
    return lines;
}

}  // namespace test_files
