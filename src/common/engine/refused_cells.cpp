// SPDX-License-Identifier: GPL-3.0-or-later
// Which cells of a grid of texts an entry check refuses, for the window to mark them.
#include "common/engine/refused_cells.h"

namespace nm {

std::vector<GridCell> RefusedCells(const TextGrid& grid, const CellCheck& accepted,
                                   const WrittenCells& written) {
    std::vector<GridCell> refused;
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t c = 0; c < grid[r].size(); ++c)
            if (!accepted(grid[r][c], WrittenByProgram(written, r, c)))
                refused.emplace_back(static_cast<int>(r) + 1, static_cast<int>(c) + 1);
    return refused;
}

} // namespace nm
