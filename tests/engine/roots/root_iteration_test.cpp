// SPDX-License-Identifier: GPL-3.0-or-later
// Iterations reported by the root finders: a whole run and a stepped one report the same rows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/engine/run_record.h"
#include "roots/engine/bisection.h"
#include "roots/engine/newton.h"
#include "roots/engine/regula_falsi.h"
#include "roots/engine/root_iteration.h"
#include "roots/engine/secant.h"
#include "roots_test_support.h"

using namespace nm;
using namespace nm::testing;

namespace {

const Equation kSquareMinusTwo = Polynomial({"-2", "0", "1"});
// ValueOf and SlopeOf keep a reference to the equation rather than a copy. kSquareMinusTwo is
// defined above them in the same file, so it is built first and lives as long as they do. Its
// coefficients are −2, 0 and 1, lowest first, so kF is x² − 2 and its root in [1, 2] is √2.
const RootFunction kF = ValueOf(kSquareMinusTwo);
const RootFunction kSlope = SlopeOf(kSquareMinusTwo);

// Each method case gets the same iteration limit for its direct and its stepped run, so that their
// numbers of rows can be compared.
constexpr int kLimit = 60;
// This accuracy is for regula falsi, secant and Newton; bisection uses kBisectionAccuracy instead.
constexpr double kAccuracy = 1e-12;
// A stepped bisection goes on from its bounds as shown, to 15 digits: from the 15th midpoint of
// [1, 2] on (15 binary places need 15 decimals) its last digit may part from a whole run's.
constexpr double kBisectionAccuracy = 1e-4;

// A stepped run as a window drives it: each press reads its state back from the texts it shows.
double Read(double value) {
    // Formatting and parsing again keeps only the digits that a field shows. Any digit beyond them
    // is lost before the next step, so a stepped run may differ from a whole run where those
    // digits matter.
    return ParseFloat(FormatGeneral(value));
}

// Every reported iterate is kept. Returning true asks the run to go on reporting; StopWhenRefused
// below shows that a false answer ends the reports.
std::vector<RootIteration> DirectRun(const std::function<void(const RunObserver&)>& run) {
    std::vector<RootIteration> seen;
    RunObserver observer;
    observer.iteration = [&seen](const RootIteration& i) {
        seen.push_back(i);
        return true;
    };
    run(observer);
    return seen;
}

template <class Step, class Next>
std::vector<RootIteration> SteppedRun(Step step, const Next& next) {
    // Rows are collected from the first step onward, and each later step is built by next from the
    // one before it. A step without an iterate ends the collection with no row.
    std::vector<RootIteration> seen;
    for (;;) {
        if (!step.iteration)
            break;
        seen.push_back(*step.iteration);
        // The row of a step with a verdict or a fault is kept before the loop ends. This way a
        // stepped run ends on the same last row as a whole run.
        if (step.verdict || step.fault)
            break;
        step = next(step);
    }
    return seen;
}

// One method, run two ways on the same function and start, together with the figure that every one
// of its iterates must carry.
struct MethodCase {
    const char* name;
    std::function<std::vector<RootIteration>()> direct;
    std::function<std::vector<RootIteration>()> stepped;
    IterationFigure figure;
};

// All four methods work on kF. The bracketing methods and the secant start from 1 and 2, while
// Newton starts from 1 alone.
std::vector<MethodCase> Methods() {
    return {
        {"Bisection",
         [] {
             return DirectRun([](const RunObserver& o) {
                 RunBisection(kF, 1.0, 2.0, kLimit, kBisectionAccuracy, o);
             });
         },
         [] {
             return SteppedRun(BisectionFirstStep(kF, 1.0, 2.0, kLimit, kBisectionAccuracy),
                               [](const BracketStep& s) {
                                   // The count passes through as it is, but the bounds and the
                                   // point come back through Read, just as a window gives them to
                                   // its next press.
                                   return BisectionNextStep(kF, s.count, kLimit, kBisectionAccuracy,
                                                            Read(s.lower), Read(s.upper),
                                                            Read(s.point));
                               });
         },
         IterationFigure::Bracket},
        {"RegulaFalsi",
         [] {
             return DirectRun(
                 [](const RunObserver& o) { RunRegulaFalsi(kF, 1.0, 2.0, kLimit, kAccuracy, o); });
         },
         [] {
             return SteppedRun(
                 RegulaFalsiFirstStep(kF, 1.0, 2.0, kLimit, kAccuracy), [](const BracketStep& s) {
                     return RegulaFalsiNextStep(kF, s.count, kLimit, kAccuracy, Read(s.lower),
                                                Read(s.upper), Read(s.point));
                 });
         },
         IterationFigure::Chord},
        {"Secant",
         [] {
             return DirectRun(
                 [](const RunObserver& o) { RunSecant(kF, 1.0, 2.0, kLimit, kAccuracy, o); });
         },
         [] {
             return SteppedRun(SecantFirstStep(kF, 1.0, 2.0, kLimit, kAccuracy),
                               [](const SecantStep& s) {
                                   // The secant step carries its pair from one press to the next:
                                   // the previous point and the current one.
                                   return SecantNextStep(kF, s.count, kLimit, kAccuracy,
                                                         Read(s.previous), Read(s.point));
                               });
         },
         IterationFigure::Chord},
        {"Newton",
         [] {
             return DirectRun(
                 [](const RunObserver& o) { RunNewton(kF, kSlope, 1.0, kLimit, kAccuracy, o); });
         },
         [] {
             return SteppedRun(
                 NewtonFirstStep(kF, kSlope, 1.0, kLimit, kAccuracy), [](const NewtonStep& s) {
                     // The Newton step's point is optional and is read through the pointer. Its
                     // next step gets only the shown iterate.
                     return NewtonNextStep(kF, kSlope, s.count, kLimit, kAccuracy, Read(*s.point));
                 });
         },
         IterationFigure::Tangent},
    };
}

class RootIterationTest : public ::testing::TestWithParam<MethodCase> {};

TEST_P(RootIterationTest, DirectAndSteppedRunsReportTheSameRows) {
    const MethodCase& c = GetParam();
    const std::vector<RootIteration> direct = c.direct();
    const std::vector<RootIteration> stepped = c.stepped();
    // At least four rows are needed, so that the comparison covers more than the first iterates.
    ASSERT_GE(direct.size(), 4u);
    ASSERT_EQ(direct.size(), stepped.size());
    for (std::size_t i = 0; i < direct.size(); ++i) {
        SCOPED_TRACE(i);
        // With this limit, the counts of a whole run go 1, 2, 3 and so on with no gap.
        EXPECT_EQ(direct[i].count, static_cast<int>(i) + 1);
        EXPECT_EQ(stepped[i].count, direct[i].count);
        EXPECT_EQ(direct[i].figure, c.figure);
        // The comparison is on the texts of the history rows, not on the raw doubles. Differences
        // beyond the shown digits therefore do not fail it.
        EXPECT_EQ(MakeRootHistoryRow(direct[i], kF).text, MakeRootHistoryRow(stepped[i], kF).text);
    }
}

// What produced each iterate: the point lies where the figure says, so a graph can draw it.
TEST_P(RootIterationTest, FigureProducesThePoint) {
    const MethodCase& c = GetParam();
    for (const RootIteration& i : c.direct()) {
        SCOPED_TRACE(i.count);
        const RootHistoryRow row = MakeRootHistoryRow(i, kF);
        // A row has values of f at from, at to and at the point only when each evaluation
        // succeeded; FaultOfTheFunctionLeavesTheValueEmpty shows a throwing f leaving one empty.
        ASSERT_TRUE(row.fromValue && row.toValue && row.value);
        // This is an exact equality, since the row's value is f evaluated at the same point.
        EXPECT_EQ(*row.value, kF(i.point));
        switch (i.figure) {
        case IterationFigure::Start:
            ADD_FAILURE() << "a run reports only the iterates it computes";
            break;
        case IterationFigure::Bracket:
            // The midpoint must match exactly, and the values at the ends must have opposite
            // signs, so the bracket holds a root. For example, [1, 2] gives 1.5 with f values −1
            // and 2.
            EXPECT_EQ(i.point, (i.from + i.to) / 2);
            EXPECT_LT(*row.fromValue * *row.toValue, 0.0);
            break;
        case IterationFigure::Chord:
            // On the chord through (from, f(from)) and (to, f(to)) at height zero.
            if (i.from != i.to) {
                // This is the linear interpolation between the two end values, taken at the point.
                // The check is skipped when from equals to, because the division would then have a
                // zero denominator.
                EXPECT_NEAR(*row.fromValue + (*row.toValue - *row.fromValue) * (i.point - i.from) /
                                                 (i.to - i.from),
                            0.0, 1e-9);
            }
            break;
        case IterationFigure::Tangent:
            // A tangent step has from equal to to. From 1, it gives 1 − (−1)/2 = 1.5.
            EXPECT_EQ(i.from, i.to);
            EXPECT_NEAR(i.point, i.from - kF(i.from) / kSlope(i.from), 1e-15);
            break;
        }
    }
}

// Each test instance is named after the method case.
INSTANTIATE_TEST_SUITE_P(Methods, RootIterationTest, ::testing::ValuesIn(Methods()),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(RootHistoryRow, FaultOfTheFunctionLeavesTheValueEmpty) {
    // The function throws above 1.5. Of from 1, to 2 and point 1.25, only the evaluation at 2
    // fails, and the other two values equal their x.
    const RootFunction failing = [](double x) -> double {
        if (x > 1.5)
            throw std::overflow_error("overflow");
        return x;
    };
    const RootHistoryRow row = MakeRootHistoryRow(
        {.count = 3, .point = 1.25, .figure = IterationFigure::Bracket, .from = 1.0, .to = 2.0},
        failing);
    // The row's text is the point as a field shows it, with a comma as the decimal separator.
    EXPECT_EQ(row.text, "1,25");
    EXPECT_EQ(row.value, 1.25);
    EXPECT_EQ(row.fromValue, 1.0);
    EXPECT_FALSE(row.toValue);
}

// A history that keeps no more rows is asked no more.
TEST(RootIterationReports, StopWhenRefused) {
    int reports = 0;
    RunObserver observer;
    // The third call returns false, because ++reports gives 3 and 3 < 3 is false. No fourth report
    // follows, yet the run goes on iterating, as run.count > 3 shows.
    observer.iteration = [&reports](const RootIteration&) { return ++reports < 3; };
    const NewtonRun run = RunNewton(kF, kSlope, 1.0, kLimit, kAccuracy, observer);
    EXPECT_EQ(reports, 3);
    EXPECT_GT(run.count, 3);
}

// The cycle a run jumps over is not reported: the counts stop being consecutive there, never
// running past the limit.
TEST(RootIterationCycles, JumpedCyclesAreNotReported) {
    const std::vector<RootIteration> seen =
        DirectRun([](const RunObserver& o) { RunBisection(kF, 1.0, 2.0, 1000000, 0.0, o); });
    ASSERT_FALSE(seen.empty());
    EXPECT_LT(seen.size(), 1000u);
    EXPECT_EQ(seen.back().count, 1000000);
}

// One interval [a, b] for the cubic, together with a fragment that must appear somewhere in the
// advice for it.
struct AdviceCase {
    const char* name;
    double a;
    double b;
    const char* line; // a part of the advice expected
};

class SignChangeAdviceTest : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(SignChangeAdviceTest, Says) {
    const AdviceCase& c = GetParam();
    // (x - 1)(x - 2)(x - 3): roots at 1, 2 and 3.
    const Equation cubic = Polynomial({"-6", "11", "-6", "1"});
    std::string all;
    // The advice lines are joined with newlines, so the fragment may lie in any one of them. A
    // failure prints the whole advice.
    for (const std::string& line : SignChangeAdvice(ValueOf(cubic), c.a, c.b))
        all += line + "\n";
    EXPECT_NE(all.find(c.line), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(Brackets, SignChangeAdviceTest,
                         ::testing::Values(AdviceCase{"OneRoot", 0.5, 1.5, "υπάρχει ρίζα"},
                                           AdviceCase{"ReversedEnds", 1.5, 0.5, "υπάρχει ρίζα"},
                                           AdviceCase{"TwoRootsHidden", 0.5, 2.5, "άρτιο πλήθος"},
                                           AdviceCase{"ThreeRoots", 0.5, 3.5,
                                                      "3 αλλαγές προσήμου"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(TangentAdvice, FlatTangentAtTheStart) {
    // x² + 1 has slope 2x. At 0 the slope is 0, and at 1 it is 2. Only the first advice line is
    // checked.
    const RootFunction square = [](double x) { return x * x + 1.0; };
    const RootFunction slope = [](double x) { return 2.0 * x; };
    EXPECT_NE(TangentAdvice(square, slope, 0.0).front().find("f′(X0) = 0"), std::string::npos);
    EXPECT_NE(TangentAdvice(square, slope, 1.0).front().find("δεν είναι οριζόντια"),
              std::string::npos);
}

} // namespace
