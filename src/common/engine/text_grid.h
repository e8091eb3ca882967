// SPDX-License-Identifier: GPL-3.0-or-later
// Matrices and vectors as the windows hold them: grids of cell texts, read back between steps.
#pragma once

#include <string>
#include <vector>

namespace nm {

// Every value a window shows is read back from its text, so the engines work on the same texts: a
// grid is rows of cells, counted from 0 (cell (0, 0) is the entry a window shows in row 1, column
// 1; header cells are not part of it).
using TextGrid = std::vector<std::vector<std::string>>;
using TextColumn = std::vector<std::string>;

// Which cells of a grid the program wrote (true) rather than the student typed, in the grid's
// shape. A cell outside it, and every cell of an empty mask, counts as typed.
using WrittenCells = std::vector<std::vector<bool>>;

inline bool WrittenByProgram(const WrittenCells& written, std::size_t row, std::size_t column) {
    return row < written.size() && column < written[row].size() && written[row][column];
}

// A grid of n×n empty texts.
inline TextGrid EmptyGrid(int n) {
    return TextGrid(static_cast<std::size_t>(n), TextColumn(static_cast<std::size_t>(n)));
}

} // namespace nm
