// SPDX-License-Identifier: GPL-3.0-or-later
// What follows a factorisation: determinant, its check, the inverse, the solution, fractions.
#include <cmath>
#include <cstdint>

#include "common/engine/checked_math.h"
#include "direct/engine/direct_cells.h"
#include "direct/engine/direct_methods.h"

namespace nm {

using direct::Store;
using direct::Value;

void ComputeDeterminant(DirectGrids& g) {
    const int n = g.Size();
    double d = 1.0;
    for (int i = 0; i < n; ++i)
        d = CheckedMul(d, Value(g.l, i, i));
    for (int i = 0; i < n; ++i)
        d = CheckedMul(d, Value(g.u, i, i));
    g.determinant = FormatGeneral(d);
}

CompletionOutcome CompleteFactorisation(DirectMethod method, DirectGrids& g) {
    ComputeDeterminant(g);
    const bool tridiagonal = method == DirectMethod::Tridiagonal;
    // The test is on the text: a tiny determinant such as 1E-17 still gets its inverse.
    if (g.determinant == "0")
        return {tridiagonal ? kTridiagonalZeroDeterminant : kZeroDeterminant, true};
    if (tridiagonal) {
        TridiagonalInverse(g);
        return {};
    }
    return {GaussianInverse(g), false};
}

std::optional<Message> GaussianInverse(DirectGrids& g) {
    const int n = g.Size();
    // Forward: L·Y = I, Y written into the inverse grid and read back from it.
    for (int c = 0; c < n; ++c)
        for (int i = 0; i < n; ++i) {
            double s = 0.0;
            for (int p = 0; p < i; ++p)
                s = CheckedSub(s, CheckedMul(Value(g.l, i, p), Value(g.inverse, p, c)));
            const double diagonal = Value(g.l, i, i);
            if (diagonal == 0.0)
                return std::nullopt;
            Store(g.inverse, i, c, CheckedDiv(CheckedAdd(Value(g.work, i, c), s), diagonal));
        }
    // Backward: U·X = Y; Y moves to the work grid so that X can take its place.
    for (int c = 0; c < n; ++c) {
        g.work = g.inverse;
        const double last = Value(g.u, n - 1, n - 1);
        if (last == 0.0)
            return std::nullopt;
        Store(g.inverse, n - 1, c, CheckedDiv(Value(g.work, n - 1, c), last));
        for (int r = n - 2; r >= 0; --r) {
            double s = 0.0;
            for (int q = n - 1; q > r; --q)
                s = CheckedSub(s, CheckedMul(Value(g.u, r, q), Value(g.inverse, q, c)));
            const double diagonal = Value(g.u, r, r);
            if (diagonal == 0.0)
                return kInverseImpossible;
            Store(g.inverse, r, c, CheckedDiv(CheckedAdd(Value(g.work, r, c), s), diagonal));
        }
    }
    return std::nullopt;
}

namespace {

// Forward then backward substitution with each x(i) written at once and read back from its
// text; false when a zero diagonal ends it.
bool SubstituteLU(DirectGrids& g) {
    const int n = g.Size();
    g.x = g.b;
    for (int i = 0; i < n; ++i) {
        const double diagonal = Value(g.l, i, i);
        if (diagonal == 0.0)
            return false;
        double s = 0.0;
        for (int r = 0; r < i; ++r)
            s = CheckedSub(s, CheckedMul(Value(g.x, r), Value(g.l, i, r)));
        Store(g.x, i, CheckedDiv(CheckedAdd(Value(g.x, i), s), diagonal));
    }
    for (int r = n - 1; r >= 0; --r) {
        const double diagonal = Value(g.u, r, r);
        if (diagonal == 0.0)
            return false;
        double s = 0.0;
        for (int q = n - 1; q > r; --q)
            s = CheckedSub(s, CheckedMul(Value(g.u, r, q), Value(g.x, q)));
        Store(g.x, r, CheckedDiv(CheckedAdd(Value(g.x, r), s), diagonal));
    }
    return true;
}

void RestoreDecimals(TextGrid& grid, const std::vector<std::vector<double>>& saved) {
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t c = 0; c < grid[r].size(); ++c)
            grid[r][c] = FormatGeneral(saved[r][c]);
}

std::vector<std::vector<double>> Values(const TextGrid& grid) {
    std::vector<std::vector<double>> values(grid.size());
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (const std::string& text : grid[r])
            values[r].push_back(ParseFloat(text));
    return values;
}

void ReplaceByFractions(TextGrid& grid, const std::vector<std::vector<double>>& values,
                        bool& shown) {
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            const double v = values[r][c];
            if (v == std::floor(v) && std::fabs(v) <= 10000.0)
                continue;
            grid[r][c] = FractionText(v);
            shown = true;
        }
}

} // namespace

