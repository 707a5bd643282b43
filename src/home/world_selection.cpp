// The world selection behind the portal: home, or one of the three other worlds.
#include "art/picture_tables.h"
#include "home/locations.h"
#include "worlds/worlds.h"

namespace home {
namespace {

screens::Action enter_metal_world() {
    worlds::metal_world();
    return screens::redraw();
}

screens::Action enter_nature_world() {
    worlds::nature_world();
    return screens::redraw();
}

screens::Action enter_dark_world() {
    worlds::dark_world();
    return screens::redraw();
}

}  // namespace

// Named in C++ for its picture, as every location of the game's contents (art/contents.h) is; its id keeps the
// location's own name, which the benchmarks' labels and the tests' messages show.
const screens::Location world_select{
    .id = "world_selection",
    .title = std::nullopt,
    .menu = {},
    .picture = &art::world_select,
    .prompt = "To wich world?",
    .choices = {screens::go_to(outside_house), screens::special(enter_metal_world),
                screens::special(enter_nature_world), screens::special(enter_dark_world)},
    .otherwise = screens::redraw(),
};

}  // namespace home
