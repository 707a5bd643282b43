// Where a POSIX desktop keeps the window program's settings: the XDG configuration folder.
#include "programs/window_settings.h"

#include <cstdlib>

namespace programs {

std::optional<std::filesystem::path> platform_settings_path() {
    return settings_path(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

const char* const platform_settings_place =
    "$XDG_CONFIG_HOME/velmirath/settings.ini (or ~/.config/velmirath/settings.ini)";

}  // namespace programs
