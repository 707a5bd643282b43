// What a player who cannot see the screen is told of it, as the console goes: the words for a speech service.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/trace.h"

namespace console {

// Where the narration's words go: a speech service, or a test's list.
class Voice {
public:
    virtual ~Voice() = default;
    // Says the text after what is still being said, or instead of it when it interrupts.
    virtual void say(std::string_view text, bool interrupts) = 0;
};

// Tells the voice, from what the console does:
// - a new screen (cleared, or a mode entered) once it is shown, or once number entry opens on it (before a key
//   typed ahead is echoed): its picture's words, then its text as it stands, cutting off whatever was still said;
// - text printed on a screen already told (an examine message, a refusal such as "Redo from start"), once shown,
//   cutting off as well;
// - what the keys that edit number entry did (the characters typed, those deleted), told when the screen is shown
//   after them, so that keys coming together are heard together; the whole entry on Enter;
// - "Press any key." where the game waits for a key without a time limit a player would notice.
// It says nothing of its own on the screen and changes nothing the console does.
class Narration final : public TraceSink {
public:
    explicit Narration(Voice& voice) : voice_(voice) {}

    void mode_changed(int mode_code) override;
    void screen_cleared() override;
    void text_printed(int row, int column, int colour, std::string_view text) override;
    void entry_began() override { tell_screen(); }
    void entry_edited(std::string_view entry_line) override;
    void entry_ended(std::string_view entry_line) override;
    void wait_began(std::uint32_t ticks) override;
    void screen_shown() override { tell_screen(); }

private:
    // Says what was not yet told: the screen whole when it is new, else what was printed on it; then what the
    // entry's keys did since it was last told, and the prompt of a wait for a key.
    void tell_screen();

    Voice& voice_;
    bool new_screen_ = false;
    std::vector<std::string> printed_;  // on a screen already told, since it was last shown
    std::string entry_;                 // number entry's line as it stands
    std::string entry_told_;            // ... as last told
    bool waits_for_any_key_ = false;
};

// Spoken words of the narration, for its tests and for hosts that show them.
inline constexpr std::string_view press_any_key = "Press any key.";

}  // namespace console
