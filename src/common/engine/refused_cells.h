// SPDX-License-Identifier: GPL-3.0-or-later
// Which cells of a grid of texts an entry check refuses, for the window to mark them.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/engine/text_grid.h"

namespace nm {

// A cell as the window shows it: (row, column), both counted from 1.
using GridCell = std::pair<int, int>;

// An entry check of one cell: its text, and whether the program wrote it (a window may accept
// the program's own number forms there).
using CellCheck = std::function<bool(const std::string& text, bool writtenByProgram)>;

// The cells the check refuses, row by row. A window's message says only that some entry is
// wrong; these are the cells to show the student.
std::vector<GridCell> RefusedCells(const TextGrid& grid, const CellCheck& accepted,
                                   const WrittenCells& written = {});

} // namespace nm
