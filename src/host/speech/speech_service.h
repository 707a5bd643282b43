// The seam between the speech worker and the platform's speech service: libspeechd on Linux
// (speech_service_speechd.cpp), SAPI on Windows (speech_service_windows.cpp).
#pragma once

#include <memory>
#include <optional>
#include <string>

// Every function here is called on the speech worker thread alone, and each may block as long as the service or
// the desktop makes it: the worker is the one that waits.
namespace host::speech_service {

// Readies the calling thread for the service (the blocked SIGPIPE of a socket whose peer went away, COM) and
// undoes it at the thread's end.
void begin_worker_thread();
void end_worker_thread();

// Whether the desktop says a screen reader runs; none when it cannot be asked (no accessibility bus).
std::optional<bool> desktop_screen_reader_runs();

struct Connection;
struct ConnectionCloser {
    void operator()(Connection* connection) const;
};
using ConnectionPtr = std::unique_ptr<Connection, ConnectionCloser>;

// Connects and sets the rate (-100 to 100; 0 leaves the service's own); none, with the reason in error, on failure.
ConnectionPtr connect(int rate, std::string& error);

// Speaks valid UTF-8 text, cutting off what is being said first when interrupts; false, with the reason in error,
// when the service has failed.
bool speak(Connection& connection, const std::string& text, bool interrupts, std::string& error);

}  // namespace host::speech_service
