// The speaker's band-limited square wave: frequency, exact entry lengths, no aliasing, and the bell.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <vector>

#include "host/common/square_wave.h"

namespace {

constexpr int rate_hz = 48000;
constexpr float tone_level = 0.25f;
constexpr float bell_level = 0.2f;
constexpr double speaker_clock_hz = 1'193'180.0;

// Where an entry boundary falls, in samples, after the given ticks of 2048/1193182 s from the start.
double samples_of_ticks(std::int64_t ticks) {
    return static_cast<double>(ticks * 2048 * rate_hz) / static_cast<double>(host::timer_cycles_per_second);
}

std::vector<float> render(host::SquareWave& wave, std::size_t count) {
    std::vector<float> samples(count);
    wave.render(samples);
    return samples;
}

// The moments where the signal crosses the level, linearly interpolated, rising or falling; a crossing
// counts only after the signal has been a quarter of the tone's level away on the other side, so the
// faint ringing of a band-limited step around a silence crosses nothing.
std::vector<double> crossings(const std::vector<float>& samples, float level, bool rising) {
    constexpr float hysteresis = tone_level / 4;
    std::vector<double> moments;
    bool armed = false;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const float a = samples[i - 1] - level;
        const float b = samples[i] - level;
        if (rising ? a < -hysteresis : a > hysteresis) armed = true;
        if (armed && (rising ? (a < 0 && b >= 0) : (a >= 0 && b < 0))) {
            moments.push_back(static_cast<double>(i - 1) + static_cast<double>(a / (a - b)));
            armed = false;
        }
    }
    return moments;
}

class ToneFrequency : public testing::TestWithParam<std::uint16_t> {};

TEST_P(ToneFrequency, IsTheSpeakerClockOverTheDivisorByZeroCrossings) {
    const std::uint16_t divisor = GetParam();
    host::SquareWave wave(rate_hz, {tone_level, bell_level});
    wave.queue({divisor, 600});  // about 1 s
    const std::vector<float> samples = render(wave, rate_hz);
    std::vector<double> moments = crossings(samples, 0.0f, true);
    const std::vector<double> falling = crossings(samples, 0.0f, false);
    ASSERT_GT(moments.size(), 10U);
    // Whole periods between the second rising crossing and the last one, clear of the start.
    const double periods = static_cast<double>(moments.size() - 2);
    const double measured_hz = periods * rate_hz / (moments.back() - moments[1]);
    EXPECT_NEAR(measured_hz / (speaker_clock_hz / divisor), 1.0, 1e-4) << measured_hz;
    EXPECT_NEAR(static_cast<double>(falling.size()), static_cast<double>(moments.size()), 1.0);
}

INSTANTIATE_TEST_SUITE_P(LowToHigh, ToneFrequency, testing::Values(18356, 2711, 1139, 507, 285, 150));

TEST(EntryLength, EveryEntryLastsItsTicksInSampleTimeWithoutDrift) {
    // Short pulses of a low tone (a single rise and fall each) between rests of odd lengths: each
    // pulse's half-level crossings must fall on the exact boundaries, also after hundreds of entries.
    host::SquareWave wave(rate_hz, {tone_level, bell_level});
    std::vector<std::pair<double, double>> expected;  // each pulse's start and end, in samples
    std::int64_t ticks = 0;
    for (int i = 0; i < 120; ++i) {  // 240 entries, within the queue's room
        const auto rest_ticks = static_cast<std::uint16_t>(1 + (i * 7) % 5);
        const auto pulse_ticks = static_cast<std::uint16_t>(1 + (i * 3) % 4);
        ASSERT_TRUE(wave.queue({0, rest_ticks}));
        ticks += rest_ticks;
        ASSERT_TRUE(wave.queue({18356, pulse_ticks}));
        expected.emplace_back(samples_of_ticks(ticks), samples_of_ticks(ticks + pulse_ticks));
        ticks += pulse_ticks;
    }
    const std::vector<float> samples =
        render(wave, static_cast<std::size_t>(samples_of_ticks(ticks)) + 2 * host::SquareWave::latency_samples);
    const std::vector<double> starts = crossings(samples, tone_level / 2, true);
    const std::vector<double> ends = crossings(samples, tone_level / 2, false);
    ASSERT_EQ(starts.size(), expected.size());
    ASSERT_EQ(ends.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(starts[i] - host::SquareWave::latency_samples, expected[i].first, 0.05) << i;
        EXPECT_NEAR(ends[i] - host::SquareWave::latency_samples, expected[i].second, 0.05) << i;
    }
}

TEST(EntryLength, SilenceIsSilentAndTheWaveIdlesOnceTheQueueHasPlayed) {
    host::SquareWave wave(rate_hz, {tone_level, bell_level});
    wave.queue({0, 100});
    wave.queue({1139, 100});
    EXPECT_FALSE(wave.idle());
    const auto rest_end = static_cast<std::size_t>(samples_of_ticks(100));
    const std::vector<float> samples = render(wave, 2 * rest_end + 2 * host::SquareWave::latency_samples + 2);
    for (std::size_t i = 0; i < rest_end; ++i) ASSERT_EQ(samples[i], 0.0f) << i;
    EXPECT_TRUE(wave.idle());
    for (const float sample : render(wave, 1000)) ASSERT_EQ(sample, 0.0f);
}

