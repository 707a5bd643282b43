// The headless host: the script's keys pressed where the game blocks, time passing only when it says so.
#include "host/headless_host.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "console/state.h"
#include "host/headless_png.h"

namespace host {
namespace {

// Replays a key script against the game and writes down what the game does. Virtual time moves
// only in wait_event(), and each trace entry opens with line(), which stamps that time and may be
// called only when tracing() is true. present() and pace() keep the latest frame for the
// snapshots. Both a script that runs out and end() take the exit snapshots and then throw
// ProgramEnd, which run_headless() turns into a status.
constexpr std::int64_t units_per_micro = Duration::period::den / 1'000'000;
constexpr std::int64_t units_per_hundredth = Duration::period::den / 100;
constexpr std::int64_t hundredths_per_day = 24LL * 60 * 60 * 100;

// Puts a backslash before quotes and backslashes, so that a reader can tell where the text ends;
// other characters go out as they are.
void write_quoted(std::ostream& out, std::string_view text) {
    out << '"';
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') out << '\\';
        out << ch;
    }
    out << '"';
}

// For a d of zero or more the subtraction cannot overflow, where testing at + d could; a wait past
// the end of the range stops at its last instant.
Instant saturating_add(Instant at, Duration d) {
    if (at.count() > INT64_MAX - d.count()) return Instant{INT64_MAX};
    return at + d;
}

}  // namespace

HeadlessHost::HeadlessHost(Script script, std::ostream* trace_out, std::string snap_dir)
    : script_(std::move(script)), trace_out_(trace_out), snap_dir_(std::move(snap_dir)) {}

std::ostream& HeadlessHost::line() {
    // Adding half a microsecond's units rounds to the nearest instead of down. The fraction is
    // padded to six digits: 2000045 microseconds print as 2.000045.
    const std::int64_t micros = (now_.count() + units_per_micro / 2) / units_per_micro;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%lld.%06lld ", static_cast<long long>(micros / 1'000'000),
                  static_cast<long long>(micros % 1'000'000));
    return *trace_out_ << stamp;
}

// This copies sizes and spans, not pixels: snap() later reads the memory the frame points at, so
// that must still be valid then.
void HeadlessHost::present(const Frame& frame) { frame_ = frame; }

// A game that polls sees no key; the script's keys come out through wait_event() alone.
std::optional<KeyPress> HeadlessHost::poll_key() { return std::nullopt; }

Event HeadlessHost::wait_event(std::optional<Instant> deadline) {
    for (;;) {
        if (next_key_ < pressing_.size()) {
            return Event{EventKind::KeyPress, pressing_[next_key_++]};
        }
        if (waiting_until_) {
            if (deadline && *deadline <= *waiting_until_) {
                now_ = std::max(now_, *deadline);
                if (*deadline == *waiting_until_) waiting_until_.reset();
                return Event{EventKind::Timeout, {}};
            }
            now_ = *waiting_until_;
            waiting_until_.reset();
            continue;
        }
        // Tested before the next command is taken, so that a call whose time is up leaves the
        // remaining commands for later calls.
        if (deadline && *deadline <= now_) return Event{EventKind::Timeout, {}};
        if (next_command_ == script_.commands.size()) {
            if (tracing()) line() << "script-end\n" << std::flush;
            snap_at_exit();
            throw ProgramEnd{script_end_status};
        }
        const Command& command = script_.commands[next_command_++];
        switch (command.kind) {
        case CommandKind::Keys:
            // Reached only when the earlier keys are all handed out, so replacing the span loses
            // none; an empty list falls through to the next command.
            pressing_ = command.keys;
            next_key_ = 0;
            break;
        case CommandKind::Wait:
            waiting_until_ = saturating_add(now_, command.wait);
            break;
        case CommandKind::Clock:
            clock_set_ = command.clock;
            clock_set_at_ = now_;
            break;
        case CommandKind::Snap:
            snap(command.name);
            break;
        case CommandKind::SnapAtExit:
            break;
        }
    }
}

