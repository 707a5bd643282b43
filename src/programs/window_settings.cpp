// The window program's remembered settings: full screen or not and the window's size, kept between runs.
#include "programs/window_settings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "programs/new_file.h"

namespace programs {
namespace {

constexpr std::string_view fullscreen_key = "fullscreen";
constexpr std::string_view width_key = "window_width";
constexpr std::string_view height_key = "window_height";
constexpr std::string_view speech_key = "speech";
constexpr std::string_view speech_rate_key = "speech_rate";
constexpr std::size_t longest_file_bytes = 4096;              // far more than the file ever holds
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";  // some editors start a UTF-8 file with it
constexpr int longest_link_chain = 40;  // as the system's own limit: beyond it the links go round in a circle
constexpr int temporary_name_tries = 100;

// Returns a narrower view into the same characters, copying nothing. A carriage return is dropped
// only at the back, where a file with CRLF line ends leaves one once the text is split at the
// newline.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::optional<int> number_in_range(std::string_view value, int smallest, int largest) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Both checks are needed: from_chars reports an overflow or a missing number as an error, but
    // stops quietly at the first character it cannot use. "800px" yields 800 with the end at "p"
    // and is refused here, as is a leading plus sign.
    if (error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
    if (number < smallest || number > largest) return std::nullopt;
    return number;
}

// The final true sets leave_file, which makes main drop the path, so nothing is saved over the
// file at the game's end.
ReadSettings left_alone(const std::string& why) { return ReadSettings{WindowSettings{}, why, true}; }

// Where writing the file ends up: through a symbolic link (a folder of dotfiles links it from elsewhere) to the
// file it names, however many links lead there.
std::filesystem::path written_file(const std::filesystem::path& path) {
    std::filesystem::path file = path;
    std::error_code error;
    // A path that is missing or cannot be examined counts as no link and ends the walk, so a link
    // to a file that does not exist yet gives the name where that file will be created.
    for (int links = 0; links < longest_link_chain && std::filesystem::is_symlink(file, error); ++links) {
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error) break;
        // A relative target counts from the folder of the link itself, not from the working
        // directory: /a/b/settings.ini linking to ../c/s.ini becomes /a/b/../c/s.ini.
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

// A name beside the file that no other run picks at the same moment (from 64 random bits): two games that end
// together each write their own temporary, and the later rename wins whole.
std::filesystem::path temporary_name(const std::filesystem::path& file, std::uint64_t bits) {
    constexpr const char* digits = "0123456789abcdef";
    constexpr int name_digits = 16;
    std::string suffix = ".";
    // Takes four bits a turn, lowest first, so 16 digits use up all 64 bits. For bits 0x1F the
    // suffix starts ".f1" and goes on with fourteen zeros.
    for (int i = 0; i < name_digits; ++i, bits >>= 4) suffix += digits[bits & 0xF];
    std::filesystem::path temporary = file;
    temporary += suffix + ".new";
    return temporary;
}

}  // namespace

ReadSettings parse_settings(std::string_view text) {
    WindowSettings settings;
    bool width_given = false;
    bool height_given = false;
    int line_number = 0;
    if (text.substr(0, byte_order_mark.size()) == byte_order_mark) text.remove_prefix(byte_order_mark.size());
    // The line number is captured by reference, so the message names the line being read at the
    // time of the call. Settings taken from earlier lines are discarded, and leave_file stays
    // false, so a later save may replace the damaged text.
    const auto damaged = [&line_number](const std::string& why) {
        return ReadSettings{WindowSettings{}, "line " + std::to_string(line_number) + ": " + why};
    };
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trim(text.substr(0, end));
        // A last line without a newline leaves nothing behind and ends the loop; otherwise the
        // rest begins just past the newline.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines and comments are skipped, so the number in a fault matches
        // what an editor shows.
        ++line_number;
        if (line.empty() || line.front() == '#') continue;
        // Only the first equals sign divides the line; a further one stays in the value. A key
        // given twice is no fault, and its later value wins.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return damaged("not a key=value line");
        const std::string_view key = trim(line.substr(0, equals));
        const std::string_view value = trim(line.substr(equals + 1));
        if (key == fullscreen_key) {
            if (value != "true" && value != "false") return damaged("fullscreen is true or false");
            settings.fullscreen = value == "true";
        } else if (key == width_key || key == height_key) {
            const bool width = key == width_key;
            const std::optional<int> size =
                number_in_range(value, width ? smallest_width_px : smallest_height_px, largest_side_px);
            if (!size) {
                return damaged(std::string(key) + " is a whole number from " +
                               std::to_string(width ? smallest_width_px : smallest_height_px) + " to " +
                               std::to_string(largest_side_px));
            }
            (width ? settings.width_px : settings.height_px) = *size;
            (width ? width_given : height_given) = true;
        } else if (key == speech_key) {
            if (value != "true" && value != "false") return damaged("speech is true or false");
            settings.speech = value == "true";
        } else if (key == speech_rate_key) {
            const std::optional<int> rate = number_in_range(value, slowest_speech_rate, fastest_speech_rate);
            if (!rate) {
                return damaged("speech_rate is a whole number from " + std::to_string(slowest_speech_rate) + " to " +
                               std::to_string(fastest_speech_rate));
            }
            settings.speech_rate = *rate;
        } else {
            return damaged("unknown setting");
        }
    }
    // Can be judged only after the loop, as the two keys may come in either order. No single line
    // is at fault, so the message carries no line number.
    if (width_given != height_given) {
        return ReadSettings{WindowSettings{}, "window_width and window_height come together"};
    }
    return ReadSettings{settings, std::nullopt};
}

// Does not check ranges itself: a width of 100 would be written as it is and refused by
// parse_settings, which is why save_settings passes the settings through within_accepted_range
// first.
std::string format_settings(const WindowSettings& settings) {
    std::ostringstream text;
    text << "# Velmirath's window and speech, remembered when the game ends; --windowed, --fullscreen,\n"
         << "# --speech and --no-speech override them for one run.\n"
         << fullscreen_key << '=' << (settings.fullscreen ? "true" : "false") << '\n';
    // Zero means no remembered size and lies below the smallest side that parse_settings takes, so
    // both lines are left out and reading gives the defaults again.
    if (settings.width_px > 0 && settings.height_px > 0) {
        text << width_key << '=' << settings.width_px << '\n' << height_key << '=' << settings.height_px << '\n';
    }
    // With no choice made the line is left out, which keeps "none" distinct from "false" when the
    // file is read back.
    if (settings.speech) text << speech_key << '=' << (*settings.speech ? "true" : "false") << '\n';
    if (settings.speech_rate != 0) text << speech_rate_key << '=' << settings.speech_rate << '\n';
    return text.str();
}

std::optional<std::filesystem::path> settings_path(const char* xdg_config_home, const char* home) {
    std::filesystem::path base;
    // The null test must come first, since a path cannot be built from a null pointer.
    if (xdg_config_home != nullptr && std::filesystem::path(xdg_config_home).is_absolute()) {
        base = xdg_config_home;
    } else if (home != nullptr && std::filesystem::path(home).is_absolute()) {
        base = std::filesystem::path(home) / ".config";
    } else {
        return std::nullopt;
    }
    return base / "velmirath" / "settings.ini";
}

WindowSettings within_accepted_range(const WindowSettings& settings) {
    WindowSettings accepted = settings;
    // One side without a size clears both, so 800 x 0 becomes 0 x 0, while 100 x 20000 is clamped
    // to 320 x 16384.
    if (accepted.width_px <= 0 || accepted.height_px <= 0) {
        accepted.width_px = 0;  // a size is kept whole or not at all
        accepted.height_px = 0;
    } else {
        accepted.width_px = std::clamp(accepted.width_px, smallest_width_px, largest_side_px);
        accepted.height_px = std::clamp(accepted.height_px, smallest_height_px, largest_side_px);
    }
    return accepted;
}

ReadSettings load_settings(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // Tested before the error, because a missing file may set that too and would then be reported
    // as unreadable on a first start. The status follows links, so a link to a missing file also
    // counts as no file yet.
    if (status.type() == std::filesystem::file_type::not_found) return ReadSettings{};
    if (error) return left_alone("cannot be read: " + error.message());
    // Settled before opening: opening a named pipe could block the start, and a folder may open on
    // POSIX and fail only when read.
    if (!std::filesystem::is_regular_file(status)) return left_alone("not a file");
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) return left_alone("cannot be read: " + std::generic_category().message(errno));
    // One byte more than the limit tells a file of exactly 4096 bytes, which is accepted, from a
    // longer one, without reading all of it.
    std::string text(longest_file_bytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail flags, which is the usual case, so only
    // bad() means a real read error; gcount then gives the true length.
    if (file.bad()) return left_alone("cannot be read");
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > longest_file_bytes) return ReadSettings{WindowSettings{}, "too long for a settings file"};
    return parse_settings(text);
}

