// The build scripts' options, run against stand-ins for cmake, dpkg-query and apt-get that only note how they
// were called: nothing is built or installed.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "file_text.h"

namespace {

namespace fs = std::filesystem;

// A folder of tools for PATH: the stand-ins, which write their arguments to calls.log, and links to the few
// real tools the scripts use, so that nothing else (an installed Emscripten, say) is found.
fs::path stand_ins(const std::string& name, bool packages_installed) {
    fs::path dir = fs::path(VELMIRATH_TEST_OUTPUT) / "build-scripts" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string log = (dir / "calls.log").string();
    for (const char* tool : {"cmake", "apt-get", "sudo"}) {
        std::ofstream(dir / tool) << "#!/bin/sh\necho \"" << tool << " $*\" >>'" << log << "'\n";
    }
    // The answer is the same for whatever package is asked about, and the question is not logged.
    std::ofstream(dir / "dpkg-query") << "#!/bin/sh\necho '" << (packages_installed ? "install ok installed" : "")
                                      << "'\n";
    // Files made by ofstream are not executable, and the shell would not run them from PATH.
    for (const char* tool : {"cmake", "apt-get", "sudo", "dpkg-query"}) {
        fs::permissions(dir / tool, fs::perms::owner_all);
    }
    for (const char* tool : {"bash", "sh", "env", "dirname", "nproc", "grep", "id", "cat", "node", "npm"}) {
        for (const char* bin : {"/usr/bin/", "/bin/", "/usr/local/bin/"}) {
            const fs::path real = fs::path(bin) / tool;
            // The first folder that has the tool wins. Without the second check, create_symlink
            // would throw on a tool found twice, as happens where /bin is a link to /usr/bin. A
            // tool found in none of the folders is left out.
            if (fs::exists(real) && !fs::exists(dir / tool)) fs::create_symlink(real, dir / tool);
        }
    }
    return dir;
}

// PATH is replaced, not extended, which keeps the machine's other tools out of reach. The command
// follows env's own assignments, so one that starts with JOBS=3 simply sets one more variable. The
// scripts are named relative to the source folder, hence the cd.
int run(const fs::path& tools, const std::string& command) {
    const std::string line = "cd '" + std::string(VELMIRATH_SOURCE_DIR) + "' && env -u DISPLAY -u WAYLAND_DISPLAY " +
                             "PATH='" + tools.string() + "' " + command + " >'" + (tools / "out.txt").string() +
                             "' 2>&1";
    const int status = std::system(line.c_str());
    // A shell ended by a signal has no exit status; -1 cannot be mistaken for one, as those run
    // from 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(BuildScripts, PlayBuildsWithTheJobsAsked) {
    struct Case {
        const char* jobs;
        const char* build_line;
    };
    for (const Case c : {Case{"JOBS=3", "cmake --build build/release -j3 --target velmirath"},
                         Case{"JOBS=1", "cmake --build build/release -j1 --target velmirath"}}) {
        const fs::path tools = stand_ins("play", true);
        run(tools, std::string(c.jobs) + " bash scripts/play.sh --version");
        const std::string calls = test_files::read_file(tools / "calls.log");
        EXPECT_NE(calls.find(c.build_line), std::string::npos) << calls;
    }
}

TEST(BuildScripts, TheWebBuildInstallsEmscriptenWhenItIsMissing) {
    // With false, dpkg-query reports no package as installed, which sends the script to apt-get.
    const fs::path tools = stand_ins("web", false);
    EXPECT_NE(run(tools, "bash scripts/build-web.sh build/web-stand-in"), 0) << "no emcmake even after apt-get";
    const std::string calls = test_files::read_file(tools / "calls.log");
    const std::size_t install = calls.find("apt-get install");
    ASSERT_NE(install, std::string::npos) << calls;
    // Cut down to the one install line, so that a name elsewhere in the log cannot satisfy the
    // checks below.
    const std::string install_line = calls.substr(install, calls.find('\n', install) - install);
    // The leading space ties the match to the start of an argument.
    EXPECT_NE(install_line.find(" emscripten"), std::string::npos) << install_line;
    EXPECT_EQ(install_line.find(" wine64"), std::string::npos) << "only the web profile: " << install_line;
    EXPECT_NE(install_line.find(" libsdl2-dev"), std::string::npos) << install_line;
}

TEST(BuildScripts, AnUnknownProfileIsRefused) {
    const fs::path tools = stand_ins("profile", true);
    EXPECT_EQ(run(tools, "bash scripts/install-dependencies.sh webb"), 2);
    EXPECT_NE(test_files::read_file(tools / "out.txt").find("no profile 'webb'"), std::string::npos);
    // The log comes into being with the first noted call, so its absence shows that cmake, apt-get
    // and sudo were not run; a call of dpkg-query would not show.
    EXPECT_FALSE(fs::exists(tools / "calls.log")) << "nothing was installed";
}

}  // namespace