// Power in bins of a Blackman-Harris windowed spectrum, by a radix-2 FFT.
std::vector<double> power_spectrum(const std::vector<float>& samples) {
    const std::size_t n = samples.size();
    std::vector<std::complex<double>> data(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double phase = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
        const double window =
            0.35875 - 0.48829 * std::cos(phase) + 0.14128 * std::cos(2 * phase) - 0.01168 * std::cos(3 * phase);
        data[i] = samples[i] * window;
    }
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(data[i], data[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> odd = w * data[start + k + length / 2];
                data[start + k + length / 2] = data[start + k] - odd;
                data[start + k] += odd;
                w *= turn;
            }
        }
    }
    std::vector<double> power(n / 2);
    for (std::size_t i = 0; i < power.size(); ++i) power[i] = std::norm(data[i]);
    return power;
}

// The share of the power that lies away from the square wave's true harmonics below half the rate.
double aliased_share(const std::vector<float>& samples, double tone_hz) {
    const std::vector<double> power = power_spectrum(samples);
    const double bin_hz = static_cast<double>(rate_hz) / static_cast<double>(samples.size());
    constexpr double harmonic_width_bins = 8;  // the window's main lobe and a margin
    double total = 0;
    double aliased = 0;
    for (std::size_t i = 1; i < power.size(); ++i) {
        const double hz = static_cast<double>(i) * bin_hz;
        const double harmonic = std::round(hz / tone_hz);
        const bool near_odd_harmonic =
            std::fmod(harmonic, 2.0) == 1.0 && std::abs(hz - harmonic * tone_hz) <= harmonic_width_bins * bin_hz;
        total += power[i];
        if (!near_odd_harmonic) aliased += power[i];
    }
    return aliased / total;
}

TEST(BandLimiting, AHighNoteCarriesFarLessAliasingThanANaiveSquare) {
    constexpr std::uint16_t divisor = 150;  // the highest note, about 7955 Hz
    constexpr std::size_t analysed = 16384;
    const double tone_hz = speaker_clock_hz / divisor;

    host::SquareWave wave(rate_hz, {tone_level, bell_level});
    wave.queue({divisor, 1000});
    render(wave, 1000);  // past the start
    const std::vector<float> band_limited = render(wave, analysed);

    std::vector<float> naive(analysed);
    for (std::size_t i = 0; i < analysed; ++i) {
        const double cycles = static_cast<double>(i) * tone_hz / rate_hz;
        naive[i] = cycles - std::floor(cycles) < 0.5 ? tone_level : -tone_level;
    }

    const double naive_share = aliased_share(naive, tone_hz);
    const double band_limited_share = aliased_share(band_limited, tone_hz);
    EXPECT_GT(naive_share, 1e-2) << naive_share;                // the criterion sees a naive square's folding
    EXPECT_LT(band_limited_share, 1e-7) << band_limited_share;  // below -70 dB
}

TEST(Bell, RingsOverTheToneForATenthOfASecondWithoutMovingTheQueuesTiming) {
    host::SquareWave plain(rate_hz, {tone_level, bell_level});
    host::SquareWave with_bell(rate_hz, {tone_level, bell_level});
    for (host::SquareWave* wave : {&plain, &with_bell}) {
        wave->queue({0, 10});
        wave->queue({1139, 200});  // about 0.34 s, outlasting the bell
        wave->queue({0, 10});
    }
    with_bell.ring_bell();
    EXPECT_FALSE(with_bell.idle());
    const std::size_t length = static_cast<std::size_t>(samples_of_ticks(220)) + 2 * host::SquareWave::latency_samples;
    const std::vector<float> without = render(plain, length);
    const std::vector<float> with = render(with_bell, length);

    std::vector<float> bell(length);
    for (std::size_t i = 0; i < length; ++i) bell[i] = with[i] - without[i];
    const std::vector<double> rises = crossings(bell, 0.0f, true);
    ASSERT_GT(rises.size(), 10U);
    const double bell_hz = static_cast<double>(rises.size() - 2) * rate_hz / (rises.back() - rises[1]);
    EXPECT_NEAR(bell_hz, 800.0, 40.0);
    std::size_t last_loud = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (std::abs(bell[i]) > bell_level / 2) last_loud = i;
    }
    EXPECT_NEAR(static_cast<double>(last_loud) / rate_hz, 0.1, 0.005);

    // Once the bell has died away the two outputs are the same: the tone did not move.
    for (std::size_t i = last_loud + 2 * host::SquareWave::latency_samples; i < length; ++i) {
        ASSERT_NEAR(bell[i], 0.0f, 1e-6f) << i;
    }
    EXPECT_TRUE(plain.idle());
    EXPECT_TRUE(with_bell.idle());
}

}  // namespace
