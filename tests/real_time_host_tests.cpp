// What every real machine's host does alike: keys handed over in order, waits that end at their deadline and not
// before, a close request, and paced steps held to their time.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "host/common/real_time_host.h"

namespace host {
namespace {

constexpr Duration millis(std::int64_t ms) { return Duration{ms * units_per_milli}; }

// A machine on a clock of its own: keys arrive at given moments, a block lasts until the next key's moment or
// its timeout, and what the host asked of it is written down.
class ScriptedMachine final : public RealTimeHost {
public:
    struct Arrival {
        Instant at;
        char character;
    };

    std::deque<Arrival> arrivals;
    std::optional<Instant> close_at;
    int longest_ms = -1;
    Instant clock{};
    std::vector<std::string> log;

    Instant now() override { return clock; }
    void present(const Frame& /*frame*/) override { log.emplace_back("show"); }
    [[noreturn]] void end(int status) override { throw ProgramEnd{status}; }

private:
    std::deque<KeyPress> reported_;

    void take_machine_events() override {
        while (!arrivals.empty() && arrivals.front().at <= clock) {
            reported_.push_back(KeyPress{Key::Character, arrivals.front().character});
            arrivals.pop_front();
        }
    }
    std::optional<KeyPress> take_key() override {
        if (reported_.empty()) return std::nullopt;
        const KeyPress key = reported_.front();
        reported_.pop_front();
        return key;
    }
    bool close_requested() const override { return close_at && *close_at <= clock; }
    void block_for_events(int timeout_ms) override {
        log.push_back("block " + std::to_string(timeout_ms));
        Instant until = clock + millis(timeout_ms < 0 ? 1'000'000 : timeout_ms);
        if (!arrivals.empty()) until = std::min(until, arrivals.front().at);
        if (close_at) until = std::min(until, std::max(clock, *close_at));
        clock = std::max(clock, until);
    }
    int longest_block_ms() const override { return longest_ms; }
    void step_frame_skipped(const Frame& /*frame*/) override { log.emplace_back("skip"); }
    void sleep_for(Duration duration) override {
        log.emplace_back("sleep " + std::to_string(duration.count() / units_per_milli));
        clock += duration;
    }
};

std::string what(const Event& event) {
    switch (event.kind) {
    case EventKind::KeyPress:
        return std::string("key ") + event.key.character;
    case EventKind::Timeout:
        return "timeout";
    case EventKind::CloseRequest:
        return "close";
    }
    return "?";
}

TEST(RealTimeHost, KeysComeOutOneAtATimeInTheOrderTheMachineReportedThem) {
    ScriptedMachine machine;
    machine.arrivals = {{Instant{}, '1'}, {Instant{}, '2'}, {millis(40), '3'}};
    EXPECT_EQ(machine.poll_key()->character, '1');  // poll_key takes what the machine reported first
    EXPECT_EQ(what(machine.wait_event(std::nullopt)), "key 2");
    EXPECT_EQ(machine.poll_key(), std::nullopt);  // '3' has not arrived: polling never blocks
    EXPECT_EQ(what(machine.wait_event(std::nullopt)), "key 3");
    EXPECT_EQ(machine.clock, millis(40));
    EXPECT_EQ(machine.log, std::vector<std::string>({"block -1"}));
}

TEST(RealTimeHost, AWaitEndsAtItsDeadlineNeverBeforeInBlocksOfTheMachinesLongest) {
    struct Case {
        const char* name;
        Duration deadline;
        int longest_ms;
        std::vector<std::string> blocks;
        Instant ends_at;
    };
    for (const Case& c : {
             Case{"whole milliseconds", millis(25), -1, {"block 25"}, millis(25)},
             Case{"a part of one rounds up", millis(2) + Duration{1}, -1, {"block 3"}, millis(3)},
             Case{"the machine wakes on its own", millis(25), 10, {"block 10", "block 10", "block 5"}, millis(25)},
             Case{"already due", Duration{0}, -1, {}, Instant{}},
         }) {
        SCOPED_TRACE(c.name);
        ScriptedMachine machine;
        machine.longest_ms = c.longest_ms;
        EXPECT_EQ(what(machine.wait_event(Instant{} + c.deadline)), "timeout");
        EXPECT_EQ(machine.log, c.blocks);
        EXPECT_EQ(machine.clock, c.ends_at);
    }
}

TEST(RealTimeHost, AKeyAlreadyReportedComesBeforeACloseAndACloseEndsAWaitWithoutLimit) {
    ScriptedMachine machine;
    machine.arrivals = {{Instant{}, '7'}};
    machine.close_at = Instant{};
    EXPECT_EQ(what(machine.wait_event(std::nullopt)), "key 7");
    EXPECT_EQ(what(machine.wait_event(std::nullopt)), "close");

    ScriptedMachine later;
    later.close_at = millis(500);
    EXPECT_EQ(what(later.wait_event(std::nullopt)), "close");
    EXPECT_EQ(later.clock, millis(500));
}

TEST(RealTimeHost, PacedStepsAreShownAndHeldToTheirTimeAndACloseEndsThem) {
    ScriptedMachine machine;
    const Frame frame;
    // The first step is shown at once, then sleeps until the next is due.
    EXPECT_EQ(machine.pace(frame, millis(10)), EventKind::Timeout);
    // Drawing took 4 ms: the step is on time but comes before the display's next frame (at 60 a second), so its
    // frame is skipped, and it sleeps the 6 ms it is early.
    machine.clock += millis(4);
    EXPECT_EQ(machine.pace(frame, millis(10)), EventKind::Timeout);
    // Far behind: skipped, and no sleep until the steps catch up.
    machine.clock += millis(30);
    EXPECT_EQ(machine.pace(frame, millis(10)), EventKind::Timeout);
    EXPECT_EQ(machine.log, std::vector<std::string>({"show", "sleep 10", "skip", "sleep 6", "skip"}));

    machine.close_at = machine.clock;
    machine.log.clear();
    EXPECT_EQ(machine.pace(frame, millis(10)), EventKind::CloseRequest);
    EXPECT_TRUE(machine.log.empty());
}

}  // namespace
}  // namespace host
