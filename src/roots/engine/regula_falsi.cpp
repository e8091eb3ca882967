// The regula falsi method: whole runs and single steps on a bracketing interval.
#include "roots/engine/regula_falsi.h"

#include "roots/engine/bracketing.h"

namespace nm {

BracketRun RunRegulaFalsi(const RootFunction& f, double a, double b, int n, double eps,
                          const RunObserver& observer) {
    return RunBracketing(f, ChordPoint, a, b, n, eps, observer);
}

BracketStep RegulaFalsiFirstStep(const RootFunction& f, double a, double b, int n, double eps,
                                 const PointShown& shown) {
    return BracketingFirstStep(f, ChordPoint, a, b, n, eps, shown);
}

BracketStep RegulaFalsiNextStep(const RootFunction& f, int count, int n, double eps, double a,
                                double b, double previous, const PointShown& shown) {
    return BracketingNextStep(f, ChordPoint, count, n, eps, a, b, previous, shown);
}

} // namespace nm
