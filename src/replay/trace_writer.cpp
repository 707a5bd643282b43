// The replay trace: one line per thing the console does, each stamped with the virtual time.
#include "replay/trace_writer.h"

#include <cstdio>
#include <ostream>

namespace replay {
namespace {

// Puts a backslash before each quote or backslash, so that a reader can tell a quote inside the
// text from the closing one: a"b is written as "a\"b". Other characters go out as they are.
void write_quoted(std::ostream& out, std::string_view text) {
    out << '"';
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') out << '\\';
        out << ch;
    }
    out << '"';
}

}  // namespace

// Every event method begins here, then appends its own word, its values and the newline to the
// stream that this returns.
std::ostream& TraceWriter::line() {
    // The time is rounded to whole microseconds before it is split, so that a carry reaches the
    // seconds: the fraction cannot come out as 1000000.
    const std::int64_t micros = host::micros_rounded(clock_.now());
    char stamp[32];
    // The fraction is padded to six digits, without which 1000042 microseconds would read 1.42
    // instead of 1.000042.
    std::snprintf(stamp, sizeof stamp, "%lld.%06lld ", static_cast<long long>(micros / 1'000'000),
                  static_cast<long long>(micros % 1'000'000));
    return out_ << stamp;
}

void TraceWriter::mode_changed(int mode_code) { line() << "mode " << mode_code << '\n'; }

void TraceWriter::screen_cleared() { line() << "cls\n"; }

void TraceWriter::text_printed(int row, int column, int colour, std::string_view text) {
    std::ostream& out = line();
    out << "print " << row << ' ' << column << ' ' << colour << ' ';
    write_quoted(out, text);
    out << '\n';
}

void TraceWriter::rows_scrolled() { line() << "scroll\n"; }

void TraceWriter::entry_ended(std::string_view entry_line) {
    std::ostream& out = line();
    out << "entry ";
    write_quoted(out, entry_line);
    out << '\n';
}

void TraceWriter::choice_read(int value) { line() << "choice " << value << '\n'; }

void TraceWriter::wait_began(std::uint32_t ticks) { line() << "wait-begin " << ticks << '\n'; }

void TraceWriter::wait_ended(console::WaitEnd how) {
    line() << (how == console::WaitEnd::Key ? "wait-end key\n" : "wait-end timeout\n");
}

void TraceWriter::tone_queued(int divisor, int ticks) { line() << "tone " << divisor << ' ' << ticks << '\n'; }

void TraceWriter::rest_queued(int ticks) { line() << "rest " << ticks << '\n'; }

void TraceWriter::tune_returned() { line() << "tune-end\n"; }

void TraceWriter::bell_rang() { line() << "beep\n"; }

void TraceWriter::fatal_error(std::string_view message) {
    std::ostream& out = line();
    out << "error ";
    write_quoted(out, message);
    out << '\n';
}

void TraceWriter::broken_off() { line() << "break\n"; }

// The two ending events flush, so that the buffered lines before them go out as well; the other
// events leave their lines in the stream's buffer.
void TraceWriter::program_ended(int status) { line() << "exit " << status << '\n' << std::flush; }

void TraceWriter::script_ended() { line() << "script-end\n" << std::flush; }

}  // namespace replay
