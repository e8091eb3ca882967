// SPDX-License-Identifier: GPL-3.0-or-later
// The tridiagonal algorithm: its factors δ, γ and ε, its inverse and its solution.
#include <vector>

#include "common/engine/checked_math.h"
#include "direct/engine/direct_cells.h"
#include "direct/engine/direct_methods.h"

namespace nm {

using direct::Store;
using direct::Value;

void TridiagonalFactors(DirectGrids& g) {
    const int n = g.Size();
    // γ is the sub-diagonal of A itself, shown as typed.
    for (int i = 1; i < n; ++i)
        g.l[i][i - 1] = g.a[i][i - 1];
    for (int i = 0; i < n; ++i) {
        if (i == 0)
            Store(g.l, 0, 0, Value(g.a, 0, 0));
        else
            Store(g.l, i, i,
                  CheckedSub(Value(g.a, i, i),
                             CheckedMul(Value(g.u, i - 1, i), Value(g.a, i, i - 1))));
        // A zero δ is a floating-point fault here: the test does not exclude it for i > 1.
        if (i < n - 1)
            Store(g.u, i, i + 1, CheckedDiv(Value(g.a, i, i + 1), Value(g.l, i, i)));
    }
}

namespace {

// Forward sweep z and backward sweep x for a right-hand side, all in doubles; δ, γ (the
// sub-diagonal of A) and ε are read from their texts.
std::vector<double> ForwardSweep(const DirectGrids& g, const std::vector<double>& rhs) {
    const int n = g.Size();
    std::vector<double> z(n);
    z[0] = CheckedDiv(rhs[0], Value(g.l, 0, 0));
    for (int i = 1; i < n; ++i)
        z[i] = CheckedDiv(CheckedSub(rhs[i], CheckedMul(Value(g.a, i, i - 1), z[i - 1])),
                          Value(g.l, i, i));
    return z;
}

} // namespace

void TridiagonalInverse(DirectGrids& g) {
    const int n = g.Size();
    for (int r = 0; r < n; ++r) {
        std::vector<double> e(n, 0.0);
        e[r] = 1.0;
        const std::vector<double> z = ForwardSweep(g, e);
        std::vector<double> x(n);
        x[n - 1] = z[n - 1];
        for (int i = n - 2; i >= 0; --i)
            x[i] = CheckedSub(z[i], CheckedMul(Value(g.u, i, i + 1), x[i + 1]));
        for (int i = 0; i < n; ++i)
            Store(g.inverse, i, r, x[i]);
    }
}

void direct::TridiagonalSolution(DirectGrids& g) {
    const int n = g.Size();
    std::vector<double> b(n);
    for (int i = 0; i < n; ++i)
        b[i] = Value(g.b, i);
    // The z values stay doubles; each x is written at once and read back by the next row.
    const std::vector<double> z = ForwardSweep(g, b);
    Store(g.x, n - 1, z[n - 1]);
    for (int i = n - 2; i >= 0; --i)
        Store(g.x, i, CheckedSub(z[i], CheckedMul(Value(g.u, i, i + 1), Value(g.x, i + 1))));
}

} // namespace nm
