// SPDX-License-Identifier: GPL-3.0-or-later
// The bisection method: whole runs and single steps on a bracketing interval.
#pragma once

#include "roots/engine/root_results.h"

namespace nm {

// (a + b)*0.5
double BisectionMidpoint(double a, double b);

// Halves [a, b] until n midpoints were computed or two successive midpoints differ by less
// than eps (the first comparison is with a). At least one midpoint is always computed.
BracketRun RunBisection(const RootFunction& f, double a, double b, int n, double eps,
                        const RunObserver& observer = {});

// The first press of a stepped run: the condition test, then the first midpoint, which goes
// to shown before its sign test.
BracketStep BisectionFirstStep(const RootFunction& f, double a, double b, int n, double eps,
                               const PointShown& shown = {});

// A later press, from the values the window reads back from its fields: the shown count,
// the bounds and the previous midpoint. No condition test. A count at or past the limit takes
// no step: the given state comes back with that count and the verdict DoesNotConverge.
BracketStep BisectionNextStep(const RootFunction& f, int count, int n, double eps, double a,
                              double b, double previous, const PointShown& shown = {});

} // namespace nm
