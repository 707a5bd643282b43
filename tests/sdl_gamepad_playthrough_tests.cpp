// The whole game in the window host with a virtual gamepad alone, against the replay of the keys it stands for.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "file_text.h"
#include "game/play.h"
#include "host/headless/headless_host.h"
#include "host/sdl/sdl_host.h"
#include "replay/run_headless.h"
#include "replay/script_parser.h"
#include "replay/snapshot_png.h"
#include "replay/trace_writer.h"
#include "sdl_virtual_pad.h"

namespace host {
namespace {

using test_files::read_file;

// The longest wait the playthrough lets run out: the credits' seven seconds.
constexpr Duration longest_run_out{8 * units_per_second};

struct Press {
    SDL_GameControllerButton button;
};
struct Pause {
    Duration length;  // real time the player lets pass, as the script's wait does
};
struct Snap {
    std::string name;
};
using PadStep = std::variant<Press, Pause, Snap>;

// The playthrough's keys as a pad player presses them, and the same keys as a keyboard gives them to the replay:
// a digit chosen with the D-pad (1, then Backspace and 2, ...), A for Enter in an entry and for Shift in a pause.
// An entry the pad cannot type (letters) is left out of both.
struct PadPlaythrough {
    std::vector<PadStep> steps;
    std::string replay_script;
};

PadPlaythrough pad_playthrough(const Script& keyboard) {
    PadPlaythrough pad;
    std::ostringstream replay;
    std::string typed;  // the entry's characters so far
    bool chosen_shown = false;
    for (const Command& command : keyboard.commands) {
        switch (command.kind) {
        case CommandKind::Wait:
            pad.steps.emplace_back(Pause{command.wait});
            replay << "wait " << std::fixed << std::setprecision(6)
                   << static_cast<double>(command.wait.count()) / static_cast<double>(units_per_second) << '\n';
            break;
        case CommandKind::Clock:
            replay << "clock " << std::setfill('0') << std::setw(2) << command.clock.hours << ':' << std::setw(2)
                   << command.clock.minutes << ':' << std::setw(2) << command.clock.seconds << '.' << std::setw(2)
                   << command.clock.hundredths << '\n';
            break;
        case CommandKind::Snap:
            pad.steps.emplace_back(Snap{command.name});
            replay << "snap " << command.name << '\n';
            break;
        case CommandKind::SnapAtExit:
            break;  // the melt reads the time of day, which is the window's own
        case CommandKind::Keys:
            for (const KeyPress& key : command.keys) {
                if (key.key == Key::Character) {
                    typed += key.character;
                    continue;
                }
                if (key.key == Key::Modifier) {
                    pad.steps.emplace_back(Press{SDL_CONTROLLER_BUTTON_A});
                    replay << "keys Shift\n";
                    continue;
                }
                EXPECT_EQ(key.key, Key::Enter) << "the playthrough presses only digits, Enter and Shift";
                if (typed.size() == 1 && typed[0] >= '1' && typed[0] <= '9') {
                    const int digit = typed[0] - '0';
                    for (int d = 1; d <= digit; ++d) {
                        pad.steps.emplace_back(Press{SDL_CONTROLLER_BUTTON_DPAD_DOWN});
                        if (d > 1) replay << "keys Backspace\n";
                        replay << "type " << d << '\n';
                    }
                    if (digit > 1 && !chosen_shown) {
                        // The entry line shows the digit chosen, as the keyboard's digit shows.
                        pad.steps.emplace_back(Snap{"chosen"});
                        replay << "snap chosen\n";
                        chosen_shown = true;
                    }
                    pad.steps.emplace_back(Press{SDL_CONTROLLER_BUTTON_A});
                    replay << "keys Enter\n";
                } else {
                    EXPECT_FALSE(typed.empty()) << "an empty entry in the playthrough";
                }
                typed.clear();
            }
            break;
        }
    }
    pad.replay_script = replay.str();
    return pad;
}

// The window host played by the steps: each press when the game waits for a key (in an entry or a pause, which
// the trace tells), each pause as real time going by while the game runs on, each snapshot of the screen as the
// window showed it last.
class PadPlayer final : public Host {
public:
    PadPlayer(SdlHost& window, std::vector<PadStep> steps, std::string snap_dir)
        : window_(window), steps_(std::move(steps)), snap_dir_(std::move(snap_dir)) {}

    void attach_trace(const std::ostringstream& trace) { trace_ = &trace; }

