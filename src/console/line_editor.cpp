// The line editor of number entry: what each editing key does to the entry.
#include "console/line_editor.h"

#include <algorithm>
#include <cstring>

namespace console {
namespace {

// Applies one key at a time to an entry held in a fixed array and tells the caller through Result
// what to repaint or beep. The branches keep 0 <= position_ <= length_ <= max_length, and
// type_character and erase do the shifting of characters. Cursor moves and the insert toggle
// report Unchanged, so a caller has to compare position() and inserting() to notice them.
constexpr int tab_stop = 8;  // Tab types spaces up to the next multiple of eight characters

bool is_word_character(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

}  // namespace

bool LineEditor::type_character(char ch) {
    const auto at = static_cast<std::size_t>(position_);
    // The entry grows only when inserting or at its end, so overwriting inside a full entry still
    // succeeds.
    if (inserting_ || position_ == length_) {
        if (length_ == max_length) return false;
        std::memmove(chars_.data() + at + 1, chars_.data() + at, static_cast<std::size_t>(length_ - position_));
        ++length_;
    }
    chars_[at] = ch;
    ++position_;
    return true;
}

// Needs from + count <= length_, or rest wraps to a huge size. It leaves position_ alone, so
// callers adjust that themselves.
void LineEditor::erase(int from, int count) {
    const auto at = static_cast<std::size_t>(from);
    const auto rest = static_cast<std::size_t>(length_ - from - count);
    std::memmove(chars_.data() + at, chars_.data() + at + static_cast<std::size_t>(count), rest);
    length_ -= count;
}

LineEditor::Result LineEditor::apply(const host::KeyPress& key) {
    const int old_position = position_;
    const int old_length = length_;
    const auto edited = [&](int first_changed) { return Result{Outcome::Edited, first_changed, old_length}; };

    switch (key.key) {
    case host::Key::Character:
        if (key.character < ' ' || key.character > '~') return {};
        if (!type_character(key.character)) return Result{Outcome::Bell};
        return edited(old_position);

    case host::Key::Tab: {
        // Each space is typed as a character key would be: one that finds the entry full beeps.
        const int spaces = tab_stop - position_ % tab_stop;
        int refused = 0;
        // With 253 characters and the position at the end, three spaces are due: two fit, the
        // third is refused, and bells becomes 1.
        for (int i = 0; i < spaces; ++i) refused += type_character(' ') ? 0 : 1;
        if (refused == spaces) return Result{Outcome::Bell};
        Result result = edited(old_position);
        result.bells = refused;
        return result;
    }

    case host::Key::Backspace:
        if (length_ == 0) return {};
        // With nothing to the left, Backspace deletes the character at the cursor, as Del does.
        if (position_ == 0) {
            erase(0, 1);
            return edited(0);
        }
        --position_;
        erase(position_, 1);
        return edited(position_);

    case host::Key::Del:
        if (position_ == length_) return {};
        erase(position_, 1);
        return edited(position_);

    case host::Key::Left:
        position_ = std::max(0, position_ - 1);
        return {};

    case host::Key::Right:
        if (position_ < length_) {
            ++position_;
            return {};
        }
        if (!type_character(' ')) return Result{Outcome::Bell};
        return edited(old_position);

    case host::Key::Home:
        position_ = 0;
        return {};

    case host::Key::End:
        position_ = length_;
        return {};

    // Skips the gap on the left, then the word before it: from the end of "12 34" two presses give
    // positions 3 and 0.
    case host::Key::CtrlLeft:
        while (position_ > 0 && !is_word_character(chars_[static_cast<std::size_t>(position_ - 1)])) --position_;
        while (position_ > 0 && is_word_character(chars_[static_cast<std::size_t>(position_ - 1)])) --position_;
        return {};

    case host::Key::CtrlRight:
        while (position_ < length_ && is_word_character(chars_[static_cast<std::size_t>(position_)])) ++position_;
        while (position_ < length_ && !is_word_character(chars_[static_cast<std::size_t>(position_)])) ++position_;
        return {};

    case host::Key::CtrlEnd:
        if (position_ == length_) return {};
        // Only the length shrinks; old_length still holds the earlier one, so the caller can blank
        // the freed cells.
        length_ = position_;
        return edited(position_);

    case host::Key::Esc:
        position_ = 0;
        if (length_ == 0) return {};
        length_ = 0;
        return edited(0);

    case host::Key::Ins:
        inserting_ = !inserting_;
        return {};

    case host::Key::Up:
    case host::Key::Down:
    case host::Key::CtrlHome:
        return Result{Outcome::Bell};

    case host::Key::Enter:
        return Result{Outcome::Done};

    case host::Key::CtrlC:
        return Result{Outcome::Break};

    case host::Key::Modifier:
    case host::Key::Function:
        break;
    }
    return {};
}

}  // namespace console
