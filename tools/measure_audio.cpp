// Plays the title tune through the window host's speaker into SDL's disk audio driver and measures the recording.
//
//   measure-audio [RECORDING]     RECORDING defaults to /tmp/velmirath-title-tune.f32
//
// Prints each tone's frequency and length and each silence's length against the queue the tune player
// handed over, and how long play_tune took on the steady clock. Exits 1 when a note is more than 1%
// off its frequency, an entry more than 2 ms off its length, or play_tune more than 2 ms off 5940 ticks.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "console/attach.h"
#include "console/tune.h"
#include "host/sdl/speaker.h"

namespace {

constexpr const char* title_tune = "dcf.dcf.fcf.dcf>dcc.fed";
// A fixed count that play_tune is checked against, not a sum over the queued entries, so it has to
// be changed together with title_tune.
constexpr std::int64_t title_tune_return_ticks = 5940;
constexpr double sample_rate_hz = 48000.0;  // what the speaker asks its device for
constexpr double tick_s = std::chrono::duration<double>(host::tune_tick).count();
constexpr double frequency_tolerance = 0.01;
constexpr double length_tolerance_ms = 2.0;
constexpr double return_tolerance_ms = 2.0;
constexpr double gap_ms = 2.0;  // a stretch this long below the threshold separates two tones
constexpr auto tail_time = std::chrono::milliseconds(700);  // the final silence and the device's buffers

using Clock = std::chrono::steady_clock;

// A host on the steady clock that only plays sound: enough for play_tune in real time.
class SpeakerHost final : public host::Host {
public:
    explicit SpeakerHost(host::SdlSpeaker& speaker) : speaker_(speaker) {}

    void present(const host::Frame& /*frame*/) override {}
    std::optional<host::KeyPress> poll_key() override { return std::nullopt; }
    // The deadline counts from started_, the same zero that now() uses. Sleeping until an absolute
    // time keeps the work done between waits from adding up as drift, and a deadline already past
    // returns at once. Without a deadline it doesn't wait at all.
    host::Event wait_event(std::optional<host::Instant> deadline) override {
        if (deadline) std::this_thread::sleep_until(started_ + std::chrono::duration_cast<Clock::duration>(*deadline));
        return host::Event{host::EventKind::Timeout, {}};
    }
    host::Instant now() override { return std::chrono::duration_cast<host::Duration>(Clock::now() - started_); }
    host::TimeOfDay time_of_day() override { return {}; }
    // Each entry goes to the speaker and into the record in the same order; main relies on that
    // order to pair entries with the tones it finds.
    void queue_sound(host::SoundEntry entry) override {
        speaker_.queue(entry);
        queued.push_back(entry);
    }
    void bell() override { speaker_.bell(); }
    // Returns at once without waiting for the step, so in this host only wait_event lets time
    // pass.
    host::EventKind pace(const host::Frame& /*frame*/, host::Duration /*step*/) override {
        return host::EventKind::Timeout;
    }
    [[noreturn]] void end(int status) override { throw host::ProgramEnd{status}; }

