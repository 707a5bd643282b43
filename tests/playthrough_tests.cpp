// A whole game from the logo to the exit, as a key script and the trace it must produce.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "file_text.h"
#include "replay/run_headless.h"

namespace {

using test_files::read_file;

TEST(Playthrough, TheWholeGameGivesItsRecordedTrace) {
    const std::string data = VELMIRATH_TEST_DATA;
    const std::string script = read_file(data + "/playthrough.script");
    const std::string expected = read_file(data + "/playthrough.trace");
    ASSERT_FALSE(script.empty());
    ASSERT_FALSE(expected.empty());
    const auto result = replay::run_game(script, {::testing::TempDir(), true});
    EXPECT_EQ(result.status, 0);
    if (result.trace != expected) {
        const std::string actual_path = ::testing::TempDir() + "playthrough.actual.trace";
        std::ofstream(actual_path) << result.trace;
        ADD_FAILURE() << "the trace differs from playthrough.trace; this run's trace is in " << actual_path;
    }
}

}  // namespace
