// The speaker's queue and the bell rendered as band-limited square waves, in sample time.
#include "host/common/square_wave.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace host {
namespace {

constexpr int step_half_width_samples = SquareWave::latency_samples;
constexpr int step_width_samples = 2 * step_half_width_samples;
constexpr int step_table_phases = 256;  // table points per sample; linear interpolation between them

// The step's cut-off as a fraction of the sample rate: its window's transition band ends just below
// half the rate, so nothing above it folds back.
constexpr double step_cutoff = 0.42;

constexpr double bell_rate_hz = 800.0;
constexpr double bell_seconds = 0.1;

// The band-limited unit step: the running integral of a windowed sinc over the step's width,
// from 0 at -half width to 1 at +half width, sampled at step_table_phases points a sample.
const std::vector<float>& step_table() {
    static const std::vector<float> table = [] {
        constexpr int points = step_width_samples * step_table_phases + 1;
        std::vector<double> impulse(points);
        for (int i = 0; i < points; ++i) {
            const double x = static_cast<double>(i) / step_table_phases - step_half_width_samples;
            const double arg = 2.0 * step_cutoff * x;
            const double sinc = x == 0.0 ? 1.0 : std::sin(std::numbers::pi * arg) / (std::numbers::pi * arg);
            // 4-term Blackman-Harris: side lobes below -92 dB keep the folded-back remainder inaudible.
            const double phase = 2.0 * std::numbers::pi * static_cast<double>(i) / (points - 1);
            const double window =
                0.35875 - 0.48829 * std::cos(phase) + 0.14128 * std::cos(2 * phase) - 0.01168 * std::cos(3 * phase);
            impulse[static_cast<std::size_t>(i)] = sinc * window;
        }
        std::vector<double> integral(points, 0.0);
        for (std::size_t i = 1; i < integral.size(); ++i) {
            integral[i] = integral[i - 1] + 0.5 * (impulse[i - 1] + impulse[i]);
        }
        std::vector<float> steps(points);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            steps[i] = static_cast<float>(integral[i] / integral.back());
        }
        return steps;
    }();
    return table;
}

// The band-limited step at x samples from its centre.
float step_at(double x) {
    const std::vector<float>& table = step_table();
    const double position = (x + step_half_width_samples) * step_table_phases;
    if (position <= 0.0) return 0.0f;
    const auto last = static_cast<double>(table.size() - 1);
    if (position >= last) return 1.0f;
    const auto index = static_cast<std::size_t>(position);
    const auto fraction = static_cast<float>(position - static_cast<double>(index));
    return table[index] + fraction * (table[index + 1] - table[index]);
}

enum class NextEvent : std::uint8_t { None, EntryStart, ToneEdge, EntryEnd, BellStart, BellEdge, BellEnd };

}  // namespace

SquareWave::SquareWave(int sample_rate_hz, Levels levels) : sample_rate_hz_(sample_rate_hz) {
    tone_.amplitude = levels.tone;
    bell_.amplitude = levels.bell;
    step_table();  // built here rather than in the first render, which may run on an audio thread
}

bool SquareWave::queue(SoundEntry entry) { return queued_.push_back(entry); }

void SquareWave::ring_bell() { bell_requested_ = true; }

bool SquareWave::idle() const {
    return !playing_ && queued_.empty() && !bell_requested_ && !bell_start_pending_ && bell_.sign == 0 &&
           next_sample_ >= settled_from_;
}

double SquareWave::entry_end() const {
    return static_cast<double>(current_end_) / static_cast<double>(timer_cycles_per_second);
}

void SquareWave::step(double at, float height) {
    // The level itself changes from the next sample on; the corrections shape the change into the
    // band-limited step centred latency_samples after the edge.
    const auto first_sample = static_cast<std::int64_t>(std::floor(at)) + 1;
    for (int j = 0; j < step_width_samples; ++j) {
        const std::int64_t sample = first_sample + j;
        const double x = static_cast<double>(sample) - step_half_width_samples - at;
        pending_[static_cast<std::size_t>(sample) & (pending_size - 1)] += height * (step_at(x) - 1.0f);
    }
    settled_from_ = std::max(settled_from_, first_sample + step_width_samples);
}

void SquareWave::set_sign(Voice& voice, int sign, double at) {
    const int change = sign - voice.sign;
    voice.sign = sign;
    if (change != 0) step(at, static_cast<float>(change) * voice.amplitude);
}

