// The line editor of number entry as a state machine: each editing key on a known entry.
#include <gtest/gtest.h>

#include <string>

#include "console/line_editor.h"

namespace {

using console::LineEditor;
using host::Key;
using host::KeyPress;

KeyPress ch(char c) { return KeyPress{Key::Character, c}; }
// Keys that type nothing carry 0 as their character.
KeyPress key(Key k) { return KeyPress{k, 0}; }

// Leaves the edit position behind the last character and the editor in its start mode. Text beyond
// max_length would be refused with a bell, so callers keep within it.
LineEditor typed(std::string_view text) {
    LineEditor editor;
    for (const char c : text) editor.apply(ch(c));
    return editor;
}

TEST(LineEditor, OverwriteIsTheStartMode) {
    LineEditor editor = typed("123");
    editor.apply(key(Key::Home));
    const auto result = editor.apply(ch('9'));
    EXPECT_EQ(editor.text(), "923");
    EXPECT_EQ(editor.position(), 1);
    EXPECT_EQ(result.outcome, LineEditor::Outcome::Edited);
    // The index of the first character that differs from before, which tells a caller where a
    // redraw has to begin.
    EXPECT_EQ(result.first_changed, 0);
}

TEST(LineEditor, InsTogglesInsertMode) {
    LineEditor editor = typed("123");
    editor.apply(key(Key::Home));
    editor.apply(key(Key::Ins));
    EXPECT_TRUE(editor.inserting());
    // Insertion makes "9123" and leaves the position at 1, on the old 1. After the second Ins the
    // 8 therefore replaces that 1, giving "9823".
    editor.apply(ch('9'));
    EXPECT_EQ(editor.text(), "9123");
    editor.apply(key(Key::Ins));
    editor.apply(ch('8'));
    EXPECT_EQ(editor.text(), "9823");
}

TEST(LineEditor, RightAtTheEndAppendsASpace) {
    LineEditor editor = typed("12");
    editor.apply(key(Key::Left));
    // Left went to position 1, so this Right only moves back to 2, the end. The next one has no
    // character to pass and appends a space at index 2.
    editor.apply(key(Key::Right));
    EXPECT_EQ(editor.text(), "12");
    const auto result = editor.apply(key(Key::Right));
    EXPECT_EQ(editor.text(), "12 ");
    EXPECT_EQ(editor.position(), 3);
    EXPECT_EQ(result.first_changed, 2);
}

struct EditCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits only.
    const char* name;
    std::string before;
    // Must not exceed the length of before: the position is reached with Right, which would append
    // spaces at the end.
    int position;  // where the edit position stands before the key
    KeyPress key;
    std::string after;
    int position_after;
};

class EditingKeys : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditingKeys, ChangeTheEntryAsTheTableSays) {
    const EditCase& c = GetParam();
    LineEditor editor = typed(c.before);
    // Typing left the position at the end, so Home makes the count of Right steps start from 0.
    editor.apply(key(Key::Home));
    for (int i = 0; i < c.position; ++i) editor.apply(key(Key::Right));
    editor.apply(c.key);
    EXPECT_EQ(editor.text(), c.after);
    EXPECT_EQ(editor.position(), c.position_after);
}

