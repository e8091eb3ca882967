// SPDX-License-Identifier: GPL-3.0-or-later
// Doolittle and Cholesky factorisation steps on the texts of L and U.
#include <cmath>

#include "common/engine/checked_math.h"
#include "direct/engine/direct_cells.h"
#include "direct/engine/direct_methods.h"

namespace nm {

using direct::Store;
using direct::Value;

namespace {

// A step that ends the factorisation with its message.
StepOutcome Ending(const Message& message) {
    StepOutcome outcome;
    outcome.message = message;
    outcome.ended = true;
    return outcome;
}

} // namespace

StepOutcome DoolittleStep(int k, DirectGrids& g) {
    const int n = g.Size();
    const int p = k - 1;
    if (p == 0) {
        // The first row of U is the first row of A, shown exactly as typed.
        for (int c = 0; c < n; ++c)
            g.u[0][c] = g.a[0][c];
    } else {
        for (int c = p; c < n; ++c) {
            double s = 0.0;
            for (int j = 0; j < p; ++j)
                s = CheckedSub(s, CheckedMul(Value(g.u, j, c), Value(g.l, p, j)));
            Store(g.u, p, c, CheckedAdd(Value(g.a, p, c), s));
        }
    }
    if (k == n)
        return {};
    for (int r = p + 1; r < n; ++r) {
        double s = 0.0;
        for (int j = 0; j < p; ++j)
            s = CheckedSub(s, CheckedMul(Value(g.l, r, j), Value(g.u, j, p)));
        const double divisor = Value(g.u, p, p);
        if (divisor == 0.0)
            return Ending(k == 1 ? kDoolittleFirstZeroDivisor : kDoolittleZeroDivisor);
        Store(g.l, r, p, CheckedDiv(CheckedAdd(Value(g.a, r, p), s), divisor));
    }
    return {};
}

namespace {

// L(r,p) and its mirror U(p,r), which shows the same text.
void StoreMirrored(DirectGrids& g, int r, int p, double value) {
    Store(g.l, r, p, value);
    g.u[p][r] = g.l[r][p];
}

} // namespace

StepOutcome CholeskyStep(int k, DirectGrids& g) {
    const int n = g.Size();
    const int p = k - 1;
    // Only the lower triangle of A is read: the method is offered only for a symmetric A.
    double s = 0.0;
    for (int j = 0; j < p; ++j) {
        const double ell = Value(g.l, p, j);
        s = CheckedSub(s, CheckedMul(ell, ell));
    }
    const double radicand = CheckedAdd(Value(g.a, p, p), s);
    // A radicand of exactly 0 is taken; the division by the zero diagonal reports it below.
    if (radicand < 0.0)
        return Ending(kCholeskyNotPositiveDefinite);
    StoreMirrored(g, p, p, CheckedSqrt(radicand));
    for (int r = p + 1; r < n; ++r) {
        double t = 0.0;
        for (int j = 0; j < p; ++j)
            t = CheckedSub(t, CheckedMul(Value(g.u, j, p), Value(g.l, r, j)));
        const double divisor = Value(g.l, p, p);
        if (divisor == 0.0)
            return Ending(kCholeskyZeroDivisor);
        StoreMirrored(g, r, p, CheckedDiv(CheckedAdd(Value(g.a, r, p), t), divisor));
    }
    return {};
}

} // namespace nm
