// SPDX-License-Identifier: GPL-3.0-or-later
// The Lagrange polynomial expanded through signed terms, and its window's run and evaluation.
#include "fitting/engine/lagrange.h"

#include <cmath>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"

namespace nm {

// Multiplies (x_i − x_j) over every j ≠ i in index order, rounding each partial product. For x =
// {1, 2, 4} and i = 0 this gives (1 − 2) = −1, then −1·(1 − 4) = 3.
double LagrangeDenominator(const std::vector<double>& x, int i) {
    const auto self = static_cast<std::size_t>(i);
    double product = 1.0;
    for (std::size_t j = 0; j < x.size(); ++j) {
        if (j == self)
            continue;
        // The window kept each partial product in a field and read it back.
        product = RoundTrip(CheckedMul(product, CheckedSub(x[self], x[j])));
    }
    return product;
}

std::vector<Binomial> LagrangeBinomials(const std::vector<double>& x, int i) {
    std::vector<Binomial> binomials;
    for (std::size_t j = 0; j < x.size(); ++j) {
        if (j == static_cast<std::size_t>(i))
            continue;
        Binomial binomial = BinomialOf(x[j]);
        // The constant's magnitude went through its text.
        binomial.constant.Magnitude = RoundTrip(std::fabs(x[j]));
        binomials.push_back(binomial);
    }
    return binomials;
}

// Works in three passes. The first builds every denominator and every unscaled product Π(x − x_j).
// The second divides each y_i by its denominator, so a zero D_i throws here before any row is
// scaled. The third scales each row and sums the rows by power. For x = {1, 2} and y = {3, 5}: D =
// {−1, 1} and w = {−3, 5}, so the rows are −3x + 6 and 5x − 5, and P(x) = 2x + 1.
LagrangeBuild BuildLagrange(const std::vector<double>& x, const std::vector<double>& y) {
    const int n = static_cast<int>(x.size());
    LagrangeBuild build;
    std::vector<TermList> unscaled;
    for (int i = 0; i < n; ++i) {
        build.denominators.push_back(LagrangeDenominator(x, i));
        const std::vector<TermList> levels = ExpansionLevels(LagrangeBinomials(x, i));
        // A single point has no binomial: its product is the constant 1.
        const TermList expanded = levels.empty() ? TermList{SignedTerm{1, 1.0, 0}} : levels.back();
        // Each row is collected with the same n as the final sum, which keeps every row at the n
        // terms the basis rows hold.
        unscaled.push_back(CollectPowers(expanded, n));
    }
    for (int i = 0; i < n; ++i)
        build.weights.push_back(CheckedDiv(y[static_cast<std::size_t>(i)],
                                           build.denominators[static_cast<std::size_t>(i)]));
    TermList allRows;
    for (int i = 0; i < n; ++i) {
        TermList row;
        for (const SignedTerm& t : unscaled[static_cast<std::size_t>(i)])
            row.push_back(ScaleTerm(t, build.weights[static_cast<std::size_t>(i)]));
        // The scaled rows are pooled and collected once, so like powers from different rows are
        // added together only at the end.
        allRows.insert(allRows.end(), row.begin(), row.end());
        build.basis.push_back(std::move(row));
    }
    build.polynomial = CollectPowers(allRows, n);
    return build;
}

InterpolationRun RunLagrange(const std::string& countText, const PointFields& fields) {
    InterpolationRun run;
    const CountCheck count = CheckLagrangeCount(countText, CountStep::Execute);
    if (!count.accepted) {
        // CheckLagrangeCount gives a message with every refusal, so this dereference holds for
        // each refused count.
        run.messages.push_back(*count.refusal);
        return run;
    }
    PointCheck points = CheckPoints(fields, count.n, kLagrangePoints);
    if (!points.Passed()) {
        run.messages = std::move(points.messages);
        return run;
    }
    // Only the polynomial is kept; the denominators, weights and basis rows are dropped after the
    // build.
    run.polynomial = BuildLagrange(points.values.x, points.values.y).polynomial;
    run.text = PolynomialText(run.polynomial, count.n);
    return run;
}

EvaluationRun EvaluatePolynomialAt(const TermList& polynomial, const std::string& xText) {
    const EvaluationPoint point = CheckEvaluationPoint(xText, kWrongEntry);
    if (point.refusal)
        return EvaluationRun{point.refusal, ""};
    if (polynomial.empty())
        return EvaluationRun{std::nullopt, ""};
    const int n = static_cast<int>(polynomial.size());
    return EvaluationRun{std::nullopt, FormatGeneral(PolynomialValue(polynomial, n, point.x))};
}

} // namespace nm
