// A whole game from the logo to the exit, as a key script and the trace it must produce.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "file_text.h"
#include "replay/run_headless.h"
#include "test_folder.h"

namespace {

using test_files::read_file;

TEST(Playthrough, TheWholeGameGivesItsRecordedTrace) {
    const std::string data = VELMIRATH_TEST_DATA;
    const std::string script = read_file(data + "/playthrough.script");
    const std::string expected = read_file(data + "/playthrough.trace");
    ASSERT_FALSE(script.empty());
    ASSERT_FALSE(expected.empty());
    const std::filesystem::path folder = test_files::fresh_test_folder();  // the snapshots, and a differing trace
    const auto result = replay::run_game(script, {folder.string(), true});
    EXPECT_EQ(result.status, 0);
    if (result.trace != expected) {
        const std::string actual_path = (folder / "playthrough.actual.trace").string();
        std::ofstream(actual_path) << result.trace;
        ADD_FAILURE() << "the trace differs from playthrough.trace; this run's trace is in " << actual_path;
    }
}

}  // namespace