TimeOfDay HeadlessHost::time_of_day() {
    const std::int64_t set = ((clock_set_.hours * 60LL + clock_set_.minutes) * 60 + clock_set_.seconds) * 100 +
                             clock_set_.hundredths;
    const std::int64_t passed = (now_ - clock_set_at_).count() / units_per_hundredth;
    const std::int64_t t = (set + passed) % hundredths_per_day;
    // With the clock set to 12:00:00.00 and 90.5 seconds passed, t is 4329050, giving 12, 721 % 60
    // = 1, 43290 % 60 = 30 and 50: 12:01:30.50.
    return TimeOfDay{static_cast<int>(t / 360000), static_cast<int>(t / 6000 % 60), static_cast<int>(t / 100 % 60),
                     static_cast<int>(t % 100)};
}

void HeadlessHost::queue_sound(SoundEntry entry) {
    if (!tracing()) return;
    if (entry.divisor == 0) {
        line() << "rest " << entry.ticks << '\n';
    } else {
        line() << "tone " << entry.divisor << ' ' << entry.ticks << '\n';
    }
}

void HeadlessHost::bell() {
    if (tracing()) line() << "beep\n";
}

void HeadlessHost::pace(const Frame& frame) { frame_ = frame; }

void HeadlessHost::trace(const TraceEvent& e) {
    if (!tracing()) return;
    std::ostream& out = line();
    switch (e.kind) {
    case TraceKind::Mode:
        out << "mode " << e.a;
        break;
    case TraceKind::Cls:
        out << "cls";
        break;
    case TraceKind::Print:
        out << "print " << e.a << ' ' << e.b << ' ' << e.c << ' ';
        write_quoted(out, e.text);
        break;
    case TraceKind::Scroll:
        out << "scroll";
        break;
    case TraceKind::Entry:
        out << "entry ";
        write_quoted(out, e.text);
        break;
    case TraceKind::Choice:
        out << "choice " << e.a;
        break;
    case TraceKind::WaitBegin:
        out << "wait-begin " << e.a;
        break;
    case TraceKind::WaitEndKey:
        out << "wait-end key";
        break;
    case TraceKind::WaitEndTimeout:
        out << "wait-end timeout";
        break;
    case TraceKind::TuneEnd:
        out << "tune-end";
        break;
    case TraceKind::Error:
        out << "error ";
        write_quoted(out, e.text);
        break;
    case TraceKind::Break:
        out << "break";
        break;
    }
    out << '\n';
}

void HeadlessHost::end(int status) {
    if (tracing()) line() << "exit " << status << '\n' << std::flush;
    snap_at_exit();
    throw ProgramEnd{status};
}

void HeadlessHost::snap(const std::string& name) {
    std::string error;
    // A snapshot that cannot be written is reported on standard error, and the run goes on with
    // its status unchanged.
    if (!write_png(snap_dir_ + "/" + name + ".png", frame_, error)) {
        std::cerr << "velmirath-replay: snapshot " << name << ": " << error << '\n';
    }
}

void HeadlessHost::snap_at_exit() {
    // A snap-at-exit holds wherever it stands in the script, also among the commands not reached.
    for (const Command& command : script_.commands) {
        if (command.kind == CommandKind::SnapAtExit) snap(command.name);
    }
}

HeadlessResult run_headless(std::string_view script, const std::function<void()>& body,
                            const HeadlessOptions& options) {
    ParsedScript parsed = parse_script(script);
    if (parsed.error) {
        throw std::invalid_argument("script line " + std::to_string(parsed.error->line) + ": " +
                                    parsed.error->message);
    }
    std::ostringstream trace;
    // Without a trace the host gets a null pointer, so tracing() is false and the stream stays
    // empty.
    HeadlessHost host(std::move(parsed.script), options.keep_trace ? &trace : nullptr, options.snap_dir);
    console::attach(host);
    HeadlessResult result;
    // Only ProgramEnd is caught: another exception from body leaves this function, and a body that
    // returns by itself keeps status -1 and triggers no exit snapshots.
    try {
        body();
    } catch (const ProgramEnd& end) {
        result.status = end.status;
    }
    result.trace = trace.str();
    return result;
}

}  // namespace host
