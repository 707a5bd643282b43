// The melt effect: the clock reading, the seeding and steps of the generator, and the blocks it moves.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/state.h"
#include "ending/melt.h"
#include "ending/random.h"
#include "replay/run_headless.h"

namespace {

using console::state;
using ending::random_state;

// Width of the visible picture, used also as the distance between rows in the pixel array.
constexpr int width_px = 640;
constexpr int height_px = 350;

// Runs body in the scene mode with the local time of day set; the key lets the first wait take the clock.
replay::RunResult at_time_of_day(std::string_view clock, const std::function<void()>& body) {
    // The key is there from the start, so the one-second wait ends without time passing and body
    // still reads exactly the time given.
    const std::string script = "clock " + std::string(clock) + "\nkeys a\n";
    return replay::run_headless(script, [&] {
        console::set_mode(console::scene_mode_code);
        console::wait_seconds(1);
        body();
    });
}

// The value is the 24-bit state divided by 2^24: 0xB49EC3 is 11837123, which gives 0.7055475. A
// float holds 24 bits exactly, so the comparison can be exact too.
TEST(RandomUnit, OneStepFromTheStartStateGives0xB49EC3) {
    random_state = ending::random_start_state;
    const float value = ending::random_unit();
    EXPECT_EQ(random_state, 0xB49EC3U);
    EXPECT_EQ(value, 11'837'123.0F / 16'777'216.0F);
    EXPECT_NEAR(value, 0.7055475, 5e-8);
}

// Seeding leaves the low byte alone and a step computes it from itself only. From 0x56, which is
// 86, the first step gives 253 * 86 + 195 = 21953, and modulo 256 that is 193.
TEST(RandomUnit, TheLowByteFollowsItsOwnCycleOf256WhateverTheSeeding) {
    random_state = 0x123456;
    unsigned low = random_state & 0xFFU;
    std::array<bool, 256> seen{};
    for (int step = 0; step < 256; ++step) {
        ending::seed_random(static_cast<float>(step) * 0.37F);  // replaces the upper 16 bits only
        ending::random_unit();
        low = (253 * low + 195) % 256;
        ASSERT_EQ(random_state & 0xFFU, low) << step;
        // The state must stay within 24 bits, or random_unit could reach 1 and a position could
        // fall outside its range.
        ASSERT_LT(random_state, 1U << 24);
        seen[low] = true;
    }
    // 256 steps that reach all 256 values also prove that none came twice.
    for (std::size_t l = 0; l < seen.size(); ++l) EXPECT_TRUE(seen[l]) << l;
}

TEST(ClockSeconds, CountsHundredthsSinceMidnightInSinglePrecision) {
    struct Case {
        std::string_view clock;
        float seconds;
    };
    const std::vector<Case> cases = {
        {"00:00:00.00", 0.0F},      {"00:00:01.10", 1.1F},           {"12:00:00.50", 43200.5F},
        {"13:45:07.33", 49507.33F}, {"23:59:59.99", 86399.9921875F},  // the nearest single-precision number to 86399.99
    };
    for (const Case& c : cases) {
        // No time of day is negative, so a body that never ran would show.
        float seconds = -1.0F;
        at_time_of_day(c.clock, [&] { seconds = ending::clock_seconds(); });
        EXPECT_EQ(seconds, c.seconds) << c.clock;
    }
}

// The float is widened to a double, and the two halves of that double's upper 32 bits are combined
// by exclusive or. For 43200.5 they are 0x40E5 and 0x1810, giving 0x58F5 above the old low byte.
// Zero clears the upper bits, and the low byte still stays.
TEST(SeedRandom, ReplacesTheUpperSixteenBitsWithTheDoublesHighWordsAndKeepsTheLowByte) {
    struct Case {
        float value;
        std::uint32_t before;
        std::uint32_t after;
    };
    const std::vector<Case> cases = {
        {43200.5F, 0x050000, 0x58F500},                                        // 0x40E5181000000000: 0x40E5 ^ 0x1810
        {43200.5F, 0x1234AB, 0x58F5AB}, {86399.9921875F, 0xFFFFFF, 0x570AFF},  // 0x40F517FFE0000000
        {-1.0F, 0x050000, 0xBFF000},    {1.5F, 0x000001, 0x3FF801},
        {0.1F, 0x000000, 0xA62000},  // 0x3FB99999A0000000
        {0.0F, 0x1234AB, 0x0000AB},
    };
    for (const Case& c : cases) {
        random_state = c.before;
        ending::seed_random(c.value);
        EXPECT_EQ(random_state, c.after) << c.value;
    }
}

TEST(MeltPositions, TheNoonExampleGivesTheBlockAt439And143) {
    random_state = ending::random_start_state;
    ending::seed_random(43200.5F);
    EXPECT_EQ(random_state, 0x58F500U);
    EXPECT_EQ(ending::random_position(550.0F), 439.0F);
    EXPECT_EQ(random_state, 0xCCBFC3U);
    // The same clock puts back the same upper bits, but the step in between changed the low byte
    // from 00 to C3. That byte alone makes the second draw differ from the first: 0.7169 * 200 =
    // 143.39 gives 143.
    ending::seed_random(43200.5F);
    EXPECT_EQ(random_state, 0x58F5C3U);
    EXPECT_EQ(ending::random_position(200.0F), 143.0F);
    EXPECT_EQ(random_state, 0xB7897AU);
}

// Near 35 neighbouring floats lie about 0.000004 apart, so 34.9999994 becomes 35 before it is
// rounded down. Working in double precision would give 34 and move the block by a pixel.
TEST(MeltPositions, TheProductIsRoundedToSinglePrecisionBeforeItIsRoundedDown) {
    struct Case {
        std::uint32_t before;  // the state whose next step lands just below a whole position
        float positions;
        float position;
    };
    const std::vector<Case> cases = {
        {0xB8D96E, 550.0F, 35.0F},                                                // 0x104A79 * 550 / 2^24 = 34.9999994
        {0x458453, 550.0F, 69.0F},                                                // 68.99999976
        {0x3F83A4, 200.0F, 13.0F},                                                // 0x10A3D7 * 200 / 2^24 = 12.9999995
        {0xB11107, 200.0F, 26.0F}, {ending::random_start_state, 550.0F, 388.0F},  // 0.7055475 * 550 = 388.05
    };
    for (const Case& c : cases) {
        random_state = c.before;
        EXPECT_EQ(ending::random_position(c.positions), c.position) << std::hex << c.before;
    }
}

// Every pixel a colour of its own neighbourhood, so that any moved pixel shows.
void paint_pattern() {
    for (int y = 0; y < height_px; ++y) {
        for (int x = 0; x < width_px; ++x) {
            state().pixels[static_cast<std::size_t>(y * width_px + x)] =
                static_cast<std::uint8_t>((x * 5 + y * 11 + (x / 7) * (y / 3)) % 16);
        }
    }
}

using Screen = std::array<std::uint8_t, console::max_width_px * console::max_height_px>;

// The melt done by hand: the same generator calls, each block copied a row lower pixel by pixel.
void melt_by_hand(Screen& screen, float clock) {
    // Each step seeds twice from the same clock, for x and again for y. Dropping either call or
    // swapping the draws would change the positions that follow.
    for (int step = 1; step <= 700; ++step) {
        ending::seed_random(clock);
        const auto x = static_cast<int>(ending::random_position(550.0F));
        ending::seed_random(clock);
        const auto y = static_cast<int>(ending::random_position(200.0F));
        // The rows go from the bottom up because source and target overlap. From the top down, the
        // first row would be copied over the whole block.
        for (int row = 48; row >= 0; --row) {
            for (int column = 0; column <= 48; ++column) {
                const auto from = static_cast<std::size_t>((y + row) * width_px + x + column);
                screen[from + static_cast<std::size_t>(width_px)] = screen[from];
            }
        }
    }
}

TEST(MeltScreen, MovesSevenHundredBlocksDownAndLeavesRowZeroTheRightColumnsAndTheBottomAlone) {
    auto before = std::make_unique<Screen>();
    auto expected = std::make_unique<Screen>();
    const auto result = at_time_of_day("12:00:00.50", [&] {
        paint_pattern();
        *before = state().pixels;
        *expected = state().pixels;
        // Both runs must start from the same state, so it is set here and again before
        // melt_screen.
        random_state = ending::random_start_state;
        melt_by_hand(*expected, 43200.5F);
        const std::uint32_t state_after = random_state;

        random_state = ending::random_start_state;
        ending::melt_screen();
        // An equal end state shows that the melt drew as many numbers as the copy by hand, which
        // equal pixels alone would not prove.
        EXPECT_EQ(random_state, state_after);
    });
    EXPECT_EQ(result.status, std::nullopt);
    // Looks for a wait begun after the helper's own has ended: the melt must run through without
    // pausing for a key.
    EXPECT_EQ(result.trace.find("wait-begin", result.trace.find("wait-end")), std::string::npos) << result.trace;

    const Screen& after = state().pixels;
    int changed = 0;
    for (int y = 0; y < height_px; ++y) {
        for (int x = 0; x < width_px; ++x) {
            const auto i = static_cast<std::size_t>(y * width_px + x);
            ASSERT_EQ(after[i], (*expected)[i]) << x << ',' << y;
            // The largest x is 549, and 549 + 48 = 597 is the last column a block reaches. The
            // largest y is 199, and 199 + 48 + 1 = 248 is the last row written. Row 0 is only ever
            // a source, as each copy lands a row lower.
            if (y == 0 || x >= 598 || y >= 249) {
                ASSERT_EQ(after[i], (*before)[i]) << x << ',' << y;
            } else if (after[i] != (*before)[i]) {
                ++changed;
            }
        }
    }
    // Guards against a pattern so even that the moves would not show, which would let the
    // comparisons pass without testing much.
    EXPECT_GT(changed, 10'000);
}

}  // namespace
