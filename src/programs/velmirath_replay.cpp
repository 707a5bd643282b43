// velmirath-replay: the whole game on a headless display with a virtual clock, keys from a script.
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "art/picture_tables.h"
#include "replay/run_headless.h"
#include "replay/script_parser.h"

namespace {

constexpr int bad_command_line_status = 2;

constexpr std::string_view usage =
    "usage: velmirath-replay [--snap-dir DIR] SCRIPT     SCRIPT is a file, or - for standard input\n"
    "       velmirath-replay --dump-pictures\n"
    "       velmirath-replay --help\n";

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

int dump_pictures() {
    for (const art::Picture* picture : art::all_pictures()) {
        int number = 1;
        for (const art::Segment& s : picture->segments) {
            std::cout << picture->id << ' ' << number++ << ' ' << s.x1 << ' ' << s.y1 << ' ' << s.x2 << ' ' << s.y2
                      << ' ' << int{s.colour} << ' ' << kind_name(s.kind) << '\n';
        }
    }
    return 0;
}

int refuse(std::string_view message) {
    std::cerr << "velmirath-replay: " << message << '\n' << usage;
    return bad_command_line_status;
}

int replay_file(const std::string& script_path, const std::string& snap_dir) {
    std::string text;
    if (script_path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream file(script_path, std::ios::binary);
        if (!file) {
            std::cerr << "velmirath-replay: cannot read " << script_path << '\n';
            return bad_command_line_status;
        }
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    replay::ParsedScript parsed = replay::parse_script(text);
    if (parsed.error) {
        std::cerr << "velmirath-replay: " << script_path << ": line " << parsed.error->line << ": "
                  << parsed.error->message << '\n';
        return bad_command_line_status;
    }
    const int status = replay::replay_script(std::move(parsed.script), &std::cout, snap_dir);
    std::cout.flush();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::string snap_dir = ".";
    std::string script_path;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" && argc == 2) {
            std::cout << usage;
            return 0;
        }
        if (arg == "--dump-pictures" && argc == 2) return dump_pictures();
        if (arg == "--snap-dir") {
            if (i + 1 == argc) return refuse("--snap-dir needs a folder");
            snap_dir = argv[++i];
        } else if (script_path.empty() && (arg == "-" || !arg.starts_with("-"))) {
            script_path = std::string(arg);
        } else {
            return refuse("unexpected argument " + std::string(arg));
        }
    }
    if (script_path.empty()) return refuse("no SCRIPT given");
    return replay_file(script_path, snap_dir);
}
