// The replay trace: one line per thing the console does, each stamped with the virtual time.
#pragma once

#include <iosfwd>

#include "console/trace.h"
#include "host/host.h"

namespace replay {

class TraceWriter final : public console::TraceSink {
public:
    // The clock stamps every line; it is the host the game runs on.
    TraceWriter(std::ostream& out, host::Host& clock) : out_(out), clock_(clock) {}

    void mode_changed(int mode_code) override;
    void screen_cleared() override;
    void text_printed(int row, int column, int colour, std::string_view text) override;
    void rows_scrolled() override;
    void entry_ended(std::string_view entry_line) override;
    void choice_read(int value) override;
    void wait_began(std::uint32_t ticks) override;
    void wait_ended(console::WaitEnd how) override;
    void tone_queued(int divisor, int ticks) override;
    void rest_queued(int ticks) override;
    void tune_returned() override;
    void bell_rang() override;
    void fatal_error(std::string_view message) override;
    void broken_off() override;
    void program_ended(int status) override;

    // The script ran out while the game was still running.
    void script_ended();

private:
    std::ostream& line();  // starts a line with the virtual time

    std::ostream& out_;
    host::Host& clock_;
};

}  // namespace replay
