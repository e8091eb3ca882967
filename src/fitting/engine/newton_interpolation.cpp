// SPDX-License-Identifier: GPL-3.0-or-later
// Newton divided differences, their expansion into powers of x, the window's texts and runs.
#include "fitting/engine/newton_interpolation.h"

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"

namespace nm {

namespace {

// The table's capacity: the count limit of the run and the base from which the remaining room for
// added points is worked out.
constexpr int kLargestCount = 8;

} // namespace

// table[k][i] holds F[x_{i−k}, …, x_i]; the cells with i < k stay 0. For x = {0, 1, 3} and y = {1,
// 3, 11}: level 1 is (3 − 1)/1 = 2 and (11 − 3)/2 = 4, and level 2 is (4 − 2)/3 = 2/3. Equal x
// values make CheckedDiv throw.
DifferenceTable DividedDifferences(const std::vector<double>& x, const std::vector<double>& y) {
    const std::size_t n = x.size();
    DifferenceTable table(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i)
        table[0][i] = y[i];
    for (std::size_t k = 1; k < n; ++k)
        for (std::size_t i = k; i < n; ++i)
            table[k][i] = CheckedDiv(CheckedSub(table[k - 1][i], table[k - 1][i - 1]),
                                     CheckedSub(x[i], x[i - k]));
    return table;
}

// The diagonal holds F[x_0, …, x_p], the Newton coefficients; for the example above they are {1,
// 2, 2/3}.
std::vector<double> NewtonCoefficients(const DifferenceTable& table) {
    std::vector<double> alpha;
    for (std::size_t p = 0; p < table.size(); ++p)
        alpha.push_back(table[p][p]);
    return alpha;
}

NewtonBuild BuildNewton(const std::vector<double>& x, const std::vector<double>& y) {
    const int n = static_cast<int>(x.size());
    NewtonBuild build;
    build.table = DividedDifferences(x, y);
    build.alpha = NewtonCoefficients(build.table);

    // The last binomial (x − x_{n−1}) belongs to no term of the Newton form.
    std::vector<Binomial> binomials;
    for (int i = 0; i + 1 < n; ++i)
        binomials.push_back(BinomialOf(x[static_cast<std::size_t>(i)]));
    // Level p is scaled by alpha[p+1], matching the Newton term alpha_{p+1}·(x − x_0)…(x − x_p).
    build.levels = ExpansionLevels(binomials);
    for (std::size_t p = 0; p < build.levels.size(); ++p)
        for (SignedTerm& t : build.levels[p])
            t = ScaleTerm(t, build.alpha[p + 1]);

    // alpha_0 leads as the constant term, then every scaled level follows, and all are collected
    // once by power. For the example: 1 + 2x + (2/3)x(x − 1) = (2/3)x² + (4/3)x + 1, which gives
    // 11 at x = 3.
    build.flat.push_back(ConstantTerm(build.alpha[0]));
    for (const TermList& level : build.levels)
        build.flat.insert(build.flat.end(), level.begin(), level.end());
    build.polynomial = CollectPowers(build.flat, n);
    return build;
}

// Builds an (n + 1) × (n + 1) grid of cells. The header row holds "X", "Y" and one
// "F[Xi,...,Xi-k]" for each k from 1 to n − 1, so for n = 3 it reads X, Y, F[Xi,...,Xi-1],
// F[Xi,...,Xi-2]. Each row below holds the typed x and then the values; a cell above the diagonal
// shows kAboveDiagonalText instead of the 0 stored there.
std::vector<std::vector<std::string>> DifferenceTableTexts(const std::vector<std::string>& xTexts,
                                                           const DifferenceTable& table) {
    const std::size_t n = table.size();
    if (n == 0)
        return {};
    std::vector<std::string> header{"X", "Y"};
    for (std::size_t k = 1; k < n; ++k) {
        std::string title("F[Xi,...,Xi-");
        title += FormatInteger(static_cast<long long>(k));
        title += ']';
        header.push_back(std::move(title));
    }
    std::vector<std::vector<std::string>> cells{std::move(header)};
    // The header already holds n + 1 entries, so resizing keeps it and adds the n data rows.
    cells.resize(n + 1, std::vector<std::string>(n + 1));
    for (std::size_t i = 0; i < n; ++i) {
        cells[i + 1][0] = i < xTexts.size() ? xTexts[i] : std::string();
        for (std::size_t k = 0; k < n; ++k)
            cells[i + 1][k + 1] = i >= k ? FormatGeneral(table[k][i]) : kAboveDiagonalText;
    }
    return cells;
}

NewtonRun RunNewton(const std::string& countText, const PointFields& fields) {
    NewtonRun run;
    const CountCheck count = CheckNewtonCount(countText, CountStep::Execute);
    // A refused count returns with ran false and no messages, so the window does nothing.
    if (!count.accepted)
        return run;
    // ran is set before the point checks, so refused points still count as a run that shows its
    // messages.
    run.ran = true;
    PointCheck points = CheckPoints(fields, count.n, kNewtonPoints);
    if (!points.Passed()) {
        run.messages = std::move(points.messages);
        return run;
    }
    run.build = BuildNewton(points.values.x, points.values.y);
    // CheckPoints passes only when the first n rows are non-empty, which means fields.x has at
    // least n entries here.
    const std::vector<std::string> xTexts(fields.x.begin(), fields.x.begin() + count.n);
    run.tableTexts = DifferenceTableTexts(xTexts, run.build.table);
    for (double alpha : run.build.alpha)
        run.alphaTexts.push_back(FormatGeneral(alpha));
    run.text = PolynomialText(run.build.polynomial, count.n);
    return run;
}

// For a count of 5 the text ends with the remaining room, 3.
std::string TooManyAddedPointsText(int count) {
    return std::string(kTooManyAddedPoints.text) + FormatInteger(kLargestCount - count);
}

AddedPoints AddNewtonPoints(const std::string& countText, const std::string& addedText) {
    AddedPoints added;
    if (addedText.empty() || addedText[0] < '0' || addedText[0] > '9') {
        added.refusal = kCountOutside2To8;
        added.text = kCountOutside2To8.text;
        return added;
    }
    const int n = ParseInt(countText);
    const int a = ParseInt(addedText);
    // The sum is taken in long long so that a huge added count cannot overflow. For n = 5 and a =
    // 4 the total is 9 > 8, which is refused with room 3; for a = 3 the total is 8, which is
    // accepted.
    if (static_cast<long long>(n) + a > kLargestCount) {
        added.refusal = kTooManyAddedPoints;
        added.text = TooManyAddedPointsText(n);
        return added;
    }
    added.count = n + a;
    return added;
}

} // namespace nm
