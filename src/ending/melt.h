// The melt effect that ends the credits: blocks of the screen copied one pixel lower.
#pragma once

namespace ending {

// The 700 steps, each a 49 x 49 block at a clock-seeded random place moved down by one pixel, spread over two
// seconds of the machine's clock (none on the headless host).
void melt_screen();

// A block corner from the generator: random_unit() times the number of positions, rounded to single
// precision and then down to a whole number.
float random_position(float positions);

}  // namespace ending
