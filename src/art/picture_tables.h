// The fourteen pictures of the game.
#pragma once

#include <array>

#include "art/picture.h"

namespace art {

extern const Picture portal;
extern const Picture outside_house;
extern const Picture inside_house;
extern const Picture road;
extern const Picture outside_tower;
extern const Picture inside_tower;
extern const Picture inside_cave;
extern const Picture world_select;
extern const Picture tecknikus;
extern const Picture euraria;
extern const Picture euraria_cave;
extern const Picture demror;
extern const Picture finale;
extern const Picture credits_art;

// In the order the picture dump lists them.
const std::array<const Picture*, 14>& all_pictures();

}  // namespace art
