// SPDX-License-Identifier: GPL-3.0-or-later
// The Newton-Raphson method: whole runs and single steps from one starting value.
#include "roots/engine/newton.h"

#include "common/engine/checked_math.h"
#include "roots/engine/iteration.h"

namespace nm {

// Reads f' first and calls f only when the slope is usable, so a zero or not-a-number slope gives
// nothing without evaluating f at all. For f(x) = x² - 2 at x = 1: the slope is 2 and the value
// -1, so the result is 1 - (-1/2) = 1.5.
std::optional<double> NewtonPoint(const RootFunction& f, const RootFunction& derivative, double x) {
    const double slope = derivative(x);
    // A not-a-number slope fails the comparison with zero as well.
    if (!(slope != 0.0) || std::isnan(slope))
        return std::nullopt;
    const double value = f(x);
    return CheckedSub(x, CheckedDiv(value, slope));
}

// Each pass steps from the previous iterate, which is X0 on the first pass. It stops at a zero
// derivative, at n iterates, or when StillApart(x, next, eps) is false, so the first iterate is
// compared with X0.
NewtonRun RunNewton(const RootFunction& f, const RootFunction& derivative, double x0, int n,
                    double eps, const RunObserver& observer) {
    NewtonRun run;
    CycleSkipper<1> cycle;
    double x = x0;
    int k = 0;
    // Once the observer returns false, it is never called again for this run.
    bool reporting = static_cast<bool>(observer.iteration);
    for (;;) {
        if (k > 0)
            x = *run.last;
        const std::optional<double> next = NewtonPoint(f, derivative, x);
        if (!next) {
            run.zeroDerivative = true;
            break;
        }
        if (k == 0) {
            run.first = next;
            if (observer.firstPoint)
                observer.firstPoint(*next);
        }
        run.last = next;
        ++k;
        if (reporting)
            reporting = observer.iteration({.count = k,
                                            .point = *next,
                                            .figure = IterationFigure::Tangent,
                                            .from = x,
                                            .to = x});
        if (k >= n || !StillApart(x, *next, eps))
            break;
        // Asked only after the stopping test, so a run that ends on this iterate is never reported
        // as abandoned.
        if (Abandoned(observer, k))
            return Flagged<NewtonRun>(&NewtonRun::abandoned);
        // May move k forward over whole repeats of the iterate, and the observer is not told of
        // the iterations skipped.
        k = cycle.Next({*next}, k, n);
    }
    // With n = 5, stopping at k = 3 converges and stopping at k = 5 does not; a zero derivative
    // never converges, whatever k is.
    run.verdict = run.zeroDerivative ? Verdict::DoesNotConverge : VerdictAt(k, n);
    run.count = k;
    return run;
}

namespace {

// On a zero derivative the count stays as given; otherwise it grows by one and DecideStep judges
// the step from x to the new iterate.
NewtonStep Step(const RootFunction& f, const RootFunction& derivative, int count, int n, double eps,
                double x) {
    NewtonStep step;
    step.count = count;
    step.point = NewtonPoint(f, derivative, x);
    if (!step.point) {
        step.zeroDerivative = true;
        step.verdict = Verdict::DoesNotConverge;
        return step;
    }
    step.count = count + 1;
    step.iteration = RootIteration{.count = step.count,
                                   .point = *step.point,
                                   .figure = IterationFigure::Tangent,
                                   .from = x,
                                   .to = x};
    DecideStep(step, x, *step.point, n, eps);
    return step;
}

} // namespace

NewtonStep NewtonFirstStep(const RootFunction& f, const RootFunction& derivative, double x0, int n,
                           double eps) {
    return Step(f, derivative, 0, n, eps, x0);
}

NewtonStep NewtonNextStep(const RootFunction& f, const RootFunction& derivative, int count, int n,
                          double eps, double x) {
    // At or past the limit no further iterate is due: the run's verdict at its limit, the iterate
    // as given, and no count + 1 that could pass INT_MAX.
    if (count >= n) {
        NewtonStep step;
        step.point = x;
        step.count = count;
        step.verdict = Verdict::DoesNotConverge;
        return step;
    }
    return Step(f, derivative, count, n, eps, x);
}

} // namespace nm
