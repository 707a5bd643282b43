// The clock of paced effects (the melt) in the window and the browser: steps on time, frames as the display takes them.
#pragma once

#include <optional>

#include "host/units.h"

namespace host {

// The display's frame interval where the display does not say: 60 frames a second.
inline constexpr Duration default_frame_interval{units_per_second / 60};

// Each step of an effect is due one step after the one before, the first at once, so that the effect takes its
// steps' time on any machine: a step that comes early waits until it is due, one that comes late goes on at once.
// A step's frame is shown when the display is ready for the next frame and the steps are on time; while the steps
// run faster than frames, or run late because showing a frame took long, frames are skipped, never steps.
class Pacer {
public:
    struct Decision {
        bool show = false;                   // show this step's frame
        std::optional<Instant> sleep_until;  // then wait until this moment, when the step is early
    };

    // Called once a step, once its drawing is done. A step that comes more than restart_after after the step
    // before begins a new effect, its cadence starting afresh.
    Decision next_step(Instant now, Duration step, Duration frame_interval) {
        if (now - last_step_ > restart_after) {
            due_ = now;
            next_frame_ = now;
        }
        last_step_ = now;
        Decision decision;
        // A step more than a step late is behind: its frame is skipped so that the steps catch up first.
        const bool behind = now - due_ > step;
        if (!behind && now >= next_frame_) {
            decision.show = true;
            // The frames keep their cadence too, unless the display fell a whole frame behind.
            next_frame_ = now - next_frame_ < frame_interval ? next_frame_ + frame_interval : now + frame_interval;
        }
        due_ += step;
        if (due_ > now) decision.sleep_until = due_;
        return decision;
    }

    static constexpr Duration restart_after{units_per_second / 2};

private:
    Instant last_step_{-restart_after - Duration{1}};  // when the step before came
    Instant due_{};                                    // when the next step is due
    Instant next_frame_{};                             // the earliest moment the next frame may be shown
};

}  // namespace host
