// SPDX-License-Identifier: GPL-3.0-or-later
// The secant engine: the kept pair of points, whole and stepped runs, equal function values.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "roots/engine/secant.h"
#include "roots_test_support.h"

using namespace nm;
using namespace nm::testing;

namespace {

// x² − 2, with coefficients given lowest first. From 1 and 2 it has f values −1 and 2, so the
// start has a sign change.
const Equation kSquareMinusTwo = Polynomial({"-2", "0", "1"});

// What a window would show after a stepped run: every root text in order, the final previous-root
// text, the verdict and the count.
struct SteppedRun {
    std::vector<std::string> shown;
    std::string previous;
    std::optional<Verdict> verdict;
    int count = 0;
};

// Each press starts from the texts of the previous-root, root and count fields.
SteppedRun StepThrough(double x0, double x1, int n, double eps) {
    // After the first step, each next step is built only from the shown texts, parsed back with
    // ParseFloat. Digits a field does not show never reach the next step.
    SteppedRun run;
    const RootFunction f = ValueOf(kSquareMinusTwo);
    SecantStep step = SecantFirstStep(f, x0, x1, n, eps);
    // The first step must meet the start condition. Every case here starts with f values of
    // opposite sign.
    EXPECT_FALSE(step.conditionFailed);
    for (;;) {
        run.shown.push_back(Shown(step.point));
        run.previous = Shown(step.previous);
        run.count = step.count;
        if (step.verdict) {
            run.verdict = step.verdict;
            return run;
        }
        step = SecantNextStep(f, run.count, n, eps, ParseFloat(run.previous),
                              ParseFloat(run.shown.back()));
    }
}

} // namespace

// points lists every shown iterate of a run with accuracy 0.001. previous is the text left in the
// previous-root field at the end.
struct SecantCase {
    const char* name;
    double x0;
    double x1;
    std::vector<std::string> points;
    std::string previous;
};

class SecantRunTest : public ::testing::TestWithParam<SecantCase> {};

TEST_P(SecantRunTest, DirectRun) {
    const SecantCase& c = GetParam();
    const SecantRun run = RunSecant(ValueOf(kSquareMinusTwo), c.x0, c.x1, 100, 0.001);
    ASSERT_FALSE(run.conditionFailed);
    EXPECT_EQ(run.verdict, Verdict::Converges);
    // A whole run reports only its first and last points, so the count is checked against the
    // number of shown points.
    EXPECT_EQ(run.count, static_cast<int>(c.points.size()));
    EXPECT_EQ(Shown(run.first), c.points.front());
    EXPECT_EQ(Shown(run.last), c.points.back());
    EXPECT_EQ(Shown(run.previous), c.previous);
}

TEST_P(SecantRunTest, SteppedRunShowsEveryPoint) {
    const SecantCase& c = GetParam();
    const SteppedRun run = StepThrough(c.x0, c.x1, 100, 0.001);
    EXPECT_EQ(run.shown, c.points);
    EXPECT_EQ(run.previous, c.previous);
    EXPECT_EQ(run.verdict, Verdict::Converges);
}

// The chord through (1, −1) and (2, 2) crosses zero at 1 + 1/3 = 4/3. From 1 and 4/3, whose values
// are −1 and −2/9, the next point is 10/7.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecantRunTest,
    ::testing::Values(
        // The second point comes from X0 = 1 and 4/3, not from X1 = 2.
        SecantCase{"FromOneAndTwo",
                   1.0,
                   2.0,
                   {Shown(4.0 / 3.0), Shown(10.0 / 7.0), Shown(41.0 / 29.0), Shown(816.0 / 577.0)},
                   Shown(41.0 / 29.0)},
        // The secant through X0 = 0 and 1 gives 2 again.
        SecantCase{"FromZeroAndTwo",
                   0.0,
                   2.0,
                   {"1", "2", Shown(4.0 / 3.0), "1,4", Shown(58.0 / 41.0), Shown(816.0 / 577.0)},
                   Shown(58.0 / 41.0)}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Secant, LimitReachedAfterOnePointShowsXZeroAsPrevious) {
    // With a limit of 1, only 4/3 is computed. The previous point is still X0 = 1, the point that
    // the next secant would pair with 4/3.
    const SecantRun run = RunSecant(ValueOf(kSquareMinusTwo), 1.0, 2.0, 1, 0.001);
    EXPECT_EQ(run.verdict, Verdict::DoesNotConverge);
    EXPECT_EQ(run.count, 1);
    EXPECT_EQ(run.previous, 1.0);
    EXPECT_EQ(Shown(run.last), Shown(4.0 / 3.0));
}

TEST(Secant, SameSignsRefuseTheStart) {
    // f(2) = 2 and f(3) = 7 share a sign, and two equal starts give no sign change, so both are
    // refused without a run.
    EXPECT_TRUE(RunSecant(ValueOf(kSquareMinusTwo), 2.0, 3.0, 100, 0.001).conditionFailed);
    EXPECT_TRUE(SecantFirstStep(ValueOf(kSquareMinusTwo), 2.0, 2.0, 100, 0.001).conditionFailed);
}

// Two points whose f values are equal, together with the exact text of the FloatingPointError
// expected from ChordPoint.
struct FaultCase {
    const char* name;
    double u;
    double v;
    const char* message;
};

class SecantPointFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SecantPointFaultTest, EqualValuesHaveNoSecant) {
    try {
        ChordPoint(ValueOf(kSquareMinusTwo), GetParam().u, GetParam().v);
        FAIL() << "no fault";
    } catch (const FloatingPointError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecantPointFaultTest,
    ::testing::Values(FaultCase{"MirroredPoints", -1.0, 1.0, "Floating point division by zero"},
                      FaultCase{"SamePoint", 1.5, 1.5, "Invalid floating point operation"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Secant, RunWithoutAccuracyEndsInTheFaultOfTwoEqualPoints) {
    // Once a point repeats, the next secant is drawn through one point twice.
    std::vector<double> shown;
    // firstPoint is called once, with 4/3, before the run throws. With accuracy 0 and a limit of
    // INT_MAX, only the fault ends the run.
    RunObserver observer;
    observer.firstPoint = [&](double point) { shown.push_back(point); };
    EXPECT_THROW(RunSecant(ValueOf(kSquareMinusTwo), 1.0, 2.0, INT_MAX, 0.0, observer),
                 FloatingPointError);
    EXPECT_EQ(shown, std::vector<double>{4.0 / 3.0});
}

TEST(Secant, NextStepWithEqualValuesFails) {
    // The pair −1 and 1 has equal values, so the step throws instead of returning a fault.
    EXPECT_THROW(SecantNextStep(ValueOf(kSquareMinusTwo), 3, 100, 0.001, -1.0, 1.0),
                 FloatingPointError);
}
