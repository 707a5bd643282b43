// The one way a console fault or a break ends the program.
#include "console/fatal.h"

#include <string>

#include "console/keyboard.h"
#include "console/state.h"
#include "console/text_output.h"
#include "console/type_ahead.h"

namespace console {
namespace {

// Shows a fault or break message, traces it, waits for a key and leaves with status 1. In the
// start-up text mode nothing is painted, so the message goes to the trace alone.
void print_system_line(std::string_view text) {
    trace_print(text);
    if (state().mode != Mode::StartupText) output_characters(text);
}

void newline_if_shown() {
    if (state().mode != Mode::StartupText) newline();
}

[[noreturn]] void stop_with(std::string_view message) {
    hide_entry_cursor();
    newline_if_shown();
    print_system_line(message);
    newline_if_shown();
    print_system_line("Hit any key to return to system");
    // Set before the wait, because a close request during it leaves the program with this status
    // and never returns here.
    state().exit_status_on_close = 1;
    wait_seconds(0);
    leave_program(1);
}

}  // namespace

void illegal_function_call(std::string_view operation, Caller caller) {
    std::string message = "Illegal function call in ";
    message += operation;
    message += " from ";
    message += caller.function;
    tracer().fatal_error(message);
    stop_with(message);
}

void break_program() {
    tracer().broken_off();
    stop_with("*Break*");
}

}  // namespace console
