// SPDX-License-Identifier: GPL-3.0-or-later
// The bisection engine: whole runs, stepped runs read back through their texts, edge cases.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "common/engine/checked_math.h"
#include "roots/engine/bisection.h"
#include "roots_test_support.h"

using namespace nm;
using namespace nm::testing;

namespace {

// Coefficients run from the constant term up, so this is x^2 - 2, whose root sqrt(2) lies inside
// the [0, 2] start used below.
const Equation kSquareMinusTwo = Polynomial({"-2", "0", "1"});
// x^2 - 1: its root 1 is exactly the first midpoint of [0, 2].
const Equation kSquareMinusOne = Polynomial({"-1", "0", "1"});

// A stepped run as the window performs it: each press starts from the field texts.
struct SteppedRun {
    // Every point the run showed, in order, the first step's point included.
    std::vector<double> points;
    // Set from the step that ends the run; StepThrough returns only once it holds a value.
    std::optional<Verdict> verdict;
    int count = 0;
    // Counts only the steps after the first, so a run of n midpoints has n - 1 presses.
    int nextPresses = 0;
    // The bounds as read back from text after the last step that moved one; a step that writes no
    // bounds leaves them as they were.
    double lower = 0.0;
    double upper = 0.0;
};

// Drives a run one step at a time, handing each next step only what survives the text round trip:
// the count, the bounds and the previous point. A refused start shows up as a test failure here,
// not as a result.
SteppedRun StepThrough(const Equation& equation, double a, double b, int n, double eps) {
    SteppedRun run;
    BracketStep step = BisectionFirstStep(ValueOf(equation), a, b, n, eps);
    EXPECT_FALSE(step.conditionFailed);
    for (;;) {
        run.points.push_back(step.point);
        // A midpoint that is an exact root writes no bounds (see
        // FirstStepOnExactRootWritesNoBounds), so the copies keep their earlier values.
        if (step.change != BoundChange::Unchanged) {
            run.lower = RoundTrip(step.lower);
            run.upper = RoundTrip(step.upper);
        }
        run.count = step.count;
        if (step.verdict) {
            run.verdict = step.verdict;
            return run;
        }
        ++run.nextPresses;
        // The previous point is passed for the stopping test, which compares the new midpoint with
        // it.
        step = BisectionNextStep(ValueOf(equation), run.count, n, eps, run.lower, run.upper,
                                 RoundTrip(step.point));
    }
}

} // namespace

// One limit and accuracy pair for x^2 - 2 on [0, 2], with the verdict, midpoint count, last
// midpoint and final bounds the run must end on.
struct RunCase {
    const char* name;
    int n;
    double eps;
    Verdict verdict;
    int count;
    double last;
    double lower;
    double upper;
};

class BisectionRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(BisectionRunTest, SquareMinusTwoOnZeroTwo) {
    const RunCase& c = GetParam();
    const BracketRun run = RunBisection(ValueOf(kSquareMinusTwo), 0.0, 2.0, c.n, c.eps);
    ASSERT_FALSE(run.conditionFailed);
    // The first midpoint of [0, 2] is 1 in every case, whatever the limit.
    EXPECT_EQ(run.first, 1.0);
    EXPECT_EQ(run.verdict, c.verdict);
    EXPECT_EQ(run.count, c.count);
    EXPECT_EQ(run.last, c.last);
    EXPECT_EQ(run.lower, c.lower);
    EXPECT_EQ(run.upper, c.upper);
}

// Bounds after eleven halvings: 1.4140625 and 1.4150390625, a width of 1/1024, just under 0.001.
// The eleventh midpoint is kHigh, 1/1024 away from the tenth (1.416015625), and that difference
// ends the run at eps 0.001.
constexpr double kLow = 181.0 / 128.0;
constexpr double kHigh = 181.0 / 128.0 + 1.0 / 1024.0;

