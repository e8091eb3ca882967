// SPDX-License-Identifier: GPL-3.0-or-later
// Iteration histories: the order and ratio estimates on known runs, ρ(T), column ratios, scans.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include "common/engine/number_text.h"
#include "common/engine/run_record.h"

namespace {

using nm::RunMethod;
using nm::RunRecord;

// The runs are made here with the textbook formulas, so that the analysis is tested on iterates
// whose convergence is known.
RunRecord NewtonRun(const std::function<double(double)>& f, const std::function<double(double)>& d,
                    double x, int steps) {
    // Row one is the start; each step appends x − f(x)/f'(x) with its text and its f value, so the
    // record holds the start plus up to steps iterates.
    RunRecord record(RunMethod::NewtonRaphson, {"x"}, nm::ValueColumn::FunctionValue);
    record.Append(x, nm::FormatGeneral(x), f(x));
    // The loop stops early when the slope is exactly zero, so a run can have fewer than steps + 1
    // rows. On (x − 1)² from 3 each step is (x + 1)/2, which halves the error 2, 1, 0.5, …, so 40
    // steps never land exactly on 1.
    for (int k = 0; k < steps && d(x) != 0.0; ++k) {
        x -= f(x) / d(x);
        record.Append(x, nm::FormatGeneral(x), f(x));
    }
    return record;
}

// Both starting points are recorded before the first step, so the record begins with two rows
// where the Newton record has one.
RunRecord SecantRun(const std::function<double(double)>& f, double x0, double x1, int steps) {
    RunRecord record(RunMethod::Secant, {"x"}, nm::ValueColumn::FunctionValue);
    record.Append(x0, nm::FormatGeneral(x0), f(x0));
    record.Append(x1, nm::FormatGeneral(x1), f(x1));
    // The loop ends when f(x1) equals f(x0), because the chord's denominator would be zero;
    // iterates that settle on the same double also end it this way.
    for (int k = 0; k < steps && f(x1) != f(x0); ++k) {
        // x2 is where the chord through (x0, f(x0)) and (x1, f(x1)) crosses zero: from 1 and 2 on
        // x² − 2, f is −1 and 2, so x2 = 2 − 2·1/3 = 4/3.
        const double x2 = x1 - f(x1) * (x1 - x0) / (f(x1) - f(x0));
        // The pair shifts before appending, so x1 is always the newest iterate and the one
        // recorded.
        x0 = x1;
        x1 = x2;
        record.Append(x1, nm::FormatGeneral(x1), f(x1));
    }
    return record;
}

// Only the midpoints are recorded, never the ends a and b, so the first row of [1, 2] holds 1.5.
RunRecord BisectionRun(const std::function<double(double)>& f, double a, double b, int steps) {
    RunRecord record(RunMethod::Bisection, {"x"}, nm::ValueColumn::FunctionValue);
    for (int k = 0; k < steps; ++k) {
        // After appending, m replaces b when f(a)·f(m) ≤ 0 and replaces a otherwise, so the
        // bracket halves each step: on [1, 2], f(1)·f(1.5) = −1·0.25 < 0, so b becomes 1.5.
        const double m = (a + b) / 2;
        record.Append(m, nm::FormatGeneral(m), f(m));
        (f(a) * f(m) <= 0 ? b : a) = m;
    }
    return record;
}

// A run is built by a factory so that each parameterised test makes a fresh record.
struct OrderCase {
    const char* name;
    std::function<RunRecord()> run;
    double order; // what the last estimate approaches
    double orderTolerance;
    double ratioOrder; // the order the ratio is taken with
    double ratio;      // what the last ratio approaches
    double ratioTolerance;
};

class RunOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(RunOrder, LastEstimatesApproachTheTheory) {
    const OrderCase& c = GetParam();
    const RunRecord record = c.run();
    // Both estimates must exist before they are compared; an empty optional fails the test here
    // instead of being compared with garbage.
    const std::optional<double> p = record.LastOrder();
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(*p, c.order, c.orderTolerance);
    // The ratio uses the case's ratioOrder, not the estimated order, so it meets the theoretical
    // constant: for Newton at √2 that is 1/(2√2) ≈ 0.354.
    const std::optional<double> r = record.LastRatio(c.ratioOrder);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(*r, c.ratio, c.ratioTolerance);
}

// x² − 2 has the simple root √2; (x − 1)² has a double root at 1, where f and f' vanish together.
const auto square2 = [](double x) { return x * x - 2; };
const auto square2Slope = [](double x) { return 2 * x; };
const auto doubleRoot = [](double x) { return (x - 1) * (x - 1); };
const auto doubleRootSlope = [](double x) { return 2 * (x - 1); };

// The secant's limit 0.526 is (1/(2√2))^(φ − 1) = 0.3536^0.618; bisection halves its bracket each
// step, so it has order 1 and ratio 0.5.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunOrder,
    testing::Values(
        // e_(n+1) ≈ |f''/2f'|·e_n² = e_n²/(2√2) at √2.
        OrderCase{"NewtonSimple", [] { return NewtonRun(square2, square2Slope, 1.0, 30); }, 2.0,
                  0.05, 2.0, 1 / (2 * std::numbers::sqrt2), 0.02},
        OrderCase{"SecantSimple", [] { return SecantRun(square2, 1.0, 2.0, 30); },
                  std::numbers::phi, 0.1, std::numbers::phi, 0.526, 0.2},
        OrderCase{"BisectionHalves", [] { return BisectionRun(square2, 1.0, 2.0, 40); }, 1.0, 1e-9,
                  1.0, 0.5, 1e-9},
        // At a double root Newton's step halves the error.
        OrderCase{"NewtonDoubleRoot",
                  [] { return NewtonRun(doubleRoot, doubleRootSlope, 3.0, 40); }, 1.0, 1e-6, 1.0,
                  0.5, 1e-6}),
    [](const testing::TestParamInfo<OrderCase>& param) { return std::string(param.param.name); });

