// SPDX-License-Identifier: GPL-3.0-or-later
// The shared equation of the root-finding methods: a polynomial of order 1 to 7 or the
// trigonometric form, evaluated from the texts of its coefficient fields.
#include "roots/engine/equation.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "common/engine/checked_math.h"
#include "common/engine/errors.h"
#include "common/engine/number_text.h"
#include "roots/engine/extended_math.h"

namespace nm {

namespace {

// ((k*2)*pi)*x*(1/360), rounded to double before cos or sin is taken.
double DegreeArgument(double k, double x) {
    const double turn = CheckedMul(CheckedMul(k, 2.0), std::numbers::pi);
    return CheckedMul(CheckedMul(turn, x), 1.0 / 360.0);
}

} // namespace

void Equation::SetType(EquationType type) {
    type_ = type;
}
// The evaluations trust the order: past kMaxOrder they would take k0 and k1 for coefficients,
// then read past the slots, and from 31 on the mask of needed slots is no longer defined.
void Equation::SetOrder(int order) {
    if (order < 1 || order > kMaxOrder)
        throw std::out_of_range("Polynomial order " + std::to_string(order) + " is not 1 to " +
                                std::to_string(kMaxOrder));
    order_ = order;
}

void Equation::SetCoefficientText(int slot, const std::string& text) {
    if (texts_[slot] == text)
        return;
    texts_[slot] = text;
    converted_ &= ~(1u << slot);
}

const std::string& Equation::CoefficientText(int slot) const {
    return texts_[slot];
}

// A failed conversion is not cached, so each evaluation throws it again, exactly as a fresh
// conversion of the unchanged text would.
double Equation::Coefficient(int slot) const {
    const std::uint32_t bit = 1u << slot;
    if (!(converted_ & bit)) {
        values_[slot] = ParseFloat(texts_[slot]);
        converted_ |= bit;
    }
    return values_[slot];
}

double Equation::EvaluateChecked(double x) const {
    // Any number here would pass for a value of f: a run would then "converge" at a point
    // that is no root of anything.
    if (type_ == EquationType::None)
        throw NoEquationError();
    // Both types convert alpha0 and alpha1 first, whatever else they need.
    const double a0 = Coefficient(0);
    const double a1 = Coefficient(1);
    if (type_ == EquationType::Trigonometric) {
        const double k0 = Coefficient(kK0);
        const double k1 = Coefficient(kK1);
        const double c = std::cos(DegreeArgument(k0, x));
        const double s = std::sin(DegreeArgument(k1, x));
        return CheckedAdd(CheckedMul(a0, c), CheckedMul(a1, s));
    }
    const long double lx = x;
    long double sum = CheckedExtended(CheckedExtended(a1 * lx) + a0);
    for (int k = 2; k <= order_; ++k) {
        const long double power = CheckedExtended(IntegerPower(lx, k));
        const long double term = CheckedExtended(Coefficient(k) * power);
        sum = CheckedExtended(sum + term);
    }
    return StoreDouble(sum);
}

double Equation::Derivative(double x) const {
    if (type_ == EquationType::None)
        throw NoEquationError();
    // Converted as for f, so a bad alpha0 text fails here too.
    const double a0 = Coefficient(0);
    const double a1 = Coefficient(1);
    if (type_ == EquationType::Trigonometric) {
        // Not offered to the user; the true derivative keeps any caller sound.
        const double k0 = Coefficient(kK0);
        const double k1 = Coefficient(kK1);
        const double w0 =
            CheckedMul(CheckedMul(CheckedMul(k0, 2.0), std::numbers::pi), 1.0 / 360.0);
        const double w1 =
            CheckedMul(CheckedMul(CheckedMul(k1, 2.0), std::numbers::pi), 1.0 / 360.0);
        const double d0 = CheckedMul(CheckedMul(-a0, std::sin(DegreeArgument(k0, x))), w0);
        const double d1 = CheckedMul(CheckedMul(a1, std::cos(DegreeArgument(k1, x))), w1);
        return CheckedAdd(d0, d1);
    }
    (void)a0;
    if (order_ < 2)
        return a1; // a straight line: its slope
    double sum = CheckedAdd(CheckedMul(CheckedMul(2.0, Coefficient(2)), x), a1);
    for (int k = 3; k <= order_; ++k) {
        const double factor = CheckedMul(static_cast<double>(k), Coefficient(k));
        sum = CheckedAdd(sum, CheckedMul(factor, CheckedPow(x, k - 1)));
    }
    return sum;
}

} // namespace nm
