// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the cells of the direct methods' grids, shared by their source files.
#pragma once

#include <string>

#include "common/engine/number_text.h"
#include "direct/engine/direct_methods.h"

namespace nm::direct {

// Every value the window keeps is read from its text at the moment of use, so a later
// operation sees the 15 significant digits the student sees.
// The texts of the identity and of a cleared entry, assigned as strings rather than literals
// (the literal assignment trips a false -Wrestrict of GCC 12 once inlined).
inline const std::string kZeroText = "0";
inline const std::string kOneText = "1";

inline double Value(const TextGrid& grid, int row, int column) {
    return ParseFloat(grid[row][column]);
}
inline double Value(const TextColumn& column, int row) {
    return ParseFloat(column[row]);
}

inline void Store(TextGrid& grid, int row, int column, double value) {
    grid[row][column] = FormatGeneral(value);
}
inline void Store(TextColumn& column, int row, double value) {
    column[row] = FormatGeneral(value);
}

} // namespace nm::direct

namespace nm::direct {

// The tridiagonal method's own solution of A·x = b, used by SolveSystem.
void TridiagonalSolution(DirectGrids& g);

} // namespace nm::direct
