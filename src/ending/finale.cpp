// The finale: the superpowerball found.
#include "art/picture_tables.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "ending/ending.h"

namespace ending {
namespace {

constexpr int finale_colour = 10;              // light green
constexpr std::int32_t finale_wait_s = 99999;  // in practice, until a key is pressed

}  // namespace

void finale_screen() {
    console::clear_screen();
    console::set_mode(console::scene_mode_code);
    art::draw_picture(art::finale);
    console::set_text_colour(finale_colour);
    console::print_line("Finally,the superpowerball of Demror is found!                        ");
    console::print_line("Congratulations!!                                                     ");
    console::wait_seconds(finale_wait_s);
    credits_screen();
}

}  // namespace ending
