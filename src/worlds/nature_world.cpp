// Euraria, the nature world, and its cave, where the tree gives the magic leaf.
#include "art/picture_tables.h"
#include "console/keyboard.h"
#include "screens/game_state.h"
#include "screens/location.h"
#include "worlds/worlds.h"

namespace worlds {
namespace {

using screens::examine;
using screens::ExamineMessage;

// Two locations lead to each other through go_to, and walk moves between them until one of them
// returns leave. The tree in the cave is a special, because it changes has_leaf, which dark_world
// checks before it lets the player in.
const ExamineMessage green_trees{{"They are very nice and green."}, 28};
const ExamineMessage dark_cave{{"The cave is dark.             "}, 30};
const ExamineMessage leaf_taken{{"It looks very special.      ", "You take a leaf from it.    "}, 28};
const ExamineMessage leaf_held{{"You already have a leaf from it."}, 28};
const ExamineMessage tree_statues{{"They are looking like furs    "}, 30};

// The leaf is taken after its message is printed and before the wait.
screens::Action take_leaf() {
    // A second visit must not count up again: dark_world accepts exactly 1, so a value of 2 would
    // shut the player out.
    if (screens::has_leaf == 1) {
        screens::show_examine(leaf_held, euraria_cave);
    } else {
        screens::print_examine(leaf_taken, euraria_cave);
        ++screens::has_leaf;
        console::wait_seconds(screens::examine_wait_s);
    }
    // The message has been shown and waited for by now; redraw makes walk run the cave again.
    return screens::redraw();
}

}  // namespace

// euraria_cave is defined further down, but only its address is taken here, so its declaration in
// worlds.h is enough.
const screens::Location euraria{
    .id = "euraria",
    .title = "Euraria - The nature world.",
    .menu = {"1 = Enter the cave", "2 = Examine the trees", "3 = Examine the cave", "4 = Get back to the portal"},
    .picture = &art::euraria,
    .prompt = "",
    .choices = {screens::go_to(euraria_cave), examine(green_trees), examine(dark_cave), screens::leave()},
    .otherwise = screens::go_to(euraria_cave),
};

// An unmatched number leaves from here, whereas in euraria it enters the cave.
const screens::Location euraria_cave{
    .id = "euraria_cave",
    .title = "Euraria cave.",
    .menu = {"1 = Get out from the cave", "2 = Examine the tree", "3 = Examine the tree statues",
             "4 = Get back to the portal"},
    .picture = &art::euraria_cave,
    .prompt = "",
    .choices = {screens::go_to(euraria), screens::special(take_leaf), examine(tree_statues), screens::leave()},
    .otherwise = screens::leave(),
};

void nature_world() { screens::walk(euraria); }

}  // namespace worlds
