// The line editor of number entry as a pure state machine: the entry, the edit position, insert mode.
#pragma once

#include <array>
#include <string_view>

#include "host/host.h"

namespace console {

class LineEditor {
public:
    static constexpr int max_length = 255;  // characters an entry can hold

    enum class Outcome : std::uint8_t {
        Unchanged,  // the key changed neither the entry nor the position, or only the position or mode
        Edited,     // the entry changed from first_changed on
        Bell,       // the key is refused with the bell
        Done,       // Enter
        Break,      // Ctrl+C
    };

    struct Result {
        Outcome outcome = Outcome::Unchanged;
        int first_changed = 0;  // for Edited: the first character to redraw
        int old_length = 0;     // for Edited: the length before the key, so freed cells can be blanked
        int bells = 0;          // for Edited: the spaces of a Tab that found the entry full, each one beeps
    };

    Result apply(const host::KeyPress& key);

    std::string_view text() const { return {chars_.data(), static_cast<std::size_t>(length_)}; }
    int position() const { return position_; }
    bool inserting() const { return inserting_; }

private:
    bool type_character(char ch);
    void erase(int from, int count);

    std::array<char, max_length> chars_{};
    int length_ = 0;
    int position_ = 0;
    bool inserting_ = false;
};

}  // namespace console
