// Every way a replay run can fail says so: the condition, the exit status, and the start of the one message.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "file_text.h"
#include "run_program.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the replay tool, and in a few cases the game, as real processes through bash and checks
// what they leave behind. A test hands run_case a name and a command; run_case prepares a folder
// with two small scripts, runs the command inside it with both outputs caught in files, and
// returns them with the exit status. The name also picks the folder, so a test can look there
// afterwards for files the program wrote. In these tests status 2 means refused input or a refused
// command line, and status 1 a run that failed otherwise, such as on output that could not be
// written.
struct Outcome {
    int status = -1;
    std::string standard_error;
    std::string standard_output;
};

using test_files::read_file;

// The folder of one case, made afresh, with the scripts the cases use.
fs::path case_folder(const std::string& name) {
    fs::path dir = test_files::fresh_test_folder(name);
    fs::create_directories(dir / "shots");
    std::ofstream(dir / "short.script") << "wait 4\n";
    std::ofstream(dir / "snaps.script") << "wait 4\nsnap logo\nsnap-at-exit last\n";
    return dir;
}

// Runs the shell command in the case's folder: {tool} and {game} stand for the programs. Its standard error
// goes to err.txt, its standard output to out.txt unless the command sends it elsewhere.
Outcome run_case(const std::string& name, std::string command) {
    const fs::path dir = case_folder(name);
    for (const auto& [placeholder, value] : {std::pair<std::string, std::string>{"{tool}", VELMIRATH_REPLAY},
                                             std::pair<std::string, std::string>{"{game}", VELMIRATH_GAME}}) {
        // Each search starts again from the front, so the loop ends only if the program's path
        // does not itself contain the placeholder.
        for (std::size_t at = command.find(placeholder); at != std::string::npos; at = command.find(placeholder)) {
            command.replace(at, placeholder.size(), value);
        }
    }
    // The command arrives as $0 and is run by a second bash, so the two redirections cover all of
    // it, pipelines and lists included. A redirection inside the command, such as >/dev/full,
    // still wins for its own program.
    const std::string shell = "cd '" + dir.string() + "' && bash -c \"$0\" >out.txt 2>err.txt";
    // The command is wrapped in single quotes here, so a case must not use any itself; the cases
    // quote with double quotes instead.
    const std::string full = "bash -c '" + shell + "' '" + command + "'";
    // The braces matter: their elements are evaluated from left to right, so the command has
    // finished before its two files are read.
    return Outcome{test_programs::status_of(full), read_file(dir / "err.txt"), read_file(dir / "out.txt")};
}

// Counts newline characters, so a last line without one is not counted. A count of 1 therefore
// also proves that the message ends its line.
std::size_t count_lines(const std::string& text) {
    std::size_t lines = 0;
    for (const char ch : text) lines += ch == '\n' ? 1 : 0;
    return lines;
}

