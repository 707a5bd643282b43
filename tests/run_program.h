// Running a program from a test, as a shell runs a command line: its exit status and what it wrote.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace test_programs {

// The exit status that std::system's or pclose's result stands for; -1 when the program did not exit by itself.
inline int exit_status(int wait_status) { return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1; }

// Runs the command line with /bin/sh and returns its exit status.
inline int status_of(const std::string& command) { return exit_status(std::system(command.c_str())); }

struct Run {
    int status = -1;     // the exit status; -1 when the program did not exit by itself or could not be started
    std::string output;  // its standard output (with standard error when the command line folds it in)
};

// Runs the command line with /bin/sh and reads its standard output to the end.
inline Run run(const std::string& command) {
    Run run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
    run.status = exit_status(pclose(pipe));
    return run;
}

}  // namespace test_programs
