// SPDX-License-Identifier: GPL-3.0-or-later
// The secant method: whole runs and single steps from two starting values.
#include "roots/engine/secant.h"

#include "roots/engine/iteration.h"

namespace nm {

SecantRun RunSecant(const RootFunction& f, double x0, double x1, int n, double eps,
                    const RunObserver& observer) {
    SecantRun run;
    if (!(SignProduct(f, x0, x1) < 0.0)) {
        run.conditionFailed = true;
        return run;
    }
    CycleSkipper<2> cycle;
    double u = x0;
    double v = x1;
    double r = x0; // so that the first point's predecessor, and its comparison, is X0
    int k = 0;
    bool reporting = static_cast<bool>(observer.iteration);
    for (;;) {
        const double p = r;
        r = ChordPoint(f, u, v);
        if (k == 0) {
            run.first = r;
            if (observer.firstPoint)
                observer.firstPoint(r);
        }
        const RootIteration made{
            .count = k + 1, .point = r, .figure = IterationFigure::Chord, .from = u, .to = v};
        u = p;
        v = r;
        ++k;
        if (reporting)
            reporting = observer.iteration(made);
        if (k >= n || !StillApart(p, r, eps))
            break;
        if (Abandoned(observer, k))
            return Flagged<SecantRun>(&SecantRun::abandoned);
        k = cycle.Next({u, v}, k, n);
    }
    run.verdict = VerdictAt(k, n);
    run.last = r;
    run.previous = u;
    run.count = k;
    return run;
}

SecantStep SecantFirstStep(const RootFunction& f, double x0, double x1, int n, double eps) {
    if (!(SignProduct(f, x0, x1) < 0.0))
        return Flagged<SecantStep>(&SecantStep::conditionFailed);
    SecantStep step;
    step.point = ChordPoint(f, x0, x1);
    step.previous = x0;
    step.count = 1;
    step.iteration = RootIteration{
        .count = 1, .point = step.point, .figure = IterationFigure::Chord, .from = x0, .to = x1};
    DecideStep(step, x0, step.point, n, eps);
    return step;
}

SecantStep SecantNextStep(const RootFunction& f, int count, int n, double eps, double previous,
                          double last) {
    SecantStep step;
    // At or past the limit no further point is due: the run's verdict at its limit, the pair as
    // given, and no count + 1 that could pass INT_MAX.
    if (count >= n) {
        step.previous = previous;
        step.point = last;
        step.count = count;
        step.verdict = Verdict::DoesNotConverge;
        return step;
    }
    step.point = ChordPoint(f, previous, last);
    step.previous = last;
    step.count = count + 1;
    step.iteration = RootIteration{.count = step.count,
                                   .point = step.point,
                                   .figure = IterationFigure::Chord,
                                   .from = previous,
                                   .to = last};
    DecideStep(step, last, step.point, n, eps);
    return step;
}

} // namespace nm
