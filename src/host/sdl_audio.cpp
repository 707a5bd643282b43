// The speaker of the window host: the band-limited square wave on an SDL audio device, paused while silent.
#include "host/sdl_audio.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <span>
#include <thread>

#include "host/square_wave.h"

namespace host {
namespace {

constexpr int sample_rate_hz = 48000;
constexpr Uint16 buffer_frames = 512;  // about 11 ms: larger buffers add a lag that players notice
constexpr float tone_level = 0.12f;    // moderate: a player's ears are close to the speaker
constexpr float bell_level = 0.10f;
constexpr double speaker_corner_hz = 6000.0;  // a small speaker rounds off what lies above this
constexpr auto idle_check_interval = std::chrono::milliseconds(100);

}  // namespace

struct SdlSpeaker::Device {
    SDL_AudioDeviceID id = 0;
    SquareWave wave{sample_rate_hz, {tone_level, bell_level}};  // guarded by the device's lock
    SpeakerFilter filter{sample_rate_hz, speaker_corner_hz};     // used by the audio thread alone
    std::atomic<bool> running{false};  // unpaused; changed only with the device locked

    // The watcher pauses the device once the wave has gone idle, and sleeps while it is paused.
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

    void watch() {
        std::unique_lock<std::mutex> lock(watch_mutex);
        while (!stopping) {
            if (!running) {
                watch_wake.wait(lock, [this] { return stopping || running.load(); });
                continue;
            }
            if (watch_wake.wait_for(lock, idle_check_interval, [this] { return stopping; })) break;
            lock.unlock();
            SDL_LockAudioDevice(id);
            if (wave.idle()) {
                SDL_PauseAudioDevice(id, 1);
                running = false;
            }
            SDL_UnlockAudioDevice(id);
            lock.lock();
        }
    }

    // Changes the wave with the device locked, and starts the device if it was paused.
    template <typename Change>
    void sound(Change change) {
        SDL_LockAudioDevice(id);
        change(wave);
        const bool was_paused = !running;
        if (was_paused) {
            SDL_PauseAudioDevice(id, 0);
            running = true;
        }
        SDL_UnlockAudioDevice(id);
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
    SDL_CloseAudioDevice(device_->id);  // returns once the audio thread has left the callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSpeaker::open() {
    if (device_) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    auto device = std::make_unique<Device>();
    SDL_AudioSpec wanted{};
    wanted.freq = sample_rate_hz;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = buffer_frames;
    wanted.callback = &Device::fill;
    wanted.userdata = device.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware takes, so the wave sees 48 kHz mono.
    device->id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device->id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Device* watched = device.get();
    device->watcher = std::thread([watched] { watched->watch(); });
    device_ = std::move(device);
}

bool SdlSpeaker::is_open() const { return device_ != nullptr; }

void SdlSpeaker::queue(SoundEntry entry) {
    if (device_) device_->sound([entry](SquareWave& wave) { wave.queue(entry); });
}

void SdlSpeaker::bell() {
    if (device_) device_->sound([](SquareWave& wave) { wave.ring_bell(); });
}

}  // namespace host
