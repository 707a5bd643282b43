// The picture demror: the dark world's cave with its shining light, the ground and three ornitos.
#include "art/picture_rows.h"
#include "art/picture_tables.h"

namespace art {
namespace {

constexpr Row rows[] = {
    object("ground"),
    // the slope from the bottom edge up to its level
    {255, 346, 472, 269, dark_grey, line},
    {472, 269, 633, 269, dark_grey, line},
    object("big stem"),
    // big ornitos: stem
    {409, 122, 409, 241, dark_grey, line},
    object("big comb"),
    // big ornitos: comb and its nine teeth
    {311, 122, 514, 122, blue, line},
    {311, 122, 311, 38, blue, line},
    {332, 122, 332, 38, blue, line},
    {353, 122, 353, 38, blue, line},
    {381, 122, 381, 38, blue, line},
    {409, 122, 409, 38, blue, line},
    {430, 122, 430, 38, blue, line},
    {451, 122, 451, 38, blue, line},
    {479, 122, 479, 38, blue, line},
    {514, 122, 514, 38, blue, line},
    object("cave"),
    // outline of the mouth
    {80, 346, 108, 220, dark_grey, line},
    {108, 220, 199, 164, dark_grey, line},
    {199, 164, 248, 164, dark_grey, line},
    {248, 164, 304, 199, dark_grey, line},
    {304, 199, 332, 318, dark_grey, line},
    // the ground line, running on past the left edge
    {255, 346, 80, 346, dark_grey, line},
    {80, 346, -11, 346, dark_grey, line},
    // rock lines from the mouth's left corners out past the left edge
    {108, 220, -4, 220, dark_grey, line},
    {199, 164, -11, 164, dark_grey, line},
    // floor
    {332, 318, 87, 318, dark_grey, line},
    object("lamp"),
    // stem under a small triangle
    {213, 241, 213, 262, dark_grey, line},
    {213, 241, 220, 248, dark_grey, line},
    {220, 248, 206, 248, dark_grey, line},
    {206, 248, 213, 241, dark_grey, line},
    object("light"),
    // red upright and three red pairs fanning out from it
    {213, 220, 213, 241, red, line},
    {213, 213, 213, 220, red, line},
    {213, 227, 220, 220, red, line},
    {213, 227, 206, 220, red, line},
    {213, 234, 227, 220, red, line},
    {213, 234, 199, 220, red, line},
    {213, 241, 227, 227, red, line},
    {213, 241, 199, 227, red, line},
    // yellow strokes over the red, the upright included
    {213, 241, 220, 234, yellow, line},
    {213, 241, 206, 234, yellow, line},
    {213, 241, 213, 220, yellow, line},
    {213, 234, 220, 227, yellow, line},
    {213, 234, 206, 227, yellow, line},
    // the upright's lower end red again, so it glows red at both ends
    {213, 241, 213, 234, red, line},
    object("middle stem and comb"),
    // middle ornitos: stem, comb and its five teeth
    {556, 185, 556, 255, dark_grey, line},
    {514, 185, 598, 185, blue, line},
    {514, 185, 514, 136, blue, line},
    {535, 185, 535, 136, blue, line},
    {556, 185, 556, 136, blue, line},
    {577, 185, 577, 136, blue, line},
    {598, 185, 598, 136, blue, line},
    object("small stem and comb"),
    // small ornitos: stem, comb and its three teeth
    {472, 178, 472, 206, dark_grey, line},
    {458, 178, 486, 178, blue, line},
    {458, 178, 458, 157, blue, line},
    {472, 178, 472, 157, blue, line},
    {486, 178, 486, 157, blue, line},
};

constexpr auto table = table_of<segment_count(rows), object_count(rows)>(rows);

}  // namespace

const Picture demror{
    "demror", table.segments,
    "A dark land with a cave on the left, a light shining inside it, and ground rising to the right. Three ornitos, "
    "tall plants shaped like combs on thin stems, stand on the right: a big one, a small one and a middle-sized one.",
    table.objects};

}  // namespace art
