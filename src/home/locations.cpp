// The home world: a house with a well and a tree, a road to the wizard's tower, the cave below it, the portal.
#include "home/locations.h"

#include "art/picture_tables.h"

namespace home {
namespace {

using screens::examine;
using screens::ExamineMessage;
using screens::go_to;
using screens::redraw;

const ExamineMessage well{{"It is a water well.      "}, 25};
const ExamineMessage tree{{"It is a tree.            "}, 25};

const ExamineMessage painting{{"It is a painting of a house."}, 28};
const ExamineMessage house_table{{"It is a table.             "}, 25};
const ExamineMessage paper{{"You read the paper: The portal was very big,I walked near it when...",
                            "The paper is old and you can't read the text."},
                           44};

const ExamineMessage trees{{"There are three trees.    "}, 25};
const ExamineMessage tower{{"It is a big tower built by a mighty wizard."}, 25};
// Named apart from the location road: a second road in this unnamed namespace would make the plain
// name ambiguous in go_to(road) below. The same holds for the_portal.
const ExamineMessage the_road{{"It goes to the wizars tower.                "}, 44};

// Shared by outside_tower and inside_tower, so a change of wording shows in both.
const ExamineMessage glowing_marbles{{"They are glowing.        "}, 25};
const ExamineMessage door{{"The door is open.        "}, 25};

const ExamineMessage tower_table{{"There is two magic marbles on it.", "They are glowing.        "}, 25};

const ExamineMessage wall{{"There is nothing special  ", "with it.                  "}, 26};
const ExamineMessage blue_lines{{"They are glowing,like     ", "the marbles in the tower.   "}, 26};

// The worlds stand in the order of world_select's choices, whose own menu is empty: Demror, fourth
// here, is the fourth choice there, enter_dark_world. Reordering either list means reordering the
// other.
const ExamineMessage pillars{{"There is a text on them.  ", "Earth - The normal world.", "Tecknikus - The metal world.",
                              "Euraria - The nature world.", "Demror - The dark world."}};
const ExamineMessage the_portal{
    {"There it is,in the darkness", "the portal that only 3 persons", "this far have seen.           "}, 30};

}  // namespace

// start_up walks from here again whenever a walk returns, and the first choice of world_select
// leads back here. Choices pair with the menu by position, so "3 = Follow the road" belongs to the
// third entry, go_to(road); insert or move both together. A location named in go_to may be defined
// further down, since home/locations.h declares it; that declaration also gives these const
// objects the external linkage that all_locations needs to take their addresses.
const screens::Location outside_house{
    .id = "outside_house",
    .title = "Outside the house.",
    .menu = {"1 = Go to the house", "2 = Examine the well", "3 = Follow the road", "4 = Examine the tree"},
    .picture = &art::outside_house,
    .prompt = "",
    .choices = {go_to(inside_house), examine(well), go_to(road), examine(tree)},
    .otherwise = redraw(),
};

// The one location in this file that sets examine_covers_input_row. The field has to follow
// otherwise, as designated initialisers must keep the order of the struct's members.
const screens::Location inside_house{
    .id = "inside_house",
    .title = "Inside the house.",
    .menu = {"1 = Go out from the house", "2 = Examine the painting", "3 = Examine the table", "4 = Examine the paper"},
    .picture = &art::inside_house,
    .prompt = "",
    .choices = {go_to(outside_house), examine(painting), examine(house_table), examine(paper)},
    .otherwise = redraw(),
    .examine_covers_input_row = true,
};

const screens::Location road{
    .id = "road",
    .title = "The road.",
    .menu = {"1 = Continue the road", "2 = Examine the trees", "3 = Examine the tower", "4 = Examine the road",
             "5 = Go back"},
    .picture = &art::road,
    .prompt = "",
    .choices = {go_to(outside_tower), examine(trees), examine(tower), examine(the_road), go_to(outside_house)},
    .otherwise = redraw(),
};

const screens::Location outside_tower{
    .id = "outside_tower",
    .title = "Outside the tower.",
    .menu = {"1 = Go into the tower", "2 = Examine the marbles", "3 = Examine the door", "4 = Go back"},
    .picture = &art::outside_tower,
    .prompt = "",
    .choices = {go_to(inside_tower), examine(glowing_marbles), examine(door), go_to(road)},
    .otherwise = redraw(),
};

const screens::Location inside_tower{
    .id = "inside_tower",
    .title = "Inside the tower.",
    .menu = {"1 = Go downstairs", "2 = Examine the table", "3 = Examine the marbles", "4 = Go back"},
    .picture = &art::inside_tower,
    .prompt = "",
    .choices = {go_to(inside_cave), examine(tower_table), examine(glowing_marbles), go_to(outside_tower)},
    .otherwise = redraw(),
};

const screens::Location inside_cave{
    .id = "inside_cave",
    .title = "Inside the cave.",
    .menu = {"1 = Go forward", "2 = Examine the wall", "3 = Examine the blue lines", "4 = Go upp"},
    .picture = &art::inside_cave,
    .prompt = "",
    .choices = {go_to(portal), examine(wall), examine(blue_lines), go_to(inside_tower)},
    .otherwise = redraw(),
};

// The way on is one-way: world_select, defined in world_selection.cpp, has no choice that leads
// back here, and its first goes to outside_house. In this file, mode_before_clear is set only
// here.
const screens::Location portal{
    .id = "portal",
    .title = "The Velmirath.",
    .menu = {"1 = Enter the portal", "2 = Examine the pillars", "3 = Examine the portal", "4 = Go back"},
    .picture = &art::portal,
    .prompt = "",
    .choices = {go_to(world_select), examine(pillars), examine(the_portal), go_to(inside_cave)},
    .otherwise = redraw(),
    .mode_before_clear = true,
};

}  // namespace home
