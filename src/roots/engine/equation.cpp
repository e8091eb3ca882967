// The shared equation of the root-finding methods: a polynomial of order 1 to 7 or the
// trigonometric form, evaluated from the texts of its coefficient fields.
#include "roots/engine/equation.h"

namespace nm {

void Equation::SetType(EquationType type) { type_ = type; }
void Equation::SetOrder(int order) { order_ = order; }
void Equation::SetCoefficientText(int slot, const std::string& text) {
    slots_[slot].text = text;
    slots_[slot].value.reset();
}
const std::string& Equation::CoefficientText(int slot) const { return slots_[slot].text; }
double Equation::Evaluate(double) const { return 0.0; }
double Equation::Derivative(double) const { return 0.0; }
double Equation::Coefficient(int) const { return 0.0; }

} // namespace nm
