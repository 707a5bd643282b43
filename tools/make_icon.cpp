// Build-time tool: draws the program's icon, the portal of the title screen, and writes it as a PNG, as a table or as
// a Windows icon file.
//
//   make-icon png SIZE OUT.png      the icon, SIZE × SIZE pixels with an alpha channel, for the desktop's icon theme
//                                   and the web page (above 256 pixels, SIZE a whole multiple of a size drawn)
//   make-icon table SIZE OUT.cpp    the same pixels as the definition of host::window_icon()
//   make-icon ico SIZE OUT.ico      the icon at each size Windows shows, up to SIZE, for the program's resource
//
// icon_art.cpp draws the icon, icon_geometry.cpp holds the mapping and pens it draws with, icon_encoders.cpp writes
// the three files.
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "icon_art.h"
#include "icon_encoders.h"

namespace {

using icon::Icon;

constexpr const char* usage = "usage: make-icon png|table|ico SIZE OUT\n";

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
    if ((format != "png" && format != "table" && format != "ico") || error != std::errc{} ||
        end != size_text.data() + size_text.size() || size_px < icon::smallest_size_px ||
        size_px > icon::largest_size_px || (format != "png" && size_px > icon::largest_drawn_px) ||
        icon::enlargement_for(size_px) == 0) {
        std::cerr << usage;
        return 2;
    }
    if (format == "ico") {
        std::vector<Icon> images;
        for (const int image_px : icon::windows_icon_sizes_px) {
            if (image_px <= size_px) images.push_back(icon::draw_icon(image_px));
        }
        if (icon::write_ico(argv[3], images)) return 0;
        std::cerr << "make-icon: cannot write " << argv[3] << '\n';
        return 1;
    }
    const int factor = icon::enlargement_for(size_px);
    const Icon icon =
        factor == 1 ? icon::draw_icon(size_px) : icon::enlarged(icon::draw_icon(size_px / factor), factor);
    if (format == "table") {
        if (icon::write_table(argv[3], icon)) return 0;
        std::cerr << "make-icon: cannot write " << argv[3] << '\n';
        return 1;
    }
    std::string message;
    if (!icon::write_png(argv[3], icon, message)) {
        std::cerr << "make-icon: " << message << '\n';
        return 1;
    }
    return 0;
}
