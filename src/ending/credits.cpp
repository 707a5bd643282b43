// The credits, then the melt, then the end of the program.
#include "art/picture_tables.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "ending/ending.h"
#include "ending/melt.h"

namespace ending {
namespace {

constexpr int credits_colour = 9;  // light blue
constexpr std::int32_t credits_wait_s = 7;

// Printed from row 1 one after another; the empty lines keep the rows between them free.
constexpr std::string_view credit_lines[] = {
    "                  Jorvin Vandholt - Programming,Music and Testing",
    "",
    "                           Fennimark Vandholt - Testing",
    "",
    "                            Oskelin Vandholt - Testing",
    "",
    "",
    "                                   Thanks to:",
    "",
    "                            Merith and Hask Vandholt",
    "",
    "                     Thanks to everyone who plays this game!",
};

}  // namespace

void credits_screen() {
    console::clear_screen();
    console::set_text_colour(credits_colour);
    for (const std::string_view line : credit_lines) console::print_line(line);
    art::draw_picture(art::credits_art);
    console::wait_seconds(credits_wait_s);
    console::set_mode(console::scene_mode_code);
    melt_screen();
    console::end_program();
}

}  // namespace ending
