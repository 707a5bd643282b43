// One trace told to two sinks, for a program that both speaks the console and shows its waits, say.
#pragma once

#include "console/trace.h"

namespace console {

// Tells each event to the first sink, then to the second.
class TraceTee final : public TraceSink {
public:
    // Keeps references only, so both sinks must outlive the tee. A tee is itself a sink, so a
    // third listener can be added by passing one tee to another.
    TraceTee(TraceSink& first, TraceSink& second) : first_(first), second_(second) {}

    // Every event needs an override like this one: the base class ignores what is not overridden,
    // so an event added to TraceSink but not here would compile and reach neither sink.
    void mode_changed(int mode_code) override {
        both([&](TraceSink& s) { s.mode_changed(mode_code); });
    }
    void screen_cleared() override {
        both([](TraceSink& s) { s.screen_cleared(); });
    }
    // The text is passed on as a view, not copied; a sink that keeps it beyond the call must make
    // its own copy.
    void text_printed(int row, int column, int colour, std::string_view text) override {
        both([&](TraceSink& s) { s.text_printed(row, column, colour, text); });
    }
    void rows_scrolled() override {
        both([](TraceSink& s) { s.rows_scrolled(); });
    }
    void entry_began() override {
        both([](TraceSink& s) { s.entry_began(); });
    }
    void entry_edited(std::string_view line) override {
        both([&](TraceSink& s) { s.entry_edited(line); });
    }
    void entry_ended(std::string_view line) override {
        both([&](TraceSink& s) { s.entry_ended(line); });
    }
    void choice_read(int value) override {
        both([&](TraceSink& s) { s.choice_read(value); });
    }
    void wait_began(std::uint32_t ticks) override {
        both([&](TraceSink& s) { s.wait_began(ticks); });
    }
    void wait_ended(WaitEnd how) override {
        both([&](TraceSink& s) { s.wait_ended(how); });
    }
    void tone_queued(int divisor, int ticks) override {
        both([&](TraceSink& s) { s.tone_queued(divisor, ticks); });
    }
    void rest_queued(int ticks) override {
        both([&](TraceSink& s) { s.rest_queued(ticks); });
    }
    void tune_returned() override {
        both([](TraceSink& s) { s.tune_returned(); });
    }
    void bell_rang() override {
        both([](TraceSink& s) { s.bell_rang(); });
    }
    void fatal_error(std::string_view message) override {
        both([&](TraceSink& s) { s.fatal_error(message); });
    }
    void broken_off() override {
        both([](TraceSink& s) { s.broken_off(); });
    }
    void program_ended(int status) override {
        both([&](TraceSink& s) { s.program_ended(status); });
    }
    void screen_shown() override {
        both([](TraceSink& s) { s.screen_shown(); });
    }

private:
    // Runs the event on both sinks before it returns, which is why the lambdas above may capture
    // their parameters by reference. If the first sink throws, the second is not told.
    template <typename Event>
    void both(const Event& event) {
        event(first_);
        event(second_);
    }

    TraceSink& first_;
    TraceSink& second_;
};

}  // namespace console
