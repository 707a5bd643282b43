// velmirath-text: the game in a text terminal, its screens told as lines of text, for a terminal's screen reader.
#include <cstdio>
#include <string_view>

#include "console/narration.h"
#include "game/play.h"
#include "host/text/terminal_host.h"

namespace {

constexpr int bad_command_line_status = 2;

constexpr const char* usage_line = "Usage: velmirath-text [-h | --help | --version]\n";

constexpr const char* help_text =
    "\n"
    "A small adventure, played in this terminal: each screen is written as lines\n"
    "of text (the picture in words, then the screen's text), for a screen reader\n"
    "or a braille display. Type the number of a menu entry and press Enter; any\n"
    "key ends a pause. Ctrl+C breaks off the game; closing the terminal ends it.\n"
    "\n"
    "  -h, --help    show this text and exit\n"
    "  --version     show the version and exit\n";

// The narration's words as lines on standard output; a new screen begins after a blank line.
class PrintedNarration final : public console::Voice {
public:
    void say(std::string_view text, bool interrupts) override {
        // The blank line goes before the text, not after it, so a screen is set apart from what
        // was already printed. Text that does not interrupt follows on the next line.
        if (interrupts) std::fputs("\n", stdout);
        // A string_view need not end in a zero byte, so its length goes along; fputs could read
        // past its end.
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputs("\n", stdout);
        // When standard output is a pipe it is buffered in blocks, and without this flush the
        // words could stay unseen while the game waits for a key.
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        const std::string_view argument = argv[1];
        if (argc == 2 && (argument == "--help" || argument == "-h")) {
            std::printf("%s%s", usage_line, help_text);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (argc == 2 && argument == "--version") {
            std::printf("velmirath-text %s\n", VELMIRATH_VERSION);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        const bool first_understood = argument == "--help" || argument == "-h" || argument == "--version";
        // A single understood option has returned above, so an understood first argument here
        // means a second one exists: "--help now" names "now", while "now --help" names "now" as
        // the first.
        std::fprintf(stderr, "velmirath-text: unexpected argument '%s'\n%s", argv[first_understood ? 2 : 1],
                     usage_line);
        return bad_command_line_status;
    }
    PrintedNarration voice;
    console::Narration narration(voice);
    host::TerminalHost terminal;
    return game::play(terminal, &narration);
}
