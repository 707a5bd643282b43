// The speaker of the browser host: the band-limited square wave, rendered when the page's audio asks for it.
#include "host/web/web_audio.h"

#include <emscripten.h>

#include <array>
#include <optional>
#include <span>

#include "host/common/speaker_levels.h"
#include "host/common/square_wave.h"

namespace host {
namespace {

constexpr std::size_t largest_block_frames = 16384;  // the largest block Web Audio's callback asks for

// clang-format off
EM_JS(int, page_audio_rate_hz, (), { return Module.page.audioRateHz(); });
EM_JS(void, page_audio_wake, (), { Module.page.audioWake(); });
// clang-format on

struct Speaker {
    explicit Speaker(int sample_rate_hz)
        : wave(sample_rate_hz, speaker_levels), filter(sample_rate_hz, speaker_corner_hz) {}
    SquareWave wave;
    SpeakerFilter filter;
};

// The page's audio callback and the game take turns on the browser's one thread, so nothing here needs a lock.
std::optional<Speaker> speaker;
std::array<float, largest_block_frames> block{};

// The speaker, made on first use at the rate of the page's audio; none when the page has no audio.
Speaker* ready_speaker() {
    if (!speaker) {
        const int rate_hz = page_audio_rate_hz();
        if (rate_hz <= 0) return nullptr;
        speaker.emplace(rate_hz);
    }
    return &*speaker;
}

}  // namespace

namespace web_speaker {

void reset() { speaker.reset(); }

void queue(SoundEntry entry) {
    if (Speaker* s = ready_speaker()) {
        s->wave.queue(entry);
        page_audio_wake();
    }
}

void bell() {
    if (Speaker* s = ready_speaker()) {
        s->wave.ring_bell();
        page_audio_wake();
    }
}

}  // namespace web_speaker
}  // namespace host

// The next frames of the speaker, mono, or null once it has gone quiet and its output stays 0.
extern "C" EMSCRIPTEN_KEEPALIVE const float* velmirath_render_audio(int frames) {
    using host::speaker;
    if (!speaker || speaker->wave.idle() || frames <= 0) return nullptr;
    const std::size_t count =
        static_cast<std::size_t>(frames) < host::block.size() ? static_cast<std::size_t>(frames) : host::block.size();
    const std::span<float> samples(host::block.data(), count);
    speaker->wave.render(samples);
    speaker->filter.apply(samples);
    return host::block.data();
}
