// SPDX-License-Identifier: GPL-3.0-or-later
// The shared equation of the root-finding methods: a polynomial of order 1 to 7 or the
// trigonometric form, evaluated from the texts of its coefficient fields.
#pragma once

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "roots/engine/extended_math.h"

namespace nm {

enum class EquationType { None, Polynomial, Trigonometric };

// Coefficient slots: 0..7 are alpha0..alpha7, 8 is k0 and 9 is k1.
inline constexpr int kK0 = 8;
inline constexpr int kK1 = 9;
// The highest polynomial order, the last alpha slot.
inline constexpr int kMaxOrder = 7;

// The equation in force. Each evaluation behaves as if it converted the coefficient texts it
// needs again (same values, same conversion failure in the same order), but a text is parsed
// only once until it changes.
class Equation {
  public:
    void SetType(EquationType type);
    EquationType Type() const { return type_; }
    // The polynomial order in force, 1..kMaxOrder; any other order throws std::out_of_range
    // and leaves the order as it was.
    void SetOrder(int order);
    int Order() const { return order_; }
    void SetCoefficientText(int slot, const std::string& text);
    const std::string& CoefficientText(int slot) const;

    // f(x); throws ConversionError for an unconvertible coefficient text it needs, and
    // NoEquationError while no type is chosen.
    double Evaluate(double x) const {
        if (type_ == EquationType::Polynomial) {
            const int top = order_ > 1 ? order_ : 1;
            const std::uint32_t needed = (2u << top) - 1u;
            if ((converted_ & needed) == needed) {
                // Once an intermediate is infinite or not a number so is the sum. A sum within
                // the double range therefore needed no fault and stores as it is; anything else
                // goes through the checked evaluation, which names the first fault or applies
                // the rounding at the top of the range.
                const long double lx = x;
                long double sum = values_[1] * lx + values_[0];
                for (int k = 2; k <= order_; ++k)
                    sum += values_[k] * IntegerPower(lx, k);
                if (std::fabs(sum) <= static_cast<long double>(DBL_MAX))
                    return static_cast<double>(sum);
            }
        }
        return EvaluateChecked(x);
    }
    // f'(x) of a polynomial of order 2..7; NoEquationError while no type is chosen.
    double Derivative(double x) const;

  private:
    double Coefficient(int slot) const;
    // The evaluation that converts as it goes and checks every intermediate: the reference
    // behaviour, taken whenever a needed text is not converted yet or the quick sum is not finite.
    double EvaluateChecked(double x) const;

    EquationType type_ = EquationType::None;
    int order_ = 1;
    std::array<std::string, 10> texts_{};
    // Converted values side by side, and a bit per slot whose value is valid: a graph evaluates
    // millions of times, so the common case is one mask test and plain arithmetic.
    mutable std::array<double, 10> values_{};
    mutable std::uint32_t converted_ = 0;
};

} // namespace nm
