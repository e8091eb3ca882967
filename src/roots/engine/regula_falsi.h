// SPDX-License-Identifier: GPL-3.0-or-later
// The regula falsi method: whole runs and single steps on a bracketing interval.
#pragma once

#include "roots/engine/chord_point.h"
#include "roots/engine/root_results.h"

namespace nm {

// As bisection, with ChordPoint(f, a, b) in place of the midpoint.
BracketRun RunRegulaFalsi(const RootFunction& f, double a, double b, int n, double eps,
                          const RunObserver& observer = {});
BracketStep RegulaFalsiFirstStep(const RootFunction& f, double a, double b, int n, double eps,
                                 const PointShown& shown = {});
BracketStep RegulaFalsiNextStep(const RootFunction& f, int count, int n, double eps, double a,
                                double b, double previous, const PointShown& shown = {});

} // namespace nm
