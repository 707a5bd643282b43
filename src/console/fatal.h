// The one way a console fault or a break ends the program.
#pragma once

#include <string_view>

namespace console {

// Where a console operation was called from, for the error message. Filled in by default arguments,
// so every operation names its caller without the caller's help.
struct Caller {
    const char* function = "";

    static constexpr Caller here(const char* function = __builtin_FUNCTION()) { return Caller{function}; }
};

// "Illegal function call in OPERATION from CALLER", then "Hit any key to return to system",
// a key, the start-up text mode and exit status 1.
[[noreturn]] void illegal_function_call(std::string_view operation, Caller caller);

// Ctrl+C in number entry: "*Break*", then the same ending as a fault.
[[noreturn]] void break_program();

}  // namespace console
