// SPDX-License-Identifier: GPL-3.0-or-later
// The direct-methods window as another window's linear solver: the one way into it from outside.
#pragma once

#include <QString>
#include <optional>

#include "common/engine/text_grid.h"

namespace nm {

// What another window may ask of the direct-methods window. The solver works on its own grids,
// as a student would, so that what it did stays on view there; only direct/ touches them.
class DirectSolver {
  public:
    virtual ~DirectSolver() = default;

    // The size step with the size as typed elsewhere (the solver refuses one outside its range
    // with its own message), then Gauss chosen as the method.
    virtual void TakeSize(const QString& sizeText) = 0;
    // A cell of A typed elsewhere: copied in, and the status of the factors forgotten, as they
    // no longer fit the matrix.
    virtual void TakeMatrixCell(int row, int column, const QString& text) = 0;
    // An entry of b typed elsewhere.
    virtual void TakeRightHandSideEntry(int row, const QString& text) = 0;
    // Copies A in and factorises it by one direct Gauss run, without pivoting or stepping; the
    // solver's own settings are put back afterwards. True when the status is clear, so that the
    // factors can be solved with.
    virtual bool Factorise(const TextGrid& a) = 0;
    // Solves A·x = rhs with the last factors: the solution, or nothing when the solver refused
    // the right-hand side (its solution column then keeps what it held).
    virtual std::optional<TextColumn> Solve(const TextColumn& rhs) = 0;
    // The solution column as it stands.
    virtual TextColumn Solution() const = 0;
};

// The direct-methods window's solver; nullptr before the window set exists.
DirectSolver* TheDirectSolver();

} // namespace nm
