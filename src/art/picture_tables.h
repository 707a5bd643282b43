// The game's pictures, from the list of its contents: the list declares them and fills all_pictures().
#pragma once

#include <span>

#include "art/contents.h"
#include "art/picture.h"

// Every row of the game's contents (art/contents.h) names a picture, in the picture dump's order.
#define VELMIRATH_PICTURES(PICTURE) VELMIRATH_CONTENTS(PICTURE, PICTURE, PICTURE)

namespace art {

#define VELMIRATH_DECLARE_PICTURE(name) extern const Picture name;
VELMIRATH_PICTURES(VELMIRATH_DECLARE_PICTURE)
#undef VELMIRATH_DECLARE_PICTURE

// Every picture, in the list's order.
std::span<const Picture* const> all_pictures();

}  // namespace art
