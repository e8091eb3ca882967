// SPDX-License-Identifier: GPL-3.0-or-later
// A step asked at a count that already reached the limit, as a graph's next step after a
// direct run that used up its iterations: nothing is computed and the limit's verdict follows.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "roots/engine/bisection.h"
#include "roots/engine/newton.h"
#include "roots/engine/regula_falsi.h"
#include "roots/engine/secant.h"
#include "roots_test_support.h"

using namespace nm;
using namespace nm::testing;

namespace {

const Equation kSquareMinusTwo = Polynomial({"-2", "0", "1"});

// The count already reached, and the limit n given to the step.
struct LimitCase {
    const char* name;
    int count;
    int n;
};

// Counts through a window's count field: equal to the limit, or past it when the limit field
// was lowered after the run.
class StepAtLimit : public ::testing::TestWithParam<LimitCase> {
  protected:
    // Any evaluation at all is a fault of the step.
    RootFunction Untouched() {
        // Each evaluation is counted and returns 1. The lambda captures this, so it must not
        // outlive the fixture. Each test gets a new fixture, so evaluations_ starts at 0.
        return [this](double) {
            ++evaluations_;
            return 1.0;
        };
    }
    int evaluations_ = 0;
};

} // namespace

TEST_P(StepAtLimit, BisectionKeepsItsState) {
    const LimitCase& c = GetParam();
    int shown = 0;
    // The last argument is an observer for a shown point. Here it must not be called, and the
    // bounds, the point and the count must come back as given.
    const BracketStep step = BisectionNextStep(Untouched(), c.count, c.n, 0.0, 1.25, 1.5, 1.375,
                                               [&](double) { ++shown; });
    EXPECT_EQ(evaluations_, 0);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(step.point, 1.375);
    EXPECT_EQ(step.change, BoundChange::Unchanged);
    EXPECT_EQ(step.lower, 1.25);
    EXPECT_EQ(step.upper, 1.5);
    EXPECT_EQ(step.count, c.count);
    EXPECT_EQ(step.verdict, Verdict::DoesNotConverge);
    EXPECT_FALSE(step.fault);
}

TEST_P(StepAtLimit, RegulaFalsiKeepsItsState) {
    const LimitCase& c = GetParam();
    int shown = 0;
    const BracketStep step = RegulaFalsiNextStep(Untouched(), c.count, c.n, 0.0, 1.25, 1.5, 1.4,
                                                 [&](double) { ++shown; });
    EXPECT_EQ(evaluations_, 0);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(step.point, 1.4);
    EXPECT_EQ(step.change, BoundChange::Unchanged);
    EXPECT_EQ(step.lower, 1.25);
    EXPECT_EQ(step.upper, 1.5);
    EXPECT_EQ(step.count, c.count);
    EXPECT_EQ(step.verdict, Verdict::DoesNotConverge);
    EXPECT_FALSE(step.fault);
}

TEST_P(StepAtLimit, SecantKeepsItsPair) {
    const LimitCase& c = GetParam();
    // The secant step has no observer, so only evaluations are counted, and the pair must come
    // back unchanged.
    const SecantStep step = SecantNextStep(Untouched(), c.count, c.n, 0.0, 1.4, 1.42);
    EXPECT_EQ(evaluations_, 0);
    EXPECT_EQ(step.previous, 1.4);
    EXPECT_EQ(step.point, 1.42);
    EXPECT_EQ(step.count, c.count);
    EXPECT_EQ(step.verdict, Verdict::DoesNotConverge);
    EXPECT_FALSE(step.fault);
}

TEST_P(StepAtLimit, NewtonKeepsItsIterate) {
    const LimitCase& c = GetParam();
    // The same counter serves as both f and slope, so a call to either one fails the test.
    const NewtonStep step = NewtonNextStep(Untouched(), Untouched(), c.count, c.n, 0.0, 1.42);
    EXPECT_EQ(evaluations_, 0);
    EXPECT_EQ(step.point, 1.42);
    EXPECT_FALSE(step.zeroDerivative);
    EXPECT_EQ(step.count, c.count);
    EXPECT_EQ(step.verdict, Verdict::DoesNotConverge);
    EXPECT_FALSE(step.fault);
}

