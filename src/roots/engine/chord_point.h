// SPDX-License-Identifier: GPL-3.0-or-later
// The chord point shared by regula falsi and the secant method.
#pragma once

#include "roots/engine/extended_math.h"
#include "roots/engine/root_results.h"

namespace nm {

// Where the chord through (u, f(u)) and (v, f(v)) meets the x axis:
// v - f(v)*((v - u)/(f(v) - f(u))), the quotient kept in extended precision. f(v) is evaluated
// before f(u), so when both evaluations fail the fault of v is the one reported. Equal function
// values are a floating-point division by zero; two equal points (0/0) an invalid operation.
// Inline, so that each method's loop can take it in as it did its own copy.
inline double ChordPoint(const RootFunction& f, double u, double v) {
    const double fv = f(v);
    const double fu = f(u);
    return SecantThrough(v, fv, u, fu);
}

} // namespace nm
