// Development aid: draws one picture on the cleared scene screen and writes it as a PNG; with --with-text, the
// title and menu of the location that shows it over it.
#include <iostream>
#include <string>
#include <string_view>

#include "art/picture_tables.h"
#include "console/screen.h"
#include "game/all_locations.h"
#include "replay/run_headless.h"
#include "replay/snapshot_png.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || (argc == 4 && std::string_view(argv[3]) != "--with-text")) {
        std::cerr << "usage: picture-png ID OUT.png [--with-text]\n";
        return 2;
    }
    const std::string_view id = argv[1];
    const art::Picture* picture = nullptr;
    for (const art::Picture* p : art::all_pictures()) {
        if (p->id == id) picture = p;
    }
    if (picture == nullptr) {
        std::cerr << "picture-png: no picture " << id << '\n';
        return 2;
    }
    const bool with_text = argc == 4;
    replay::run_headless("", [&] {
        console::set_mode(console::scene_mode_code);
        art::draw_picture(*picture);
        const screens::Location* location = with_text ? game::location_showing(*picture) : nullptr;
        if (location != nullptr) {
            if (location->title) console::print_line(*location->title);
            for (const std::string_view line : location->menu) console::print_line(line);
        }
    });
    std::string error;
    if (!replay::write_png(argv[2], console::frame(), error)) {
        std::cerr << "picture-png: " << error << '\n';
        return 1;
    }
    return 0;
}
