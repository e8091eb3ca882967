// The loop shared by the bracketing methods (bisection, regula falsi); only the point differs.
#pragma once

#include "roots/engine/iteration.h"
#include "roots/engine/root_results.h"

namespace nm {

// The point of one iteration from the bounds, such as the midpoint or the chord point.
using BracketPoint = double (*)(const RootFunction& f, double a, double b);

namespace detail {

// Replaces the bound on the side of the root's sign change by c; a zero product keeps both.
inline BoundChange MoveBound(const RootFunction& f, double& a, double& b, double c) {
    const double product = SignProduct(f, a, c);
    if (product < 0.0) {
        b = c;
        return BoundChange::Upper;
    }
    if (product > 0.0) {
        a = c;
        return BoundChange::Lower;
    }
    return BoundChange::Unchanged;
}

inline BracketStep Step(const RootFunction& f, BracketPoint point, int count, int n, double eps,
                        double a, double b, double previous, const PointShown& shown) {
    BracketStep step;
    step.point = point(f, a, b);
    if (shown)
        shown(step.point);
    step.change = MoveBound(f, a, b, step.point);
    step.lower = a;
    step.upper = b;
    step.count = count + 1;
    DecideStep(step, previous, step.point, n, eps);
    return step;
}

} // namespace detail

inline BracketRun RunBracketing(const RootFunction& f, BracketPoint point, double a, double b,
                                int n, double eps, const RunObserver& observer) {
    BracketRun run;
    if (!(SignProduct(f, a, b) < 0.0)) {
        run.conditionFailed = true;
        return run;
    }
    CycleSkipper<3> cycle;
    double c = a; // the first comparison is with A
    int k = 0;
    for (;;) {
        const double p = c;
        c = point(f, a, b);
        if (k == 0) {
            run.first = c;
            if (observer.firstPoint)
                observer.firstPoint(c);
        }
        detail::MoveBound(f, a, b, c);
        ++k;
        if (k >= n || !StillApart(p, c, eps))
            break;
        if (Abandoned(observer, k))
            return Flagged<BracketRun>(&BracketRun::abandoned);
        k = cycle.Next({a, b, c}, k, n);
    }
    run.verdict = VerdictAt(k, n);
    run.last = c;
    run.count = k;
    run.lower = a;
    run.upper = b;
    return run;
}

inline BracketStep BracketingFirstStep(const RootFunction& f, BracketPoint point, double a,
                                       double b, int n, double eps, const PointShown& shown) {
    if (!(SignProduct(f, a, b) < 0.0))
        return Flagged<BracketStep>(&BracketStep::conditionFailed);
    return detail::Step(f, point, 0, n, eps, a, b, a, shown);
}

inline BracketStep BracketingNextStep(const RootFunction& f, BracketPoint point, int count, int n,
                                      double eps, double a, double b, double previous,
                                      const PointShown& shown) {
    return detail::Step(f, point, count, n, eps, a, b, previous, shown);
}

} // namespace nm
