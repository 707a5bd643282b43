// velmirath-replay: the whole game on a headless display with a virtual clock, keys from a script.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <string>
#include <string_view>

#include "art/picture_tables.h"
#include "replay/run_headless.h"
#include "replay/script_parser.h"
#include "replay/snapshot_png.h"

namespace {

constexpr int failure_status = 1;  // the run itself failed: output lost, a snapshot not written, no memory
// Also the status for a script that cannot be read or parsed and for a snapshot folder that cannot
// be written: whatever stops the program before the replay starts.
constexpr int bad_command_line_status = 2;

constexpr std::string_view usage =
    "usage: velmirath-replay [--snap-dir DIR] SCRIPT     SCRIPT is a file, or - for standard input\n"
    "       velmirath-replay --dump-pictures\n"
    "       velmirath-replay --help\n";

// The names are the last column of the picture dump. The switch has no default, so a compiler with
// warnings on can point out a kind added to the enum but not here.
std::string_view kind_name(art::SegmentKind kind) {
    switch (kind) {
    case art::SegmentKind::line:
        return "line";
    case art::SegmentKind::box:
        return "box";
    case art::SegmentKind::filled_box:
        return "filled_box";
    }
    return "line";
}

// Flushes standard output; a write that failed on the way, or the flush itself, makes the run a failure.
int finish_output(int status, std::string_view what) {
    // Cleared so that an error left by some earlier call is not reported as the cause. If it is
    // still 0 after a failure, the message falls back to general words.
    errno = 0;
    std::cout.flush();
    if (std::cout) return status;
    // Copied before anything is written to std::cerr, which may change errno.
    const int why = errno;
    std::cerr << "velmirath-replay: cannot write " << what
              << " to standard output: " << (why != 0 ? std::strerror(why) : "the output failed") << '\n';
    return failure_status;
}

// Prints one line per segment: picture id, number, both corner points, colour and kind. Numbers
// start again at 1 for each picture. The int{} makes the colour print as a number even if its type
// is a character type.
int dump_pictures() {
    for (const art::Picture* picture : art::all_pictures()) {
        int number = 1;
        for (const art::Segment& s : picture->segments) {
            std::cout << picture->id << ' ' << number++ << ' ' << s.x1 << ' ' << s.y1 << ' ' << s.x2 << ' ' << s.y2
                      << ' ' << int{s.colour} << ' ' << kind_name(s.kind) << '\n';
        }
    }
    return finish_output(0, "the pictures");
}

int refuse(std::string_view message) {
    std::cerr << "velmirath-replay: " << message << '\n' << usage;
    return bad_command_line_status;
}

// Reads the whole script, from standard input for "-"; false, with the reason, when it cannot be read.
bool read_script(const std::string& path, std::string& text, std::string& error) {
    std::FILE* file = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    char buffer[65536];
    std::size_t read = 0;
    // fread returns 0 both at the end and on an error, so the loop cannot tell them apart; ferror
    // does that afterwards, with errno cleared here to hold only a reading error.
    errno = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, read);
    const bool failed = std::ferror(file) != 0;
    const int why = errno;
    // The stream's state and errno are taken before this, since the file is gone afterwards and
    // fclose may change errno. Standard input was not opened here, so it stays open.
    if (file != stdin) std::fclose(file);
    if (failed) error = why != 0 ? std::strerror(why) : "a read error";
    return !failed;
}

// Lets a script without snapshots run even when the snapshot folder cannot be written.
bool takes_snapshots(const host::Script& script) {
    for (const host::Command& command : script.commands) {
        if (command.kind == host::CommandKind::Snap || command.kind == host::CommandKind::SnapAtExit) return true;
    }
    return false;
}

// Reading, parsing and the folder check come first, so a refused script leaves no partial trace on
// standard output.
int replay_file(const std::string& script_path, const std::string& snap_dir) {
    const std::string shown_path = script_path == "-" ? "standard input" : script_path;
    std::string text;
    std::string error;
    if (!read_script(script_path, text, error)) {
        std::cerr << "velmirath-replay: cannot read " << shown_path << ": " << error << '\n';
        return bad_command_line_status;
    }
    replay::ParsedScript parsed = replay::parse_script(text);
    if (parsed.error) {
        std::cerr << "velmirath-replay: " << shown_path << ": line " << parsed.error->line << ": "
                  << parsed.error->message << '\n';
        return bad_command_line_status;
    }
    if (takes_snapshots(parsed.script) && !replay::can_write_into(snap_dir, error)) {
        std::cerr << "velmirath-replay: cannot write snapshots into " << snap_dir << ": " << error << '\n';
        return bad_command_line_status;
    }
    const replay::ReplayResult result = replay::replay_script(std::move(parsed.script), &std::cout, snap_dir);
    // A failed snapshot outranks the game's own status: a game ending with 0 still gives 1. Lost
    // output then outranks both.
    return finish_output(result.snapshot_failed ? failure_status : result.status, "the trace");
}

// --help and --dump-pictures count only as the sole argument; beside others they are refused as
// unexpected, as is a second script name.
int run(int argc, char** argv) {
    std::string snap_dir = ".";
    std::string script_path;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" && argc == 2) {
            std::cout << usage;
            return finish_output(0, "the usage");
        }
        if (arg == "--dump-pictures" && argc == 2) return dump_pictures();
        if (arg == "--snap-dir") {
            if (i + 1 == argc) return refuse("--snap-dir needs a folder");
            // Takes the next argument whatever it looks like, even with a leading dash. If the
            // option is repeated, the last folder wins.
            snap_dir = argv[++i];
            // An empty name would put the snapshots into the file system's root.
            if (snap_dir.empty()) return refuse("--snap-dir needs a folder, not an empty name");
        } else if (script_path.empty() && (arg == "-" || !arg.starts_with("-"))) {
            script_path = std::string(arg);
        } else {
            return refuse("unexpected argument " + std::string(arg));
        }
    }
    if (script_path.empty()) return refuse("no SCRIPT given");
    return replay_file(script_path, snap_dir);
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before any input or output. From here std::cout has its own buffer, so text sent
    // through C's stdout could appear out of order.
    std::ios::sync_with_stdio(false);
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "velmirath-replay: out of memory\n";
        return failure_status;
    }
}
