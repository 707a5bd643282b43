// The start-up: the studio logo, the title screen with its tune, then the first location.
#include "home/start_up.h"

#include "art/picture_tables.h"
#include "console/draw.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "console/tune.h"
#include "home/locations.h"
#include "screens/game_state.h"

namespace home {
namespace {

constexpr std::string_view studio_name = "JORVIN SOFTWARE";
constexpr std::string_view game_title = "Velmirath";
constexpr std::string_view author_line = "Made by Jorvin Vandholt";
constexpr std::string_view title_tune = "dcf.dcf.fcf.dcf>dcc.fed";

constexpr int logo_border_colour = 1;
constexpr int no_fill = -1;
constexpr int relative_coordinates = 0;
constexpr int absolute_coordinates = -1;
constexpr float window_half_width = 160.0F;
constexpr float window_half_height = 100.0F;
constexpr float circle_radius = 10.0F;  // in window units
constexpr std::int32_t logo_wait_s = 3;
constexpr std::int32_t title_wait_s = 9999;

void studio_logo() {
    console::set_mode(console::logo_mode_code);
    console::set_viewport(10, 10, 300, 180, no_fill, logo_border_colour, relative_coordinates);
    console::locate(1, 11);
    console::print_text(studio_name);
    console::set_viewport(80, 80, 200, 125, no_fill, logo_border_colour, absolute_coordinates);
    console::locate(11, 11);
    console::print_text(studio_name);
    console::set_mode(console::logo_mode_code);
    // Five rings about the screen's centre, each window a smaller piece of the same logical plane.
    for (std::int16_t i = 1; i <= 10; i = static_cast<std::int16_t>(i + 2)) {
        const auto divisor = static_cast<float>(i);
        console::set_window(-window_half_width / divisor, -window_half_height / divisor, window_half_width / divisor,
                            window_half_height / divisor, 0);
        console::draw_circle(0, 0, circle_radius, console::drawing_colour);
    }
    console::wait_seconds(logo_wait_s);
}

void title_screen() {
    console::clear_screen();
    console::set_mode(console::scene_mode_code);
    console::locate(2, 34);
    console::print_line(game_title);
    console::locate(25, 30);
    console::print_line(author_line);  // its line end scrolls the title up to row 1
    art::draw_picture(art::portal);
    console::play_tune(title_tune);
    console::wait_seconds(title_wait_s);
}

}  // namespace

void start_up() {
    studio_logo();
    screens::has_leaf = 0;
    title_screen();
    for (;;) screens::walk(outside_house);
}

}  // namespace home
