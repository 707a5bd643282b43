// The host's voice: the bounded queue the game fills and the worker thread that empties it into the speech service.
#include "host/speech/speech.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "host/speech/speech_service.h"
#include "host/speech/speech_text.h"

namespace host {

namespace {

using Clock = std::chrono::steady_clock;

// A few screens' worth of messages: a screen and its menu come as one, and a new screen clears the queue anyway,
// so only a service that stops answering fills it, and then the oldest go first.
constexpr std::size_t max_queued_requests = 32;
// The destructor's wait for the worker to close the connection; after it, a worker stuck in the service is left
// behind, so that quitting never waits on it.
constexpr auto worker_end_wait = std::chrono::milliseconds(150);
// A call to the service that has not returned after this long means that it no longer answers: a working one
// answers each request in milliseconds, and starting it by its client library takes about a second.
constexpr auto service_answer_limit = std::chrono::seconds(3);

constexpr int slowest_rate = -100;
constexpr int fastest_rate = 100;

struct Request {
    std::string text;
    bool interrupts = false;
};

// VELMIRATH_SCREEN_READER=1 or 0 in the environment, standing in for the desktop's answer.
std::optional<bool> screen_reader_override() {
    const char* value = std::getenv("VELMIRATH_SCREEN_READER");
    if (value == nullptr) return std::nullopt;
    const std::string_view text = value;
    if (text == "1") return true;
    if (text == "0") return false;
    return std::nullopt;
}

}  // namespace

struct Speech::Shared {
    std::mutex mutex;
    std::condition_variable wake_worker;  // a request, a switch or the end
    std::condition_variable worker_ended;
    std::deque<Request> queue;
    bool decided = false;  // false while the desktop's answer about a screen reader is awaited
    std::atomic<bool> on{false};
    bool service_lost = false;  // a fault ended speech for good
    bool fault_told = false;    // the one line on standard error is written
    bool stopping = false;
    bool ended = false;
    std::optional<Clock::time_point> call_started;  // while the worker is in a call to the service

    // Writes the one line a fault may, on one line whatever the service's reason holds; every later one is
    // dropped, and so is one that a worker left behind by its Speech finds. Called without the mutex held.
    void tell_fault(std::string line) {
        {
            const std::lock_guard lock(mutex);
            if (fault_told || stopping) return;
            fault_told = true;
        }
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
        std::replace_if(
            line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        std::fprintf(stderr, "velmirath: %s\n", line.c_str());
    }
};

void Speech::run_worker(const std::shared_ptr<Shared>& shared, SpeechSettings settings) {
    speech_service::begin_worker_thread();
    if (settings.start == SpeechStart::FollowScreenReader) {
        std::optional<bool> runs = screen_reader_override();
        if (!runs) runs = speech_service::desktop_screen_reader_runs();
        const std::lock_guard lock(shared->mutex);
        // A switch by the player while the desktop was asked has decided already.
        if (!shared->decided) {
            shared->decided = true;
            shared->on = runs.value_or(false);
            if (!shared->on) shared->queue.clear();
        }
    }
    speech_service::ConnectionPtr connection;
    bool connection_failed = false;
    bool spoken = false;  // whether the service has taken a message: a fault before is no speech at all
    for (;;) {
        std::optional<Request> request;
        {
            std::unique_lock lock(shared->mutex);
            // Connects as soon as speech is on, so that the first message is not held up by it.
            shared->wake_worker.wait(lock, [&] {
                return shared->stopping || (shared->decided && (!shared->queue.empty() ||
                                                                (shared->on && !connection && !connection_failed)));
            });
            if (shared->stopping) break;
            if (!shared->queue.empty()) {
                request = std::move(shared->queue.front());
                shared->queue.pop_front();
            }
            shared->call_started = Clock::now();
        }
        std::string error;
        if (!connection && !connection_failed) {
            connection = speech_service::connect(std::clamp(settings.rate, slowest_rate, fastest_rate), error);
            if (!connection) {
                connection_failed = true;
                shared->tell_fault("no speech: " + error);
            }
        }
        if (connection && request) {
            if (speech_service::speak(*connection, speakable_text(request->text), request->interrupts, error)) {
                spoken = true;
            } else {
                connection.reset();
                connection_failed = true;
                shared->tell_fault((spoken ? "speech stopped: " : "no speech: ") + error);
            }
        }
        const std::lock_guard lock(shared->mutex);
        shared->call_started.reset();
        if (connection_failed) {
            shared->service_lost = true;
            shared->queue.clear();
        }
    }
    connection.reset();
    speech_service::end_worker_thread();
    const std::lock_guard lock(shared->mutex);
    shared->ended = true;
    shared->worker_ended.notify_all();
}

Speech::Speech(const SpeechSettings& settings) : shared_(std::make_shared<Shared>()) {
    shared_->decided = settings.start != SpeechStart::FollowScreenReader;
    shared_->on = settings.start == SpeechStart::On;
    worker_ = std::thread([shared = shared_, settings] { run_worker(shared, settings); });
}

Speech::~Speech() {
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->queue.clear();
    shared_->wake_worker.notify_all();
    const bool ended = shared_->worker_ended.wait_for(lock, worker_end_wait, [&] { return shared_->ended; });
    lock.unlock();
    if (ended) {
        worker_.join();
    } else {
        worker_.detach();
    }
}

void Speech::say(std::string_view text, bool interrupts) {
    bool hung = false;
    {
        const std::lock_guard lock(shared_->mutex);
        hung = !shared_->fault_told && shared_->call_started &&
               Clock::now() - *shared_->call_started > service_answer_limit;
        const bool kept = shared_->decided ? shared_->on.load() : true;
        if (kept && !shared_->service_lost) {
            if (interrupts) {
                shared_->queue.clear();
            } else if (shared_->queue.size() >= max_queued_requests) {
                // The oldest goes; a cut-off it was to make passes to the next.
                const bool cut = shared_->queue.front().interrupts;
                shared_->queue.pop_front();
                shared_->queue.front().interrupts = shared_->queue.front().interrupts || cut;
            }
            shared_->queue.push_back({std::string(text), interrupts});
            shared_->wake_worker.notify_one();
        }
    }
    if (hung) shared_->tell_fault("no speech: the speech service does not answer");
}

void Speech::switch_on(bool on) {
    const std::lock_guard lock(shared_->mutex);
    shared_->decided = true;
    shared_->on = on;
    if (shared_->service_lost) return;
    shared_->queue.clear();
    shared_->queue.push_back({on ? "Speech on" : "Speech off", true});
    shared_->wake_worker.notify_one();
}

bool Speech::is_on() const { return shared_->on; }

}  // namespace host
