// The one start of the game, for every program that runs it: the window, the replay tool, the web page, the tests.
#include "game/play.h"

#include "console/attach.h"
#include "ending/random.h"
#include "home/start_up.h"
#include "screens/game_state.h"

namespace game {

void reset(host::Host& machine, console::TraceSink* trace) {
    console::attach(machine, trace);
    screens::has_leaf = 0;
    ending::random_state = ending::random_start_state;
}

int play(host::Host& machine, console::TraceSink* trace) {
    try {
        reset(machine, trace);
        home::start_up();
    } catch (const host::ProgramEnd& end) {
        return end.status;
    }
    return 0;  // start_up never returns: the game ends only through the host
}

}  // namespace game
