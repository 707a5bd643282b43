// The program entry: the command line and the remembered window and speech, then the game in its window.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "console/narration.h"
#include "console/trace_tee.h"
#include "game/play.h"
#include "host/sdl/sdl_host.h"
#include "host/speech/speech.h"
#include "programs/parent_console.h"
#include "programs/window_settings.h"

namespace {

constexpr int bad_command_line_status = 2;

constexpr const char* usage_line =
    "Usage: velmirath [--windowed | --fullscreen] [--speech | --no-speech] [-h | --help | --version]\n";

// The help text after the usage line, around the place of the settings file, which differs between the platforms.
constexpr const char* usage_before_place =
    "\n"
    "A small graphical adventure. Type the number of a menu entry and press Enter;\n"
    "any key ends a pause. Alt+Enter or F11 switches between window and full screen.\n"
    "F2 switches speech: the game reads its screens aloud through the system's speech\n"
    "service (on by itself when the desktop's screen reader runs).\n"
    "The game remembers full screen or window, the window's size and speech in\n";

constexpr const char* usage_after_place =
    ".\n"
    "\n"
    "  --windowed    start in a window this time, whatever was remembered\n"
    "  --fullscreen  start in full screen this time, whatever was remembered\n"
    "  --speech      read the screens aloud this time, whatever was remembered\n"
    "  --no-speech   keep quiet this time, whatever was remembered\n"
    "  -h, --help    show this text and exit\n"
    "  --version     show the version and exit\n";

// Flushes standard output: text that never arrived is a failure, said in one line.
int finish_output() {
    errno = 0;
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
    const int why = errno;
    std::fprintf(stderr, "velmirath: cannot write to standard output: %s\n",
                 why != 0 ? std::strerror(why) : "the output failed");
    return 1;
}

int refuse(const char* argument) {
    std::fprintf(stderr, "velmirath: unexpected argument '%s'\n%s", argument, usage_line);
    return bad_command_line_status;
}

// An end that leaves the window as the player arranged it: the game's own end, a close, or the key after a
// fault; not a signal, and not a window that never opened.
bool ended_cleanly(int status) { return status == 0 || status == 1; }

// The narration's words, spoken by the system's speech service.
class SpokenNarration final : public console::Voice {
public:
    explicit SpokenNarration(host::Speech& speech) : speech_(speech) {}
    void say(std::string_view text, bool interrupts) override { speech_.say(text, interrupts); }

private:
    host::Speech& speech_;
};

// The window's title says "press any key" while the game waits for one.
class TitleHint final : public console::TraceSink {
public:
    void show_on(host::SdlHost* window) { window_ = window; }
    void wait_began(std::uint32_t /*ticks*/) override { hint(true); }
    void wait_ended(console::WaitEnd /*how*/) override { hint(false); }

private:
    void hint(bool waiting) {
        if (window_ != nullptr) window_->set_title_hint(waiting);
    }

    host::SdlHost* window_ = nullptr;
};

host::SpeechStart speech_start(std::optional<bool> on) {
    if (!on) return host::SpeechStart::FollowScreenReader;
    return *on ? host::SpeechStart::On : host::SpeechStart::Off;
}

}  // namespace

int main(int argc, char** argv) {
    programs::use_parent_console();
    std::optional<bool> fullscreen_asked;
    std::optional<bool> speech_asked;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argc == 2 && (argument == "--help" || argument == "-h")) {
            std::fputs(usage_line, stdout);
            std::fputs(usage_before_place, stdout);
            std::fputs(programs::platform_settings_place, stdout);
            std::fputs(usage_after_place, stdout);
            return finish_output();
        }
        if (argc == 2 && argument == "--version") {
            std::puts("velmirath " VELMIRATH_VERSION);
            return finish_output();
        }
        if ((argument == "--windowed" || argument == "--fullscreen") && !fullscreen_asked) {
            fullscreen_asked = argument == "--fullscreen";
            continue;
        }
        if ((argument == "--speech" || argument == "--no-speech") && !speech_asked) {
            speech_asked = argument == "--speech";
            continue;
        }
        return refuse(argv[i]);
    }

    auto path = programs::platform_settings_path();
    programs::WindowSettings settings;
    if (path) {
        const programs::ReadSettings read = programs::load_settings(*path);
        if (read.fault) {
            std::fprintf(stderr, "velmirath: ignoring the settings in %s (%s); using the defaults%s\n",
                         path->string().c_str(), read.fault->c_str(),
                         read.leave_file ? " and leaving the file as it is" : "");
        }
        settings = read.settings;
        if (read.leave_file) path.reset();  // what the player cannot read back is not replaced behind their back
    }
    host::WindowPlacement start{settings.fullscreen, settings.width_px, settings.height_px};
    if (fullscreen_asked) start.fullscreen = *fullscreen_asked;

    host::Speech speech({speech_start(speech_asked ? speech_asked : settings.speech), settings.speech_rate});
    SpokenNarration voice(speech);
    console::Narration narration(voice);
    TitleHint title_hint;
    console::TraceTee trace(narration, title_hint);
    bool speech_switched = false;  // by the player, with F2: a choice to remember
    const host::WindowRequests requests{[&speech, &speech_switched] {
        speech.switch_on(!speech.is_on());
        speech_switched = true;
    }};

    int status = 1;
    std::optional<host::WindowPlacement> at_end;
    try {
        host::SdlHost window(start, requests);
        title_hint.show_on(&window);
        status = game::play(window, &trace);
        title_hint.show_on(nullptr);
        at_end = window.placement_at_end();
    } catch (const host::ProgramEnd& end) {
        return end.status;  // the window could not be opened
    }
    if (path && at_end && ended_cleanly(status)) {
        // A one-run override is not remembered: the setting stays as it was unless the player toggled.
        // Only what the next start takes: a window that another client made tiny or huge keeps a size in range.
        programs::WindowSettings kept = settings;
        kept.fullscreen = at_end->fullscreen;
        kept.width_px = at_end->width_px;
        kept.height_px = at_end->height_px;
        kept = programs::within_accepted_range(kept);
        if (fullscreen_asked && at_end->fullscreen == *fullscreen_asked) kept.fullscreen = settings.fullscreen;
        if (speech_switched) kept.speech = speech.is_on();
        std::string error;
        if (kept != settings && !programs::save_settings(*path, kept, error)) {
            std::fprintf(stderr, "velmirath: cannot remember the window's settings in %s: %s\n", path->string().c_str(),
                         error.c_str());
        }
    }
    return status;
}
