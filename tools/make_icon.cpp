// Build-time tool: draws the program's icon, the portal of the title screen, and writes it as a PNG or as a table.
//
//   make-icon png SIZE OUT.png      the icon, SIZE × SIZE pixels, for the desktop's icon theme
//   make-icon table SIZE OUT.cpp    the same pixels as the definition of host::window_icon()
//
// The icon is the game's own picture drawn by the console itself: a viewport of SIZE × SIZE pixels and a
// window over the part of the picture that holds the portal, so that every size is drawn sharp, line by line,
// instead of being shrunk from the full screen until its one-pixel lines fade.
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "art/picture_tables.h"
#include "console/draw.h"
#include "console/screen.h"
#include "console/state.h"
#include "replay/run_headless.h"
#include "replay/snapshot_png.h"

namespace {

// The part of the portal picture the icon shows: the gate and the star above it, in scene-mode pixels.
constexpr float crop_top_px = 10.0F;
constexpr float crop_height_px = 210.0F;
// The scene mode's pixels fill a 4:3 screen, so they are 1920/1400 times taller than wide: a crop that looks
// square on the screen is that much wider than high in pixels.
constexpr float crop_width_px = crop_height_px * 1920.0F / 1400.0F;
constexpr float portal_centre_x_px = 328.5F;  // halfway between the gate's posts at 262 and 395
constexpr float crop_left_px = portal_centre_x_px - crop_width_px / 2.0F;

constexpr int smallest_size_px = 8;
constexpr int largest_size_px = 256;  // the viewport must fit in the scene mode's 350 rows

constexpr const char* usage = "usage: make-icon png|table SIZE OUT\n";

struct Icon {
    int size_px = 0;
    std::vector<std::uint8_t> pixels;  // palette indices, row after row
    std::vector<host::Rgb> palette;
};

Icon draw_icon(int size_px) {
    replay::run_headless("", [size_px] {
        console::set_mode(console::scene_mode_code);
        console::set_viewport(0, 0, size_px - 1, size_px - 1, -1, -1, 0);
        console::set_window(crop_left_px, crop_top_px, crop_left_px + crop_width_px, crop_top_px + crop_height_px, 1);
        art::draw_picture(art::portal);
    });
    const host::Frame screen = console::frame();
    Icon icon;
    icon.size_px = size_px;
    icon.palette.assign(screen.palette.begin(), screen.palette.end());
    for (int y = 0; y < size_px; ++y) {
        const auto row = screen.pixels.subspan(static_cast<std::size_t>(y * screen.width_px),
                                               static_cast<std::size_t>(size_px));
        icon.pixels.insert(icon.pixels.end(), row.begin(), row.end());
    }
    return icon;
}

bool write_table(const std::string& path, const Icon& icon) {
    std::ofstream out(path);
    out << "// The window's icon, the portal of the title screen: written by make-icon when the program is built.\n"
           "#include \"host/sdl/sdl_host.h\"\n\n"
           "namespace host {\nnamespace {\n\n"
           "constexpr int icon_size_px = "
        << icon.size_px << ";\n\nconstexpr std::uint8_t icon_pixels[] = {\n";
    for (int y = 0; y < icon.size_px; ++y) {
        out << "   ";
        for (int x = 0; x < icon.size_px; ++x) {
            out << ' ' << int{icon.pixels[static_cast<std::size_t>(y * icon.size_px + x)]} << ',';
        }
        out << '\n';
    }
    out << "};\n\nconstexpr Rgb icon_palette[] = {\n";
    for (const host::Rgb& c : icon.palette) {
        out << "    {" << int{c.red} << ", " << int{c.green} << ", " << int{c.blue} << "},\n";
    }
    out << "};\n\n}  // namespace\n\n"
           "Frame window_icon() { return Frame{icon_size_px, icon_size_px, icon_pixels, icon_palette, {}}; }\n\n"
           "}  // namespace host\n";
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << usage;
        return 2;
    }
    const std::string_view format = argv[1];
    const std::string_view size_text = argv[2];
    int size_px = 0;
    const auto [end, error] = std::from_chars(size_text.data(), size_text.data() + size_text.size(), size_px);
    if ((format != "png" && format != "table") || error != std::errc{} || end != size_text.data() + size_text.size() ||
        size_px < smallest_size_px || size_px > largest_size_px) {
        std::cerr << usage;
        return 2;
    }
    const Icon icon = draw_icon(size_px);
    if (format == "table") {
        if (write_table(argv[3], icon)) return 0;
        std::cerr << "make-icon: cannot write " << argv[3] << '\n';
        return 1;
    }
    const host::Frame frame{icon.size_px, icon.size_px, icon.pixels, icon.palette, {}};
    std::string message;
    if (!replay::write_png(argv[3], frame, message)) {
        std::cerr << "make-icon: " << message << '\n';
        return 1;
    }
    return 0;
}
