// SPDX-License-Identifier: GPL-3.0-or-later
// The regula falsi engine: chord points, whole and stepped runs, the shared bracketing rules.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "common/engine/checked_math.h"
#include "roots/engine/regula_falsi.h"
#include "roots_test_support.h"

using namespace nm;
using namespace nm::testing;

namespace {

// x^2 - 2, coefficients from the constant term up.
const Equation kSquareMinusTwo = Polynomial({"-2", "0", "1"});

// The chord points of x^2 - 2 on [0, 2]: each p/q is followed by (p + 2q)/(p + q) against 2.
const std::vector<std::string> kChordPoints = {Shown(1.0),         Shown(4.0 / 3.0),
                                               Shown(7.0 / 5.0),   Shown(24.0 / 17.0),
                                               Shown(41.0 / 29.0), Shown(140.0 / 99.0)};

// Like the bisection helper, but it keeps the shown texts so they can be compared with
// kChordPoints.
struct SteppedRun {
    std::vector<std::string> shown;
    std::optional<Verdict> verdict;
    int count = 0;
    double lower = 0.0;
    double upper = 0.0;
};

// Feeds each next step the count, plus the bounds and the previous point, both read back from
// text.
SteppedRun StepThrough(const Equation& equation, double a, double b, int n, double eps) {
    SteppedRun run;
    BracketStep step = RegulaFalsiFirstStep(ValueOf(equation), a, b, n, eps);
    EXPECT_FALSE(step.conditionFailed);
    for (;;) {
        run.shown.push_back(Shown(step.point));
        // Only a step that moves a bound replaces the copies.
        if (step.change != BoundChange::Unchanged) {
            run.lower = RoundTrip(step.lower);
            run.upper = RoundTrip(step.upper);
        }
        run.count = step.count;
        if (step.verdict) {
            run.verdict = step.verdict;
            return run;
        }
        step = RegulaFalsiNextStep(ValueOf(equation), run.count, n, eps, run.lower, run.upper,
                                   RoundTrip(step.point));
    }
}

} // namespace

TEST(RegulaFalsi, ChordPointOfTheStartingInterval) {
    // On [0, 2] f is -2 and 2, so the chord crosses at 1. On [1, 2] it runs from -1 to 2 and
    // crosses at 1 + 1/3 = 4/3.
    EXPECT_EQ(ChordPoint(ValueOf(kSquareMinusTwo), 0.0, 2.0), 1.0);
    EXPECT_EQ(Shown(ChordPoint(ValueOf(kSquareMinusTwo), 1.0, 2.0)), Shown(4.0 / 3.0));
}

// With the right end fixed at 2 (f = 2), the chord from x meets the axis at (2x + 2) / (x + 2).
// That gives 1, 4/3, 7/5, 24/17, 41/29, 140/99, and only the last pair is under 0.001 apart (about
// 0.00035).
TEST(RegulaFalsi, ConvergesAfterSixChordPoints) {
    const BracketRun run = RunRegulaFalsi(ValueOf(kSquareMinusTwo), 0.0, 2.0, 100, 0.001);
    ASSERT_FALSE(run.conditionFailed);
    EXPECT_EQ(run.verdict, Verdict::Converges);
    EXPECT_EQ(run.count, 6);
    EXPECT_EQ(run.first, 1.0);
    EXPECT_EQ(Shown(run.last), kChordPoints.back());
    // Every chord point lies left of sqrt(2), so each replaces the lower bound and the upper bound
    // stays 2.
    EXPECT_EQ(run.lower, run.last);
    EXPECT_EQ(run.upper, 2.0);
}

TEST(RegulaFalsi, SteppedRunShowsEveryChordPoint) {
    const SteppedRun stepped = StepThrough(kSquareMinusTwo, 0.0, 2.0, 100, 0.001);
    EXPECT_EQ(stepped.shown, kChordPoints);
    EXPECT_EQ(stepped.verdict, Verdict::Converges);
    EXPECT_EQ(stepped.count, 6);
    EXPECT_EQ(stepped.upper, 2.0);
}

