// SPDX-License-Identifier: GPL-3.0-or-later
// The composite trapezoid and Simpson rules, and a run of a panel of their window.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "integration/engine/integrands.h"

namespace nm {

enum class CompositeRule { Trapezoid, Simpson };

// (h/2)·[f(x_0) + 2·f(x_1) + … + 2·f(x_{n−1}) + f(x_n)], summed from i = 0 up in doubles.
// Throws FloatingPointError and ConversionError as Integrand does, RunAbandoned when keepGoing
// says so.
double TrapezoidRule(int k, double lower, double h, int n, const IntegrandParameters& parameters,
                     const KeepGoing& keepGoing = {});
// (h/3)·[f(x_0) + 4·f(x_1) + 2·f(x_2) + … + f(x_n)]: weight 1 at both ends, 4 at odd and 2 at
// even inner nodes. An odd n is allowed and follows the same weights, so its last inner node
// (even) weighs 2.
double SimpsonRule(int k, double lower, double h, int n, const IntegrandParameters& parameters,
                   const KeepGoing& keepGoing = {});

// The fields of one panel.
struct PanelFields {
    IntegrandFields integrand;
    std::string subintervals;
};

// Called when the run exchanges reversed limits: the window writes these texts into its limit
// fields at once, so that they stay there whatever the run does next.
using LimitsExchanged = std::function<void(const LimitFields& exchanged)>;

// What a run of a panel gives the window.
struct CompositeRun {
    // Shown instead of a result; the result field keeps its previous text. kPanelWrongData for
    // a field, kTrapezoidFieldsWrong / kSimpsonFieldsWrong for a zero π-form denominator or a
    // node outside the domain, kSimpsonOddCount for Simpson with an odd n.
    std::optional<Message> refusal;
    bool abandoned = false; // keepGoing stopped the run; nothing below is set
    // The run itself, for the result field and the trapezoid graph.
    double lower = 0.0;
    double upper = 0.0;
    int n = 0;
    double h = 0.0;
    double value = 0.0;
    std::string text; // the value in the general number format
};

// A press of a panel's run button: the field check, the limits (exchanged when reversed, and
// read back from their new texts), n, h, the domain rule, the sum. Refuses n ≤ 0 (and, in the
// plain form, n beyond the 32-bit range) with kPanelWrongData, since no sound result exists for
// them. Throws ConversionError and FloatingPointError where a conversion or an operation fails,
// after any exchange was reported.
CompositeRun RunCompositeRule(CompositeRule rule, const PanelFields& fields,
                              const LimitsExchanged& exchanged = {},
                              const KeepGoing& keepGoing = {});

} // namespace nm
