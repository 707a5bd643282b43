// Tecknikus, the metal world: one screen with three things to look at.
#include "art/picture_tables.h"
#include "screens/location.h"
#include "worlds/worlds.h"

namespace worlds {
namespace {

using screens::examine;
using screens::ExamineMessage;

// Describes one location as data and walks it: the first three choices show a message and draw the
// screen again, while 4 or a number without a choice leaves, which ends the walk and returns from
// metal_world.
const ExamineMessage locked_door{{"The door is locked.        "}, 27};
// One line fills row 1, so the blanks go on rows 2 to 5, over the menu.
const ExamineMessage pipes{{"The pipes go to the house.       "}, 28};
const ExamineMessage tank{{"It is something in it.       "}, 30};

}  // namespace

const screens::Location tecknikus{
    .id = "tecknikus",
    .title = "Tecknikus - The metal world.",
    .menu = {"1 = Enter the house", "2 = Examine the pipes", "3 = Examine the tank", "4 = Get back to the portal"},
    .picture = &art::tecknikus,
    .prompt = "",
    .choices = {examine(locked_door), examine(pipes), examine(tank), screens::leave()},
    .otherwise = screens::leave(),
};

void metal_world() { screens::walk(tecknikus); }

}  // namespace worlds
