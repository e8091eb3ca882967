// SPDX-License-Identifier: GPL-3.0-or-later
// The Newton-Raphson engine: iterates, limits, the zero derivative, stepped runs.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "roots/engine/newton.h"
#include "roots_test_support.h"

using namespace nm;
using namespace nm::testing;

namespace {

const Equation kSquareMinusTwo = Polynomial({"-2", "0", "1"});
// x^2 + 1 has no real root, and its slope 2x vanishes at 0.
const Equation kSquarePlusOne = Polynomial({"1", "0", "1"});

// x^2 - 2 from 1: each iterate p/q is followed by (p^2 + 2q^2)/(2pq).
const std::vector<std::string> kIterates = {Shown(3.0 / 2.0), Shown(17.0 / 12.0),
                                            Shown(577.0 / 408.0), Shown(665857.0 / 470832.0)};

} // namespace

// A limit, with the verdict and iterate count the run from 1 must end on.
struct LimitCase {
    const char* name;
    int n;
    Verdict verdict;
    int count;
};

class NewtonRunTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(NewtonRunTest, SquareMinusTwoFromOne) {
    const LimitCase& c = GetParam();
    const NewtonRun run =
        RunNewton(ValueOf(kSquareMinusTwo), SlopeOf(kSquareMinusTwo), 1.0, c.n, 0.001);
    EXPECT_FALSE(run.zeroDerivative);
    EXPECT_EQ(run.verdict, c.verdict);
    EXPECT_EQ(run.count, c.count);
    ASSERT_TRUE(run.first && run.last);
    EXPECT_EQ(Shown(*run.first), "1,5");
    // kIterates holds shown texts, so the last iterate is checked as text at its count.
    EXPECT_EQ(Shown(*run.last), kIterates[c.count - 1]);
}

TEST_P(NewtonRunTest, SteppedRunMatches) {
    const LimitCase& c = GetParam();
    const RootFunction f = ValueOf(kSquareMinusTwo);
    const RootFunction slope = SlopeOf(kSquareMinusTwo);
    NewtonStep step = NewtonFirstStep(f, slope, 1.0, c.n, 0.001);
    std::vector<std::string> shown;
    for (;;) {
        ASSERT_TRUE(step.point);
        shown.push_back(Shown(*step.point));
        if (step.verdict)
            break;
        // Each next step starts from the iterate parsed back from its shown text.
        step = NewtonNextStep(f, slope, step.count, c.n, 0.001, ParseFloat(shown.back()));
    }
    EXPECT_EQ(step.verdict, c.verdict);
    EXPECT_EQ(step.count, c.count);
    EXPECT_EQ(shown, std::vector<std::string>(kIterates.begin(), kIterates.begin() + c.count));
}

// The last two iterates, 577/408 and 665857/470832, are about 2e-6 apart, under 0.001, so the run
// converges at 4; 17/12 and 577/408 differ by about 0.0025. With limit 4 the same iterate gives
// DoesNotConverge, so the limit is checked first. Limit 0 stops after one iterate as Converges.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewtonRunTest,
    ::testing::Values(LimitCase{"ConvergesAfterFourIterates", 100, Verdict::Converges, 4},
                      LimitCase{"LimitOfFourReached", 4, Verdict::DoesNotConverge, 4},
                      LimitCase{"LimitOfThree", 3, Verdict::DoesNotConverge, 3},
                      LimitCase{"ZeroLimitStopsAfterOne", 0, Verdict::Converges, 1}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Newton, ZeroDerivativeAtTheStartNeverConverges) {
    const RootFunction f = ValueOf(kSquareMinusTwo);
    const RootFunction slope = SlopeOf(kSquareMinusTwo);
    // The slope 2x is 0 at the start, so no iterate is formed and the count stays 0.
    const NewtonRun run = RunNewton(f, slope, ParseFloat("0,0"), 100, 0.001);
    EXPECT_TRUE(run.zeroDerivative);
    EXPECT_EQ(run.verdict, Verdict::DoesNotConverge);
    EXPECT_EQ(run.count, 0);
    EXPECT_FALSE(run.first);
    EXPECT_FALSE(run.last);

    const NewtonStep step = NewtonFirstStep(f, slope, 0.0, 100, 0.001);
    EXPECT_TRUE(step.zeroDerivative);
    EXPECT_FALSE(step.point);
    EXPECT_EQ(step.count, 0);
    EXPECT_EQ(step.verdict, Verdict::DoesNotConverge);
}

TEST(Newton, ZeroDerivativeLaterKeepsTheLastIterate) {
    // x^2 + 1 from 1 goes to 0, where the slope vanishes.
    const NewtonRun run =
        RunNewton(ValueOf(kSquarePlusOne), SlopeOf(kSquarePlusOne), 1.0, 100, 0.001);
    // From 1, x - (x^2 + 1) / 2x gives 1 - 2 / 2 = 0, where the slope is 0. The run stops with one
    // iterate, kept as both first and last.
    EXPECT_TRUE(run.zeroDerivative);
    EXPECT_EQ(run.verdict, Verdict::DoesNotConverge);
    EXPECT_EQ(run.count, 1);
    EXPECT_EQ(run.first, 0.0);
    EXPECT_EQ(run.last, 0.0);

    const NewtonStep step =
        NewtonNextStep(ValueOf(kSquarePlusOne), SlopeOf(kSquarePlusOne), 1, 100, 0.001, 0.0);
    // Stepping from the shown 0 at count 1 meets the same zero slope and leaves the count at 1.
    EXPECT_TRUE(step.zeroDerivative);
    EXPECT_EQ(step.count, 1);
    EXPECT_EQ(step.verdict, Verdict::DoesNotConverge);
}

TEST(Newton, HugeLimitWithoutAccuracyEndsAsTheShortRunDoes) {
    const RootFunction f = ValueOf(kSquareMinusTwo);
    const RootFunction slope = SlopeOf(kSquareMinusTwo);
    const NewtonRun shortRun = RunNewton(f, slope, 1.0, 1003, 0.0);
    // With eps 0 no iterate counts as close enough, so the long run uses all INT_MAX iterations
    // and must end on the short run's iterate.
    const NewtonRun longRun = RunNewton(f, slope, 1.0, INT_MAX, 0.0);
    EXPECT_EQ(longRun.count, INT_MAX);
    EXPECT_EQ(longRun.verdict, Verdict::DoesNotConverge);
    EXPECT_EQ(longRun.last, shortRun.last);
}

TEST(Newton, ObserverCanAbandonAWanderingRun) {
    // x^2 + 1 has no real root; its iterates wander without settling.
    int asked = 0;
    RunObserver observer;
    // keepGoing is asked during the run, and its third call returns false. The run then reports
    // itself abandoned instead of going on toward INT_MAX.
    observer.keepGoing = [&](int) { return ++asked < 3; };
    const NewtonRun run =
        RunNewton(ValueOf(kSquarePlusOne), SlopeOf(kSquarePlusOne), 0.3, INT_MAX, 0.001, observer);
    EXPECT_TRUE(run.abandoned);
    EXPECT_EQ(asked, 3);
}
