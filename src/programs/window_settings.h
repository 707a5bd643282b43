// The window program's remembered settings: full screen or not, the window's size and speech, kept between runs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace programs {

struct WindowSettings {
    bool fullscreen = false;
    int width_px = 0;  // the window's size when not full screen; 0 x 0: the program's own choice
    int height_px = 0;
    std::optional<bool> speech =
        std::nullopt;     // the player's choice; none: on when the desktop says a screen reader runs
    int speech_rate = 0;  // from slowest_speech_rate to fastest_speech_rate, 0 the speech service's own

    bool operator==(const WindowSettings&) const = default;
};

inline constexpr int smallest_width_px = 320;  // the window's minimum size
inline constexpr int smallest_height_px = 240;
inline constexpr int largest_side_px = 16384;  // beyond any display; a larger value is a damaged file
inline constexpr int slowest_speech_rate = -100;
inline constexpr int fastest_speech_rate = 100;

struct ReadSettings {
    WindowSettings settings;           // the defaults when the text is damaged
    std::optional<std::string> fault;  // what is wrong with the text, for one warning line
    bool leave_file = false;           // the file is there but cannot be read: it is not replaced either
};

// Reads the settings file's text: "key=value" lines, blank lines and # comments, after a UTF-8 byte-order mark
// if there is one. Any line that is not a known
// key with a value in its range makes the whole text count as damaged: the defaults, and the fault.
ReadSettings parse_settings(std::string_view text);

// The text that parse_settings reads back as the same settings.
std::string format_settings(const WindowSettings& settings);

// $XDG_CONFIG_HOME/velmirath/settings.ini, or ~/.config/velmirath/settings.ini (an XDG_CONFIG_HOME that is
// not an absolute path is ignored, as the XDG rules say); none without a home.
std::optional<std::filesystem::path> settings_path(const char* xdg_config_home, const char* home);

// Where this platform keeps the file, from the environment: on POSIX settings_path of XDG_CONFIG_HOME and HOME
// (window_settings_posix.cpp); on Windows %APPDATA%\velmirath\settings.ini, the folder of each user's program
// settings that travels with a roaming profile (window_settings_windows.cpp). None without such a folder.
std::optional<std::filesystem::path> platform_settings_path();

// The same place as the help text names it.
extern const char* const platform_settings_place;

// The settings with a size that parse_settings takes: each side within its range, or no size when one is missing.
WindowSettings within_accepted_range(const WindowSettings& settings);

// The settings in the file: the defaults, without a fault, when there is no file yet; the defaults with a fault
// and leave_file when the file is there but cannot be read (a folder, no permission, a circle of links).
ReadSettings load_settings(const std::filesystem::path& path);

// Writes the settings, within_accepted_range, whole: into a temporary of a name of its own beside the file,
// created exclusively and on disk before it is renamed over the file, so that two runs ending together leave one
// of their files whole. A file that is a symbolic link is written through to the file it names. Makes the folder
// when needed; false, with the reason, when it cannot.
bool save_settings(const std::filesystem::path& path, const WindowSettings& settings, std::string& error);

}  // namespace programs