// A linear Newton run with ratio 0.5 is read as multiplicity 2, while the quadratic run at √2
// yields no multiplicity at all rather than 1.
TEST(RunRecord, NewtonAtADoubleRootIsReadAsMultiplicityTwo) {
    EXPECT_EQ(nm::NewtonMultiplicity(NewtonRun(doubleRoot, doubleRootSlope, 3.0, 40)), 2);
    EXPECT_EQ(nm::NewtonMultiplicity(NewtonRun(square2, square2Slope, 1.0, 30)), std::nullopt);
}

// SetFirstNumber(0) makes the rows count from 0, so the third row has n = 2. The change is the
// largest component difference: from (0, 0) to (0.25, 0.4) it is 0.4, then max(0.1, 0.1) = 0.1.
// The relative change 1.0 equals 0.4 over the new iterate's largest entry 0.4. The texts such as
// "0,25" are kept as given.
TEST(RunRecord, RowsKeepTheTextsAndMeasureTheMaximumNorm) {
    RunRecord record(RunMethod::Jacobi, {"x(1)", "x(2)"}, nm::ValueColumn::Residual);
    record.SetFirstNumber(0);
    record.Append({0.0, 0.0}, {"0", "0"}, 3.0);
    record.Append({0.25, 0.4}, {"0,25", "0,4"}, 0.5);
    // No third argument is passed here, so this row's value stays empty.
    record.Append({0.15, 0.3}, {"0,15", "0,3"});
    ASSERT_EQ(record.Size(), 3U);
    EXPECT_EQ(record.Row(0).n, 0);
    EXPECT_FALSE(record.Row(0).change.has_value());
    EXPECT_EQ(record.Row(1).iterate, (std::vector<std::string>{"0,25", "0,4"}));
    EXPECT_DOUBLE_EQ(*record.Row(1).change, 0.4);
    EXPECT_DOUBLE_EQ(*record.Row(1).relativeChange, 1.0);
    EXPECT_DOUBLE_EQ(*record.Row(2).change, 0.1);
    EXPECT_EQ(record.Row(2).n, 2);
    EXPECT_FALSE(record.Row(2).value.has_value());
    record.Clear();
    EXPECT_TRUE(record.Empty());
}

// Zeros, infinities and NaN leave the cells empty instead of faulting.
struct EstimateCase {
    // previous, current and next are three successive errors; defined says whether OrderEstimate
    // must yield a number from them.
    std::optional<double> previous, current, next;
    bool defined;
};

class OrderEstimateEdges : public testing::TestWithParam<EstimateCase> {};

