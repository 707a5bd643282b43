// What the console does, told as it happens to whoever keeps a trace of it (the replay tool, the web page).
#pragma once

#include <cstdint>
#include <string_view>

namespace console {

enum class WaitEnd : std::uint8_t { Key, Timeout };

// Every call is made at the moment the console does the thing, before it goes on. The default of each is
// to ignore it, so a sink overrides only what it keeps.
class TraceSink {
public:
    virtual ~TraceSink() = default;

    virtual void mode_changed(int /*mode_code*/) {}
    virtual void screen_cleared() {}  // the screen, or the viewport when one is set
    // A text about to be painted from (row, column) in the colour, after any newline its length forced.
    virtual void text_printed(int /*row*/, int /*column*/, int /*colour*/, std::string_view /*text*/) {}
    virtual void rows_scrolled() {}  // text rows 1 to 24 moved up by one
    virtual void entry_began() {}    // number entry opens, before it takes its first key (one typed ahead, too)
    virtual void entry_edited(std::string_view /*entry_line*/) {}  // a key changed number entry's line, now this
    virtual void entry_ended(std::string_view /*entry_line*/) {}   // Enter ended number entry, the line as it stood
    virtual void choice_read(int /*value*/) {}
    virtual void wait_began(std::uint32_t /*ticks*/) {}  // 0: no limit
    virtual void wait_ended(WaitEnd /*how*/) {}
    virtual void tone_queued(int /*divisor*/, int /*ticks*/) {}
    virtual void rest_queued(int /*ticks*/) {}
    virtual void tune_returned() {}
    virtual void bell_rang() {}
    virtual void fatal_error(std::string_view /*message*/) {}
    virtual void broken_off() {}  // Ctrl+C ended number entry
    virtual void program_ended(int /*status*/) {}
    // The screen was shown as it stands, before the console blocks (or ends the program): what it printed since is
    // now on screen for the player to read. Left out of the replay's trace, like entry_began and entry_edited.
    virtual void screen_shown() {}
};

}  // namespace console
