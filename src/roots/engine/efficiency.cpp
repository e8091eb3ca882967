// SPDX-License-Identifier: GPL-3.0-or-later
// How close a method's root comes to the true root, as a percentage.
#include "roots/engine/efficiency.h"

#include <cmath>

#include "common/engine/checked_math.h"
#include "roots/engine/extended_math.h"

namespace nm {

double MethodEfficiency(double trueRoot, double methodRoot) {
    // The difference is rounded to double first; the quotient, product and difference follow
    // in extended precision, in that order.
    const double difference = CheckedSub(trueRoot, methodRoot);
    const long double deviation = std::fabs(difference);
    const long double scale = std::fabs(trueRoot);
    if (scale == 0.0L) {
        if (deviation == 0.0L)
            RaiseInvalidOperation();
        RaiseDivisionByZero();
    }
    const long double share = CheckedExtended(deviation / scale);
    const long double percent = CheckedExtended(share * 100.0L);
    return StoreDouble(CheckedExtended(100.0L - percent));
}

} // namespace nm
