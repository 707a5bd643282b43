// The tune player: the notation's entries put into the speaker's queue, and the queue's timing.
#include "console/tune.h"

#include "base/ring_buffer.h"
#include "console/state.h"
#include "console/tune_notation.h"
#include "console/type_ahead.h"

namespace console {
namespace {

constexpr std::size_t queue_capacity = 38;  // entries

// The speaker's queue as the timer interrupt plays it: the first entry plays while the rest wait.
struct SpeakerQueue {
    base::RingBuffer<TuneEntry, queue_capacity> entries;
    bool playing = false;
    host::Instant first_started_at{};
};

// The tune player's state lasts from one tune to the next, as the notation's settings do.
struct TunePlayer {
    TuneSettings settings;
    SpeakerQueue speaker;
};

TunePlayer player;

host::Duration entry_duration(const TuneEntry& entry) { return entry.sound.ticks * host::tune_tick; }

// When the entry at the index ends, the speaker running.
host::Instant end_of_entry(std::size_t index) {
    host::Instant end = player.speaker.first_started_at;
    for (std::size_t i = 0; i <= index; ++i) end += entry_duration(player.speaker.entries[i]);
    return end;
}

// Drops the entries that have played by now; the speaker stops when the queue runs empty.
void catch_up(host::Instant now) {
    SpeakerQueue& speaker = player.speaker;
    while (speaker.playing && !speaker.entries.empty()) {
        const host::Instant end = speaker.first_started_at + entry_duration(speaker.entries.front());
        if (end > now) return;
        speaker.first_started_at = end;
        speaker.entries.pop_front();
    }
    speaker.playing = false;
}

void start_speaker(host::Instant now) {
    SpeakerQueue& speaker = player.speaker;
    if (speaker.playing || speaker.entries.empty()) return;
    speaker.playing = true;
    speaker.first_started_at = now;
}

// Appends an entry, waiting while the queue is full; the speaker starts when it fills.
void append(const TuneEntry& entry) {
    catch_up(machine().now());
    while (player.speaker.entries.full()) {
        start_speaker(machine().now());
        sleep_until(end_of_entry(0));
        catch_up(machine().now());
    }
    player.speaker.entries.push_back(entry);
    if (entry.sound.divisor == 0) {
        tracer().rest_queued(entry.sound.ticks);
    } else {
        tracer().tone_queued(entry.sound.divisor, entry.sound.ticks);
    }
    machine().queue_sound(entry.sound);
}

// The moment when no sounding entry waits and the entry being played has at most one tick left.
host::Instant foreground_return(host::Instant now) {
    const auto& entries = player.speaker.entries;
    if (entries.empty()) return now;
    std::size_t last_sounding = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].sounding) last_sounding = i;
    }
    const host::Instant moment = end_of_entry(last_sounding) - host::tune_tick;
    return moment > now ? moment : now;
}

}  // namespace

void play_tune(std::string_view notation, Caller caller) {
    const ReadNotation read = read_notation(notation, player.settings);
    player.settings = read.settings;
    // The entries before a character that cannot be read are queued before the error stops the program.
    for (const TuneEntry& entry : read.entries) append(entry);
    if (!read.valid) illegal_function_call("play_tune", caller);
    catch_up(machine().now());
    start_speaker(machine().now());
    if (player.settings.foreground) {
        const host::Instant until = foreground_return(machine().now());
        if (until > machine().now()) sleep_until(until);
    }
    tracer().tune_returned();
}

void reset_tune_player() { player = TunePlayer{}; }

}  // namespace console
