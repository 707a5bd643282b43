// Running the game, or a part of it, on the headless host: for the replay tool, the tests and the benchmarks.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "host/headless/key_script.h"

namespace replay {

struct RunOptions {
    std::string snap_dir = ".";
    bool keep_trace = true;  // false for measurements: the trace is then not formatted at all
};

struct RunResult {
    std::optional<int> status;  // the exit status, 3 when the script ran out; none when the body returned
    std::string trace;
};

struct ReplayResult {
    int status = 0;                // the program's exit status
    bool snapshot_failed = false;  // a snapshot could not be written (each said so on standard error)
};

// Runs the script's game, the trace to trace_out (none: no trace) and the snapshots into snap_dir.
ReplayResult replay_script(host::Script script, std::ostream* trace_out, const std::string& snap_dir);

// The whole game on a script, which must be valid.
RunResult run_game(std::string_view script, const RunOptions& options = {});

// Runs body on a console started afresh, on a headless host fed by the script, which must be valid. The rest of
// the game's state (the leaf, the random generator) stays as the caller set it, so that a test can start a part
// of the game where it wants.
RunResult run_headless(std::string_view script, const std::function<void()>& body, const RunOptions& options = {});

}  // namespace replay