void SquareWave::start_entry(double at) {
    start_pending_ = false;
    if (current_.divisor == 0) {
        set_sign(tone_, 0, at);
        return;
    }
    // A tone after a tone goes on from the level it stands at, its own period starting now.
    tone_.origin = at;
    tone_.edges = 0;
    tone_.half_period =
        static_cast<double>(current_.divisor) * sample_rate_hz_ / (2.0 * static_cast<double>(speaker_clock_hz));
    if (tone_.sign == 0) set_sign(tone_, 1, at);
}

void SquareWave::end_entry(double at) {
    if (queued_.empty()) {
        playing_ = false;
        set_sign(tone_, 0, at);
        return;
    }
    current_ = queued_.pop_front();
    current_start_ = current_end_;
    current_end_ = current_start_ + current_.ticks * timer_cycles_per_tune_tick * sample_rate_hz_;
    start_entry(at);
}

void SquareWave::advance_to(std::int64_t sample) {
    const auto limit = static_cast<double>(sample);
    for (;;) {
        NextEvent event = NextEvent::None;
        double when = std::numeric_limits<double>::infinity();
        if (playing_) {
            const double end = entry_end();
            if (start_pending_) {
                event = NextEvent::EntryStart;
                when = static_cast<double>(current_start_) / static_cast<double>(timer_cycles_per_second);
            } else if (tone_.sign != 0 && tone_.next_edge() < end) {
                event = NextEvent::ToneEdge;
                when = tone_.next_edge();
            } else {
                event = NextEvent::EntryEnd;
                when = end;
            }
        }
        if (bell_start_pending_) {
            if (bell_start_ < when) {
                event = NextEvent::BellStart;
                when = bell_start_;
            }
        } else if (bell_.sign != 0) {
            const double edge = bell_.next_edge();
            if (edge < bell_end_ && edge < when) {
                event = NextEvent::BellEdge;
                when = edge;
            } else if (bell_end_ <= edge && bell_end_ < when) {
                event = NextEvent::BellEnd;
                when = bell_end_;
            }
        }
        if (!(when < limit)) return;

        switch (event) {
        case NextEvent::EntryStart:
            start_entry(when);
            break;
        case NextEvent::ToneEdge:
            set_sign(tone_, -tone_.sign, when);
            ++tone_.edges;
            break;
        case NextEvent::EntryEnd:
            end_entry(when);
            break;
        case NextEvent::BellStart:
            bell_start_pending_ = false;
            bell_.origin = when;
            bell_.edges = 0;
            bell_.half_period = sample_rate_hz_ / (2.0 * bell_rate_hz);
            bell_end_ = when + bell_seconds * sample_rate_hz_;
            if (bell_.sign == 0) set_sign(bell_, 1, when);
            break;
        case NextEvent::BellEdge:
            set_sign(bell_, -bell_.sign, when);
            ++bell_.edges;
            break;
        case NextEvent::BellEnd:
            set_sign(bell_, 0, when);
            break;
        case NextEvent::None:
            return;
        }
    }
}

void SquareWave::render(std::span<float> samples) {
    // What was queued or rung since the last call starts with the first sample of this one.
    if (!playing_ && !queued_.empty()) {
        current_ = queued_.pop_front();
        playing_ = true;
        start_pending_ = true;
        current_start_ = next_sample_ * timer_cycles_per_second;
        current_end_ = current_start_ + current_.ticks * timer_cycles_per_tune_tick * sample_rate_hz_;
    }
    if (bell_requested_) {
        bell_requested_ = false;
        bell_start_pending_ = true;
        bell_start_ = static_cast<double>(next_sample_);
    }
    for (float& out : samples) {
        advance_to(next_sample_);
        float& correction = pending_[static_cast<std::size_t>(next_sample_) & (pending_size - 1)];
        out = static_cast<float>(tone_.sign) * tone_.amplitude + static_cast<float>(bell_.sign) * bell_.amplitude +
              correction;
        correction = 0.0f;
        ++next_sample_;
    }
}

SpeakerFilter::SpeakerFilter(int sample_rate_hz, double corner_hz)
    : coefficient_(static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * corner_hz / sample_rate_hz))) {}

void SpeakerFilter::apply(std::span<float> samples) {
    for (float& sample : samples) {
        state_ += coefficient_ * (sample - state_);
        sample = state_;
    }
}

}  // namespace host
