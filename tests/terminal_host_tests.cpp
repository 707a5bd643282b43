// The terminal host and its program: a terminal's bytes as keys, raw mode for as long as the game runs, and the
// game played in a pseudo-terminal as a player types it, its screens told as lines.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "host/text/terminal_host.h"
#include "host/text/terminal_keys.h"
#include "run_program.h"

namespace {

using host::Key;
using host::KeyPress;

// Gives a press as text, so that expected keys can be written as plain lists and a failed
// comparison prints readable names. A character key is named by its character, so a typed 7 is
// "7".
std::string name_of(const KeyPress& press) {
    switch (press.key) {
    case Key::Character:
        // The braces build a one-character string; std::string has no constructor that takes a
        // lone char.
        return {press.character};
    case Key::Enter:
        return "Enter";
    case Key::Backspace:
        return "Backspace";
    case Key::Tab:
        return "Tab";
    case Key::Esc:
        return "Esc";
    case Key::Del:
        return "Del";
    case Key::Ins:
        return "Ins";
    case Key::Home:
        return "Home";
    case Key::End:
        return "End";
    case Key::Left:
        return "Left";
    case Key::Right:
        return "Right";
    case Key::Up:
        return "Up";
    case Key::Down:
        return "Down";
    case Key::CtrlLeft:
        return "CtrlLeft";
    case Key::CtrlRight:
        return "CtrlRight";
    case Key::CtrlHome:
        return "CtrlHome";
    case Key::CtrlEnd:
        return "CtrlEnd";
    case Key::CtrlC:
        return "CtrlC";
    case Key::Modifier:
        return "Modifier";
    case Key::Function:
        return "Function";
    }
    return "?";
}

// The keys the bytes make when they arrive together, as one read of the terminal takes them.
std::vector<std::string> keys_of(std::string_view bytes) {
    // A new decoder for each call, so that a sequence left open by one case cannot swallow the
    // first bytes of the next.
    host::TerminalKeys decoder;
    std::vector<std::string> keys;
    for (const char byte : bytes) {
        // Plain char may be signed, and the byte 0xc3 would then arrive as a negative number; the
        // cast keeps it 195. A byte that leaves a sequence open yields no key, so the three bytes
        // of ESC [ A add one name, "Up".
        if (const auto press = decoder.feed(static_cast<std::uint8_t>(byte))) keys.push_back(name_of(*press));
    }
    // A lone ESC byte could still begin a longer sequence, so feed cannot name it. Only the flush
    // after the last byte settles that it was the Esc key.
    if (const auto press = decoder.flush()) keys.push_back(name_of(*press));
    return keys;
}

TEST(TerminalKeys, TheTerminalsBytesAreTheGamesKeys) {
    struct Case {
        std::string_view bytes;
        std::vector<std::string> keys;
    };
    for (const Case& c : {
             // Several byte forms lead to one key: CR and LF are both Enter, 0x7f and 0x08 both
             // Backspace, and Home comes as ESC [ H, ESC O H or ESC [ 1 ~. Where a hex escape is
             // followed by a character that is itself a hex digit, the literal must be split, as
             // in "\xc3\xa9" "4", or the 4 would be read as part of the escape.
             Case{"12\r", {"1", "2", "Enter"}},
             Case{"7\n", {"7", "Enter"}},
             Case{"\x7f\x08", {"Backspace", "Backspace"}},
             Case{"\t\x03", {"Tab", "CtrlC"}},
             Case{"\x1b", {"Esc"}},
             Case{"\x1b[A\x1b[B\x1b[C\x1b[D", {"Up", "Down", "Right", "Left"}},
             Case{"\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~", {"Home", "End", "Home", "End", "Home", "End"}},
             Case{"\x1b[2~\x1b[3~", {"Ins", "Del"}},
             Case{"\x1b[1;5C\x1b[1;5D\x1b[1;5H\x1b[1;5F", {"CtrlRight", "CtrlLeft", "CtrlHome", "CtrlEnd"}},
             Case{"\x1b[15~\x1bOP", {"Function", "Function"}},  // F5 and F1: keys the game has no use for
             Case{"\x1bx5", {"Function", "5"}},                 // Alt+x, then a digit
             Case{"\xc3\xa9"
                  "4",
                  {"Function", "4"}},  // one other character is one key
             Case{"\x01", {"Function"}},
         }) {
        // PrintToString escapes control bytes, so a failure shows the sequence instead of making
        // the developer's terminal act on it.
        EXPECT_EQ(keys_of(c.bytes), c.keys) << testing::PrintToString(std::string(c.bytes));
    }
}

// A pseudo-terminal: the player's side (master) and the program's (the terminal it reads).
struct PseudoTerminal {
    // -1 marks a side that is not open. A test that closes a side itself must set it back to -1,
    // or the destructor would close that number again, by then perhaps another file's.
    int player = -1;
    int terminal = -1;
    // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used in a
    // constructor.
    PseudoTerminal() { EXPECT_EQ(openpty(&player, &terminal, nullptr, nullptr, nullptr), 0); }
    ~PseudoTerminal() {
        if (player >= 0) close(player);
        if (terminal >= 0) close(terminal);
    }
    // A copy would hold the same two descriptors, and both destructors would close them.
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Bytes written to the master side arrive as input on the terminal side. The ASSERT leaves
    // only this helper, so the calling test runs on after a failed write.
    void type(std::string_view bytes) const {
        ASSERT_EQ(write(player, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // True only when line editing, echo and signal keys are all off; one flag still set makes it
    // false. With ISIG on, the byte 0x03 would raise SIGINT instead of reaching the program as a
    // key.
    bool raw() const {
        termios settings{};
        tcgetattr(terminal, &settings);
        return (settings.c_lflag & (ICANON | ECHO | ISIG)) == 0;
    }
};

// Folds the kind of event and its key into one string, so that a single comparison checks both: a
// press of Enter gives "Enter", a passed deadline "timeout".
std::string what(const host::Event& event) {
    switch (event.kind) {
    case host::EventKind::KeyPress:
        return name_of(event.key);
    case host::EventKind::Timeout:
        return "timeout";
    case host::EventKind::CloseRequest:
        return "close";
    }
    return "?";
}

TEST(TerminalHost, TheTerminalIsRawWhileTheHostLivesAndPutBackAfter) {
    PseudoTerminal pty;
    // The new terminal must start out of raw mode, or finding it so again at the end would prove
    // nothing.
    ASSERT_FALSE(pty.raw());
    {
        // The inner block ends the host's life, so the check after it sees what the destructor put
        // back.
        host::TerminalHost terminal(pty.terminal);
        EXPECT_TRUE(pty.raw());
    }
    EXPECT_FALSE(pty.raw());
    // This host is still alive at the last check, so it must be end itself, not the destructor,
    // that restores the terminal. The end comes as an exception, which lets the test carry on.
    host::TerminalHost ending(pty.terminal);
    EXPECT_THROW(ending.end(3), host::ProgramEnd);
    EXPECT_FALSE(pty.raw());
}

TEST(TerminalHost, KeysComeInTheOrderTypedAWaitEndsAtItsDeadlineAndTheTerminalsEndIsAClose) {
    PseudoTerminal pty;
    host::TerminalHost terminal(pty.terminal);
    // Five bytes for three keys: 4, then ESC [ D for Left, then 0x03 for Ctrl+C. Waits and polls
    // alternate below to show that both take from the same queue in typing order.
    pty.type("4\x1b[D\x03");
    EXPECT_EQ(what(terminal.wait_event(std::nullopt)), "4");
    EXPECT_EQ(name_of(*terminal.poll_key()), "Left");
    EXPECT_EQ(what(terminal.wait_event(std::nullopt)), "CtrlC");
    EXPECT_EQ(terminal.poll_key(), std::nullopt);

    const host::Instant began = terminal.now();
    // The deadline is an instant on the host's own clock, not a length of time. Only the lower
    // bound of 30 ms is checked, so a busy machine that wakes late does not fail the test.
    EXPECT_EQ(what(terminal.wait_event(began + host::Duration{30 * host::units_per_milli})), "timeout");
    EXPECT_GE(terminal.now() - began, host::Duration{30 * host::units_per_milli});

    close(pty.player);  // the player's terminal went away
    pty.player = -1;
    EXPECT_EQ(what(terminal.wait_event(std::nullopt)), "close");
}

TEST(TerminalHost, KeysFromAPipeComeOutAndItsEndIsAClose) {
    int pipe_ends[2] = {-1, -1};
    ASSERT_EQ(pipe(pipe_ends), 0);
    // The two bytes fit in the pipe's buffer, so the write returns although nobody reads yet.
    ASSERT_EQ(write(pipe_ends[1], "9\r", 2), 2);
    // While a write end is open a reader waits for more; once it is closed, the buffered bytes
    // still come out first and the end of input follows them.
    close(pipe_ends[1]);
    {
        // The host is destroyed before the read end is closed below, so its cleanup still has an
        // open descriptor. A pipe has no terminal settings to change, and the keys must come
        // through all the same.
        host::TerminalHost terminal(pipe_ends[0]);
        EXPECT_EQ(what(terminal.wait_event(std::nullopt)), "9");
        EXPECT_EQ(what(terminal.wait_event(std::nullopt)), "Enter");
        EXPECT_EQ(what(terminal.wait_event(std::nullopt)), "close");
    }
    close(pipe_ends[0]);
}

// The terminal program in a pseudo-terminal, read as a player's terminal shows it.
class TerminalPlayer {
public:
    TerminalPlayer() : child_(fork()) {
        if (child_ == 0) {
            // Standard error is not redirected, so the program's complaints go where the test's
            // own do and stay out of the screen text.
            dup2(pty_.terminal, STDIN_FILENO);
            dup2(pty_.terminal, STDOUT_FILENO);
            execl(VELMIRATH_TEXT, VELMIRATH_TEXT, static_cast<char*>(nullptr));
            // Reached only when execl failed. _exit skips the exit handlers and stream buffers
            // copied from the test process, which would otherwise run or be written twice.
            _exit(127);
        }
    }
    ~TerminalPlayer() {
        // A failed fork leaves -1 here, and kill with -1 would signal every process the user may
        // signal. After exit_status the child is already reaped and its number may belong to
        // another process. The waitpid keeps a killed child from staying as a zombie.
        if (child_ > 0 && !exited_) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
    }
    TerminalPlayer(const TerminalPlayer&) = delete;
    TerminalPlayer& operator=(const TerminalPlayer&) = delete;

    // Reads what the program writes until the text has appeared after what was read before; false at the limit.
    bool read_until(std::string_view text, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        // Fixed once, before the loop, so that a program that keeps writing a little at a time
        // cannot stretch the limit.
        const auto until = std::chrono::steady_clock::now() + limit;
        while (screen_.find(text, seen_) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd ready{pty_.player, POLLIN, 0};
            // A timeout or an interrupted poll goes back to the top, where the time left decides
            // whether to give up.
            if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[4096];
            const ssize_t n = read(pty_.player, buffer, sizeof buffer);
            if (n <= 0) return false;
            screen_.append(buffer, static_cast<std::size_t>(n));
        }
        // The next search starts behind this match: the 14 characters of "Press any key." found at
        // 100 set the mark to 114, so the same words must be written again to be found again. A
        // failed search leaves the mark alone.
        seen_ = screen_.find(text, seen_) + text.size();
        return true;
    }
    // What the program wrote since the last text read_until found, for a little while.
    std::string more_for(std::chrono::milliseconds time) {
        // Looks for a text the program is not expected to write, so reading goes on until the time
        // is up or the program's side closes. The mark stays put, so a later read_until can still
        // find what is returned here.
        read_until("\x01never\x01", time);
        return screen_.substr(seen_);
    }
    void type(std::string_view bytes) { pty_.type(bytes); }
    // Waits without a limit, so call it only once the program has been given its reason to end.
    // The result is -1 when a signal ended it.
    int exit_status() {
        int status = 0;
        waitpid(child_, &status, 0);
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool terminal_raw() const { return pty_.raw(); }
    const std::string& screen() const { return screen_; }

private:
    // Must stay declared before child_: members are initialised in this order, and child_ is
    // initialised by the fork, which has to find the pseudo-terminal already open for the child to
    // inherit it.
    PseudoTerminal pty_;
    pid_t child_ = -1;
    bool exited_ = false;
    std::string screen_;
    std::size_t seen_ = 0;
};

TEST(TerminalProgramCommandLine, AnswersHelpAndVersionAndRefusesWhatItDoesNotKnow) {
    const std::string program = VELMIRATH_TEXT;
    struct Case {
        std::string arguments;
        int status;
        std::string output_begins;
    };
    for (const Case& c : {
             Case{"--version", 0, "velmirath-text "},
             Case{"--help", 0, "Usage: velmirath-text [-h | --help | --version]\n\nA small adventure"},
             Case{"-h", 0, "Usage: velmirath-text"},
             Case{"--fullscreen", 2, "velmirath-text: unexpected argument '--fullscreen'\nUsage:"},
             Case{"--version extra", 2, "velmirath-text: unexpected argument 'extra'\n"},
         }) {
        // Standard error is merged in because the refusals are checked as output too, and the
        // empty input keeps the program from reading the developer's terminal.
        const test_programs::Run run = test_programs::run(program + " " + c.arguments + " 2>&1 </dev/null");
        EXPECT_EQ(run.status, c.status) << c.arguments;
        // Only the beginning is compared, so the version number can change without touching this
        // table.
        EXPECT_EQ(run.output.substr(0, c.output_begins.size()), c.output_begins) << c.arguments;
    }
}

// In the game's own time: the logo's 3 s, the title's tune of 10 s, then a location and a Break.
TEST(TerminalProgram, PlaysInATerminalKeepingTheWaitsRulesAndPutsTheTerminalBack) {
    TerminalPlayer player;
    ASSERT_TRUE(player.read_until("JORVIN SOFTWARE.")) << player.screen();
    // Asked only after the first text has appeared: right after the fork the child may not have
    // touched the terminal yet.
    EXPECT_TRUE(player.terminal_raw());
    player.type("\x7f");  // ends the logo's wait, and stays typed ahead
    ASSERT_TRUE(player.read_until("Velmirath. Made by Jorvin Vandholt.")) << player.screen();
    player.type("\x7f");  // during the tune: kept, and no end of the wait that follows it
    ASSERT_TRUE(player.read_until("Press any key.")) << player.screen();
    // 400 ms without the next screen show that the two Backspaces typed earlier did not count as
    // the key being asked for; the fresh one below does.
    EXPECT_EQ(player.more_for(std::chrono::milliseconds(400)).find("Outside the house."), std::string::npos);
    player.type("\x7f");
    ASSERT_TRUE(player.read_until("Outside the house. 1 = Go to the house.")) << player.screen();
    player.type("1\r");  // the Backspaces typed ahead deleted nothing
    ASSERT_TRUE(player.read_until("Entered 1")) << player.screen();
    ASSERT_TRUE(player.read_until("Inside the house.")) << player.screen();
    player.type("\x03");
    ASSERT_TRUE(player.read_until("*Break*. Hit any key to return to system.")) << player.screen();
    player.type("x");
    // Waiting for the exit comes first, so the check after it sees the settings the program left
    // behind. The test's own descriptor keeps the terminal open for that.
    EXPECT_EQ(player.exit_status(), 1);
    EXPECT_FALSE(player.terminal_raw());
}

}  // namespace
