// The program entry: the command line, then the game in its window.
#include <cstdio>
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

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        const std::string_view argument = argv[1];
        if (argc == 2 && argument == "--help") {
            std::fputs(usage_text, stdout);
            return 0;
        }
        if (argc == 2 && argument == "--version") {
            std::puts("velmirath " VELMIRATH_VERSION);
            return 0;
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
