// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the root-finding engine tests: equations from coefficient texts.
#pragma once

#include <initializer_list>
#include <string>

#include "common/engine/number_text.h"
#include "roots/engine/equation.h"
#include "roots/engine/root_results.h"

namespace nm::testing {

// A polynomial from its coefficient texts alpha0, alpha1, ...; the order is the last index.
inline Equation Polynomial(std::initializer_list<const char*> coefficients) {
    Equation equation;
    equation.SetType(EquationType::Polynomial);
    int slot = 0;
    for (const char* text : coefficients)
        equation.SetCoefficientText(slot++, text);
    equation.SetOrder(slot - 1);
    return equation;
}

inline Equation Trigonometric(const char* a0, const char* a1, const char* k0, const char* k1) {
    Equation equation;
    equation.SetType(EquationType::Trigonometric);
    equation.SetCoefficientText(0, a0);
    equation.SetCoefficientText(1, a1);
    equation.SetCoefficientText(kK0, k0);
    equation.SetCoefficientText(kK1, k1);
    return equation;
}

inline RootFunction ValueOf(const Equation& equation) {
    return [&equation](double x) { return equation.Evaluate(x); };
}

inline RootFunction SlopeOf(const Equation& equation) {
    return [&equation](double x) { return equation.Derivative(x); };
}

// How a value shows in a result field.
inline std::string Shown(double value) {
    return FormatGeneral(value);
}

} // namespace nm::testing
