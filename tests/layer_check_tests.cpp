// The include check keeps the layers' order: it passes on the tree and catches an include planted against it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct CheckRun {
    int status = -1;
    std::string output;
};

CheckRun check_layers(const fs::path& src) {
    const std::string command =
        std::string("bash '") + VELMIRATH_SOURCE_DIR + "/scripts/check-layers.sh' '" + src.string() + "' 2>&1";
    CheckRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A copy of the tree with one line added to the end of a file.
class PlantedTree : public testing::Test {
protected:
    void SetUp() override {
        root_ =
            fs::path(VELMIRATH_TEST_OUTPUT) / "layers" / testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::copy(fs::path(VELMIRATH_SOURCE_DIR) / "src", root_ / "src", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(root_); }

    void plant(const std::string& file, const std::string& line) {
        std::ofstream(root_ / "src" / file, std::ios::app) << line << '\n';
    }

    fs::path src() const { return root_ / "src"; }

private:
    fs::path root_;
};

TEST(LayerCheck, TheTreeKeepsTheLayersOrder) {
    const CheckRun run = check_layers(fs::path(VELMIRATH_SOURCE_DIR) / "src");
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(PlantedTree, EachIncludeAgainstTheOrderIsCaught) {
    struct Case {
        const char* file;
        const char* line;
    };
    for (const Case c :
         {Case{"host/headless/headless_host.cpp", "#include \"console/state.h\""},
          Case{"host/sdl/keys.cpp", "#include \"home/start_up.h\""},
          Case{"console/screen.cpp", "#include \"art/picture.h\""},
          Case{"ending/melt.cpp", "#include \"console/state.h\""},
          Case{"art/picture.cpp", "#include \"replay/trace_writer.h\""},
          Case{"host/common/pacer.h", "#include \"host/sdl/keys.h\""}, Case{"screens/location.cpp", "#include <SDL.h>"},
          Case{"host/sdl/sdl_host.cpp", "#include <windows.h>"},
          Case{"host/speech/speech.cpp", "#include \"host/common/pacer.h\""},
          Case{"host/sdl/speaker.cpp", "#include <libspeechd.h>"},
          Case{"host/speech/speech_service_speechd.cpp", "#include <sapi.h>"}}) {
        SetUp();
        plant(c.file, c.line);
        const CheckRun run = check_layers(src());
        EXPECT_EQ(run.status, 1) << c.file << ": " << c.line;
        EXPECT_NE(run.output.find(c.file), std::string::npos) << run.output;
    }
}

TEST_F(PlantedTree, IncludesDownwardAreAllowed) {
    plant("home/start_up.cpp", "#include \"console/draw.h\"");
    plant("host/sdl/keys.cpp", "#include \"host/common/pacer.h\"");
    plant("replay/trace_writer.cpp", "#include \"host/headless/key_script.h\"");
    plant("programs/velmirath.cpp", "#include \"host/speech/speech.h\"");
    const CheckRun run = check_layers(src());
    EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