// Limit 11 reaches the same eleventh midpoint but reports DoesNotConverge, so reaching the limit
// decides before the accuracy test does. Limit 5 stops at 1.4375 with bounds [1.375, 1.4375]. A
// limit of zero or below ends after the first midpoint as Converges, while a limit of 1 ends there
// as DoesNotConverge.
INSTANTIATE_TEST_SUITE_P(
    Cases, BisectionRunTest,
    ::testing::Values(
        RunCase{"ConvergesAfterElevenMidpoints", 100, 0.001, Verdict::Converges, 11, kHigh, kLow,
                kHigh},
        RunCase{"LimitOfFive", 5, 0.001, Verdict::DoesNotConverge, 5, 1.4375, 1.375, 1.4375},
        RunCase{"LimitReachedWhenAlreadyClose", 11, 0.001, Verdict::DoesNotConverge, 11, kHigh,
                kLow, kHigh},
        RunCase{"ZeroLimitStopsAfterOneMidpoint", 0, 0.001, Verdict::Converges, 1, 1.0, 1.0, 2.0},
        RunCase{"NegativeLimitStopsAfterOneMidpoint", -3, 0.001, Verdict::Converges, 1, 1.0, 1.0,
                2.0},
        RunCase{"OneMidpointLimit", 1, 0.001, Verdict::DoesNotConverge, 1, 1.0, 1.0, 2.0}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Even after the halving has settled in double precision, an accuracy of zero or below never
// counts as reached, so every run uses its whole limit.
class BisectionNoAccuracyTest : public ::testing::TestWithParam<double> {};

TEST_P(BisectionNoAccuracyTest, RunsToTheLimit) {
    const BracketRun run = RunBisection(ValueOf(kSquareMinusTwo), 0.0, 2.0, 100, GetParam());
    EXPECT_EQ(run.count, 100);
    EXPECT_EQ(run.verdict, Verdict::DoesNotConverge);
    // A hundred halvings of a width-2 interval go far below double spacing, so the last midpoint
    // sits within a few ulps of sqrt(2).
    EXPECT_NEAR(run.last, std::sqrt(2.0), 1e-15);
}

INSTANTIATE_TEST_SUITE_P(ZeroAndNegative, BisectionNoAccuracyTest, ::testing::Values(0.0, -1.0));

TEST(Bisection, HugeLimitWithoutAccuracyEndsAsTheShortRunDoes) {
    // Both limits leave the same remainder by any short cycle; the state is settled by then.
    const BracketRun shortRun = RunBisection(ValueOf(kSquareMinusTwo), 0.0, 2.0, 1003, 0.0);
    // The count reaching INT_MAX exactly shows that the counter stops at the limit without
    // wrapping past it.
    const BracketRun longRun = RunBisection(ValueOf(kSquareMinusTwo), 0.0, 2.0, INT_MAX, 0.0);
    EXPECT_EQ(longRun.count, INT_MAX);
    EXPECT_EQ(longRun.verdict, Verdict::DoesNotConverge);
    EXPECT_EQ(longRun.last, shortRun.last);
    EXPECT_EQ(longRun.lower, shortRun.lower);
    EXPECT_EQ(longRun.upper, shortRun.upper);
}

// On x^2 - 1 the first midpoint 1 is an exact root, so neither bound moves. The second midpoint is
// 1 again, 0 away from the first, and the run converges after two.
TEST(Bisection, ExactRootMidpointKeepsBothBounds) {
    const BracketRun run = RunBisection(ValueOf(kSquareMinusOne), 0.0, 2.0, 100, 0.001);
    EXPECT_EQ(run.verdict, Verdict::Converges);
    EXPECT_EQ(run.count, 2);
    EXPECT_EQ(run.last, 1.0);
    EXPECT_EQ(run.lower, 0.0);
    EXPECT_EQ(run.upper, 2.0);
}

// A start the bracketing condition must refuse. The equation is held by pointer so the cases can
// share the file's constants.
struct ConditionCase {
    const char* name;
    const Equation* equation;
    double a;
    double b;
};

class BisectionConditionTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(BisectionConditionTest, RefusesTheStart) {
    const ConditionCase& c = GetParam();
    // Both the whole run and the first step check the start, so either entry refuses it.
    EXPECT_TRUE(RunBisection(ValueOf(*c.equation), c.a, c.b, 100, 0.001).conditionFailed);
    EXPECT_TRUE(BisectionFirstStep(ValueOf(*c.equation), c.a, c.b, 100, 0.001).conditionFailed);
}

// RootAtA: f(1) = 0 for x^2 - 1, and a zero at a counts as a refusal, not as a found root.
// SameSigns: f is 2 and 7 at the two ends.
INSTANTIATE_TEST_SUITE_P(Cases, BisectionConditionTest,
                         ::testing::Values(ConditionCase{"EqualBounds", &kSquareMinusTwo, 1.0, 1.0},
                                           ConditionCase{"RootAtA", &kSquareMinusOne, 1.0, 3.0},
                                           ConditionCase{"SameSigns", &kSquareMinusTwo, 2.0, 3.0}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Stepping, with every value passed through text, reaches the same eleven midpoints and final
// bounds as RunBisection does with eps 0.001.
TEST(Bisection, SteppedRunMatchesTheDirectRun) {
    const SteppedRun stepped = StepThrough(kSquareMinusTwo, 0.0, 2.0, 100, 0.001);
    EXPECT_EQ(stepped.verdict, Verdict::Converges);
    EXPECT_EQ(stepped.count, 11);
    ASSERT_EQ(stepped.points.size(), 11u);
    EXPECT_EQ(stepped.points.front(), 1.0);
    EXPECT_EQ(stepped.points.back(), kHigh);
    EXPECT_EQ(stepped.lower, kLow);
    EXPECT_EQ(stepped.upper, kHigh);
}

// Limit 5 means one first step and four next presses. The last point is shown with a comma as the
// decimal separator.
TEST(Bisection, SteppedLimitOfFiveEndsOnTheFourthNextPress) {
    const SteppedRun stepped = StepThrough(kSquareMinusTwo, 0.0, 2.0, 5, 0.001);
    EXPECT_EQ(stepped.verdict, Verdict::DoesNotConverge);
    EXPECT_EQ(stepped.nextPresses, 4);
    EXPECT_EQ(Shown(stepped.points.back()), "1,4375");
    EXPECT_EQ(stepped.lower, 1.375);
    EXPECT_EQ(stepped.upper, 1.4375);
}

// Point 1 is the exact root of x^2 - 1, so the step reports no bound change and, after one
// midpoint, no verdict.
TEST(Bisection, FirstStepOnExactRootWritesNoBounds) {
    const BracketStep step = BisectionFirstStep(ValueOf(kSquareMinusOne), 0.0, 2.0, 100, 0.001);
    EXPECT_EQ(step.point, 1.0);
    EXPECT_EQ(step.change, BoundChange::Unchanged);
    EXPECT_EQ(step.count, 1);
    EXPECT_FALSE(step.verdict.has_value());
}

TEST(Bisection, StepShowsItsPointBeforeTheSignTest) {
    // An equation whose evaluation fails at the first midpoint only.
    const RootFunction f = [](double x) {
        if (x == 1.0)
            RaiseOverflow();
        return x - 1.5;
    };
    // The callback receives the midpoint before f is evaluated there, so the fault at 1 still
    // leaves 1 recorded.
    std::vector<double> shown;
    EXPECT_THROW(
        BisectionFirstStep(f, 0.0, 2.0, 100, 0.001, [&](double point) { shown.push_back(point); }),
        FloatingPointError);
    EXPECT_EQ(shown, std::vector<double>{1.0});
}

// x - 1.7 is negative at 1, so the first midpoint replaces the lower bound, and the second
// midpoint, 1.5, raises the fault. firstPoint has already fired with 1 by then.
TEST(Bisection, RunShowsItsFirstPointBeforeALaterFault) {
    const RootFunction f = [](double x) {
        if (x == 1.5)
            RaiseOverflow();
        return x - 1.7;
    };
    std::vector<double> shown;
    RunObserver observer;
    observer.firstPoint = [&](double point) { shown.push_back(point); };
    EXPECT_THROW(RunBisection(f, 0.0, 2.0, 100, 0.001, observer), FloatingPointError);
    EXPECT_EQ(shown, std::vector<double>{1.0});
}

// A next step from the bounds [1, 1.5] of x^2 - 2. Each case sets the count shown before the step,
// the limit and the previous point.
struct StepVerdictCase {
    const char* name;
    int count;
    int n;
    double previous;
    std::optional<Verdict> verdict;
};

class BisectionNextStepTest : public ::testing::TestWithParam<StepVerdictCase> {};

TEST_P(BisectionNextStepTest, DecidesFromTheShownCount) {
    const StepVerdictCase& c = GetParam();
    const BracketStep step =
        BisectionNextStep(ValueOf(kSquareMinusTwo), c.count, c.n, 0.001, 1.0, 1.5, c.previous);
    // f(1.25) is negative, so the midpoint replaces the lower bound.
    EXPECT_EQ(step.point, 1.25);
    EXPECT_EQ(step.change, BoundChange::Lower);
    EXPECT_EQ(step.lower, 1.25);
    EXPECT_EQ(step.upper, 1.5);
    EXPECT_EQ(step.count, c.count + 1);
    EXPECT_EQ(step.verdict, c.verdict);
}

// GoesOn: the count becomes 3 of 100, and 1.25 is 0.25 from 1.5. ReachesTheLimit: count 4 becomes
// 5, the limit. CloseToThePrevious: 1.25 is 0.0005 from 1.2505, under eps 0.001.
INSTANTIATE_TEST_SUITE_P(
    Cases, BisectionNextStepTest,
    ::testing::Values(StepVerdictCase{"GoesOn", 2, 100, 1.5, std::nullopt},
                      StepVerdictCase{"ReachesTheLimit", 4, 5, 1.5, Verdict::DoesNotConverge},
                      StepVerdictCase{"CloseToThePrevious", 2, 100, 1.2505, Verdict::Converges}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Bisection, NoEquationStopsTheRunInsteadOfConverging) {
    // Every value used to read as zero, and the first midpoint passed for a root.
    const Equation none;
    // A default Equation has no function, so each of the three entries throws instead of returning
    // a result.
    EXPECT_THROW(RunBisection(ValueOf(none), 0.0, 2.0, 100, 0.001), NoEquationError);
    EXPECT_THROW(BisectionFirstStep(ValueOf(none), 0.0, 2.0, 100, 0.001), NoEquationError);
    EXPECT_THROW(BisectionNextStep(ValueOf(none), 1, 100, 0.001, 0.0, 2.0, 1.0), NoEquationError);
}
