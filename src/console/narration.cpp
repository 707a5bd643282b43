// The narration: the console's screens, messages, waits and number entry in words for a speech service.
#include "console/narration.h"

#include <algorithm>

#include "console/screen_text.h"

namespace console {
namespace {

// A wait of a minute or more lasts, in practice, until a key: the game's pauses for a key are hours long, its
// timed pauses (the logo's, the credits') a few seconds.
constexpr std::uint32_t shortest_wait_for_a_key_ticks = 1092;  // 60 s of the PC timer's 18.2 ticks a second

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Adds the text as a sentence of its own, so that the voice pauses between a screen's lines.
void add_sentence(std::string& spoken, std::string_view text) {
    if (text.empty()) return;
    if (!spoken.empty()) spoken += ' ';
    spoken += text;
    if (std::string_view(".!?:;,").find(text.back()) == std::string_view::npos) spoken += '.';
}

std::string spoken_character(char character) {
    return character == ' ' ? std::string("space") : std::string(1, character);
}

// What an edit of the entry changed, as heard: the one character typed or deleted, else the line as it now stands.
std::string spoken_edit(std::string_view before, std::string_view after) {
    const auto first_difference = static_cast<std::size_t>(
        std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first - before.begin());
    if (after.size() == before.size() + 1 && before.substr(first_difference) == after.substr(first_difference + 1)) {
        return spoken_character(after[first_difference]);
    }
    if (before.size() == after.size() + 1 && after.substr(first_difference) == before.substr(first_difference + 1)) {
        return spoken_character(before[first_difference]) + " deleted";
    }
    if (trimmed(after).empty()) return "Entry blank";
    return "Entry " + std::string(after);
}

}  // namespace

void Narration::mode_changed(int /*mode_code*/) {
    new_screen_ = true;
    printed_.clear();
}

void Narration::screen_cleared() {
    new_screen_ = true;
    printed_.clear();
}

void Narration::text_printed(int /*row*/, int /*column*/, int /*colour*/, std::string_view text) {
    if (new_screen_) return;  // the screen is told as a whole once it is shown
    const std::string_view line = trimmed(text);
    if (!line.empty() && (printed_.empty() || printed_.back() != line)) printed_.emplace_back(line);
}

void Narration::entry_edited(std::string_view entry_line) {
    voice_.say(spoken_edit(entry_, entry_line), false);
    entry_ = entry_line;
}

void Narration::entry_ended(std::string_view entry_line) {
    const std::string_view typed = trimmed(entry_line);
    voice_.say(typed.empty() ? std::string("Entered nothing") : "Entered " + std::string(typed), false);
    entry_.clear();
}

void Narration::wait_began(std::uint32_t ticks) {
    waits_for_any_key_ = ticks == 0 || ticks >= shortest_wait_for_a_key_ticks;
}

void Narration::tell_screen() {
    std::string spoken;
    if (new_screen_) {
        const ScreenText& text = screen_text();
        for (const std::string_view description : text.descriptions()) add_sentence(spoken, description);
        for (const std::string_view line : text.lines()) add_sentence(spoken, line);
        new_screen_ = false;
    } else {
        for (const std::string& line : printed_) add_sentence(spoken, line);
    }
    printed_.clear();
    if (!spoken.empty()) voice_.say(spoken, true);
    if (waits_for_any_key_) {
        voice_.say(press_any_key, false);
        waits_for_any_key_ = false;
    }
}

}  // namespace console
