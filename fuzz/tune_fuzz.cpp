// Fuzzes the tune notation: any text through play_tune in a headless run is played or refused, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "console/tune.h"
#include "replay/run_headless.h"

namespace {

// Longer texts add nothing new, and this bounds the virtual time a text can ask for.
constexpr std::size_t longest_notation = 512;
// Long enough for the longest tune of that size (about 15 s a note at T32 L1 with dots), then a key for
// "Hit any key to return to system".
constexpr std::string_view script = "wait 1000000\nkeys Shift\n";
constexpr int refused_status = 1;
// The lowest note (octave 0, C, 65 Hz) and the highest (octave 6, B, 7902 Hz) as divisors of 1193180 Hz.
constexpr int lowest_note_divisor = 18356;
constexpr int highest_note_divisor = 150;

void require(bool holds) {
    if (!holds) std::abort();
}

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Checks every line of the trace: tones in the speaker's range, no empty entries, and one ending that
// matches the status.
void check_trace(const std::string& trace, std::optional<int> status) {
    std::istringstream lines(trace);
    std::string time;
    std::string event;
    int tune_ends = 0;
    int errors = 0;
    int exits = 0;
    while (lines >> time >> event) {
        std::string rest;
        std::getline(lines, rest);
        std::istringstream fields(rest);
        if (event == "tone") {
            long divisor = 0;
            long ticks = 0;
            fields >> divisor >> ticks;
            require(divisor >= highest_note_divisor && divisor <= lowest_note_divisor && ticks >= 1);
        } else if (event == "rest") {
            long ticks = 0;
            fields >> ticks;
            require(ticks >= 1);
        } else if (event == "tune-end") {
            ++tune_ends;
        } else if (event == "error") {
            require(starts_with(rest, " \"Illegal function call in play_tune from "));
            ++errors;
        } else if (event == "exit") {
            require(rest == " 1");
            ++exits;
        }
    }
    if (!status) {  // the body returned: the whole text was played
        require(tune_ends == 1 && errors == 0 && exits == 0);
    } else {
        require(status == refused_status && tune_ends == 0 && errors == 1 && exits == 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > longest_notation) return 0;
    const std::string notation(reinterpret_cast<const char*>(data), size);
    const replay::RunResult result = replay::run_headless(script, [&] { console::play_tune(notation); });
    check_trace(result.trace, result.status);
    return 0;
}
