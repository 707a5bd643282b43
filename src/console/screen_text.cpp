// The screen's text cells and the picture's words, as the console changes them.
#include "console/screen_text.h"

#include <algorithm>

namespace console {
namespace {

constexpr char blank = ' ';

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blank);
    if (first == std::string_view::npos) return {};
    // For "  ab " first is 2 and the last non-blank 3, giving two characters. The result views the
    // caller's characters.
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

}  // namespace

void ScreenText::reset(int columns) {
    // The clamp keeps column indexes within the stored rows, since the other methods check against
    // columns_.
    columns_ = std::clamp(columns, 0, most_columns);
    clear();
}

void ScreenText::clear() {
    for (auto& cells_of_row : cells_) cells_of_row.fill(blank);
    // Only the count is reset; describe() then overwrites the old entries from the start.
    described_ = 0;
    ++revision_;
}

// Bounds count from 1, are inclusive and are cut to the grid. An empty range blanks nothing but
// still raises the revision.
void ScreenText::clear_cells(int first_row, int last_row, int first_column, int last_column) {
    first_row = std::max(first_row, 1);
    last_row = std::min(last_row, rows);
    first_column = std::max(first_column, 1);
    last_column = std::min(last_column, columns_);
    for (int r = first_row; r <= last_row; ++r) {
        for (int c = first_column; c <= last_column; ++c) {
            cells_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = blank;
        }
    }
    ++revision_;
}

void ScreenText::put(int row, int column, char character) {
    // A position off the grid is ignored and leaves the revision unchanged.
    if (row < 1 || row > rows || column < 1 || column > columns_) return;
    cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = character;
    ++revision_;
}

void ScreenText::scroll_up(int top_row, int bottom_row) {
    top_row = std::max(top_row, 1);
    bottom_row = std::min(bottom_row, rows);
    if (top_row > bottom_row) return;
    const auto top = static_cast<std::size_t>(top_row - 1);
    const auto bottom = static_cast<std::size_t>(bottom_row - 1);
    // Copying forwards is right for this overlap, as each row is read before it is overwritten:
    // for rows 1 to 3, row 2 goes to 1, 3 to 2, and 3 is then blanked. Descriptions stay.
    std::copy(cells_.begin() + static_cast<std::ptrdiff_t>(top) + 1,
              cells_.begin() + static_cast<std::ptrdiff_t>(bottom) + 1,
              cells_.begin() + static_cast<std::ptrdiff_t>(top));
    cells_[bottom].fill(blank);
    ++revision_;
}

void ScreenText::describe(std::string_view description) {
    // Once the array is full, further descriptions are dropped until clear() empties it.
    if (description.empty() || described_ == descriptions_.size()) return;
    descriptions_[described_++] = description;
    ++revision_;
}

// Cuts trailing blanks but keeps leading ones, so an index in the result is still the column less
// one. The view shows the live cells, so later changes alter it.
std::string_view ScreenText::row(int row) const {
    if (row < 1 || row > rows) return {};
    const auto& cells = cells_[static_cast<std::size_t>(row - 1)];
    const std::string_view text(cells.data(), static_cast<std::size_t>(columns_));
    const std::size_t last = text.find_last_not_of(blank);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::vector<std::string_view> ScreenText::lines() const {
    std::vector<std::string_view> read;
    for (int r = 1; r <= rows; ++r) {
        const std::string_view line = trimmed(row(r));
        // Compares with the last line kept, so blank rows between equal lines do not separate
        // them: A, blank, A, B, A reads as A, B, A.
        if (line.empty() || (!read.empty() && read.back() == line)) continue;
        read.push_back(line);
    }
    return read;
}

}  // namespace console
