// The cadence of paced frames, for effects that run without waiting (the melt), in the window and the browser.
#pragma once

#include <optional>

#include "host/units.h"

namespace host {

// Paced frames at most 250 a second, so that the melt is seen rather than passing in a flash.
inline constexpr Duration pace_interval{4 * units_per_milli};

// Paced steps keep one cadence: the time the frame took to show counts towards the pause.
class Pacer {
public:
    // Called once a paced step: the moment to sleep until before the step may go on, none when it may at once.
    std::optional<Instant> next_step(Instant now) {
        std::optional<Instant> sleep_until;
        Instant at = now;
        if (at < next_step_) {
            sleep_until = next_step_;
            at = next_step_;
        }
        next_step_ = at + pace_interval;
        return sleep_until;
    }

private:
    Instant next_step_{};  // the earliest moment the next paced step may follow
};

}  // namespace host
