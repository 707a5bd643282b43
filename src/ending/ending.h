// The end of the game: the finale, the credits, the melt.
#pragma once

namespace ending {

[[noreturn]] void finale_screen();
[[noreturn]] void credits_screen();

}  // namespace ending