TEST(ReplayFailures, EachConditionGivesItsStatusAndOneLineSayingWhy) {
    struct Case {
        const char* name;
        const char* command;
        int status;
        // Only the start is compared; some entries stop before the system's own error text.
        const char* message_start;
        bool with_usage = false;  // a bad command line: the usage's three lines follow the message
    };
    // In trace-reader-gone the ignored PIPE signal makes the tool's write fail with an error
    // instead of killing it. The 0.3 s delay lets the reader close its end before the script
    // arrives, and PIPESTATUS[1] picks the tool's status, because a pipeline otherwise reports its
    // last stage. In the two cases with control bytes, printf's \033 and \000 must come back spelt
    // out as \x1b and \x00, with the rest of the word still after them.
    const Case cases[] = {
        {"script-is-a-folder", "{tool} shots", 2, "velmirath-replay: cannot read shots: Is a directory"},
        {"stdin-closed", "{tool} - <&-", 2, "velmirath-replay: cannot read standard input: "},
        {"read-error", "{tool} /proc/self/mem", 2, "velmirath-replay: cannot read /proc/self/mem: "},
        {"trace-on-full-disk", "{tool} short.script >/dev/full", 1, "velmirath-replay: cannot write the trace"},
        {"trace-on-closed-stdout", "{tool} short.script >&-", 1, "velmirath-replay: cannot write the trace"},
        {"trace-reader-gone",
         "trap \"\" PIPE; { sleep 0.3; cat short.script; } | {tool} - | { exec <&-; sleep 1; };"
         " exit ${PIPESTATUS[1]}",
         1, "velmirath-replay: cannot write the trace"},
        {"pictures-on-full-disk", "{tool} --dump-pictures >/dev/full", 1,
         "velmirath-replay: cannot write the pictures"},
        {"help-on-full-disk", "{tool} --help >/dev/full", 1, "velmirath-replay: cannot write the usage"},
        {"game-help-on-full-disk", "{game} --help >/dev/full", 1, "velmirath: cannot write to standard output"},
        {"game-version-on-closed-stdout", "{game} --version >&-", 1, "velmirath: cannot write to standard output"},
        {"snap-dir-missing", "{tool} --snap-dir missing snaps.script", 2,
         "velmirath-replay: cannot write snapshots into missing: No such file or directory"},
        {"snap-dir-a-file", "{tool} --snap-dir short.script snaps.script", 2,
         "velmirath-replay: cannot write snapshots into short.script: Not a directory"},
        {"snap-dir-empty", "{tool} --snap-dir \"\" snaps.script", 2, "velmirath-replay: --snap-dir needs a folder",
         true},
        {"wait-beyond-the-clock", "echo \"wait 9300000000000\" | {tool} -", 2,
         "velmirath-replay: standard input: line 1: wait needs"},
        {"wait-of-13-digits", "echo \"wait 10000000000000\" | {tool} -", 2,
         "velmirath-replay: standard input: line 1: wait needs"},
        {"waits-adding-up", "printf \"wait 4000000\\nwait 4000000\\n\" | {tool} -", 2,
         "velmirath-replay: standard input: line 2: the waits add up"},
        {"escape-in-a-key", "printf \"keys \\033[31m\\n\" | {tool} -", 2,
         "velmirath-replay: standard input: line 1: unknown key \"\\x1b[31m\""},
        {"nul-in-a-command", "printf \"wa\\000it 1\\n\" | {tool} -", 2,
         "velmirath-replay: standard input: line 1: unknown command \"wa\\x00it\""},
        {"snapshot-cannot-be-renamed-over-a-folder", "mkdir shots/logo.png && {tool} --snap-dir shots snaps.script", 1,
         "velmirath-replay: snapshot logo: cannot write shots/logo.png: Is a directory"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run_case(c.name, c.command);
        EXPECT_EQ(outcome.status, c.status) << c.name << "\n" << outcome.standard_error;
        // Searching backwards from position 0 can match only there, so this asks whether the text
        // starts with the message.
        EXPECT_EQ(outcome.standard_error.rfind(c.message_start, 0), 0U) << c.name << "\n" << outcome.standard_error;
        EXPECT_EQ(count_lines(outcome.standard_error), c.with_usage ? 4U : 1U) << c.name << "\n"
                                                                               << outcome.standard_error;
    }
}

// Ignoring XFSZ turns the size limit into a failed write, "File too large", where the signal would
// otherwise kill the tool. The limit also holds for out.txt, so the trace has to stay small enough
// to fit.
TEST(ReplayFailures, ASnapshotThatFailsLeavesTheEarlierFileAndTheTraceComplete) {
    // Files may grow to 1 KiB only, too little for a snapshot: its write fails part way, as on a full disk.
    const Outcome outcome = run_case("snapshot-on-full-disk",
                                     "printf earlier >shots/logo.png && trap \"\" XFSZ && ulimit -f 2 && "
                                     "{tool} --snap-dir shots snaps.script");
    // Uses test_folder, not fresh_test_folder, because the files left by the run are what is
    // examined.
    const fs::path shots = test_files::test_folder("snapshot-on-full-disk") / "shots";
    EXPECT_EQ(outcome.status, 1) << outcome.standard_error;
    EXPECT_NE(outcome.standard_error.find("snapshot logo: cannot write shots/logo.png: File too large"),
              std::string::npos)
        << outcome.standard_error;
    EXPECT_EQ(read_file(shots / "logo.png"), "earlier") << "the earlier snapshot is left as it was";
    EXPECT_EQ(std::distance(fs::directory_iterator(shots), fs::directory_iterator{}), 1)
        << "no temporary file is left, and no broken last.png";
    EXPECT_NE(outcome.standard_output.find(" script-end\n"), std::string::npos) << "the trace is complete";
}

TEST(ReplayFailures, AnUnwritableSnapshotFolderIsRefusedBeforeTheGameStarts) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder all the same";
    const Outcome outcome = run_case("snap-dir-read-only", "chmod 555 shots && {tool} --snap-dir shots snaps.script");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.standard_error.rfind("velmirath-replay: cannot write snapshots into shots: Permission denied", 0),
              0U)
        << outcome.standard_error;
    // The trace goes to standard output, so an empty one shows that the refusal came first. A
    // snapshot failing during the run, as in the test above, gives status 1 and a whole trace
    // instead.
    EXPECT_TRUE(outcome.standard_output.empty());
}

// The limit applies to head as well, but head only passes the bytes on, while the script is larger
// than all the memory the tool may have. The whole message is compared, so nothing else may be
// printed.
TEST(ReplayFailures, AScriptTooLargeForTheMemoryIsOneClearLineAndStatusOne) {
#ifdef VELMIRATH_SANITIZED
    GTEST_SKIP() << "a sanitizer's runtime needs more address space than the limit leaves";
#endif
    // 400 MB of address space, and a script of 600 MB.
    const Outcome outcome = run_case("out-of-memory", "ulimit -v 400000 && head -c 600000000 /dev/zero | {tool} -");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.standard_error, "velmirath-replay: out of memory\n");
}

TEST(ReplayFailures, MessagesShowAtMostSixtyCharactersOfAWord) {
    // After the C++ and shell quoting tr receives \0, so the zeros become one word of five million
    // x without a newline.
    const Outcome outcome = run_case("huge-word", "head -c 5000000 /dev/zero | tr \"\\\\0\" x | {tool} -");
    EXPECT_EQ(outcome.status, 2);
    // The size limit is needed beside the search below, which would also match a longer run of x
    // before the dots.
    EXPECT_LT(outcome.standard_error.size(), 200U) << outcome.standard_error.substr(0, 300);
    EXPECT_NE(outcome.standard_error.find(std::string(60, 'x') + "...\""), std::string::npos);
}

TEST(ReplayFailures, ALeadingByteOrderMarkIsNoPartOfTheFirstCommand) {
    // The octal bytes are EF BB BF, the UTF-8 byte order mark. Left in place they would make the
    // first word an unknown command, giving status 2 and a message as in the nul-in-a-command
    // case.
    const Outcome outcome = run_case("byte-order-mark", "printf \"\\357\\273\\277wait 4\\n\" | {tool} -");
    EXPECT_EQ(outcome.status, 3) << outcome.standard_error;
    EXPECT_TRUE(outcome.standard_error.empty()) << outcome.standard_error;
}

}  // namespace
