// SPDX-License-Identifier: GPL-3.0-or-later
// The regula falsi method: whole runs and single steps on a bracketing interval.
#include "roots/engine/regula_falsi.h"

#include "roots/engine/bracketing.h"

namespace nm {

namespace {

constexpr Bracketing kRegulaFalsi{&ChordPoint, IterationFigure::Chord};

} // namespace

BracketRun RunRegulaFalsi(const RootFunction& f, double a, double b, int n, double eps,
                          const RunObserver& observer) {
    return kRegulaFalsi.Run(f, a, b, n, eps, observer);
}

BracketStep RegulaFalsiFirstStep(const RootFunction& f, double a, double b, int n, double eps,
                                 const PointShown& shown) {
    return kRegulaFalsi.FirstStep(f, a, b, n, eps, shown);
}

BracketStep RegulaFalsiNextStep(const RootFunction& f, int count, int n, double eps, double a,
                                double b, double previous, const PointShown& shown) {
    return kRegulaFalsi.NextStep(f, count, n, eps, a, b, previous, shown);
}

} // namespace nm
