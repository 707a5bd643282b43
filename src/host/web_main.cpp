// The entry of the web page: each press of Play runs one game, from the studio logo to its end.
#include <emscripten.h>

#include "console/state.h"
#include "ending/random.h"
#include "home/start_up.h"
#include "host/web_host.h"

namespace {

// clang-format off
EM_JS(void, page_game_ended, (int status), { Module.page.ended(status); });
// clang-format on

}  // namespace

// Returns to the page at the game's first wait and goes on each time the page wakes it; the page hears of the
// end through its ended() hook, with the exit status.
extern "C" EMSCRIPTEN_KEEPALIVE void velmirath_play() {
    int status = 0;
    try {
        host::WebHost page;
        console::attach(page);
        ending::random_seed = ending::random_start_state;  // a second game starts as the program does
        home::start_up();
    } catch (const host::ProgramEnd& end) {
        status = end.status;
    }
    page_game_ended(status);
}
