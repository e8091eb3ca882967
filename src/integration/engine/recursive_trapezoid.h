// SPDX-License-Identifier: GPL-3.0-or-later
// The recursive trapezoid rule: T_0 … T_N by halving the step, kept in doubles.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "integration/engine/integrands.h"

namespace nm {

// The domain rule on the midpoints that levels 1 … n add, x = (2c − 1)·H_l + X_α for
// c = 1 … 2^(l−1), H_l = (X_β − X_α)/2^l: integrand 2 needs a non-zero denominator, integrand 4
// x > 0, (2c − 1)·H_l ≠ 0, X_α ≠ 0 and X_β ≠ 0, integrand 5 sin x ≥ 0; 1 and 3 always pass.
// The π-form denominators are tested apart (RunRecursiveTrapezoid) since the limits cannot be
// formed without them. Throws RunAbandoned when keepGoing says so.
bool RecursiveDomainOk(int k, double lower, double upper, int n,
                       const IntegrandParameters& parameters, const KeepGoing& keepGoing = {});

// T_0 = H·0,5·(f(X_α) + f(X_β)); T_l = H_l·S_l + T_{l−1}·0,5 with S_l the sum over the new
// midpoints from c = 1 up. Every value stays a double: no value is read back from a text.
// Throws FloatingPointError and ConversionError as Integrand does (an endpoint the domain rule
// does not test may fail here), RunAbandoned when keepGoing says so.
std::vector<double> RecursiveTrapezoidList(int k, double lower, double upper, int n,
                                           const IntegrandParameters& parameters,
                                           const KeepGoing& keepGoing = {});

// The fields of the window: the integrand's and the iterations N.
struct RecursiveFields {
    IntegrandFields integrand;
    std::string iterations;
};

struct RecursiveRun {
    // kFieldsWrong (a field, a π-form denominator of 0, the domain rule) or kLimitsWrong;
    // nothing below is set.
    std::optional<Message> refusal;
    bool abandoned = false;         // keepGoing stopped the run; nothing below is set
    std::vector<double> values;     // T_0 … T_N
    std::vector<std::string> texts; // the same in the general number format, for row 1
};

// A press of the run button, in this order: the field checks (N above 0, without a comma), the
// π-form denominators, the limits, the domain rule, X_β ≥ X_α, the list. Throws ConversionError
// and FloatingPointError where a conversion or an operation fails.
RecursiveRun RunRecursiveTrapezoid(const RecursiveFields& fields, const KeepGoing& keepGoing = {});

} // namespace nm
