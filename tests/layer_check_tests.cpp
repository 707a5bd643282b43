// The include check keeps the layers' order: it passes on the tree and catches an include planted against it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "run_program.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;

// The script comes from the source tree while the tree it checks is the argument, so a copy can be
// checked without holding the script. 2>&1 puts error output into run.output as well.
test_programs::Run check_layers(const fs::path& root) {
    return test_programs::run(std::string("bash '") + VELMIRATH_SOURCE_DIR + "/scripts/check-layers.sh' '" +
                              root.string() + "' 2>&1");
}

// A copy of the tree's sources (src/ and the folders beside it that the check reads) with lines added to the ends
// of files.
class PlantedTree : public testing::Test {
protected:
    void SetUp() override {
        root_ = test_files::fresh_test_folder();
        const fs::path source(VELMIRATH_SOURCE_DIR);
        for (const char* folder : {"src", "tools", "tests", "fuzz", "bench"}) {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source / folder)) {
                const fs::path extension = entry.path().extension();
                // Folders are passed over here; those that hold sources are made below as their
                // files are copied.
                if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
                // The relative path keeps the tree's layout, on which the layers and the file
                // names in the cases depend.
                const fs::path copy = root_ / fs::relative(entry.path(), source);
                fs::create_directories(copy.parent_path());
                // copy_file throws if the target exists, so calling SetUp again needs
                // fresh_test_folder to hand out a folder without earlier copies.
                fs::copy_file(entry.path(), copy);
            }
        }
    }
    void TearDown() override { fs::remove_all(root_); }

    void plant(const std::string& file, const std::string& line) {
        // Append mode keeps the file's own text, and the temporary stream closes at the end of the
        // statement, so the line is on disk before the check runs. A misspelt file name would
        // create a new file instead of failing.
        std::ofstream(root_ / file, std::ios::app) << line << '\n';
    }

    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

// Runs on the real tree, not a copy. If this fails, the planted cases below say little, as their
// copies break the order already.
TEST(LayerCheck, TheTreeKeepsTheLayersOrder) {
    const test_programs::Run run = check_layers(fs::path(VELMIRATH_SOURCE_DIR));
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(PlantedTree, EachIncludeAgainstTheOrderIsCaught) {
    struct Case {
        const char* file;
        const char* line;
    };
    for (const Case c : {
             Case{"src/host/headless/headless_host.cpp", "#include \"console/state.h\""},
             Case{"src/host/sdl/keys.cpp", "#include \"home/start_up.h\""},
             Case{"src/console/screen.cpp", "#include \"art/picture.h\""},
             Case{"src/ending/melt.cpp", "#include \"console/state.h\""},
             Case{"src/art/picture.cpp", "#include \"replay/trace_writer.h\""},
             Case{"src/host/common/pacer.h", "#include \"host/sdl/keys.h\""},
             Case{"src/screens/location.cpp", "#include <SDL.h>"},
             Case{"src/host/sdl/sdl_host.cpp", "#include <windows.h>"},
             Case{"src/host/speech/speech.cpp", "#include \"host/common/pacer.h\""},
             Case{"src/host/sdl/speaker.cpp", "#include <libspeechd.h>"},
             Case{"src/host/speech/speech_service_speechd.cpp", "#include <sapi.h>"},
             // Beside src/: a tool sees the public headers only, src/ never a header of the folders beside it.
             Case{"tools/picture_png.cpp", "#include \"console/state.h\""},
             Case{"tools/make_icon.cpp", "#include <SDL.h>"},
             Case{"src/home/locations.cpp", "#include \"picture_checks.h\""},
             Case{"tests/draw_tests.cpp", "#include <windows.h>"},
             Case{"bench/draw_bench.cpp", "#include <emscripten.h>"},
         }) {
        // The fixture has run SetUp once already. Running it again for each case gives a copy
        // without the previous plant, so status 1 can come only from this case's line.
        SetUp();
        plant(c.file, c.line);
        const test_programs::Run run = check_layers(root());
        EXPECT_EQ(run.status, 1) << c.file << ": " << c.line;
        // The output must name the planted file, or the check could have failed for some other
        // reason.
        EXPECT_NE(run.output.find(c.file), std::string::npos) << run.output;
    }
}

// The plants share one tree and one run, because none of them may be reported. On failure the
// output tells which was.
TEST_F(PlantedTree, IncludesDownwardAreAllowed) {
    plant("src/home/start_up.cpp", "#include \"console/draw.h\"");
    plant("src/host/sdl/keys.cpp", "#include \"host/common/pacer.h\"");
    plant("src/replay/trace_writer.cpp", "#include \"host/headless/key_script.h\"");
    plant("src/programs/velmirath.cpp", "#include \"host/speech/speech.h\"");
    // Tools may reach this host header, though console/state.h is refused to the same file above.
    plant("tools/picture_png.cpp", "#include \"host/sdl/speaker.h\"");
    plant("tools/make_icon.cpp", "#include \"icon_geometry.h\"");
    plant("tests/game_tests.cpp", "#include \"console/state.h\"");
    plant("bench/draw_bench.cpp", "#include \"console/dirty_region.h\"");
    plant("fuzz/tune_fuzz.cpp", "#include \"console/tune_notation.h\"");
    const test_programs::Run run = check_layers(root());
    EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
