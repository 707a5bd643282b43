// velmirath-text: the game in a text terminal, its screens told as lines of text, for a terminal's screen reader.
#include <cstdio>
#include <string_view>

#include "console/narration.h"
#include "game/play.h"
#include "host/text/terminal_host.h"

namespace {

// The narration's words as lines on standard output; a new screen begins after a blank line.
class PrintedNarration final : public console::Voice {
public:
    void say(std::string_view text, bool interrupts) override {
        if (interrupts) std::fputs("\n", stdout);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputs("\n", stdout);
        std::fflush(stdout);
    }
};

}  // namespace

int main() {
    PrintedNarration voice;
    console::Narration narration(voice);
    host::TerminalHost terminal;
    return game::play(terminal, &narration);
}
