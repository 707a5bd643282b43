// Whether the window host has a display a player can see, asked before and after SDL's video starts.
#include "host/sdl/display_check.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "host/host.h"

namespace host {

// Lets every driver through except three, which pass only when SDL_VIDEODRIVER lists them between
// commas: with "x11,Dummy" set, "dummy" passes and "offscreen" does not. An unset or empty
// variable asks for nothing. Only the variable's letters are lowered, because driver has by then
// matched a lower-case literal.
bool display_is_visible_or_asked_for(std::string_view driver) {
    if (driver != "offscreen" && driver != "dummy" && driver != "evdev") return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked == nullptr) return false;
    std::string_view names = asked;
    while (!names.empty()) {
        const std::size_t comma = names.find(',');
        const std::string_view name = names.substr(0, comma);
        if (name.size() == driver.size()) {
            bool same = true;
            for (std::size_t i = 0; i < name.size(); ++i) {
                same = same && std::tolower(static_cast<unsigned char>(name[i])) == driver[i];
            }
            if (same) return true;
        }
        if (comma == std::string_view::npos) break;
        names.remove_prefix(comma + 1);
    }
    return false;
}

// The message goes out before the throw, since nothing after it runs.
void refuse_without_display() {
    std::fputs(no_display_message, stderr);
    throw ProgramEnd{1};
}

}  // namespace host
