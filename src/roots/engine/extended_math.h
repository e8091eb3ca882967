// SPDX-License-Identifier: GPL-3.0-or-later
// Extended-precision intermediates of the root-finding arithmetic and their store to double.
#pragma once

#include <cfloat>
#include <cmath>

#include "common/engine/checked_math.h"

namespace nm {

// An extended intermediate made from finite operands: infinity is an overflow (possible only
// where long double is no wider than double), not-a-number an invalid operation.
inline long double CheckedExtended(long double x) {
    if (std::isnan(x))
        RaiseInvalidOperation();
    if (std::isinf(x))
        RaiseOverflow();
    return x;
}

// x^k as the general power function gives it, for x converted from a double. The square x*x is
// rounded once, as the library rounds it; the cube x*(x*x) rounds twice yet matches the library
// on this platform (the engine tests compare both bit for bit over a wide spread of values). Both
// cost a fraction of the call. From k = 4 on the library's last bit differs, so it is kept.
inline long double IntegerPower(long double x, int k) {
    if (k == 2)
        return x * x;
    if (k == 3)
        return x * (x * x);
    return std::pow(x, static_cast<long double>(k));
}

// Rounds an extended value to double; a value that rounds beyond the double range is an
// overflow, as the store of an extended register reports it.
inline double StoreDouble(long double x) {
    CheckedExtended(x);
    // Half an ulp above DBL_MAX still rounds down to DBL_MAX; from there on it rounds to
    // infinity. The conversion itself is only defined inside the double range.
    const long double limit =
        static_cast<long double>(DBL_MAX) + std::ldexp(static_cast<long double>(1.0), 970);
    if (std::fabs(x) >= limit)
        RaiseOverflow();
    if (std::fabs(x) > static_cast<long double>(DBL_MAX))
        return x > 0 ? DBL_MAX : -DBL_MAX;
    return static_cast<double>(x);
}

// Where the line through (u, fu) and (v, fv) meets the x axis: v - fv*((v - u)/(fv - fu)),
// with the quotient formed first and every intermediate kept in extended precision.
inline double SecantThrough(double v, double fv, double u, double fu) {
    const long double run = static_cast<long double>(v) - u;
    const long double rise = static_cast<long double>(fv) - fu;
    if (rise == 0.0L) {
        if (run == 0.0L)
            RaiseInvalidOperation();
        RaiseDivisionByZero();
    }
    const long double quotient = CheckedExtended(run / rise);
    return StoreDouble(CheckedExtended(v - CheckedExtended(fv * quotient)));
}

} // namespace nm
