// SPDX-License-Identifier: GPL-3.0-or-later
// The five built-in integrands: formulas, parameters, limit forms and domain rules.
#pragma once

#include <optional>
#include <string>

#include "integration/engine/integration_fields.h"

namespace nm {

inline constexpr int kIntegrandCount = 5;

// Integrands 1, 2 and 5 take their limits as p·π/q, integrands 3 and 4 as plain numbers.
enum class LimitForm { PiFraction, Plain };
LimitForm LimitFormOf(int k);
// How many of α, β, γ the integrand reads, in that order: 1 for integrand 2, 3 for integrand 3,
// 0 for the others.
int ParameterCount(int k);

// Every field the integrand uses passes IntegrationFieldOk: the four π-form fields (and α for
// integrand 2), or the two plain limits (and α, β, γ for integrand 3).
bool IntegrandFieldsOk(const IntegrandFields& fields);

// p·π/q, checked: q = 0 is a floating-point fault.
double PiFormLimit(double p, double q);

// The limits [X_α, X_β] the fields of the integrand give, converted in field order (lower p, lower
// q, upper p, upper q); empty when a π-form denominator is 0, a field the student got wrong
// rather than a fault to report. Throws ConversionError for a text that does not convert.
struct Limits {
    double lower = 0.0;
    double upper = 0.0;
};
std::optional<Limits> ReadLimits(const IntegrandFields& integrand);

// The parameters as the window holds them, as texts. The windows read a parameter from its field
// at every evaluation, so a text that passes the field check but does not convert (a lone minus)
// fails at the first evaluation that needs it, after whatever the run decided before. The texts
// do not change during a run, so the value is converted once, when first needed.
class IntegrandParameters {
  public:
    IntegrandParameters() = default;
    explicit IntegrandParameters(ParameterFields fields);
    // Already converted values, for callers that hold numbers (the trapezoid graph, tests).
    static IntegrandParameters Values(double alpha, double beta = 0.0, double gamma = 0.0);

    // Throw ConversionError when the text is no number.
    double Alpha() const;
    double Beta() const;
    double Gamma() const;

  private:
    static double Read(const std::string& text, std::optional<double>& value);
    ParameterFields fields_;
    mutable std::optional<double> alpha_;
    mutable std::optional<double> beta_;
    mutable std::optional<double> gamma_;
};

// f(x) of integrand k (1 … 5):
//   1: sin x · sin x
//   2: (x · sin x) / ((1 − (2α)·cos x) + α·α)
//   3: exp(−((α·(x·x) + β·x) + γ))
//   4: ln(1 + x) / x
//   5: x · ln(sin x)
// with ln(y) formed as log(y)/log(e), e = exp(1). Throws FloatingPointError for a division by
// zero, an invalid operation (the logarithm of a negative number, 0/0) or an overflow, and
// ConversionError for a parameter text that does not convert; std::out_of_range for a k outside
// 1 … 5.
double Integrand(int k, double x, const IntegrandParameters& parameters);

// The denominator of integrand 2, ((1 − (2α)·cos x) + α·α), checked; both domain rules test it.
double SecondDenominator(double x, double alpha);

// The node x_i = i·h + X_α, rounded to double; checked.
double IntegrationNode(double lower, double h, long long i);

// The domain rule of the composite rules over the nodes i = 0 … n: integrand 2 needs a non-zero
// denominator, integrand 4 needs (1 + X_α) + i·h > 0 and i·h + X_α ≠ 0, integrand 5 needs
// sin x ≥ 0; integrands 1 and 3 always pass. Integrand 5 is admitted where sin x = 0, where its
// logarithm then fails as a floating-point fault.
bool DomainOk(int k, double lower, double h, int n, const IntegrandParameters& parameters,
              const KeepGoing& keepGoing = {});

} // namespace nm
