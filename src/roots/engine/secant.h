// SPDX-License-Identifier: GPL-3.0-or-later
// The secant method: whole runs and single steps from two starting values.
#pragma once

#include "roots/engine/chord_point.h"
#include "roots/engine/root_results.h"

namespace nm {

struct SecantRun {
    bool conditionFailed = false; // f(X0)*f(X1) >= 0; nothing else is set
    bool abandoned = false;       // the observer stopped the run; nothing else is set
    Verdict verdict = Verdict::Converges;
    double first = 0.0;
    double last = 0.0;     // the extracted root
    double previous = 0.0; // the point before the last (X0 after a single point)
    int count = 0;
};

struct SecantStep {
    bool conditionFailed = false; // first step only; nothing else is set
    double previous = 0.0;        // the point to show as the previous root
    double point = 0.0;           // the new point
    int count = 0;
    std::optional<Verdict> verdict; // empty: stepping goes on (or the fault below)
    // A fault of the stopping test, after the fields above are written: the window writes
    // them, then raises it.
    std::exception_ptr fault;
    // The iteration this step made; empty when it made none.
    std::optional<RootIteration> iteration;
};

// Each point is ChordPoint of the two before it. The first point comes from (X0, X1); the k-th from
// the two points before it, where the point before the first is X0, not X1.
SecantRun RunSecant(const RootFunction& f, double x0, double x1, int n, double eps,
                    const RunObserver& observer = {});
SecantStep SecantFirstStep(const RootFunction& f, double x0, double x1, int n, double eps);
// From the shown previous point, last point and count. A count at or past the limit takes no
// step: the given pair comes back with that count and the verdict DoesNotConverge.
SecantStep SecantNextStep(const RootFunction& f, int count, int n, double eps, double previous,
                          double last);

} // namespace nm
