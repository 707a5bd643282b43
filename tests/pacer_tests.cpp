// The clock of paced effects: the melt's 700 steps take their two seconds whatever a frame costs, and frames are
// skipped, never steps, when showing them falls behind.
#include <gtest/gtest.h>

#include "host/common/pacer.h"

namespace host {
namespace {

constexpr int melt_steps = 700;
constexpr Duration melt_step{2 * units_per_second / melt_steps};
constexpr Duration ms{units_per_milli};

struct EffectRun {
    Duration took{};
    int shown = 0;
};

// A machine on a virtual clock that starts at `start`: each step costs step_cost, each frame shown show_cost,
// and sleeping moves the clock to the moment asked for.
EffectRun run_effect(Pacer& pacer, Instant start, Duration step_cost, Duration show_cost,
                     Duration frame_interval = default_frame_interval) {
    Instant now = start;
    EffectRun run;
    for (int step = 0; step < melt_steps; ++step) {
        now += step_cost;
        const Pacer::Decision decision = pacer.next_step(now, melt_step, frame_interval);
        if (decision.show) {
            ++run.shown;
            now += show_cost;
        }
        if (decision.sleep_until && *decision.sleep_until > now) now = *decision.sleep_until;
    }
    run.took = now - start;
    return run;
}

double seconds(Duration d) { return static_cast<double>(d.count()) / static_cast<double>(units_per_second); }

TEST(Pacer, TheStepsTakeTheirTimeWhateverAFrameCosts) {
    struct Case {
        const char* machine;
        Duration show_cost;
        int shown_at_most;
        int shown_at_least;
    };
    const Case cases[] = {
        {"a frame that costs nothing: one a display frame", Duration{0}, 121, 119},
        {"a frame of 4 ms, as a whole 1024 x 768 picture", 4 * ms, 121, 119},
        {"a frame of 13 ms", 13 * ms, 121, 100},
        {"a frame of 30 ms, slower than the display", 30 * ms, 70, 60},
        {"a frame of 100 ms", 100 * ms, 21, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        Pacer pacer;
        const EffectRun run =
            run_effect(pacer, Instant{5 * units_per_second}, Duration{units_per_micro * 3}, c.show_cost);
        EXPECT_NEAR(seconds(run.took), 2.0, 0.005 + seconds(c.show_cost)) << "all 700 steps, in two seconds";
        EXPECT_LE(run.shown, c.shown_at_most);
        EXPECT_GE(run.shown, c.shown_at_least);
    }
}

TEST(Pacer, StepsSlowerThanTheirTimeGoOnWithoutWaiting) {
    Pacer pacer;
    const EffectRun run = run_effect(pacer, Instant{units_per_second}, 5 * ms, Duration{0});
    // The first step's frame waits one step, as every step after an effect's start is due a step later.
    EXPECT_NEAR(seconds(run.took), 3.5 + seconds(melt_step), 0.0001) << "700 steps of 5 ms, no other wait";
}

TEST(Pacer, TheFirstStepIsShownAtOnceAndAFollowingEffectStartsAfresh) {
    Pacer pacer;
    const Instant start{10 * units_per_second};
    const Pacer::Decision first = pacer.next_step(start, melt_step, default_frame_interval);
    EXPECT_TRUE(first.show);
    ASSERT_TRUE(first.sleep_until.has_value());
    EXPECT_EQ(*first.sleep_until, start + melt_step);
    EXPECT_FALSE(pacer.next_step(start + melt_step, melt_step, default_frame_interval).show)
        << "the display is not ready for another frame yet";

    // A second effect a minute later does not rush to catch up with the first one's cadence.
    const EffectRun later = run_effect(pacer, start + Duration{60 * units_per_second}, Duration{0}, Duration{0});
    EXPECT_NEAR(seconds(later.took), 2.0, 0.005);
}

TEST(Pacer, AFasterDisplayShowsMoreFrames) {
    Pacer pacer;
    const EffectRun run =
        run_effect(pacer, Instant{units_per_second}, Duration{0}, Duration{0}, Duration{units_per_second / 144});
    EXPECT_NEAR(seconds(run.took), 2.0, 0.005);
    EXPECT_GE(run.shown, 280);
    EXPECT_LE(run.shown, 289);
}

}  // namespace
}  // namespace host
