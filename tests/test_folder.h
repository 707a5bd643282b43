// A folder of the running test's own under the build's test output, so that tests, and clones building side by
// side, never write into each other's files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace test_files {

// test-output/SUITE/TEST[/PART], made if it is not there yet.
inline std::filesystem::path test_folder(const std::string& part = "") {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path folder =
        std::filesystem::path(VELMIRATH_TEST_OUTPUT) / test->test_suite_name() / test->name();
    if (!part.empty()) folder /= part;
    std::filesystem::create_directories(folder);
    return folder;
}

// The same folder emptied, for a run that must find nothing of an earlier one.
inline std::filesystem::path fresh_test_folder(const std::string& part = "") {
    std::filesystem::path folder = test_folder(part);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace test_files