struct LimitCase {
    const char* name;
    bool stepped;
};

class RegulaFalsiLimitTest : public ::testing::TestWithParam<LimitCase> {};

// The same limit of three, reached both by the whole run and by stepping. Both must stop at 7/5 =
// 1.4 with bounds [1.4, 2].
TEST_P(RegulaFalsiLimitTest, LimitOfThree) {
    double last = 0.0, lower = 0.0, upper = 0.0;
    Verdict verdict{};
    int count = 0;
    if (GetParam().stepped) {
        const SteppedRun run = StepThrough(kSquareMinusTwo, 0.0, 2.0, 3, 0.001);
        verdict = *run.verdict;
        count = run.count;
        // The stepped point is compared after parsing its shown text back.
        last = ParseFloat(run.shown.back());
        lower = run.lower;
        upper = run.upper;
    } else {
        const BracketRun run = RunRegulaFalsi(ValueOf(kSquareMinusTwo), 0.0, 2.0, 3, 0.001);
        verdict = run.verdict;
        count = run.count;
        last = run.last;
        lower = run.lower;
        upper = run.upper;
    }
    EXPECT_EQ(verdict, Verdict::DoesNotConverge);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Shown(last), "1,4");
    EXPECT_EQ(Shown(lower), "1,4");
    EXPECT_EQ(upper, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Modes, RegulaFalsiLimitTest,
                         ::testing::Values(LimitCase{"Direct", false}, LimitCase{"Stepped", true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// [2, 3] gives f = 2 and 7, and [-1, 1] gives -1 and -1: the same sign at both ends, which both
// entries refuse.
TEST(RegulaFalsi, SameSignsRefuseTheStart) {
    EXPECT_TRUE(RunRegulaFalsi(ValueOf(kSquareMinusTwo), 2.0, 3.0, 100, 0.001).conditionFailed);
    EXPECT_TRUE(
        RegulaFalsiFirstStep(ValueOf(kSquareMinusTwo), -1.0, 1.0, 100, 0.001).conditionFailed);
}

TEST(RegulaFalsi, HugeLimitWithoutAccuracyEndsAsTheShortRunDoes) {
    const BracketRun shortRun = RunRegulaFalsi(ValueOf(kSquareMinusTwo), 0.0, 2.0, 1003, 0.0);
    // With eps 0 no chord point counts as close enough, so the long run counts to INT_MAX and must
    // end where the short one does.
    const BracketRun longRun = RunRegulaFalsi(ValueOf(kSquareMinusTwo), 0.0, 2.0, INT_MAX, 0.0);
    EXPECT_EQ(longRun.count, INT_MAX);
    EXPECT_EQ(longRun.verdict, Verdict::DoesNotConverge);
    EXPECT_EQ(longRun.last, shortRun.last);
    EXPECT_EQ(longRun.lower, shortRun.lower);
    EXPECT_EQ(longRun.upper, shortRun.upper);
}

TEST(RegulaFalsi, FaultOfTheStoppingTestComesAfterTheStep) {
    // The first comparison is with A = -1E308; the chord point lies near +9E307, so their
    // difference leaves the double range after the step's fields exist.
    const RootFunction f = [](double x) { return CheckedSub(x * 1e-200, 9e107); };
    // f(-1E308) is about -1.9E108 and f(1E308) about 1E107, so the start brackets the root at
    // 9E307.
    const BracketStep step = RegulaFalsiFirstStep(f, -1e308, 1e308, 100, 0.001);
    ASSERT_FALSE(step.conditionFailed);
    EXPECT_NEAR(step.point, 9e307, 1e295);
    EXPECT_EQ(step.count, 1);
    EXPECT_FALSE(step.verdict.has_value());
    // The stopping test's overflow is kept in fault for the caller to rethrow, while the point and
    // count are already set and no verdict is given.
    ASSERT_TRUE(step.fault);
    EXPECT_THROW(std::rethrow_exception(step.fault), FloatingPointError);
}
