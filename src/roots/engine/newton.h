// SPDX-License-Identifier: GPL-3.0-or-later
// The Newton-Raphson method: whole runs and single steps from one starting value.
#pragma once

#include "roots/engine/root_results.h"

namespace nm {

// x - f(x)/f'(x), or nothing when f'(x) is zero (or not a number); f' is evaluated first.
std::optional<double> NewtonPoint(const RootFunction& f, const RootFunction& derivative, double x);

struct NewtonRun {
    bool abandoned = false; // the observer stopped the run; nothing else is set
    Verdict verdict = Verdict::Converges;
    bool zeroDerivative = false;
    std::optional<double> first; // the first iterate, if one was computed
    std::optional<double> last;  // the last iterate, if one was computed
    int count = 0;
};

struct NewtonStep {
    bool zeroDerivative = false;
    std::optional<double> point;    // the new iterate; empty on a zero derivative
    int count = 0;                  // the count to show
    std::optional<Verdict> verdict; // empty: stepping goes on (or the fault below)
    // A fault of the stopping test, after the fields above are written: the window writes
    // them, then raises it.
    std::exception_ptr fault;
    // The iteration this step made; empty when it made none.
    std::optional<RootIteration> iteration;
};

// Iterates from x0 until n iterates, two successive points closer than eps, or a zero
// derivative (which never converges).
NewtonRun RunNewton(const RootFunction& f, const RootFunction& derivative, double x0, int n,
                    double eps, const RunObserver& observer = {});
NewtonStep NewtonFirstStep(const RootFunction& f, const RootFunction& derivative, double x0, int n,
                           double eps);
// From the shown last iterate and count. A count at or past the limit takes no step: the given
// iterate comes back with that count and the verdict DoesNotConverge.
NewtonStep NewtonNextStep(const RootFunction& f, const RootFunction& derivative, int count, int n,
                          double eps, double x);

} // namespace nm