    std::vector<host::SoundEntry> queued;

private:
    host::SdlSpeaker& speaker_;
    const Clock::time_point started_ = Clock::now();
};

// Times are in seconds from the start of the recording. A frequency of 0 means the tone had fewer
// than two usable zero crossings.
struct Tone {
    double start_s = 0;
    double end_s = 0;
    double frequency_hz = 0;
};

// Gives the fractional sample index where the magnitude passes level between after and after + 1,
// by linear interpolation. Magnitudes 0.1 and 0.5 with level 0.3 give a = -0.2 and b = 0.2, so
// after + 0.5; the same formula serves a falling edge. Sample after + 1 must exist, and the two
// magnitudes must differ.
double crossing(const std::vector<float>& samples, std::size_t after, float level) {
    const float a = std::abs(samples[after]) - level;
    const float b = std::abs(samples[after + 1]) - level;
    return static_cast<double>(after) + static_cast<double>(a / (a - b));
}

// The tones of the recording: stretches above the threshold, split by silences longer than gap_ms.
std::vector<Tone> find_tones(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // Taken relative to the peak, so the result doesn't depend on the playback volume: a peak of
    // 0.2 gives a threshold of 0.09.
    const float threshold = peak * 0.45f;  // about half the square wave's level, below its overshoot
    // 2 ms at 48000 Hz is 96 samples.
    const auto gap_samples = static_cast<std::size_t>(gap_ms / 1000.0 * sample_rate_hz);

    std::vector<Tone> tones;
    std::size_t i = 0;
    while (i + 1 < samples.size()) {
        while (i + 1 < samples.size() && std::abs(samples[i + 1]) < threshold) ++i;
        if (i + 1 >= samples.size()) break;
        const double start = crossing(samples, i, threshold);
        std::size_t last_loud = i + 1;
        std::size_t j = i + 1;
        // A wave dips below the threshold whenever it swings through zero, so one quiet sample
        // doesn't end the tone. The scan goes on until it is 96 samples past the last loud one, or
        // at the end of the recording.
        while (j < samples.size() && j - last_loud < gap_samples) {
            if (std::abs(samples[j]) >= threshold) last_loud = j;
            ++j;
        }
        const double end =
            last_loud + 1 < samples.size() ? crossing(samples, last_loud, threshold) : static_cast<double>(last_loud);
        // Rising zero crossings inside the tone, after the signal has been well below zero.
        std::vector<double> rises;
        // Arming allows one crossing per swing below -threshold, so ripple around zero can't count
        // a period twice.
        bool armed = false;
        for (std::size_t k = i + 1; k < last_loud; ++k) {
            if (samples[k - 1] < -threshold) armed = true;
            if (armed && samples[k - 1] < 0 && samples[k] >= 0) {
                // Places the crossing between the two samples: -0.3 followed by 0.1 lies 0.75 of a
                // sample after k - 1.
                rises.push_back(static_cast<double>(k - 1) +
                                static_cast<double>(samples[k - 1] / (samples[k - 1] - samples[k])));
                armed = false;
            }
        }
        Tone tone{start / sample_rate_hz, end / sample_rate_hz, 0};
        // N crossings span N - 1 periods: 101 of them over 12000 samples give 100 * 48000 / 12000
        // = 400 Hz. With fewer than two the frequency stays 0, which main sees as 100% off.
        if (rises.size() >= 2) {
            tone.frequency_hz = static_cast<double>(rises.size() - 1) * sample_rate_hz / (rises.back() - rises.front());
        }
        tones.push_back(tone);
        // Resumes on the quiet sample after the tone, which can then serve as the low side of the
        // next tone's starting edge.
        i = last_loud + 1;
    }
    return tones;
}

// The equal-tempered note nearest to the frequency, on A = 440 Hz.
double nearest_note_hz(double hz) {
    const double semitones = std::round(12.0 * std::log2(hz / 440.0));
    return 440.0 * std::exp2(semitones / 12.0);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string recording = argc > 1 ? argv[1] : "/tmp/velmirath-title-tune.f32";
    // Both variables must be set before the speaker opens its device, since SDL reads them when it
    // starts audio. The final 1 replaces values already in the environment.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);

    double returned_ms = 0;
    std::vector<host::SoundEntry> queued;
    {
        std::optional<host::SdlSpeaker> speaker;
        speaker.emplace();
        if (!speaker->open()) {
            std::fprintf(stderr, "measure-audio: the disk audio device did not open\n");
            // Status 2 keeps a device that failed to open apart from a measurement that failed.
            return 2;
        }
        SpeakerHost machine(*speaker);
        console::attach(machine);
        console::reset_tune_player();
        const host::Instant called = machine.now();
        console::play_tune(title_tune);
        const host::Instant returned = machine.now();
        returned_ms = std::chrono::duration<double, std::milli>(returned - called).count();
        // The speaker has to stay alive while sound still in the buffers reaches the file.
        std::this_thread::sleep_for(tail_time);
        // Copied out here because machine ends with this block. The speaker is destroyed there
        // too, before the recording is read.
        queued = machine.queued;
    }

    // Reads raw floats in the machine's own byte order and drops an incomplete one at the end. A
    // file that can't be opened leaves samples empty, so every queued tone is then reported
    // missing.
    std::ifstream in(recording, std::ios::binary);
    std::vector<float> samples;
    float sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    const std::vector<Tone> tones = find_tones(samples);

    bool ok = true;
    std::printf("recording %s: %zu samples, %zu tones found\n", recording.c_str(), samples.size(), tones.size());
    std::printf("%-5s %8s %9s %9s %8s %9s %9s %8s\n", "entry", "divisor", "tone Hz", "meas. Hz", "off %", "ticks ms",
                "meas. ms", "off ms");
    // Index of the next unmatched tone. It advances only on entries with a divisor, so during a
    // rest it already points at the tone after the silence.
    std::size_t tone_index = 0;
    double worst_frequency = 0;
    double worst_length_ms = 0;
    for (std::size_t e = 0; e < queued.size(); ++e) {
        const host::SoundEntry entry = queued[e];
        const double expected_ms = entry.ticks * tick_s * 1000.0;
        if (entry.divisor != 0) {
            if (tone_index >= tones.size()) {
                std::printf("%-5zu tone missing from the recording\n", e);
                ok = false;
                continue;
            }
            const Tone& tone = tones[tone_index];
            const double tone_hz = host::speaker_clock_hz / static_cast<double>(entry.divisor);
            // The measurement is held against the nearest true note, not against the divisor's own
            // frequency, so any rounding in the divisor counts as error too.
            const double note_hz = nearest_note_hz(tone_hz);
            const double off = tone.frequency_hz / note_hz - 1.0;
            const double measured_ms = (tone.end_s - tone.start_s) * 1000.0;
            std::printf("%-5zu %8u %9.2f %9.2f %+8.3f %9.2f %9.2f %+8.3f   (note %.2f Hz)\n", e, entry.divisor, tone_hz,
                        tone.frequency_hz, off * 100, expected_ms, measured_ms, measured_ms - expected_ms, note_hz);
            worst_frequency = std::max(worst_frequency, std::abs(off));
            worst_length_ms = std::max(worst_length_ms, std::abs(measured_ms - expected_ms));
            ++tone_index;
        } else if (tone_index > 0 && tone_index < tones.size()) {
            // Measures the whole gap between the neighbouring tones, so it fits a single rest
            // entry between them.
            const double measured_ms = (tones[tone_index].start_s - tones[tone_index - 1].end_s) * 1000.0;
            std::printf("%-5zu %8s %9s %9s %8s %9.2f %9.2f %+8.3f\n", e, "rest", "", "", "", expected_ms, measured_ms,
                        measured_ms - expected_ms);
            worst_length_ms = std::max(worst_length_ms, std::abs(measured_ms - expected_ms));
        } else {
            // A rest with no recorded tone on one side can't be measured, so it doesn't affect the
            // verdict.
            std::printf("%-5zu %8s %9s %9s %8s %9.2f %9s   (the final silence runs into the silence after it)\n", e,
                        "rest", "", "", "", expected_ms, "-");
        }
    }
    // Catches surplus tones; missing ones have already cleared ok in the loop.
    if (tones.size() != tone_index) {
        std::printf("%zu tones in the recording, %zu queued\n", tones.size(), tone_index);
        ok = false;
    }
    const double expected_return_ms = title_tune_return_ticks * tick_s * 1000.0;
    std::printf("worst frequency error %.3f %% (limit %.0f %%)\n", worst_frequency * 100, frequency_tolerance * 100);
    std::printf("worst length error %.3f ms (limit %.0f ms)\n", worst_length_ms, length_tolerance_ms);
    std::printf("play_tune returned after %.3f ms, %.3f ms off %lld ticks (%.3f ms; limit %.0f ms)\n", returned_ms,
                returned_ms - expected_return_ms, static_cast<long long>(title_tune_return_ticks), expected_return_ms,
                return_tolerance_ms);
    // A value exactly on its limit still passes.
    ok = ok && worst_frequency <= frequency_tolerance && worst_length_ms <= length_tolerance_ms &&
         std::abs(returned_ms - expected_return_ms) <= return_tolerance_ms;
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