// Tab stops lie 8 apart: from position 2 Tab types 6 spaces, from 0 it types 8. In "123456789"
// from position 1 it replaces 7 characters and leaves the 9. For the word keys, comma and space
// are gaps: in "ab, cd" Ctrl+Right goes to index 4 from inside "ab" as well as from the comma.
INSTANTIATE_TEST_SUITE_P(
    Table, EditingKeys,
    ::testing::Values(EditCase{"BackspaceDeletesBefore", "123", 2, key(Key::Backspace), "13", 1},
                      EditCase{"BackspaceAtStartDeletesAtPosition", "123", 0, key(Key::Backspace), "23", 0},
                      EditCase{"BackspaceOnEmptyDoesNothing", "", 0, key(Key::Backspace), "", 0},
                      EditCase{"DelDeletesAtPosition", "123", 1, key(Key::Del), "13", 1},
                      EditCase{"DelAtEndDoesNothing", "123", 3, key(Key::Del), "123", 3},
                      EditCase{"LeftAtStartStays", "12", 0, key(Key::Left), "12", 0},
                      EditCase{"EndGoesToEnd", "123", 1, key(Key::End), "123", 3},
                      EditCase{"CtrlEndDeletesToEnd", "12345", 2, key(Key::CtrlEnd), "12", 2},
                      EditCase{"EscErasesAll", "12345", 2, key(Key::Esc), "", 0},
                      EditCase{"TabTypesToNextStop", "12", 2, key(Key::Tab), "12      ", 8},
                      EditCase{"TabAtAStopTypesEight", "", 0, key(Key::Tab), "        ", 8},
                      EditCase{"TabOverwrites", "123456789", 1, key(Key::Tab), "1       9", 8},
                      EditCase{"CtrlRightToNextWord", "ab, cd", 0, key(Key::CtrlRight), "ab, cd", 4},
                      EditCase{"CtrlRightFromGapToNextWord", "ab, cd", 2, key(Key::CtrlRight), "ab, cd", 4},
                      EditCase{"CtrlRightWithoutNextWordGoesToEnd", "ab, ", 1, key(Key::CtrlRight), "ab, ", 4},
                      EditCase{"CtrlLeftToStartOfWord", "ab cd", 4, key(Key::CtrlLeft), "ab cd", 3},
                      EditCase{"CtrlLeftToPreviousWord", "ab cd", 3, key(Key::CtrlLeft), "ab cd", 0},
                      EditCase{"UpChangesNothing", "12", 1, key(Key::Up), "12", 1},
                      EditCase{"FunctionKeyChangesNothing", "12", 1, key(Key::Function), "12", 1},
                      EditCase{"ControlCharacterAddsNothing", "12", 2, ch('\x07'), "12", 2}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(LineEditor, TheBellRefusesKeysThatWouldPassTheLimit) {
    // The entry is full and the position stands at its end, so a character, Right and Tab would
    // each have to lengthen it.
    LineEditor editor = typed(std::string(LineEditor::max_length, '1'));
    EXPECT_EQ(editor.apply(ch('2')).outcome, LineEditor::Outcome::Bell);
    EXPECT_EQ(editor.apply(key(Key::Right)).outcome, LineEditor::Outcome::Bell);
    EXPECT_EQ(editor.apply(key(Key::Tab)).outcome, LineEditor::Outcome::Bell);
    EXPECT_EQ(editor.text().size(), std::size_t{LineEditor::max_length});
    // Overwriting inside a full entry is still allowed.
    editor.apply(key(Key::Home));
    // Replacing a character keeps the length, so the limit doesn't apply.
    EXPECT_EQ(editor.apply(ch('2')).outcome, LineEditor::Outcome::Edited);
    EXPECT_EQ(editor.text().front(), '2');
}

TEST(LineEditor, EachSpaceOfATabThatFindsTheEntryFullBeeps) {
    LineEditor editor = typed(std::string(250, '1'));
    // 250 is 31 * 8 + 2, so the next stop is 256, but the entry holds at most 255.
    const auto result = editor.apply(key(Key::Tab));  // 6 spaces to the next stop; 5 fit
    // Some spaces did go in, so the outcome is Edited; the one that didn't fit is reported through
    // bells alone.
    EXPECT_EQ(result.outcome, LineEditor::Outcome::Edited);
    EXPECT_EQ(result.bells, 1);
    EXPECT_EQ(editor.text().size(), std::size_t{LineEditor::max_length});
    EXPECT_EQ(editor.text().back(), ' ');
}

TEST(LineEditor, BellKeysAndEndingKeys) {
    LineEditor editor = typed("7");
    EXPECT_EQ(editor.apply(key(Key::Down)).outcome, LineEditor::Outcome::Bell);
    EXPECT_EQ(editor.apply(key(Key::CtrlHome)).outcome, LineEditor::Outcome::Bell);
    EXPECT_EQ(editor.apply(key(Key::Enter)).outcome, LineEditor::Outcome::Done);
    // Enter and Ctrl+C only report their outcome. Neither clears the text nor closes the editor,
    // so a key after Done is still handled and the "7" remains.
    EXPECT_EQ(editor.apply(key(Key::CtrlC)).outcome, LineEditor::Outcome::Break);
    EXPECT_EQ(editor.text(), "7");
}

}  // namespace
