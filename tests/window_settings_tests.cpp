// The window program's remembered settings: the file's text, where it lives, and damaged or missing files.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "programs/window_settings.h"

namespace programs {
namespace {

namespace fs = std::filesystem;

fs::path fresh_folder(const std::string& name) {
    fs::path dir = fs::path(VELMIRATH_TEST_OUTPUT) / "window-settings" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(WindowSettings, ReadsWhatItWritesForEverySetting) {
    for (const WindowSettings settings :
         {WindowSettings{}, WindowSettings{true, 0, 0}, WindowSettings{false, 1024, 768},
          WindowSettings{true, 320, 240}, WindowSettings{false, 16384, 16384}, WindowSettings{false, 0, 0, true, 0},
          WindowSettings{true, 800, 600, false, -100}, WindowSettings{false, 0, 0, std::nullopt, 100}}) {
        const ReadSettings read = parse_settings(format_settings(settings));
        EXPECT_FALSE(read.fault) << *read.fault;
        EXPECT_EQ(read.settings, settings) << format_settings(settings);
    }
}

TEST(WindowSettings, HandEditedTextWithinTheRulesIsRead) {
    const ReadSettings read = parse_settings("# mine\r\n\n  fullscreen = true \r\nwindow_height=600\nwindow_width=800");
    EXPECT_FALSE(read.fault);
    EXPECT_EQ(read.settings, (WindowSettings{true, 800, 600}));
    EXPECT_EQ(parse_settings("speech = false\nspeech_rate = -40\n").settings,
              (WindowSettings{false, 0, 0, false, -40}));
}

TEST(WindowSettings, AnyDamagedLineGivesTheDefaultsAndSaysWhere) {
    struct Case {
        const char* text;
        const char* fault_start;
    };
    for (const Case c :
         {Case{"fullscreen=yes\n", "line 1: fullscreen"}, Case{"fullscreen\n", "line 1: not a key"},
          Case{"fullscreen=true\nwindow_width=100\nwindow_height=600\n", "line 2: window_width"},
          Case{"window_width=800\nwindow_height=99999999999\n", "line 2: window_height"},
          Case{"window_width=-800\nwindow_height=600\n", "line 1: window_width"},
          Case{"window_width=800x\nwindow_height=600\n", "line 1: window_width"},
          Case{"colour=green\n", "line 1: unknown setting"}, Case{"speech=on\n", "line 1: speech is true or false"},
          Case{"speech=true\nspeech_rate=101\n", "line 2: speech_rate is a whole number from -100"},
          Case{"speech_rate=-5.5\n", "line 1: speech_rate"},
          Case{"window_width=800\n", "window_width and window_height come together"},
          Case{"\x7f\x45LF\x01\x02", "line 1: not a key"}}) {
        const ReadSettings read = parse_settings(c.text);
        ASSERT_TRUE(read.fault) << c.text;
        EXPECT_EQ(read.fault->rfind(c.fault_start, 0), 0U) << *read.fault;
        EXPECT_EQ(read.settings, WindowSettings{}) << c.text;
    }
}

TEST(WindowSettings, TheFileLivesUnderTheXdgConfigHomeOrTheHomesConfig) {
    EXPECT_EQ(settings_path("/x/config", "/home/p"), fs::path("/x/config/velmirath/settings.ini"));
    EXPECT_EQ(settings_path(nullptr, "/home/p"), fs::path("/home/p/.config/velmirath/settings.ini"));
    EXPECT_EQ(settings_path("relative/dir", "/home/p"), fs::path("/home/p/.config/velmirath/settings.ini"));
    EXPECT_EQ(settings_path(nullptr, nullptr), std::nullopt);
    EXPECT_EQ(settings_path("", "relative"), std::nullopt);
}

TEST(WindowSettings, SavingMakesTheFolderAndLoadingReadsItBack) {
    const fs::path path = fresh_folder("round-trip") / "config" / "velmirath" / "settings.ini";
    EXPECT_EQ(load_settings(path).settings, WindowSettings{}) << "no file yet: the defaults";
    EXPECT_FALSE(load_settings(path).fault);
    std::string error;
    ASSERT_TRUE(save_settings(path, WindowSettings{true, 1280, 960}, error)) << error;
    const ReadSettings read = load_settings(path);
    EXPECT_FALSE(read.fault);
    EXPECT_EQ(read.settings, (WindowSettings{true, 1280, 960}));
    EXPECT_FALSE(fs::exists(path.string() + ".new")) << "no temporary file is left";
}

TEST(WindowSettings, FilesThatAreNoSettingsGiveTheDefaultsWithAFault) {
    const fs::path dir = fresh_folder("damaged");
    fs::create_directories(dir / "a-folder");
    std::ofstream(dir / "huge") << std::string(100'000, 'x');
    std::ofstream(dir / "binary", std::ios::binary) << std::string("\0\1\2fullscreen=true", 18);
    for (const char* name : {"a-folder", "huge", "binary"}) {
        const ReadSettings read = load_settings(dir / name);
        EXPECT_TRUE(read.fault) << name;
        EXPECT_EQ(read.settings, WindowSettings{}) << name;
    }
}

TEST(WindowSettings, TheGameWarnsOnceOfADamagedFileAndPlaysWithTheDefaults) {
    const fs::path dir = fresh_folder("game");
    fs::create_directories(dir / "velmirath");
    std::ofstream(dir / "velmirath" / "settings.ini") << "fullscreen=maybe\n";
    // The game on SDL's invisible display, ended by SIGTERM after a moment: not a clean end, so nothing is written.
    const std::string command = "bash -c 'set -m; XDG_CONFIG_HOME=" + dir.string() +
                                " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + VELMIRATH_GAME + " 2>" +
                                (dir / "err.txt").string() + " & game=$!; sleep 0.5; kill -TERM $game; wait $game'";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 143);
    std::ifstream err(dir / "err.txt");
    std::stringstream read;
    read << err.rdbuf();
    const std::string text = read.str();
    EXPECT_EQ(text.rfind("velmirath: ignoring the settings in ", 0), 0U) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    std::ifstream kept(dir / "velmirath" / "settings.ini");
    std::stringstream kept_text;
    kept_text << kept.rdbuf();
    EXPECT_EQ(kept_text.str(), "fullscreen=maybe\n") << "a signal's end writes nothing";
}

TEST(WindowSettings, TheCommandLineTakesHOrHelpAndOneWindowChoice) {
    struct Case {
        const char* arguments;
        int status;
    };
    for (const Case c : {Case{"-h", 0}, Case{"--help", 0}, Case{"--version", 0}, Case{"--windowed --fullscreen", 2},
                         Case{"--fullscreen --fullscreen", 2}, Case{"-x", 2}, Case{"--help --windowed", 2}}) {
        const std::string command = std::string(VELMIRATH_GAME) + " " + c.arguments + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.status) << c.arguments;
    }
}

}  // namespace
}  // namespace programs
