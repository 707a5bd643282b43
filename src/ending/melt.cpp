// The melt effect that ends the credits: blocks of the screen copied one pixel lower.
#include "ending/melt.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "console/draw.h"
#include "console/timing.h"
#include "ending/random.h"

namespace ending {
namespace {

constexpr int melt_steps = 700;
constexpr float x_positions = 550.0F;     // block corners in columns 0 to 549
constexpr float y_positions = 200.0F;     // and rows 0 to 199
constexpr float block_extent_px = 48.0F;  // the far corner, so that a block is 49 x 49 pixels
constexpr std::size_t melt_block_words = 3001;
constexpr int replace_action = 3;
// The melt's steps are spread over this time on the machine's clock, so that the effect is seen rather than
// passing in a flash, whatever the machine and the window's size.
constexpr host::Duration melt_duration{2 * host::units_per_second};
constexpr host::Duration melt_step = melt_duration / melt_steps;

}  // namespace

float random_position(float positions) {
    // Formed exactly, then rounded to single precision as the game's arithmetic does, so that a product just
    // below a whole number becomes that number.
    return std::floor(static_cast<float>(static_cast<double>(random_unit()) * static_cast<double>(positions)));
}

void melt_screen() {
    std::array<std::int16_t, melt_block_words> melt_block{};
    // The step counter is a single-precision number, as in the rest of the melt's arithmetic.
    for (float step = 1.0F; step <= static_cast<float>(melt_steps); step += 1.0F) {
        seed_random(clock_seconds());
        const float x = random_position(x_positions);
        seed_random(clock_seconds());
        const float y = random_position(y_positions);
        console::get_block(x, y, x + block_extent_px, y + block_extent_px, melt_block);
        console::put_block(x, y + 1.0F, melt_block, replace_action);
        console::show_paced(melt_step);
    }
}

}  // namespace ending