    void present(const Frame& frame) override {
        shown_ = frame;
        window_.present(frame);
    }
    std::optional<KeyPress> poll_key() override { return window_.poll_key(); }
    Event wait_event(std::optional<Instant> deadline) override {
        for (;;) {
            if (pause_until_ && now() < *pause_until_) {
                const Instant until = deadline ? std::min(*deadline, *pause_until_) : *pause_until_;
                const Event event = window_.wait_event(until);
                if (event.kind != EventKind::Timeout || (deadline && now() >= *deadline)) return event;
                continue;
            }
            pause_until_.reset();
            if (next_ == steps_.size()) {
                // A game that still wants a key once the steps are done went astray: it ends as the replay's
                // does when its script runs out.
                if ((entry_open_ || in_wait()) && (!deadline || *deadline - now() > longest_run_out)) {
                    end(HeadlessHost::script_end_status);
                }
                return window_.wait_event(deadline);
            }
            const PadStep& step = steps_[next_];
            if (const auto* pause = std::get_if<Pause>(&step)) {
                pause_until_ = now() + pause->length;
                ++next_;
            } else if (const auto* snap = std::get_if<Snap>(&step)) {
                std::string error;
                EXPECT_TRUE(replay::write_png(snap_dir_ + "/" + snap->name + ".png", shown_, error)) << error;
                ++next_;
            } else if (entry_open_ || in_wait()) {
                pad_.press(std::get<Press>(step).button);
                ++next_;
                return window_.wait_event(deadline);
            } else {
                return window_.wait_event(deadline);  // the tune plays: the pad's player waits for the screen
            }
        }
    }
    void entry_open(bool open) override {
        entry_open_ = open;
        window_.entry_open(open);
    }
    Instant now() override { return window_.now(); }
    TimeOfDay time_of_day() override { return window_.time_of_day(); }
    void queue_sound(SoundEntry entry) override { window_.queue_sound(entry); }
    void bell() override { window_.bell(); }
    EventKind pace(const Frame& frame, Duration step) override {
        shown_ = frame;
        return window_.pace(frame, step);
    }
    [[noreturn]] void end(int status) override {
        pad_.unplug();  // while SDL still runs
        window_.end(status);
    }

    std::size_t steps_left() const { return steps_.size() - next_; }

private:
    bool in_wait() const {
        const std::string& trace = trace_->str();
        const auto began = trace.rfind(" wait-begin ");
        const auto ended = trace.rfind(" wait-end ");
        return began != std::string::npos && (ended == std::string::npos || ended < began);
    }

    SdlHost& window_;
    test_pads::VirtualPad pad_;
    std::vector<PadStep> steps_;
    std::size_t next_ = 0;
    std::string snap_dir_;
    const std::ostringstream* trace_ = nullptr;
    std::optional<Instant> pause_until_;
    bool entry_open_ = false;
    Frame shown_;
};

// The trace without its times, which are the window's real ones.
std::string events_of(const std::string& trace) {
    std::istringstream lines(trace);
    std::string line;
    std::string events;
    while (std::getline(lines, line)) events += line.substr(line.find(' ') + 1) + '\n';
    return events;
}

TEST(SdlGamepadPlaythrough, APadAloneReachesTheCreditsAsItsKeysDoInTheReplay) {
    test_pads::use_dummy_drivers();
    replay::ParsedScript keyboard =
        replay::parse_script(read_file(std::string(VELMIRATH_TEST_DATA) + "/playthrough.script"));
    ASSERT_FALSE(keyboard.error.has_value());
    const PadPlaythrough pad = pad_playthrough(keyboard.script);

    const std::filesystem::path out = std::filesystem::path(::testing::TempDir()) / "pad-playthrough";
    std::filesystem::create_directories(out / "window");
    std::filesystem::create_directories(out / "replay");
    const replay::RunResult expected = replay::run_game(pad.replay_script, {(out / "replay").string(), true});
    ASSERT_EQ(expected.status, 0) << expected.trace;

    std::ostringstream trace;
    int status = -1;
    std::size_t steps_left = 0;
    {
        SdlHost window;
        PadPlayer player(window, pad.steps, (out / "window").string());
        replay::TraceWriter writer(trace, player);
        player.attach_trace(trace);
        status = game::play(player, &writer);
        steps_left = player.steps_left();
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(steps_left, 0U);
    if (events_of(trace.str()) != events_of(expected.trace)) {
        std::ofstream(out / "window.trace") << trace.str();
        std::ofstream(out / "replay.trace") << expected.trace;
        ADD_FAILURE() << "the window's trace differs from the replay's, both in " << out;
    }
    for (const char* name : {"logo", "title", "chosen", "finale", "credits"}) {
        const std::string window_shot = read_file((out / "window" / name).string() + ".png");
        EXPECT_FALSE(window_shot.empty()) << name;
        EXPECT_TRUE(window_shot == read_file((out / "replay" / name).string() + ".png"))
            << "the window's " << name << " differs from the replay's, both in " << out;
    }
}

}  // namespace
}  // namespace host
