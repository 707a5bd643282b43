// The speaker of the browser host: the tune's queue and the bell as a band-limited square wave for Web Audio.
#pragma once

#include "host/host.h"

namespace host {

// The page renders the wave on the audio clock, in its audio callback, which calls
// velmirath_render_audio(frames) for the next samples. While nothing sounds the page stops its audio, so a
// waiting game costs no processor time. Without audio the game plays silently; the console keeps every
// duration itself, so nothing waits for the speaker.
namespace web_speaker {

// Silences the speaker and forgets its queue, for a new game.
void reset();

// Appends an entry to the speaker's queue; it sounds once the entries before it have played.
void queue(SoundEntry entry);

// The short warning beep, mixed over whatever sounds.
void bell();

}  // namespace web_speaker
}  // namespace host
