// SPDX-License-Identifier: GPL-3.0-or-later
// Gauss elimination step by step on the texts of L and U, and partial pivoting before it.
#include <cmath>
#include <exception>
#include <utility>

#include "common/engine/checked_math.h"
#include "direct/engine/direct_cells.h"
#include "direct/engine/direct_methods.h"

namespace nm {

namespace {

// The taught elimination treats what is smaller than this as rounding noise and shows it as 0.
constexpr double kClearingThreshold = 0.0001;

void ClearIfSmall(TextGrid& u, int row, int column) {
    if (std::fabs(direct::Value(u, row, column)) < kClearingThreshold)
        u[row][column] = direct::kZeroText;
}

} // namespace

StepOutcome GaussStep(int k, bool zeroPivotMetBefore, DirectGrids& g) {
    const int n = g.Size();
    const int p = k - 1; // the pivot's row and column, from 0
    StepOutcome outcome;
    for (int i = p; i < n; ++i) {
        // The pivot is read again for every row: it is the text U holds, not a kept value.
        const double pivot = direct::Value(g.u, p, p);
        if (pivot == 0.0) {
            // The rows below keep the multipliers L already holds (0 after the preparation).
            outcome.zeroPivot = true;
            outcome.message = kGaussZeroPivot;
            break;
        }
        direct::Store(g.l, i, p, CheckedDiv(direct::Value(g.u, i, p), pivot));
    }
    try {
        for (int i = p + 1; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const double product =
                    CheckedMul(-direct::Value(g.l, i, p), direct::Value(g.u, p, j));
                direct::Store(g.u, i, j, CheckedAdd(product, direct::Value(g.u, i, j)));
                ClearIfSmall(g.u, i, j);
            }
    } catch (const NumericError&) {
        // The zero pivot's message was due before this fault; it must not be lost with it.
        if (!outcome.zeroPivot)
            throw;
        outcome.fault = std::current_exception();
        return outcome;
    }
    // The clean-up sweeps the whole of U, so entries of rows already finished, and of the
    // matrix as typed, are cleared too; after a zero pivot it is left out for the rest of the
    // run, the current step included.
    if (!zeroPivotMetBefore && !outcome.zeroPivot)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                ClearIfSmall(g.u, i, j);
    return outcome;
}

PivotResult PartialPivoting(const TextGrid& a) {
    const int n = static_cast<int>(a.size());
    std::vector<std::vector<double>> m(n, std::vector<double>(n));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            m[r][c] = direct::Value(a, r, c);
    std::vector<std::vector<int>> permutation(n, std::vector<int>(n, 0));
    for (int r = 0; r < n; ++r)
        permutation[r][r] = 1;

    for (int q = 0; q < n - 1; ++q) {
        double largest = std::fabs(m[q][q]);
        int chosen = -1;
        for (int p = q; p < n; ++p)
            // Strictly greater: of equal magnitudes the earlier row stays in place.
            if (std::fabs(m[p][q]) > largest) {
                largest = std::fabs(m[p][q]);
                chosen = p;
            }
        if (chosen >= 0) {
            std::swap(m[q], m[chosen]);
            std::swap(permutation[q], permutation[chosen]);
        }
    }

    PivotResult result{EmptyGrid(n), EmptyGrid(n)};
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            direct::Store(result.exchanged, r, c, m[r][c]);
            result.permutation[r][c] =
                permutation[r][c] == 1 ? direct::kOneText : direct::kZeroText;
        }
    return result;
}

} // namespace nm
