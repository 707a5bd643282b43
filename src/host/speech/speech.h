// The host's voice: speaks text through the system's speech service on a thread of its own, never blocking the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <thread>

namespace host {

// How speech starts: off, on, or on when the desktop says a screen reader runs.
enum class SpeechStart : std::uint8_t { Off, On, FollowScreenReader };

struct SpeechSettings {
    SpeechStart start = SpeechStart::FollowScreenReader;
    int rate = 0;  // -100 (slowest) to 100 (fastest), 0 the service's default
};

// The speech service is speech-dispatcher on Linux (through libspeechd, which finds it as its clients do, at
// SPEECHD_ADDRESS such as unix_socket:/path when that is set) and SAPI's voice on Windows. A worker thread does all
// the talking to it; the caller only puts requests on a bounded queue. The desktop's screen reader is read from the
// accessibility bus (org.a11y.Status's ScreenReaderEnabled) on Linux and from SPI_GETSCREENREADER on Windows;
// VELMIRATH_SCREEN_READER=1 or =0 in the environment stands in for the desktop's answer (for tests and for a
// desktop that answers wrongly).
//
// A fault (no service, no voice, a service that stops answering or goes away) writes at most one line, starting
// "velmirath: ", to standard error over the object's whole life, and speech stays silent from then on.
class Speech {
public:
    explicit Speech(const SpeechSettings& settings);  // returns at once; connects in the background
    Speech(const Speech&) = delete;
    Speech& operator=(const Speech&) = delete;
    ~Speech();  // returns within about 0.2 s whatever the service does

    // Speaks the text (after what is queued, or cutting it off and dropping the queue when interrupts).
    // Never blocks on the service. Ignored while speech is off. Text is made valid UTF-8 before it is sent.
    // While the desktop's answer about a screen reader is awaited, the text is kept and spoken once the answer is
    // yes, dropped if it is no.
    void say(std::string_view text, bool interrupts);

    // F2: switches speech and says "Speech on" or "Speech off" (the latter spoken although speech goes off),
    // cutting off whatever was being said. The player's choice wins over the desktop's answer, even one still
    // awaited.
    void switch_on(bool on);

    // False while the desktop's answer is awaited.
    bool is_on() const;

private:
    struct Shared;
    static void run_worker(const std::shared_ptr<Shared>& shared, SpeechSettings settings);

    std::shared_ptr<Shared> shared_;  // shared with the worker, which may outlive this object when the service hangs
    std::thread worker_;
};

}  // namespace host
