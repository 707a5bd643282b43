// A program of the GUI subsystem starts without a console, so it attaches to the one it was started from, if any:
// --help and --version answer there, and the console's Ctrl+C and close reach the program
// (host/sdl/termination_signals.h). Started from Explorer, there is none, and nothing changes.
#include "programs/parent_console.h"

#include <windows.h>

#include <cstdio>

namespace programs {
namespace {

// A stream redirected to a file or a pipe by whoever started the program stays where it goes.
bool leads_somewhere(DWORD which) {
    auto* const handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void use_parent_console() {
    const bool output_leads_somewhere = leads_somewhere(STD_OUTPUT_HANDLE);
    const bool errors_lead_somewhere = leads_somewhere(STD_ERROR_HANDLE);
    if (AttachConsole(ATTACH_PARENT_PROCESS) == 0) return;
    // A stream with nowhere to go, as a program of the GUI subsystem starts, writes to the console from now on.
    if (!output_leads_somewhere) static_cast<void>(std::freopen("CONOUT$", "w", stdout));
    if (!errors_lead_somewhere) static_cast<void>(std::freopen("CONOUT$", "w", stderr));
}

}  // namespace programs