bool save_settings(const std::filesystem::path& path, const WindowSettings& settings, std::string& error) {
    // The rename below must replace the file that a link names; renaming over the given path would
    // replace the link itself.
    const std::filesystem::path file = written_file(path);
    std::error_code failure;
    // Folders that already exist are no failure here.
    std::filesystem::create_directories(file.parent_path(), failure);
    if (failure) {
        error = failure.message();
        return false;
    }
    const std::string text = format_settings(within_accepted_range(settings));
    std::random_device seed;
    // random_device yields 32 bits a call, so two calls fill the 64-bit seed.
    std::mt19937_64 random((std::uint64_t{seed()} << 32) ^ seed());
    std::filesystem::path temporary;
    bool created = false;
    for (int tries = 0; !created && tries < temporary_name_tries; ++tries) {
        temporary = temporary_name(file, random());
        created = write_new_file(temporary, text, file, error);
        // Another name is tried only when this one was taken.
        if (!created &&
            std::filesystem::symlink_status(temporary, failure).type() == std::filesystem::file_type::not_found) {
            // Nothing stands under that name, so the name was not the obstacle and trying others
            // would not help. The check does not follow links, so even a dangling link counts as a
            // taken name.
            return false;
        }
    }
    if (!created) return false;
    // The temporary lies in the same folder, so the rename stays within one file system and needs
    // no copying.
    std::filesystem::rename(temporary, file, failure);
    if (failure) {
        // The message is taken before the temporary is removed, since that call overwrites the
        // failure code.
        error = failure.message();
        std::filesystem::remove(temporary, failure);
        return false;
    }
    return true;
}

}  // namespace programs