TEST_P(OrderEstimateEdges, EmptyWhereUndefined) {
    const EstimateCase& c = GetParam();
    EXPECT_EQ(nm::OrderEstimate(c.previous, c.current, c.next).has_value(), c.defined);
}

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// An estimate is undefined for a missing, zero, infinite or NaN error and for two equal
// consecutive errors; extreme but finite errors such as 1e300, 1e-300, 1e300 still give one.
INSTANTIATE_TEST_SUITE_P(
    Edges, OrderEstimateEdges,
    testing::Values(EstimateCase{1.0, 0.1, 0.01, true},
                    EstimateCase{std::nullopt, 0.1, 0.01, false},
                    EstimateCase{1.0, 0.0, 0.01, false}, EstimateCase{1.0, 0.1, 0.0, false},
                    EstimateCase{1.0, 1.0, 0.5, false}, EstimateCase{1.0, inf, 0.5, false},
                    EstimateCase{nan, 0.1, 0.01, false}, EstimateCase{1e300, 1e-300, 1e300, true}));

// The third argument is the order: 1e-300/(1e-200)^1.5 = 1e-300/1e-300 = 1, while 1/(1e-200)² =
// 1e400 exceeds the double range and gives no ratio.
TEST(RunRecord, RatioIsEmptyAtZeroAndInfinity) {
    EXPECT_EQ(nm::ErrorRatio(0.0, 1.0, 1.0), std::nullopt);
    EXPECT_EQ(nm::ErrorRatio(inf, 1.0, 1.0), std::nullopt);
    EXPECT_EQ(nm::ErrorRatio(1.0, nan, 1.0), std::nullopt);
    EXPECT_EQ(nm::ErrorRatio(1e-200, 1.0, 2.0), std::nullopt); // overflows
    EXPECT_NEAR(*nm::ErrorRatio(1e-200, 1e-300, 1.5), 1.0, 1e-9);
}

// Each row here lacks a finite neighbour: row 1 is INF, row 2 is NAN, and the finite 2 follows
// NAN. The first row has nothing before it, so no row gets a change or an order. The NaN passed as
// the third row's value is also kept as no value.
TEST(RunRecord, NonFiniteIteratesHaveNoChange) {
    RunRecord record(RunMethod::Secant, {"x"}, nm::ValueColumn::FunctionValue);
    record.Append(1.0, "1");
    record.Append(inf, "INF");
    record.Append(nan, "NAN", nan);
    record.Append(2.0, "2");
    for (std::size_t i = 0; i < record.Size(); ++i) {
        EXPECT_FALSE(record.Row(i).change.has_value()) << i;
        EXPECT_FALSE(record.Order(i).has_value()) << i;
    }
    EXPECT_FALSE(record.Row(2).value.has_value());
}

// ---- ρ(T) of the linear iterations ------------------------------------------------------------

struct RadiusCase {
    const char* name;
    nm::SquareArray a;
    double jacobi;
    double gaussSeidel;
};

class IterationRadius : public testing::TestWithParam<RadiusCase> {};

