// Demror, the dark world, closed to a player without the magic leaf; its cave leads to the finale.
#include "art/picture_tables.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "ending/ending.h"
#include "screens/game_state.h"
#include "screens/location.h"
#include "worlds/worlds.h"

namespace worlds {
namespace {

using screens::examine;
using screens::ExamineMessage;

constexpr std::int32_t refusal_wait_s = 99999;  // in practice, until a key is pressed
const ExamineMessage ornitos{{"They grow in this world,    ", "like trees.                 "}, 28};
const ExamineMessage shining_cave{{"There is a shining light       ", "comming out from it.          "}, 30};

screens::Action enter_the_cave() { ending::finale_screen(); }

}  // namespace

const screens::Location demror{
    .id = "demror",
    .title = "Demror - The dark world.",
    .menu = {"1 = Enter the cave", "2 = Examine the ornitos", "3 = Examine the cave", "4 = Get back to the portal"},
    .picture = &art::demror,
    .prompt = "",
    .choices = {screens::special(enter_the_cave), examine(ornitos), examine(shining_cave), screens::leave()},
    .otherwise = screens::leave(),
};

void dark_world() {
    if (screens::has_leaf != 1) {
        // Printed where the world selection's entry left the cursor, over its screen.
        console::print_line("You must have the magic leaf to enter this world.");
        console::print_line("Search in the other worlds.");
        console::wait_seconds(refusal_wait_s);
        console::clear_screen();
        return;
    }
    screens::walk(demror);
}

}  // namespace worlds
