// Where Windows keeps the window program's settings: the user's application data folder, %APPDATA%, which travels
// with a roaming profile. The environment is read in its wide form, so that a user name outside the ANSI code page
// reads whole.
#include "programs/window_settings.h"

#include <cstdlib>

namespace programs {

std::optional<std::filesystem::path> platform_settings_path() {
    const wchar_t* app_data = _wgetenv(L"APPDATA");
    if (app_data == nullptr || !std::filesystem::path(app_data).is_absolute()) return std::nullopt;
    return std::filesystem::path(app_data) / "velmirath" / "settings.ini";
}

const char* const platform_settings_place = "%APPDATA%\\velmirath\\settings.ini";

}  // namespace programs
