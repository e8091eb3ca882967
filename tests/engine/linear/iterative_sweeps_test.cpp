// SPDX-License-Identifier: GPL-3.0-or-later
// Jacobi and Gauss-Seidel sweeps and runs: evaluation order, sweep counts, guard, convergence.
#include <cfloat>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"
#include "linear/engine/iterative_methods.h"

namespace {

using nm::SweepMethod;

// The diagonal dominates in each row (4 > 1 and 5 > 2). The exact solution is x = (1/6, 1/3),
// which is the fixed point the long runs below reach.
const nm::SquareMatrix kSmall{{4, 1}, {2, 5}};
const std::vector<double> kSmallB{1, 2};
const std::vector<double> kZero2{0, 0};

// Formats each value as the program displays it: a decimal comma and fifteen significant digits.
// The tests therefore compare displayed text, not raw doubles.
std::vector<std::string> Shown(const std::vector<double>& x) {
    std::vector<std::string> texts;
    for (double v : x)
        texts.push_back(nm::FormatGeneral(v));
    return texts;
}

struct SmallCase {
    const char* name;
    SweepMethod method;
    std::int64_t sweeps;
    std::vector<std::string> shown;
};

class SmallSystemTest : public testing::TestWithParam<SmallCase> {};

// The step result.x holds the values after the requested sweeps, starting from zero, and no zero
// diagonal is met.
TEST_P(SmallSystemTest, ShowsTheTaughtIterates) {
    const SmallCase& c = GetParam();
    const nm::SweepRunResult result = nm::RunSweeps(c.method, kSmall, kSmallB, kZero2, c.sweeps);
    EXPECT_FALSE(result.zeroDiagonal);
    EXPECT_EQ(Shown(result.x), c.shown);
}

// Worked from x = (0, 0). One Jacobi sweep gives 1/4 = 0,25 and 2/5 = 0,4. A second gives (1 −
// 0,4)/4 = 0,15 and (2 − 2·0,25)/5 = 0,3. Gauss-Seidel's second row uses the new 0,25 at once: (2
// − 0,5)/5 = 0,3. Its second sweep gives 0,175 and 0,33. Counts of zero, negative or INT64_MIN all
// run exactly one sweep.
INSTANTIATE_TEST_SUITE_P(
    TwoByTwo, SmallSystemTest,
    testing::Values(
        SmallCase{"JacobiOne", SweepMethod::Jacobi, 1, {"0,25", "0,4"}},
        SmallCase{"JacobiTwo", SweepMethod::Jacobi, 2, {"0,15", "0,3"}},
        SmallCase{"JacobiZeroMakesOne", SweepMethod::Jacobi, 0, {"0,25", "0,4"}},
        SmallCase{"JacobiNegativeMakesOne", SweepMethod::Jacobi, -7, {"0,25", "0,4"}},
        SmallCase{"JacobiLowestMakesOne", SweepMethod::Jacobi, INT64_MIN, {"0,25", "0,4"}},
        // The second row already uses the new first value.
        SmallCase{"GaussSeidelOne", SweepMethod::GaussSeidel, 1, {"0,25", "0,3"}},
        SmallCase{"GaussSeidelTwo", SweepMethod::GaussSeidel, 2, {"0,175", "0,33"}},
        SmallCase{"GaussSeidelZeroMakesOne", SweepMethod::GaussSeidel, 0, {"0,25", "0,3"}}),
    [](const testing::TestParamInfo<SmallCase>& tested) { return std::string(tested.param.name); });

// Dividing each term by the diagonal before subtracting it, and adding b(i)/a(i,i) last, makes
// this row come out as exactly 0; (b - sum)/a(i,i) would give -2,52323414687536E-18.
TEST(SweepOrder, EachTermIsDividedBeforeItIsSubtracted) {
    const nm::SquareMatrix a{{11, 0.3, 0.1}, {0, 1, 0}, {0, 0, 1}};
    const std::vector<double> b{0.7, 2, 1};
    const std::vector<double> x0{0, 2, 1};
    // Rows 1 and 2 are identity rows whose b equals x0, so they keep 2 and 1. Row 0 therefore sees
    // the same values under both methods, and the division order alone decides the result.
    for (SweepMethod method : {SweepMethod::Jacobi, SweepMethod::GaussSeidel}) {
        const nm::SweepRunResult result = nm::RunSweeps(method, a, b, x0, 1);
        EXPECT_EQ(Shown(result.x), (std::vector<std::string>{"0", "2", "1"}));
    }
}

class ConvergenceTest : public testing::TestWithParam<SweepMethod> {};

TEST_P(ConvergenceTest, DominantFiveByFiveReachesTheSolution) {
    const nm::SquareMatrix a{{10, -1, 2, 0, 1},
                             {-1, 11, -1, 3, 0},
                             {2, -1, 10, -1, 2},
                             {0, 3, -1, 8, -2},
                             {1, 0, 2, -2, 9}};
    // b is built as A·solution, so the exact answer is known in advance.
    const std::vector<double> solution{1, -2, 3, -0.5, 0.25};
    std::vector<double> b(5, 0.0);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            b[i] += a(i, j) * solution[j];
    // Dominance is asserted first, so it is a precondition: 200 sweeps must then land within 1e-12
    // of the solution for both methods.
    ASSERT_TRUE(nm::DiagonalDominanceTest(a).dominant);
    const nm::SweepRunResult result =
        nm::RunSweeps(GetParam(), a, b, std::vector<double>(5, 0.0), 200);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(result.x[i], solution[i], 1e-12) << "row " << i;
}

INSTANTIATE_TEST_SUITE_P(Methods, ConvergenceTest,
                         testing::Values(SweepMethod::Jacobi, SweepMethod::GaussSeidel));

// The repetition shortcut must give bit for bit what every single sweep gives.
class LongRunTest : public testing::TestWithParam<std::tuple<SweepMethod, std::int64_t>> {};

// Builds the reference one sweep at a time. Jacobi writes into the separate vector y and copies it
// back, while Gauss-Seidel updates x in place. EXPECT_EQ on the vectors compares every double
// exactly.
TEST_P(LongRunTest, MatchesSweepBySweep) {
    const auto [method, sweeps] = GetParam();
    const nm::SquareMatrix a{{3, 1, -1}, {1, -4, 2}, {0.5, 1, 2}};
    const std::vector<double> b{0.1, 1.0 / 3, -7};
    const std::vector<double> x0{1e3, -2, 0.3};

    std::vector<double> x = x0, y(3, 0.0);
    for (std::int64_t k = 0; k < sweeps; ++k) {
        if (method == SweepMethod::Jacobi) {
            nm::JacobiSweep(a, b, x, y);
            x = y;
        } else {
            nm::GaussSeidelSweep(a, b, x);
        }
    }
    const nm::SweepRunResult result = nm::RunSweeps(method, a, b, x0, sweeps);
    EXPECT_EQ(result.x, x);
}

INSTANTIATE_TEST_SUITE_P(Counts, LongRunTest,
                         testing::Combine(testing::Values(SweepMethod::Jacobi,
                                                          SweepMethod::GaussSeidel),
                                          testing::Values(3, 64, 65, 1000, 4099, 100001)));

// INT64_MAX sweeps can only finish because the run stops repeating sweeps once the iterate
// settles. It ends on (1/6, 1/3) shown to fifteen digits.
TEST(LongRun, HugeCountOfAConvergingSystemEnds) {
    const nm::SweepRunResult result =
        nm::RunSweeps(SweepMethod::Jacobi, kSmall, kSmallB, kZero2, INT64_MAX);
    EXPECT_EQ(Shown(result.x),
              (std::vector<std::string>{"0,166666666666667", "0,333333333333333"}));
}

TEST(LongRun, AdvancesInPortions) {
    // Dominance this thin keeps the iterates moving for far longer than the portions below.
    const nm::SquareMatrix a{{1, 0.999999}, {0.999999, 1}};
    const std::vector<double> b{1, -1};
    // Advance(n) runs at most n more sweeps and returns true once all 1000 are done. The first
    // call leaves 300 completed, and the loop keeps calling until the run reports it has finished.
    nm::SweepRun run(SweepMethod::GaussSeidel, a, b, kZero2, 1000);
    EXPECT_FALSE(run.Advance(300));
    EXPECT_EQ(run.Completed(), 300);
    EXPECT_EQ(run.Total(), 1000);
    while (!run.Advance(300)) {
    }
    EXPECT_EQ(run.Completed(), 1000);
    // Running in portions must give exactly the vector a single RunSweeps call gives.
    EXPECT_EQ(run.Result(), nm::RunSweeps(SweepMethod::GaussSeidel, a, b, kZero2, 1000).x);
}

// A zero diagonal skips that row's divisions (its value becomes 0), finishes the sweep and ends
// the run.
TEST(ZeroDiagonal, EndsTheRunAfterTheSweep) {
    // a(0,0) = 0, so x1 becomes 0. Jacobi computes x2 = (2 − 1·8)/4 = −1,5 from the old x1 = 8.
    // Gauss-Seidel uses the new x1 = 0 and gets 2/4 = 0,5. Both set zeroDiagonal and stop after
    // that first sweep, although 10 were asked for.
    const nm::SquareMatrix a{{0, 1}, {1, 4}};
    const std::vector<double> b{1, 2};
    const std::vector<double> x0{8, 8};
    const nm::SweepRunResult jacobi = nm::RunSweeps(SweepMethod::Jacobi, a, b, x0, 10);
    EXPECT_TRUE(jacobi.zeroDiagonal);
    EXPECT_EQ(Shown(jacobi.x), (std::vector<std::string>{"0", "-1,5"}));
    const nm::SweepRunResult seidel = nm::RunSweeps(SweepMethod::GaussSeidel, a, b, x0, 10);
    EXPECT_TRUE(seidel.zeroDiagonal);
    EXPECT_EQ(Shown(seidel.x), (std::vector<std::string>{"0", "0,5"}));
}

// −8x = 2 gives x = −0,25 in the first sweep. With no off-diagonal terms, the later sweeps repeat
// that value.
TEST(SingleUnknown, OneDivision) {
    const nm::SweepRunResult result =
        nm::RunSweeps(SweepMethod::Jacobi, nm::SquareMatrix{{-8}}, {2}, {5}, 3);
    EXPECT_FALSE(result.zeroDiagonal);
    EXPECT_EQ(Shown(result.x), (std::vector<std::string>{"-0,25"}));
}

// b(0)/a(0,0) = DBL_MAX/0,5 leaves the double range in the first sweep. RunSweeps throws
// FloatingPointError with kOverflow instead of returning infinity.
TEST(SweepFaults, OverflowStopsTheRun) {
    const nm::SquareMatrix a{{0.5, 0.1}, {0.1, 0.5}};
    try {
        nm::RunSweeps(SweepMethod::GaussSeidel, a, {DBL_MAX, 0}, kZero2, 1);
        FAIL() << "no fault reported";
    } catch (const nm::FloatingPointError& error) {
        EXPECT_STREQ(error.what(), nm::kOverflow);
    }
}

} // namespace
