// The terminal host: raw keys from standard input, waits in poll().
#include "host/text/terminal_host.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace host {
namespace {

constexpr std::size_t read_chunk_bytes = 64;

// The terminal to put back when a signal ends the program while it is raw (a closed terminal, a kill).
int raw_fd = -1;
termios settings_before_raw{};

extern "C" void restore_and_reraise(int signal_number) {
    if (raw_fd >= 0) tcsetattr(raw_fd, TCSANOW, &settings_before_raw);
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

}  // namespace

// Raw mode: each key as it is typed, unechoed, Ctrl+C a key of the game's (its Break) rather than a signal.
TerminalHost::TerminalHost(int input_fd) : input_fd_(input_fd) {
    termios settings{};
    if (isatty(input_fd_) == 0 || tcgetattr(input_fd_, &settings) != 0) return;  // keys from a pipe or a file
    saved_ = settings;
    settings_before_raw = settings;
    raw_fd = input_fd_;
    std::signal(SIGTERM, restore_and_reraise);
    std::signal(SIGHUP, restore_and_reraise);
    cfmakeraw(&settings);
    settings.c_oflag |= OPOST | ONLCR;  // the program's lines still end as lines
    tcsetattr(input_fd_, TCSANOW, &settings);
}

TerminalHost::~TerminalHost() { restore_terminal(); }

void TerminalHost::restore_terminal() {
    if (!saved_) return;
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    raw_fd = -1;
    tcsetattr(input_fd_, TCSANOW, &*saved_);
    saved_.reset();
}

void TerminalHost::end(int status) {
    restore_terminal();
    throw ProgramEnd{status};
}

// Reads whatever the terminal has sent, without blocking; an escape byte with nothing after it is the Esc key.
void TerminalHost::take_machine_events() {
    while (!input_ended_) {
        pollfd ready{input_fd_, POLLIN, 0};
        if (poll(&ready, 1, 0) <= 0) break;
        std::array<std::uint8_t, read_chunk_bytes> bytes{};
        const ssize_t count = read(input_fd_, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            input_ended_ = true;
            break;
        }
        for (ssize_t i = 0; i < count; ++i) {
            if (const auto key = decoder_.feed(bytes[static_cast<std::size_t>(i)])) keys_.push_back(*key);
        }
    }
    if (const auto esc = decoder_.flush()) keys_.push_back(*esc);
}

std::optional<KeyPress> TerminalHost::take_key() {
    if (keys_.empty()) return std::nullopt;
    const KeyPress key = keys_.front();
    keys_.pop_front();
    return key;
}

void TerminalHost::block_for_events(int timeout_ms) {
    if (input_ended_) return;
    pollfd ready{input_fd_, POLLIN, 0};
    poll(&ready, 1, timeout_ms);
}

}  // namespace host
