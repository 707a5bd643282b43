// The three worlds behind the portal; each returns when the player leaves it.
#pragma once

namespace worlds {

void metal_world();
void nature_world();
// Refuses a player without the magic leaf; never returns once the finale has begun.
void dark_world();

}  // namespace worlds
