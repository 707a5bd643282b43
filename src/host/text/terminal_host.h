// The terminal host: keys from a text terminal's keyboard, the real clock, no pixels and no sound.
#pragma once

#include <termios.h>

#include <deque>
#include <optional>

#include "host/common/real_time_host.h"
#include "host/text/terminal_keys.h"

namespace host {

// Reads keys from a terminal's input (standard input unless told), with the terminal (if it is one) in raw mode, without echo, for as long as the
// host lives. It shows no pixels: its program writes what the screen says. Every key is reported once, in the
// order typed, also while the game does not wait (the console keeps them typed ahead). Standard input's end is
// the player's close.
class TerminalHost final : public RealTimeHost {
public:
    explicit TerminalHost(int input_fd = 0);
    ~TerminalHost() override;
    TerminalHost(const TerminalHost&) = delete;
    TerminalHost& operator=(const TerminalHost&) = delete;

    void present(const Frame& frame) override { static_cast<void>(frame); }
    [[noreturn]] void end(int status) override;

private:
    void take_machine_events() override;
    std::optional<KeyPress> take_key() override;
    bool close_requested() const override { return input_ended_ && keys_.empty(); }
    void block_for_events(int timeout_ms) override;

    void restore_terminal();

    TerminalKeys decoder_;
    std::deque<KeyPress> keys_;
    bool input_ended_ = false;  // standard input closed: the game ends as when a window is closed
    int input_fd_;
    std::optional<termios> saved_;  // the terminal's settings before, put back at the end
};

}  // namespace host