// Two cases sit at INT_MAX, where adding one to the count would overflow. Others have a count past
// a lowered, zero or negative limit. Every case expects the count returned unchanged.
INSTANTIATE_TEST_SUITE_P(Counts, StepAtLimit,
                         ::testing::Values(LimitCase{"LargestLimit", INT_MAX, INT_MAX},
                                           LimitCase{"SmallLimit", 5, 5},
                                           LimitCase{"LargestCountPastLimit", INT_MAX, 10},
                                           LimitCase{"PastALoweredLimit", 7, 3},
                                           LimitCase{"PastZeroLimit", 3, 0},
                                           LimitCase{"PastNegativeLimit", 0, -4}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// One below the limit the last step is still taken and reaches the limit itself.
TEST(StepBelowLimit, LastStepOfEachMethodReachesTheLargestLimit) {
    // Worked values: the bisection of [1, 2] gives 1.5. The chord and the secant through (0, −2)
    // and (2, 2) both give 1. Newton from 1 gives 1 − (−1)/2 = 1.5. With accuracy 0, reaching the
    // limit means DoesNotConverge.
    const RootFunction f = ValueOf(kSquareMinusTwo);
    const RootFunction slope = SlopeOf(kSquareMinusTwo);
    const int below = INT_MAX - 1;
    const BracketStep bisection = BisectionNextStep(f, below, INT_MAX, 0.0, 1.0, 2.0, 1.0);
    EXPECT_EQ(bisection.point, 1.5);
    EXPECT_EQ(bisection.count, INT_MAX);
    EXPECT_EQ(bisection.verdict, Verdict::DoesNotConverge);
    const BracketStep chord = RegulaFalsiNextStep(f, below, INT_MAX, 0.0, 0.0, 2.0, 0.0);
    EXPECT_EQ(chord.point, 1.0);
    EXPECT_EQ(chord.count, INT_MAX);
    EXPECT_EQ(chord.verdict, Verdict::DoesNotConverge);
    const SecantStep secant = SecantNextStep(f, below, INT_MAX, 0.0, 0.0, 2.0);
    EXPECT_EQ(secant.point, 1.0);
    EXPECT_EQ(secant.count, INT_MAX);
    EXPECT_EQ(secant.verdict, Verdict::DoesNotConverge);
    const NewtonStep newton = NewtonNextStep(f, slope, below, INT_MAX, 0.0, 1.0);
    EXPECT_EQ(newton.point, 1.5);
    EXPECT_EQ(newton.count, INT_MAX);
    EXPECT_EQ(newton.verdict, Verdict::DoesNotConverge);
}

// The path that reaches such a count: a direct run with the largest limit and no accuracy, then
// a next step from the shown fields. The fields stay as the run left them.
TEST(StepAfterDirectRun, BracketingMethodsKeepTheRunsResult) {
    const RootFunction f = ValueOf(kSquareMinusTwo);
    // Accuracy 0 keeps the run going until the count equals INT_MAX. The next step then gets its
    // fields from the run's final bounds and point through RoundTrip.
    const BracketRun bisected = RunBisection(f, 0.0, 2.0, INT_MAX, 0.0);
    ASSERT_EQ(bisected.count, INT_MAX);
    const BracketStep bisection =
        BisectionNextStep(f, bisected.count, INT_MAX, 0.0, RoundTrip(bisected.lower),
                          RoundTrip(bisected.upper), RoundTrip(bisected.last));
    // Points are compared as shown texts: the step at the limit must leave the root field as the
    // run left it.
    EXPECT_EQ(Shown(bisection.point), Shown(bisected.last));
    EXPECT_EQ(bisection.count, INT_MAX);
    EXPECT_EQ(bisection.verdict, Verdict::DoesNotConverge);

    const BracketRun chorded = RunRegulaFalsi(f, 0.0, 2.0, INT_MAX, 0.0);
    ASSERT_EQ(chorded.count, INT_MAX);
    const BracketStep chord =
        RegulaFalsiNextStep(f, chorded.count, INT_MAX, 0.0, RoundTrip(chorded.lower),
                            RoundTrip(chorded.upper), RoundTrip(chorded.last));
    EXPECT_EQ(Shown(chord.point), Shown(chorded.last));
    EXPECT_EQ(chord.count, INT_MAX);
    EXPECT_EQ(chord.verdict, Verdict::DoesNotConverge);
}

TEST(StepAfterDirectRun, NewtonKeepsTheRunsResult) {
    const RootFunction f = ValueOf(kSquareMinusTwo);
    const RootFunction slope = SlopeOf(kSquareMinusTwo);
    const NewtonRun run = RunNewton(f, slope, 1.0, INT_MAX, 0.0);
    ASSERT_EQ(run.count, INT_MAX);
    // Newton's last point is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(run.last);
    const NewtonStep step = NewtonNextStep(f, slope, run.count, INT_MAX, 0.0, RoundTrip(*run.last));
    ASSERT_TRUE(step.point);
    EXPECT_EQ(Shown(*step.point), Shown(*run.last));
    EXPECT_EQ(step.count, INT_MAX);
    EXPECT_EQ(step.verdict, Verdict::DoesNotConverge);
}
