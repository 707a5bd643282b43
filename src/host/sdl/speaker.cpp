// The speaker of the window host: the band-limited square wave on an SDL audio device, paused while silent.
#include "host/sdl/speaker.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <span>
#include <thread>

#include "host/common/speaker_levels.h"
#include "host/common/square_wave.h"
#include "host/sdl/desktop_session.h"

namespace host {
namespace {

constexpr int sample_rate_hz = 48000;
constexpr Uint16 buffer_frames = 512;  // about 11 ms: larger buffers add a lag that players notice
constexpr auto idle_check_interval = std::chrono::milliseconds(50);
// SDL keeps feeding silence to a paused device, so the device is closed once it has been silent this long:
// 200 ms, by when the sound server's and the device's buffers have played the last note's end and silence after
// it, so that closing cuts nothing and ends on silence.
constexpr int idle_checks_before_close = 4;

}  // namespace

struct SdlSpeaker::Device {
    SDL_AudioDeviceID id = 0;                                 // 0 while closed; opened and closed with open_mutex held
    SquareWave wave{sample_rate_hz, speaker_levels};          // guarded by the device's lock while open
    SpeakerFilter filter{sample_rate_hz, speaker_corner_hz};  // used by the audio thread alone
    std::atomic<bool> running{false};                         // unpaused; changed only with the device locked
    std::mutex open_mutex;

    // The watcher pauses the device once the wave has gone idle, closes it after a while of silence,
    // and sleeps while it is paused or closed.
    std::mutex watch_mutex;
    std::condition_variable watch_wake;
    bool stopping = false;  // guarded by watch_mutex
    std::thread watcher;

    // SDL's audio thread calls this with the device locked.
    static void fill(void* userdata, Uint8* stream, int length_bytes) {
        auto* device = static_cast<Device*>(userdata);
        const std::span<float> samples(reinterpret_cast<float*>(stream),
                                       static_cast<std::size_t>(length_bytes) / sizeof(float));
        device->wave.render(samples);
        device->filter.apply(samples);
    }

    // With open_mutex held.
    bool open_device() {
        if (id != 0) return true;
        SDL_AudioSpec wanted{};
        wanted.freq = sample_rate_hz;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 1;
        wanted.samples = buffer_frames;
        wanted.callback = &Device::fill;
        wanted.userdata = this;
        SDL_AudioSpec obtained{};
        // No changes allowed: SDL converts to whatever the hardware takes, so the wave sees 48 kHz mono.
        id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        return id != 0;
    }

    // Pauses the device once the wave is idle; returns whether it is (still) paused and idle.
    bool pause_if_idle() {
        const std::lock_guard<std::mutex> opened(open_mutex);
        if (id == 0) return true;
        SDL_LockAudioDevice(id);
        const bool idle = wave.idle();
        if (idle) {
            SDL_PauseAudioDevice(id, 1);
            running = false;
        }
        SDL_UnlockAudioDevice(id);
        return idle;
    }

    void close_if_silent() {
        const std::lock_guard<std::mutex> opened(open_mutex);
        if (id == 0 || running) return;
        SDL_CloseAudioDevice(id);  // returns once the audio thread has left the callback
        id = 0;
    }

    void watch() {
        std::unique_lock<std::mutex> lock(watch_mutex);
        int silent_checks = 0;
        while (!stopping) {
            if (!running && silent_checks >= idle_checks_before_close) {
                watch_wake.wait(lock, [this] { return stopping || running.load(); });
                silent_checks = 0;
                continue;
            }
            if (watch_wake.wait_for(lock, idle_check_interval, [this] { return stopping; })) break;
            lock.unlock();
            silent_checks = pause_if_idle() ? silent_checks + 1 : 0;
            if (silent_checks == idle_checks_before_close) close_if_silent();
            lock.lock();
        }
    }

    // Changes the wave with the device locked, opening and starting the device if it was closed or paused.
    template <typename Change>
    void sound(Change change) {
        bool was_paused = false;
        {
            const std::lock_guard<std::mutex> opened(open_mutex);
            if (!open_device()) return;  // no device now: the game plays silently
            SDL_LockAudioDevice(id);
            change(wave);
            was_paused = !running;
            if (was_paused) {
                SDL_PauseAudioDevice(id, 0);
                running = true;
            }
            SDL_UnlockAudioDevice(id);
        }
        if (was_paused) {
            // Taking the watcher's lock once makes sure it is not between its check and its wait.
            { const std::lock_guard<std::mutex> sync(watch_mutex); }
            watch_wake.notify_one();
        }
    }
};

SdlSpeaker::SdlSpeaker() = default;

SdlSpeaker::~SdlSpeaker() {
    if (!device_) return;
    {
        const std::lock_guard<std::mutex> lock(device_->watch_mutex);
        device_->stopping = true;
    }
    device_->watch_wake.notify_one();
    device_->watcher.join();
    if (device_->id != 0) SDL_CloseAudioDevice(device_->id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSpeaker::open() {
    if (device_) return true;
    if (tried_) return false;
    tried_ = true;
    if (!desktop::sound_may_play() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    auto device = std::make_unique<Device>();
    {
        // A machine without a sound device is known from this first try; the game then plays silently.
        const std::lock_guard<std::mutex> opened(device->open_mutex);
        if (!device->open_device()) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
    }
    Device* watched = device.get();
    device->watcher = std::thread([watched] { watched->watch(); });
    device_ = std::move(device);
    return true;
}

void SdlSpeaker::queue(SoundEntry entry) {
    if (open()) device_->sound([entry](SquareWave& wave) { wave.queue(entry); });
}

void SdlSpeaker::bell() {
    if (open()) device_->sound([](SquareWave& wave) { wave.ring_bell(); });
}

}  // namespace host
