// The entry of the web page: each press of Play runs one game, from the studio logo to its end.
#include <emscripten.h>

#include <string>

#include "console/screen_text.h"
#include "console/trace.h"
#include "game/play.h"
#include "host/web/web_host.h"

namespace {

// The page's trace numbers the console's events in this order; its script names them the same way.
enum class PageTraceKind : int {
    Mode,
    Cls,
    Print,
    Scroll,
    Entry,
    Choice,
    WaitBegin,
    WaitEndKey,
    WaitEndTimeout,
    TuneEnd,
    Error,
    Break,
};

// clang-format off
EM_JS(void, page_trace, (int kind, int a, int b, int c, const char* text, int length_bytes), {
    Module.page.trace(kind, a, b, c, UTF8ToString(text, length_bytes));
});
EM_JS(void, page_entry_edited, (const char* text, int length_bytes), {
    Module.page.entryEdited(UTF8ToString(text, length_bytes));
});
EM_JS(void, page_screen_text, (const char* descriptions, int descriptions_bytes, const char* lines, int lines_bytes), {
    Module.page.screenText(UTF8ToString(descriptions, descriptions_bytes), UTF8ToString(lines, lines_bytes));
});
EM_JS(void, page_game_ended, (int status), { Module.page.ended(status); });
// clang-format on

std::string joined(auto&& texts) {
    std::string all;
    for (const std::string_view text : texts) {
        if (!all.empty()) all += '\n';
        all += text;
    }
    return all;
}

// The screen's text as the console keeps it, for the page's live region and the screen's label.
void tell_page_screen_text() {
    const console::ScreenText& text = console::screen_text();
    const std::string descriptions = joined(text.descriptions());
    const std::string lines = joined(text.lines());
    page_screen_text(descriptions.data(), static_cast<int>(descriptions.size()), lines.data(),
                     static_cast<int>(lines.size()));
}

void tell_page(PageTraceKind kind, int a = 0, int b = 0, int c = 0, std::string_view text = {}) {
    page_trace(static_cast<int>(kind), a, b, c, text.data(), static_cast<int>(text.size()));
}

// The console's events as the page keeps them (the sound it hears for itself); the entry's line as a key
// edits it goes to the page apart from the trace, which holds only what the replay tool writes too. The screen's
// text goes to the page each time the screen is shown or number entry opens after text was printed, scrolled or
// cleared: the line that number entry echoes is told apart, as it is typed.
class PageTrace final : public console::TraceSink {
public:
    void mode_changed(int mode_code) override {
        text_changed_ = true;
        tell_page(PageTraceKind::Mode, mode_code);
    }
    void screen_cleared() override {
        text_changed_ = true;
        tell_page(PageTraceKind::Cls);
    }
    void text_printed(int row, int column, int colour, std::string_view text) override {
        text_changed_ = true;
        tell_page(PageTraceKind::Print, row, column, colour, text);
    }
    void rows_scrolled() override {
        text_changed_ = true;
        tell_page(PageTraceKind::Scroll);
    }
    void entry_began() override { tell_text_if_changed(); }
    void screen_shown() override { tell_text_if_changed(); }
    void entry_edited(std::string_view entry_line) override {
        page_entry_edited(entry_line.data(), static_cast<int>(entry_line.size()));
    }
    void entry_ended(std::string_view entry_line) override { tell_page(PageTraceKind::Entry, 0, 0, 0, entry_line); }
    void choice_read(int value) override { tell_page(PageTraceKind::Choice, value); }
    void wait_began(std::uint32_t ticks) override { tell_page(PageTraceKind::WaitBegin, static_cast<int>(ticks)); }
    void wait_ended(console::WaitEnd how) override {
        tell_page(how == console::WaitEnd::Key ? PageTraceKind::WaitEndKey : PageTraceKind::WaitEndTimeout);
    }
    void tune_returned() override { tell_page(PageTraceKind::TuneEnd); }
    void fatal_error(std::string_view message) override { tell_page(PageTraceKind::Error, 0, 0, 0, message); }
    void broken_off() override { tell_page(PageTraceKind::Break); }

private:
    void tell_text_if_changed() {
        if (!text_changed_) return;
        text_changed_ = false;
        tell_page_screen_text();
    }

    bool text_changed_ = false;
};

}  // namespace

// Returns to the page at the game's first wait and goes on each time the page wakes it; the page hears of the
// end through its ended() hook, with the exit status.
extern "C" EMSCRIPTEN_KEEPALIVE void velmirath_play() {
    host::WebHost page;
    PageTrace trace;
    page_game_ended(game::play(page, &trace));
}
