// Running the game, or a part of it, on the headless host: for the replay tool, the tests and the benchmarks.
#include "replay/run_headless.h"

#include <iostream>
#include <sstream>
#include <stdexcept>

#include "console/attach.h"
#include "game/play.h"
#include "host/headless/headless_host.h"
#include "replay/script_parser.h"
#include "replay/snapshot_png.h"
#include "replay/trace_writer.h"

namespace replay {
namespace {

// Writes each snapshot into the folder, saying on standard error when one fails; the run goes on.
class SnapshotWriter {
public:
    explicit SnapshotWriter(std::string snap_dir) : snap_dir_(std::move(snap_dir)) {}

    void write(std::string_view name, const host::Frame& frame) {
        std::string error;
        if (!write_png(snap_dir_ + "/" + std::string(name) + ".png", frame, error)) {
            std::cerr << "velmirath-replay: snapshot " << name << ": " << error << '\n';
            failed_ = true;
        }
    }

    bool failed() const { return failed_; }

private:
    std::string snap_dir_;
    bool failed_ = false;
};

struct Run {
    std::optional<int> status;  // none when body returned
    bool snapshot_failed = false;
};

// Runs body (none: the whole game) and finishes the run as the replay tool does: the script's end noted,
// the snap-at-exit snapshots written.
Run run(host::Script script, std::ostream* trace_out, const std::string& snap_dir, const std::function<void()>* body) {
    SnapshotWriter snapshots(snap_dir);
    host::HeadlessHost machine(std::move(script), [&snapshots](std::string_view name, const host::Frame& frame) {
        snapshots.write(name, frame);
    });
    std::optional<TraceWriter> writer;
    if (trace_out != nullptr) writer.emplace(*trace_out, machine);
    console::TraceSink* sink = writer ? &*writer : nullptr;
    std::optional<int> status;
    if (body == nullptr) {
        status = game::play(machine, sink);
    } else {
        try {
            console::attach(machine, sink);  // the rest of the game's state is the body's to set up
            (*body)();
        } catch (const host::ProgramEnd& end) {
            status = end.status;
        }
    }
    if (machine.script_ran_out() && writer) writer->script_ended();
    // A snap-at-exit holds wherever it stands in the script, also among the commands not reached.
    if (status) {
        for (const host::Command& command : machine.script().commands) {
            if (command.kind == host::CommandKind::SnapAtExit) snapshots.write(command.name, machine.last_frame());
        }
    }
    return Run{status, snapshots.failed()};
}

host::Script valid_script(std::string_view text) {
    ParsedScript parsed = parse_script(text);
    if (parsed.error) {
        throw std::invalid_argument("script line " + std::to_string(parsed.error->line) + ": " + parsed.error->message);
    }
    return std::move(parsed.script);
}

RunResult run_text(std::string_view script, const std::function<void()>* body, const RunOptions& options) {
    std::ostringstream trace;
    RunResult result;
    result.status = run(valid_script(script), options.keep_trace ? &trace : nullptr, options.snap_dir, body).status;
    result.trace = trace.str();
    return result;
}

}  // namespace

ReplayResult replay_script(host::Script script, std::ostream* trace_out, const std::string& snap_dir) {
    const Run done = run(std::move(script), trace_out, snap_dir, nullptr);
    return ReplayResult{done.status.value_or(0), done.snapshot_failed};
}

RunResult run_game(std::string_view script, const RunOptions& options) { return run_text(script, nullptr, options); }

RunResult run_headless(std::string_view script, const std::function<void()>& body, const RunOptions& options) {
    return run_text(script, &body, options);
}

}  // namespace replay
