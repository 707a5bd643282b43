// The window program's remembered settings: the file's text, where it lives, and damaged or missing files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "file_text.h"
#include "programs/new_file.h"
#include "programs/window_settings.h"

namespace programs {
namespace {

namespace fs = std::filesystem;

// Empties the folder as well as making it, so each test needs a name of its own; a shared one
// would wipe another test's files.
fs::path fresh_folder(const std::string& name) {
    fs::path dir = fs::path(VELMIRATH_TEST_OUTPUT) / "window-settings" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(WindowSettings, ReadsWhatItWritesForEverySetting) {
    // The fields in order are fullscreen, width, height, speech and speech rate. The list takes
    // the ends of the ranges, 320x240 and 16384 for the size and -100 and 100 for the rate, and
    // speech in its three states: true, false and not set.
    for (const WindowSettings settings :
         {WindowSettings{}, WindowSettings{true, 0, 0}, WindowSettings{false, 1024, 768},
          WindowSettings{true, 320, 240}, WindowSettings{false, 16384, 16384}, WindowSettings{false, 0, 0, true, 0},
          WindowSettings{true, 800, 600, false, -100}, WindowSettings{false, 0, 0, std::nullopt, 100}}) {
        const ReadSettings read = parse_settings(format_settings(settings));
        // The message after an EXPECT is evaluated only on failure, so the fault is dereferenced
        // only when there is one.
        EXPECT_FALSE(read.fault) << *read.fault;
        EXPECT_EQ(read.settings, settings) << format_settings(settings);
    }
}

TEST(WindowSettings, HandEditedTextWithinTheRulesIsRead) {
    // The three texts mean the same settings, told with comments, blank lines, spaces, either line
    // ending, height before width, no final newline, and a UTF-8 byte order mark. The second
    // literal is split after the mark because the f of fullscreen is a hex digit and would be
    // taken into the escape.
    for (const char* text : {"# mine\r\n\n  fullscreen = true \r\nwindow_height=600\nwindow_width=800",
                             "\xEF\xBB\xBF"
                             "fullscreen=true\r\nwindow_width=800\r\nwindow_height=600\r\n",
                             "\xEF\xBB\xBF# saved by an editor that marks its UTF-8\nfullscreen=true\n"
                             "window_width=800\nwindow_height=600\n"}) {
        const ReadSettings read = parse_settings(text);
        EXPECT_FALSE(read.fault) << *read.fault;
        EXPECT_EQ(read.settings, (WindowSettings{true, 800, 600})) << text;
    }
    // Settings the text does not mention keep their defaults, here no fullscreen and a size of
    // 0x0.
    EXPECT_EQ(parse_settings("speech = false\nspeech_rate = -40\n").settings,
              (WindowSettings{false, 0, 0, false, -40}));
}

std::string file_text(const fs::path& path) { return test_files::read_file(path); }

TEST(WindowSettings, OnlySizesTheNextStartTakesAreSaved) {
    struct Case {
        WindowSettings at_end;
        WindowSettings saved;
    };
    // Each side is brought into 320 to 16384 for the width and 240 to 16384 for the height on its
    // own, so 1x99999 becomes 320x16384. A zero on one side is not raised to the minimum but drops
    // the whole size: 800x0 is saved as 0x0.
    for (const Case c : {Case{{false, 300, 200}, {false, 320, 240}}, Case{{true, 20000, 16000}, {true, 16384, 16000}},
                         Case{{false, 1, 99999}, {false, 320, 16384}}, Case{{false, 800, 0}, {false, 0, 0}},
                         Case{{false, 1024, 768}, {false, 1024, 768}}}) {
        EXPECT_EQ(within_accepted_range(c.at_end), c.saved) << c.at_end.width_px << "x" << c.at_end.height_px;
        const fs::path path = fresh_folder("clamp") / "settings.ini";
        std::string error;
        // Saves the size as it was at the end, not the corrected one, so the correction must
        // happen inside save_settings. Written as it is, 300x200 would be refused as a fault at
        // the next load.
        ASSERT_TRUE(save_settings(path, c.at_end, error)) << error;
        const ReadSettings read = load_settings(path);
        EXPECT_FALSE(read.fault) << file_text(path);
        EXPECT_EQ(read.settings, c.saved) << file_text(path);
    }
}

TEST(WindowSettings, AnyDamagedLineGivesTheDefaultsAndSaysWhere) {
    struct Case {
        const char* text;
        const char* fault_start;
    };
    // One bad line discards the good ones too: the third text sets fullscreen on its first line,
    // and the result is still the plain defaults. A width without a height is a fault of the whole
    // file, so its message names no line.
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
        // Must stop here without a fault, since the next line dereferences it.
        ASSERT_TRUE(read.fault) << c.text;
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the message begins with the expected text.
        EXPECT_EQ(read.fault->rfind(c.fault_start, 0), 0U) << *read.fault;
        EXPECT_EQ(read.settings, WindowSettings{}) << c.text;
    }
}

TEST(WindowSettings, TheFileLivesUnderTheXdgConfigHomeOrTheHomesConfig) {
    // An absolute XDG folder wins. A missing or relative one falls back to .config under the home,
    // and when the home is missing or relative as well there is no path at all.
    EXPECT_EQ(settings_path("/x/config", "/home/p"), fs::path("/x/config/velmirath/settings.ini"));
    EXPECT_EQ(settings_path(nullptr, "/home/p"), fs::path("/home/p/.config/velmirath/settings.ini"));
    EXPECT_EQ(settings_path("relative/dir", "/home/p"), fs::path("/home/p/.config/velmirath/settings.ini"));
    EXPECT_EQ(settings_path(nullptr, nullptr), std::nullopt);
    EXPECT_EQ(settings_path("", "relative"), std::nullopt);
}

TEST(WindowSettings, SavingMakesTheFolderAndLoadingReadsItBack) {
    // Neither config nor velmirath exists yet, so the save has to make two levels of folders.
    const fs::path path = fresh_folder("round-trip") / "config" / "velmirath" / "settings.ini";
    // A missing file is the normal first start and therefore no fault, unlike a file that is there
    // and cannot be understood.
    EXPECT_EQ(load_settings(path).settings, WindowSettings{}) << "no file yet: the defaults";
    EXPECT_FALSE(load_settings(path).fault);
    std::string error;
    ASSERT_TRUE(save_settings(path, WindowSettings{true, 1280, 960}, error)) << error;
    const ReadSettings read = load_settings(path);
    EXPECT_FALSE(read.fault);
    EXPECT_EQ(read.settings, (WindowSettings{true, 1280, 960}));
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(path.parent_path())) left.push_back(entry.path().filename());
    // The whole listing is compared, so a leftover under any name fails the test.
    EXPECT_EQ(left, std::vector<fs::path>{"settings.ini"}) << "no temporary file is left";
}

// Two games ending together each save: every save succeeds and the file is always one of the two, whole.
TEST(WindowSettings, SavesAtTheSameMomentLeaveOneWholeFile) {
    const fs::path path = fresh_folder("two-at-once") / "settings.ini";
    // The two texts differ in length and in their values, so a file cut short or mixed from both
    // would read as a fault or as neither of them.
    const WindowSettings short_one{false, 0, 0};
    const WindowSettings long_one{true, 16384, 16384};
    constexpr int saves = 300;
    std::vector<std::thread> games;
    // One slot for each thread, so the counts need no lock; they are read only after the threads
    // are joined.
    std::vector<int> failures(2, 0);
    for (std::size_t game = 0; game < 2; ++game) {
        // The game number is captured by value because the loop goes on changing it; the rest is
        // captured by reference and outlives the threads, which are joined below.
        games.emplace_back([&, game] {
            for (int i = 0; i < saves; ++i) {
                std::string error;
                if (!save_settings(path, game == 0 ? short_one : long_one, error)) ++failures[game];
            }
        });
    }
    int torn = 0;
    for (int i = 0; i < saves; ++i) {
        const ReadSettings read = load_settings(path);
        // Counted rather than asserted: an ASSERT would return while the threads still run, and
        // destroying a joinable std::thread ends the whole process. Before the first save lands,
        // the load gives the defaults, which equal short_one and so do not count as torn.
        if (read.fault || (read.settings != short_one && read.settings != long_one)) ++torn;
    }
    for (std::thread& game : games) game.join();
    EXPECT_EQ(failures, (std::vector<int>{0, 0})) << "saves that failed, of " << saves << " each";
    EXPECT_EQ(torn, 0) << "reads of a torn file, of " << saves;
    const ReadSettings last = load_settings(path);
    EXPECT_TRUE(!last.fault && (last.settings == short_one || last.settings == long_one)) << file_text(path);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(path.parent_path())) ++files;
    EXPECT_EQ(files, 1U) << "no temporary file is left";
}

