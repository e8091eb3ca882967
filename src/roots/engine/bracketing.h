// SPDX-License-Identifier: GPL-3.0-or-later
// The loop shared by the bracketing methods (bisection, regula falsi); only the point differs.
#pragma once

#include "roots/engine/iteration.h"
#include "roots/engine/root_results.h"

namespace nm {

// The point of one iteration from the bounds, such as the midpoint or the chord point.
using BracketPoint = double (*)(const RootFunction& f, double a, double b);

// A bracketing method, made once from its point: each method names its point in one place and
// every run and step of it uses that point. The figure says what a graph draws for a point.
class Bracketing {
  public:
    constexpr Bracketing(BracketPoint point, IterationFigure figure)
        : point_(point), figure_(figure) {}

    BracketRun Run(const RootFunction& f, double a, double b, int n, double eps,
                   const RunObserver& observer) const {
        BracketRun run;
        if (!(SignProduct(f, a, b) < 0.0)) {
            run.conditionFailed = true;
            return run;
        }
        CycleSkipper<3> cycle;
        double c = a; // the first comparison is with A
        int k = 0;
        bool reporting = static_cast<bool>(observer.iteration);
        for (;;) {
            const double p = c;
            const double from = a;
            const double to = b;
            c = point_(f, a, b);
            if (k == 0) {
                run.first = c;
                if (observer.firstPoint)
                    observer.firstPoint(c);
            }
            MoveBound(f, a, b, c);
            ++k;
            if (reporting)
                reporting = observer.iteration(
                    {.count = k, .point = c, .figure = figure_, .from = from, .to = to});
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

    BracketStep FirstStep(const RootFunction& f, double a, double b, int n, double eps,
                          const PointShown& shown) const {
        if (!(SignProduct(f, a, b) < 0.0))
            return Flagged<BracketStep>(&BracketStep::conditionFailed);
        return Step(f, 0, n, eps, a, b, a, shown);
    }

    // A count read back at or past the limit (a graph's next step after a run that used up its
    // iterations) gets the run's verdict at its limit and the state as given: one more step
    // would go past the limit, and from INT_MAX its count would not even exist.
    BracketStep NextStep(const RootFunction& f, int count, int n, double eps, double a, double b,
                         double previous, const PointShown& shown) const {
        if (count >= n) {
            BracketStep step;
            step.point = previous;
            step.lower = a;
            step.upper = b;
            step.count = count;
            step.verdict = Verdict::DoesNotConverge;
            return step;
        }
        return Step(f, count, n, eps, a, b, previous, shown);
    }

  private:
    // Replaces the bound on the side of the root's sign change by c; a zero product keeps both.
    static BoundChange MoveBound(const RootFunction& f, double& a, double& b, double c) {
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

    BracketStep Step(const RootFunction& f, int count, int n, double eps, double a, double b,
                     double previous, const PointShown& shown) const {
        BracketStep step;
        const double from = a;
        const double to = b;
        step.point = point_(f, a, b);
        if (shown)
            shown(step.point);
        step.change = MoveBound(f, a, b, step.point);
        step.lower = a;
        step.upper = b;
        step.count = count + 1;
        step.iteration = RootIteration{
            .count = step.count, .point = step.point, .figure = figure_, .from = from, .to = to};
        DecideStep(step, previous, step.point, n, eps);
        return step;
    }

    BracketPoint point_;
    IterationFigure figure_;
};

} // namespace nm
