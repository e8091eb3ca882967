// SPDX-License-Identifier: GPL-3.0-or-later
// The bisection method: whole runs and single steps on a bracketing interval.
#include "roots/engine/bisection.h"

#include "common/engine/checked_math.h"
#include "roots/engine/bracketing.h"

namespace nm {

namespace {

// Has the BracketPoint signature so that Bracketing can call it; the function is not needed, since
// the midpoint depends only on the bounds.
double Midpoint(const RootFunction&, double a, double b) {
    return BisectionMidpoint(a, b);
}

// Built once at compile time. Runs, first steps and next steps all share this midpoint, and graphs
// draw each point as a bracket.
constexpr Bracketing kBisection{&Midpoint, IterationFigure::Bracket};

} // namespace

double BisectionMidpoint(double a, double b) {
    // The sum is formed first and then halved: for a = 1 and b = 2, (1 + 2)*0.5 gives 1.5.
    return CheckedMul(CheckedAdd(a, b), 0.5);
}

BracketRun RunBisection(const RootFunction& f, double a, double b, int n, double eps,
                        const RunObserver& observer) {
    // Run performs the sign test f(a)*f(b) < 0 itself and reports conditionFailed without
    // computing any midpoint.
    return kBisection.Run(f, a, b, n, eps, observer);
}

BracketStep BisectionFirstStep(const RootFunction& f, double a, double b, int n, double eps,
                               const PointShown& shown) {
    return kBisection.FirstStep(f, a, b, n, eps, shown);
}

BracketStep BisectionNextStep(const RootFunction& f, int count, int n, double eps, double a,
                              double b, double previous, const PointShown& shown) {
    return kBisection.NextStep(f, count, n, eps, a, b, previous, shown);
}

} // namespace nm