// A link planted where a temporary might go is never followed, and a settings file that is a link (a folder of
// dotfiles links it from elsewhere) is written through to the file it names, which keeps its mode.
TEST(WindowSettings, SavingNeverFollowsALinkButTheFilesOwn) {
    const fs::path dir = fresh_folder("links");
    // The unnamed stream is destroyed at the end of the statement, so the text is on disk before
    // the next step.
    std::ofstream(dir / "victim") << "not the game's\n";
    std::string error;
    // A save that opened this name for writing without care would go through the link and
    // overwrite victim.
    fs::create_symlink(dir / "victim", dir / "settings.ini.new");
    ASSERT_TRUE(save_settings(dir / "settings.ini", WindowSettings{true, 800, 600}, error)) << error;
    EXPECT_EQ(file_text(dir / "victim"), "not the game's\n");
    EXPECT_EQ(load_settings(dir / "settings.ini").settings, (WindowSettings{true, 800, 600}));
    // Both names are taken by now, one by a link and one by an ordinary file, and a new file must
    // be refused in either case.
    for (const char* taken : {"settings.ini.new", "settings.ini"}) {
        EXPECT_FALSE(write_new_file(dir / taken, "fullscreen=true\n", dir / taken, error)) << taken;
    }
    EXPECT_EQ(file_text(dir / "victim"), "not the game's\n");

    fs::create_directories(dir / "dotfiles");
    std::ofstream(dir / "dotfiles" / "velmirath.ini") << "fullscreen=false\n";
    // Read and write for the owner alone, a mode that a file newly made with common permissions
    // would not have, so the last check can tell whether it was kept.
    fs::permissions(dir / "dotfiles" / "velmirath.ini", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directories(dir / "config");
    // A relative target counts from the folder that holds the link, config, and not from the
    // process's working folder, so a save that resolves the link itself must do the same.
    fs::create_symlink("../dotfiles/velmirath.ini", dir / "config" / "settings.ini");
    // The link names a file that does not exist yet; saving must create that file and leave the
    // link as it is.
    fs::create_symlink(dir / "dotfiles" / "not-yet.ini", dir / "config" / "dangling.ini");
    for (const char* name : {"settings.ini", "dangling.ini"}) {
        ASSERT_TRUE(save_settings(dir / "config" / name, WindowSettings{true, 640, 480}, error)) << error;
        // Renaming a new file over the link's own name would turn it into an ordinary file and cut
        // it off from the dotfiles folder.
        EXPECT_TRUE(fs::is_symlink(dir / "config" / name)) << name;
        EXPECT_EQ(load_settings(dir / "config" / name).settings, (WindowSettings{true, 640, 480})) << name;
    }
    EXPECT_EQ(fs::status(dir / "dotfiles" / "velmirath.ini").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(WindowSettings, FilesThatAreNoSettingsGiveTheDefaultsWithAFault) {
    const fs::path dir = fresh_folder("damaged");
    fs::create_directories(dir / "a-folder");
    std::ofstream(dir / "huge") << std::string(100'000, 'x');
    // The length is given because the text starts with a zero byte, where a C string would end: 3
    // control bytes and the 15 of fullscreen=true make 18.
    std::ofstream(dir / "binary", std::ios::binary) << std::string("\0\1\2fullscreen=true", 18);
    // The link points to itself, so opening it fails however often it is followed.
    fs::create_symlink("circle", dir / "circle");
    std::ofstream(dir / "private") << "fullscreen=true\n";
    fs::permissions(dir / "private", fs::perms::none);
    // The file is replaced at the end when it was read and found damaged, left alone when it could not be read.
    struct Case {
        const char* name;
        bool left_alone;
    };
    for (const Case c : {Case{"a-folder", true}, Case{"huge", false}, Case{"binary", false}, Case{"circle", true},
                         Case{"private", true}}) {
        // Permissions do not stop root from reading, so the file would load without a fault; only
        // this case is skipped.
        if (std::string(c.name) == "private" && ::access((dir / c.name).c_str(), R_OK) == 0) continue;  // root reads it
        const ReadSettings read = load_settings(dir / c.name);
        EXPECT_TRUE(read.fault) << c.name;
        EXPECT_EQ(read.leave_file, c.left_alone) << c.name;
        EXPECT_EQ(read.settings, WindowSettings{}) << c.name;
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
    // The shell's wait reports a child ended by a signal as 128 plus the signal's number, and
    // SIGTERM is 15, hence 143. The shell itself exits normally and passes that on.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 143);
    std::ifstream err(dir / "err.txt");
    std::stringstream read;
    read << err.rdbuf();
    const std::string text = read.str();
    EXPECT_EQ(text.rfind("velmirath: ignoring the settings in ", 0), 0U) << text;
    // One newline in everything the game wrote to standard error means the warning came once and
    // nothing else was said.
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
    // Status 2 covers two choices that contradict each other, the same choice given twice, an
    // unknown option, and help combined with another argument.
    for (const Case c : {Case{"-h", 0}, Case{"--help", 0}, Case{"--version", 0}, Case{"--windowed --fullscreen", 2},
                         Case{"--fullscreen --fullscreen", 2}, Case{"-x", 2}, Case{"--help --windowed", 2}}) {
        // std::system waits without a limit, so the table may hold only command lines that the
        // game answers or refuses at once; one that starts a game would hang the test.
        const std::string command = std::string(VELMIRATH_GAME) + " " + c.arguments + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.status) << c.arguments;
    }
}

}  // namespace
}  // namespace programs
