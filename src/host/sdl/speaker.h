// The speaker of the window host: the tune's queue as a band-limited square wave, and the bell.
#pragma once

#include <memory>

#include "host/host.h"

namespace host {

// Plays the queue on the audio device at 48 kHz. The device opens with the first sound, is paused once nothing
// sounds and closed a fifth of a second later (SDL feeds silence to a paused device), so a waiting game costs no
// processor time and plays no silence; the next sound opens it again. Without a device the game plays silently;
// the console keeps every duration itself, so nothing waits for the device.
class SdlSpeaker {
public:
    SdlSpeaker();
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;
    ~SdlSpeaker();

    // Opens the audio device now rather than at the first sound; false without one. Only the first call tries.
    bool open();

    // Appends an entry to the speaker's queue; it sounds once the entries before it have played.
    void queue(SoundEntry entry);

    // The short warning beep, mixed over whatever sounds; it takes no time.
    void bell();

private:
    struct Device;
    std::unique_ptr<Device> device_;
    bool tried_ = false;
};

}  // namespace host
