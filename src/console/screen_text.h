// What a player can read on the screen at this moment: the text in its cells and the words of the picture.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace console {

// The characters of the text cells as the console paints, scrolls and clears them, kept beside the pixels so that
// hosts and programs that cannot show pixels (speech, a screen reader, a terminal) read the same screen. A cell
// holds the character painted in it last; blank cells are spaces.
class ScreenText {
public:
    static constexpr int rows = 25;
    static constexpr int most_columns = 80;

    // A mode entered: no text and no picture, rows of this many columns.
    void reset(int columns);
    // The whole screen cleared.
    void clear();
    // The cells lying wholly within the rectangle of cells cleared (1-based, inclusive); the rest keep their text.
    void clear_cells(int first_row, int last_row, int first_column, int last_column);
    // A character painted into the cell; cells outside the screen are ignored.
    void put(int row, int column, char character);
    // Rows top_row + 1 to bottom_row moved up by one; bottom_row left blank.
    void scroll_up(int top_row, int bottom_row);
    // The words of the picture drawn on the screen, kept until the screen is cleared; a second picture adds its own.
    void describe(std::string_view description);

    int columns() const { return columns_; }
    // The row's text, its trailing blanks left out.
    std::string_view row(int row) const;
    // What a player reads, top to bottom: each row with text, without its leading and trailing blanks; a row that
    // repeats the text read just before it word for word is read once.
    std::vector<std::string_view> lines() const;
    std::span<const std::string_view> descriptions() const { return {descriptions_.data(), described_}; }
    // Counts every change, so that a reader can tell whether anything changed since it last looked.
    std::uint64_t revision() const { return revision_; }

private:
    static constexpr std::size_t most_descriptions = 4;

    std::array<std::array<char, most_columns>, rows> cells_{};
    int columns_ = 0;
    std::array<std::string_view, most_descriptions> descriptions_{};
    std::size_t described_ = 0;
    std::uint64_t revision_ = 0;
};

// The console's screen text as it stands.
const ScreenText& screen_text();

// Tells what the picture being drawn shows, for players who cannot see it. The text must outlive the screen.
void describe_picture(std::string_view description);

}  // namespace console
