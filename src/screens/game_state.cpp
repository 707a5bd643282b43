// The one piece of game state.
#include "screens/game_state.h"

namespace screens {

std::int16_t has_leaf = 0;

}  // namespace screens
