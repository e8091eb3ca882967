// SPDX-License-Identifier: GPL-3.0-or-later
// Floating-point operations that report division by zero, invalid operations and overflow.
#pragma once

#include <cmath>
#include <initializer_list>

#include "common/engine/number_text.h"

namespace nm {

inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kOverflow = "Floating point overflow";

[[noreturn]] inline void RaiseDivisionByZero() {
    throw FloatingPointError(kDivisionByZero);
}
[[noreturn]] inline void RaiseInvalidOperation() {
    throw FloatingPointError(kInvalidOperation);
}
[[noreturn]] inline void RaiseOverflow() {
    throw FloatingPointError(kOverflow);
}

// Checks the result of an operation on the given operands: a NaN made from non-NaN operands is
// an invalid operation, an infinity made from finite operands an overflow. Underflow and loss
// of precision stay silent.
inline double CheckResult(double result, std::initializer_list<double> operands) {
    if (std::isnan(result)) {
        for (double x : operands)
            if (std::isnan(x))
                return result;
        RaiseInvalidOperation();
    }
    if (std::isinf(result)) {
        for (double x : operands)
            if (!std::isfinite(x))
                return result;
        RaiseOverflow();
    }
    return result;
}

// 0/0 is an invalid operation; any other x/0 a division by zero.
inline double CheckedDiv(double a, double b) {
    if (b == 0.0) {
        if (a == 0.0 || std::isnan(a))
            RaiseInvalidOperation();
        RaiseDivisionByZero();
    }
    return CheckResult(a / b, {a, b});
}

inline double CheckedMul(double a, double b) {
    return CheckResult(a * b, {a, b});
}
inline double CheckedAdd(double a, double b) {
    return CheckResult(a + b, {a, b});
}
inline double CheckedSub(double a, double b) {
    return CheckResult(a - b, {a, b});
}

inline double CheckedPow(double x, double y) {
    if (x == 0.0 && y < 0.0)
        RaiseDivisionByZero();
    return CheckResult(std::pow(x, y), {x, y});
}

inline double CheckedSqrt(double x) {
    if (x < 0.0)
        RaiseInvalidOperation();
    return std::sqrt(x);
}

inline double CheckedLog(double x) {
    if (x == 0.0)
        RaiseDivisionByZero();
    if (x < 0.0)
        RaiseInvalidOperation();
    return CheckResult(std::log(x), {x});
}

inline double CheckedExp(double x) {
    return CheckResult(std::exp(x), {x});
}

} // namespace nm