std::optional<Message> SolveSystem(DirectMethod method, DirectGrids& g, FractionState& fractions) {
    if (!ColumnComplete(g.b, g.bWritten))
        return kWrongData;
    if (fractions.shown) {
        RestoreDecimals(g.l, fractions.savedL);
        RestoreDecimals(g.u, fractions.savedU);
    }
    std::optional<Message> message;
    if (method == DirectMethod::Tridiagonal)
        direct::TridiagonalSolution(g);
    else if (!SubstituteLU(g))
        message = kSolveImpossible;
    if (fractions.shown)
        ShowFractions(g, fractions);
    return message;
}

void ShowFractions(DirectGrids& g, FractionState& fractions) {
    // Every value is read before any text changes, so a text that is no number changes nothing.
    std::vector<std::vector<double>> l = Values(g.l);
    std::vector<std::vector<double>> u = Values(g.u);
    fractions.savedL = std::move(l);
    fractions.savedU = std::move(u);
    ReplaceByFractions(g.l, fractions.savedL, fractions.shown);
    ReplaceByFractions(g.u, fractions.savedU, fractions.shown);
}

namespace {

constexpr int kMostTerms = 6;
constexpr double kCloseEnough = 0.000001;
// Beyond this an integer part has no 64-bit integer, and a fraction of it no meaning.
constexpr double kLargestIntegerPart = 9.0e18;

// h(k) = a(k)·h(k+1) + h(k+2) folded back from the last of `count` terms; false on overflow.
bool Fold(const std::int64_t* terms, int count, std::int64_t& numerator,
          std::int64_t& denominator) {
    if (count == 1) {
        numerator = terms[0];
        denominator = 1;
        return true;
    }
    std::int64_t next = terms[count - 1]; // h(k+1)
    std::int64_t after = 1;               // h(k+2), so that h(m-1) = a(m)·a(m-1) + 1
    for (int k = count - 2; k >= 0; --k) {
        std::int64_t h = 0;
        if (__builtin_mul_overflow(terms[k], next, &h) || __builtin_add_overflow(h, after, &h))
            return false;
        after = next;
        next = h;
    }
    numerator = next;
    denominator = after;
    return true;
}

} // namespace

std::string FractionText(double value) {
    const double sign = value >= 0.0 ? 1.0 : -1.0;
    double y = std::fabs(value);
    if (!(y < kLargestIntegerPart))
        return FormatGeneral(value);
    // The integer parts are taken whole. Capping them (at 1000, say) would turn 5000,5 into
    // the nonsense 1/0 instead of 10001/2.
    std::int64_t terms[kMostTerms];
    int m = 1;
    terms[0] = static_cast<std::int64_t>(std::floor(y));
    double r = std::fabs(y - static_cast<double>(terms[0]));
    while (m < kMostTerms && r > kCloseEnough) {
        y = 1.0 / r;
        terms[m] = static_cast<std::int64_t>(std::floor(y));
        r = std::fabs(y - static_cast<double>(terms[m]));
        ++m;
    }
    // A large integer part with many terms may not fold into 64 bits; fewer terms give a
    // coarser convergent that does, and one term always does.
    std::int64_t numerator = 0, denominator = 1;
    while (!Fold(terms, m, numerator, denominator))
        --m;
    const std::int64_t signedNumerator = sign < 0.0 ? -numerator : numerator;
    return std::to_string(signedNumerator) + "/" + std::to_string(denominator);
}

} // namespace nm
