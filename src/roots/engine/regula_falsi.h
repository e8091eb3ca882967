// The regula falsi method: whole runs and single steps on a bracketing interval.
#pragma once

#include "roots/engine/root_results.h"

namespace nm {

// Where the chord through (a, f(a)) and (b, f(b)) meets the x axis:
// b - f(b)*((b - a)/(f(b) - f(a))), the quotient kept in extended precision.
double ChordPoint(const RootFunction& f, double a, double b);

// As bisection, with the chord point in place of the midpoint.
BracketRun RunRegulaFalsi(const RootFunction& f, double a, double b, int n, double eps,
                          const RunObserver& observer = {});
BracketStep RegulaFalsiFirstStep(const RootFunction& f, double a, double b, int n, double eps,
                                 const PointShown& shown = {});
BracketStep RegulaFalsiNextStep(const RootFunction& f, int count, int n, double eps, double a,
                                double b, double previous, const PointShown& shown = {});

} // namespace nm
