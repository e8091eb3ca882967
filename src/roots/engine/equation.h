// The shared equation of the root-finding methods: a polynomial of order 1 to 7 or the
// trigonometric form, evaluated from the texts of its coefficient fields.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace nm {

enum class EquationType { None, Polynomial, Trigonometric };

// Coefficient slots: 0..7 are alpha0..alpha7, 8 is k0 and 9 is k1.
inline constexpr int kK0 = 8;
inline constexpr int kK1 = 9;

// The equation in force. Each evaluation behaves as if it converted the coefficient texts it
// needs again (same values, same conversion failure in the same order), but a text is parsed
// only once until it changes.
class Equation {
  public:
    void SetType(EquationType type);
    EquationType Type() const { return type_; }
    // The polynomial order in force, 1..7.
    void SetOrder(int order);
    int Order() const { return order_; }
    void SetCoefficientText(int slot, const std::string& text);
    const std::string& CoefficientText(int slot) const;

    // f(x); throws ConversionError for an unconvertible coefficient text it needs.
    double Evaluate(double x) const;
    // f'(x) of a polynomial of order 2..7.
    double Derivative(double x) const;

  private:
    struct Slot {
        std::string text;
        mutable std::optional<double> value; // cached conversion of text
    };
    double Coefficient(int slot) const;

    EquationType type_ = EquationType::None;
    int order_ = 1;
    std::array<Slot, 10> slots_{};
};

} // namespace nm
