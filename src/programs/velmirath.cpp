// The program entry: the command line, then the game in its window.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "game/play.h"
#include "host/sdl/sdl_host.h"

namespace {

constexpr int bad_command_line_status = 2;

constexpr const char* usage_text =
    "Usage: velmirath [--help | --version]\n"
    "\n"
    "A small graphical adventure. Type the number of a menu entry and press Enter;\n"
    "any key ends a pause. Alt+Enter or F11 switches between window and full screen.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

// Flushes standard output: text that never arrived is a failure, said in one line.
int finish_output() {
    errno = 0;
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
    const int why = errno;
    std::fprintf(stderr, "velmirath: cannot write to standard output: %s\n",
                 why != 0 ? std::strerror(why) : "the output failed");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        const std::string_view argument = argv[1];
        if (argc == 2 && argument == "--help") {
            std::fputs(usage_text, stdout);
            return finish_output();
        }
        if (argc == 2 && argument == "--version") {
            std::puts("velmirath " VELMIRATH_VERSION);
            return finish_output();
        }
        const bool known = argument == "--help" || argument == "--version";
        std::fprintf(stderr, "velmirath: unexpected argument '%s'\nUsage: velmirath [--help | --version]\n",
                     known ? argv[2] : argv[1]);
        return bad_command_line_status;
    }
    try {
        host::SdlHost window;
        return game::play(window);
    } catch (const host::ProgramEnd& end) {
        return end.status;  // the window could not be opened
    }
}
