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

// Characters as a voice should say them: a blank is no silence but a word.
std::string spoken_characters(std::string_view characters) {
    std::string spoken;
    for (const char character : characters) {
        if (character == ' ') {
            spoken += spoken.empty() ? "space" : " space";
        } else {
            spoken += character;
        }
    }
    return spoken;
}

// What the keys since the entry was last told changed in it, as heard: the characters typed (in place of any they
// replaced), or those deleted. Keys that come together (typed ahead, or a gamepad's Backspace and next digit) are
// heard as what they did together.
std::string spoken_edit(std::string_view before, std::string_view after) {
    const auto prefix = static_cast<std::size_t>(
        std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first - before.begin());
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const std::string_view removed = before.substr(prefix, before.size() - prefix - suffix);
    const std::string_view typed = after.substr(prefix, after.size() - prefix - suffix);
    if (!typed.empty()) return spoken_characters(typed);
    if (!removed.empty()) return spoken_characters(removed) + " deleted";
    return {};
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

void Narration::entry_edited(std::string_view entry_line) { entry_ = entry_line; }

void Narration::entry_ended(std::string_view entry_line) {
    const std::string_view typed = trimmed(entry_line);
    voice_.say(typed.empty() ? std::string("Entered nothing") : "Entered " + std::string(typed), false);
    entry_.clear();
    entry_told_.clear();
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
    if (entry_ != entry_told_) {
        const std::string edit = spoken_edit(entry_told_, entry_);
        if (!edit.empty()) voice_.say(edit, false);
        entry_told_ = entry_;
    }
    if (waits_for_any_key_) {
        voice_.say(press_any_key, false);
        waits_for_any_key_ = false;
    }
}

}  // namespace console
