// The speaker's queue and the bell rendered as band-limited square waves, in sample time.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/ring_buffer.h"
#include "host/host.h"

namespace host {

// Renders the speaker: each queued entry lasts exactly its ticks in sample time (the fractional sample
// position carried from entry to entry, so nothing drifts), a tone entry as a square wave of
// speaker_clock_hz / divisor Hz, a silence as nothing. Every edge is placed as a band-limited step at its exact
// fractional position, so high notes carry no aliasing. The output lags the queue's timeline by
// `latency_samples`. Not thread-safe: the caller guards it.
class SquareWave {
public:
    struct Levels {
        float tone = 0.0f;  // the square wave's amplitude, full scale 1
        float bell = 0.0f;
    };

    SquareWave(int sample_rate_hz, Levels levels);

    // Appends an entry after those queued; it starts at once when nothing plays. False when the queue is full.
    bool queue(SoundEntry entry);

    // Starts the short warning beep over whatever plays (again from its start if it already rings).
    void ring_bell();

    // Renders the next samples, mono.
    void render(std::span<float> samples);

    // Nothing queued, nothing ringing, and the last edge has settled: the output stays 0 until more comes.
    bool idle() const;

    // How far the output lags the timeline: half the band-limited step.
    static constexpr int latency_samples = 32;

    static constexpr std::size_t queue_capacity = 256;  // entries; the console keeps at most 38 waiting

private:
    // A square-wave voice: its sign (-1, 0 for silent, +1) and when its next edge falls.
    struct Voice {
        int sign = 0;
        float amplitude = 0.0f;
        double origin = 0.0;       // the sample time its current wave started
        double half_period = 0.0;  // in samples
        std::int64_t edges = 0;    // edges since origin
        double next_edge() const { return origin + static_cast<double>(edges + 1) * half_period; }
    };

    void advance_to(std::int64_t sample);
    void start_entry(double at);
    void end_entry(double at);
    void step(double at, float height);
    void set_sign(Voice& voice, int sign, double at);
    double entry_end() const;

    int sample_rate_hz_ = 0;

    base::RingBuffer<SoundEntry, queue_capacity> queued_;

    // The entry playing, if any; times are exact in 1/1193182 of a sample, so entry ends never drift.
    bool playing_ = false;
    bool start_pending_ = false;  // its first edge still to come
    SoundEntry current_{};
    std::int64_t current_start_ = 0;
    std::int64_t current_end_ = 0;
    Voice tone_;

    bool bell_requested_ = false;
    bool bell_start_pending_ = false;
    double bell_start_ = 0.0;
    Voice bell_;
    double bell_end_ = 0.0;

    std::int64_t next_sample_ = 0;                    // the next sample render() writes
    std::int64_t settled_from_ = 0;                   // the first sample that the last step no longer touches
    static constexpr std::size_t pending_size = 128;  // a power of 2 above the step's 64 samples
    std::array<float, pending_size> pending_{};       // the steps' corrections still to come
};

// A gentle first-order low-pass, as a small speaker rounds off a square wave's edges.
class SpeakerFilter {
public:
    SpeakerFilter(int sample_rate_hz, double corner_hz);
    void apply(std::span<float> samples);

private:
    float coefficient_ = 0.0f;
    float state_ = 0.0f;
};

}  // namespace host