// Both matrices are optional, because a zero diagonal entry gives none, and the radius must hold
// to 1e-9 for real and for complex eigenvalue pairs.
TEST_P(IterationRadius, MatchesTheKnownSpectrum) {
    const RadiusCase& c = GetParam();
    const auto tj = nm::JacobiIterationMatrix(c.a);
    const auto tg = nm::GaussSeidelIterationMatrix(c.a);
    ASSERT_TRUE(tj && tg);
    EXPECT_NEAR(*nm::SpectralRadius(*tj), c.jacobi, 1e-9);
    EXPECT_NEAR(*nm::SpectralRadius(*tg), c.gaussSeidel, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Matrices, IterationRadius,
    testing::Values(
        // T_J has eigenvalues ±1/2; for this consistently ordered matrix ρ_GS = ρ_J².
        RadiusCase{"Symmetric2", {{2, 1}, {1, 2}}, 0.5, 0.25},
        // The second difference matrix: ρ_J = cos(π/4)/2.
        RadiusCase{
            "Tridiagonal3", {{4, -1, 0}, {-1, 4, -1}, {0, -1, 4}}, std::numbers::sqrt2 / 4, 0.125},
        // T_J = [[0, -1/2], [1/2, 0]] has eigenvalues ±i/2; T_GS has 0 and -1/4.
        RadiusCase{"ComplexPair", {{2, 1}, {-1, 2}}, 0.5, 0.25},
        // Upper triangular: both iteration matrices are nilpotent.
        RadiusCase{"Nilpotent", {{1, 1, 1}, {0, 1, 1}, {0, 0, 1}}, 0.0, 0.0},
        // Not dominant: ρ_J = 2, ρ_GS = 4, both diverge.
        RadiusCase{"Divergent", {{1, 2}, {2, 1}}, 2.0, 4.0}),
    [](const testing::TestParamInfo<RadiusCase>& param) { return std::string(param.param.name); });

// Jacobi divides by every diagonal entry, so a zero a11 refuses it; the Gauss–Seidel case has its
// zero in a22, on the diagonal its triangular part must invert.
TEST(IterationRadius, ZeroDiagonalHasNoIterationMatrix) {
    EXPECT_FALSE(nm::JacobiIterationMatrix({{0, 1}, {1, 1}}).has_value());
    EXPECT_FALSE(nm::GaussSeidelIterationMatrix({{1, 1}, {1, 0}}).has_value());
}

// The maximum row sum of this block is 1.9, which exceeds 1, yet its only eigenvalue is 0.9, so
// the radius must come from the eigenvalues and not from a norm.
TEST(IterationRadius, RadiusOfAJordanBlock) {
    // [[0,9, 1], [0, 0,9]]: a defective eigenvalue, whose powers grow before they shrink.
    EXPECT_NEAR(*nm::SpectralRadius({{0.9, 1.0}, {0.0, 0.9}}), 0.9, 1e-9);
}

struct DominanceCase {
    nm::SquareArray a;
    nm::Dominance expected;
};

class RowDominance : public testing::TestWithParam<DominanceCase> {};

TEST_P(RowDominance, Classifies) {
    EXPECT_EQ(nm::RowDominance(GetParam().a), GetParam().expected);
}

// Here 4 > 1 and 5 > 2 is strict; in the second matrix row one only ties, 2 = 2, so it is weak; 1
// < 2 in the third is none.
INSTANTIATE_TEST_SUITE_P(Matrices, RowDominance,
                         testing::Values(DominanceCase{{{4, 1}, {2, 5}}, nm::Dominance::Strict},
                                         DominanceCase{{{2, 2}, {1, 3}}, nm::Dominance::Weak},
                                         DominanceCase{{{1, 2}, {2, 1}}, nm::Dominance::None}));

TEST(LinearAdvice, StatesTheRadiusInTheNumberFormat) {
    // ρ(T_J) = 0,43 exactly for the off-diagonal 0,43·2 over a diagonal of 2.
    const auto lines = nm::LinearAdvice({{2, 0.86}, {0.86, 2}}, false);
    // The second line must give the radius with a decimal comma: the Jacobi matrix holds ±0.86/2 =
    // ±0.43 off the diagonal.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1], "ρ(T) = 0,43 < 1: η μέθοδος συγκλίνει για κάθε αρχική τιμή");
}

// Two decimals suffice for 0.4312, but 0.9996 and 1.004 keep enough digits not to print as 1, so
// the side of 1 a radius lies on stays visible.
TEST(ShortNumber, NeverRoundsToOneFromEitherSide) {
    EXPECT_EQ(nm::ShortNumber(0.4312), "0,43");
    EXPECT_EQ(nm::ShortNumber(0.9996), "0,9996");
    EXPECT_EQ(nm::ShortNumber(1.004), "1,004");
    EXPECT_EQ(nm::ShortNumber(1.0), "1");
}

// ---- extrapolation tables -------------------------------------------------------------------

TEST(ColumnRatios, RombergOnExpApproachesPowersOfFour) {
    const auto f = [](double x) { return std::exp(x); };
    nm::NumberTable table;
    // Row i is the trapezoid rule with 2^i panels on [0, 1]; column j then applies Richardson's
    // step with factor 4^j to the row above.
    for (int i = 0; i < 7; ++i) {
        const int panels = 1 << i;
        const double h = 1.0 / panels;
        double sum = (f(0) + f(1)) / 2;
        for (int k = 1; k < panels; ++k) {
            sum += f(k * h);
        }
        std::vector<double> row{sum * h};
        for (int j = 1; j <= i; ++j) {
            const double factor = std::pow(4.0, j);
            row.push_back(row[j - 1] + (row[j - 1] - table[i - 1][j - 1]) / (factor - 1));
        }
        table.push_back(row);
    }
    // Halving h divides the error of column j by about 4^(j+1), so the ratios tend to 4, 16 and
    // 64. Row 1 has only one difference before it and leaves column 0 empty.
    const auto ratios = nm::ColumnRatios(table);
    EXPECT_FALSE(ratios[1][0].has_value());
    EXPECT_NEAR(*ratios[6][0], 4.0, 0.01);
    EXPECT_NEAR(*ratios[6][1], 16.0, 0.1);
    EXPECT_NEAR(*ratios[5][2], 64.0, 2.0);
}

// The ratio at row i is the previous difference over the current one: at row 2 that is (2 − 1)/(2
// − 2), a division by zero left empty; at row 3 it is (2 − 2)/(3 − 2) = 0.
TEST(ColumnRatios, EqualRowsLeaveTheCellEmpty) {
    const auto ratios = nm::ColumnRatios({{1.0}, {2.0}, {2.0}, {3.0}});
    EXPECT_FALSE(ratios[2][0].has_value());
    EXPECT_DOUBLE_EQ(*ratios[3][0], 0.0);
}

// ---- sign scans ---------------------------------------------------------------------------

struct ScanCase {
    const char* name;
    std::function<double(double)> f;
    double a, b;
    int changes;
    bool endsDiffer;
    bool warnsEven;
};

class SignScans : public testing::TestWithParam<ScanCase> {};

TEST_P(SignScans, CountsChangesAndWarns) {
    const ScanCase& c = GetParam();
    const nm::SignScan scan = nm::ScanSigns(c.f, c.a, c.b, 1000);
    EXPECT_EQ(scan.signChanges, c.changes);
    EXPECT_EQ(scan.endsDiffer, c.endsDiffer);
    bool warned = false;
    for (const std::string& line : nm::BracketAdvice(scan)) {
        // A line counts as a warning only when it starts with the given Greek word, checked by
        // rfind at position 0.
        warned = warned || line.rfind("Προσοχή", 0) == 0;
    }
    EXPECT_EQ(warned, c.warnsEven);
}

// x² − 2 on [−2, 2] has ends of equal sign yet two changes, the case that must warn. log(x) − 1 is
// undefined for x ≤ 0, so its ends do not differ, though one change remains near e.
INSTANTIATE_TEST_SUITE_P(
    Functions, SignScans,
    testing::Values(ScanCase{"OneRoot", square2, 1, 2, 1, true, false},
                    ScanCase{"TwoRootsInside", square2, -2, 2, 2, false, true},
                    ScanCase{"ThreeRoots", [](double x) { return std::sin(x); }, -4, 4, 3, true,
                             false},
                    ScanCase{"NoRoot", [](double x) { return x * x + 1; }, -1, 1, 0, false, false},
                    ScanCase{"UndefinedPart", [](double x) { return std::log(x) - 1; }, -1, 5, 1,
                             false, false}),
    [](const testing::TestParamInfo<ScanCase>& param) { return std::string(param.param.name); });

TEST(SignScans, AFaultOfFCountsAsAFailure) {
    const nm::SignScan scan = nm::ScanSigns(
        [](double x) -> double {
            if (x > 0.5) {
                throw std::runtime_error("outside");
            }
            return x - 0.25;
        },
        0, 1, 10);
    // Read as 11 samples of [0, 1], the points above 0.5 are 0.6 to 1, the five failures. The one
    // change lies between 0.2 and 0.3, around 0.25.
    EXPECT_EQ(scan.failures, 5);
    EXPECT_EQ(scan.signChanges, 1);
}

TEST(PowerAdvice, SeesAStartOrthogonalToTheDominantVector) {
    // The start (1, −1) has dot product 1 − 1 = 0 with the second vector and gets the
    // orthogonality line. (1, 0) gives 1 and gets the other. An empty second vector gives no
    // lines.
    EXPECT_NE(nm::PowerAdvice({1, -1}, {1, 1})[0].find("κάθετο στο"), std::string::npos);
    EXPECT_NE(nm::PowerAdvice({1, 0}, {1, 1})[0].find("δεν είναι"), std::string::npos);
    EXPECT_TRUE(nm::PowerAdvice({1, 0}, {}).empty());
}

} // namespace
