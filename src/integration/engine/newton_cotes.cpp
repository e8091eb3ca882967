// SPDX-License-Identifier: GPL-3.0-or-later
// The composite trapezoid and Simpson rules, and a run of a panel of their window.
#include "integration/engine/newton_cotes.h"

#include <cmath>
#include <limits>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"

namespace nm {

namespace {

// Sum of weight(i)·f(x_i) over i = 0 … n in one double accumulator, from i = 0 up.
template <typename Weight>
double WeightedSum(int k, double lower, double h, int n, const IntegrandParameters& parameters,
                   const KeepGoing& keepGoing, Weight weight) {
    // Every product and every partial sum goes through the checked operations, so a fault at any
    // node leaves the function as an exception instead of reaching the result.
    double sum = 0.0;
    // The long long index keeps i <= n finite for n = INT_MAX. Progress is i divided by the n + 1
    // nodes.
    for (long long i = 0; i <= n; ++i) {
        if (i % kEvaluationsPerQuestion == 0)
            AskKeepGoing(keepGoing, static_cast<double>(i) / NodeCount(n));
        const double term =
            CheckedMul(Integrand(k, IntegrationNode(lower, h, i), parameters), weight(i));
        sum = CheckedAdd(sum, term);
    }
    return sum;
}

} // namespace

double TrapezoidRule(int k, double lower, double h, int n, const IntegrandParameters& parameters,
                     const KeepGoing& keepGoing) {
    // Example: n = 2 gives the weights 1, 2, 1, so the result is (h/2)·(f0 + 2·f1 + f2).
    const double sum = WeightedSum(k, lower, h, n, parameters, keepGoing,
                                   [n](long long i) { return i == 0 || i == n ? 1.0 : 2.0; });
    return CheckedMul(CheckedMul(sum, h), 0.5);
}

double SimpsonRule(int k, double lower, double h, int n, const IntegrandParameters& parameters,
                   const KeepGoing& keepGoing) {
    // Example: n = 4 gives 1, 4, 2, 4, 1; n = 3 gives 1, 4, 2, 1.
    const double sum = WeightedSum(k, lower, h, n, parameters, keepGoing, [n](long long i) {
        if (i == 0 || i == n)
            return 1.0;
        return i % 2 == 0 ? 2.0 : 4.0;
    });
    return CheckedMul(CheckedMul(sum, h), 1.0 / 3.0);
}

CompositeRun RunCompositeRule(CompositeRule rule, const PanelFields& fields,
                              const LimitsExchanged& exchanged, const KeepGoing& keepGoing) {
    CompositeRun run;
    // Chosen once, so that both later refusals (a zero denominator, a node outside the domain) use
    // this panel's own text.
    const Message fieldsWrong =
        rule == CompositeRule::Trapezoid ? kTrapezoidFieldsWrong : kSimpsonFieldsWrong;
    // The field syntax is checked first: no text is converted until every field the integrand uses
    // passes.
    if (!IntegrandFieldsOk(fields.integrand) || !CountFieldOk(fields.subintervals)) {
        run.refusal = kPanelWrongData;
        return run;
    }
    const int k = fields.integrand.k;
    const LimitFields& limits = fields.integrand.limits;
    long long n = 0;
    if (LimitFormOf(k) == LimitForm::PiFraction) {
        double lowerP = ParseFloat(limits.lowerP);
        double lowerQ = ParseFloat(limits.lowerQ);
        double upperP = ParseFloat(limits.upperP);
        double upperQ = ParseFloat(limits.upperQ);
        if (lowerQ == 0.0 || upperQ == 0.0) {
            run.refusal = fieldsWrong;
            return run;
        }
        // Both q are non-zero at this point. Since π > 0, comparing p/q gives the same order as
        // the limits p·π/q themselves.
        if (CheckedDiv(upperP, upperQ) < CheckedDiv(lowerP, lowerQ)) {
            // The exchanged texts are reported and then parsed back, so the values used afterwards
            // are exactly those the window now shows.
            const LimitFields swapped{FormatGeneral(upperP), FormatGeneral(upperQ),
                                      FormatGeneral(lowerP), FormatGeneral(lowerQ)};
            if (exchanged)
                exchanged(swapped);
            lowerP = ParseFloat(swapped.lowerP);
            lowerQ = ParseFloat(swapped.lowerQ);
            upperP = ParseFloat(swapped.upperP);
            upperQ = ParseFloat(swapped.upperQ);
        }
        run.lower = PiFormLimit(lowerP, lowerQ);
        run.upper = PiFormLimit(upperP, upperQ);
        n = ParseInt(fields.subintervals);
    } else {
        run.lower = ParseFloat(limits.lowerP);
        run.upper = ParseFloat(limits.upperP);
        if (run.upper < run.lower) {
            // Only the p texts are exchanged; the q texts, unused in the plain form, go back
            // unchanged.
            const LimitFields swapped{FormatGeneral(run.upper), limits.lowerQ,
                                      FormatGeneral(run.lower), limits.upperQ};
            if (exchanged)
                exchanged(swapped);
            run.lower = ParseFloat(swapped.lowerP);
            run.upper = ParseFloat(swapped.upperP);
        }
        // The count field holds digits only, so its value is already whole.
        const double count = std::trunc(ParseFloat(fields.subintervals));
        // A count above the int range becomes 0, so that the n <= 0 refusal below catches it.
        n = count > std::numeric_limits<int>::max() ? 0 : static_cast<long long>(count);
    }
    // No node or a step of (X_β − X_α)/0 gives no integral to show.
    if (n <= 0) {
        // Resetting the run drops the limits already stored, so a refusal carries no partial
        // result.
        run = {};
        run.refusal = kPanelWrongData;
        return run;
    }
    // With an odd n the weights 1, 4, 2, …, 2, 1 no longer sum to a Simpson value of the
    // integral (n = 1 gives a third of the trapezoid): refused rather than shown.
    if (rule == CompositeRule::Simpson && n % 2 != 0) {
        run = {};
        run.refusal = kSimpsonOddCount;
        return run;
    }
    run.n = static_cast<int>(n);
    // Example: limits 0 and π with n = 4 give h = π/4.
    run.h = CheckedDiv(CheckedSub(run.upper, run.lower), static_cast<double>(n));
    const IntegrandParameters parameters(fields.integrand.parameters);
    // Only RunAbandoned is caught here. FloatingPointError and ConversionError from the domain
    // rule or the sum leave the function.
    try {
        if (!DomainOk(k, run.lower, run.h, run.n, parameters, keepGoing)) {
            // A fresh run, so a domain refusal reports neither the limits nor h.
            CompositeRun refused;
            refused.refusal = fieldsWrong;
            return refused;
        }
        run.value = rule == CompositeRule::Trapezoid
                        ? TrapezoidRule(k, run.lower, run.h, run.n, parameters, keepGoing)
                        : SimpsonRule(k, run.lower, run.h, run.n, parameters, keepGoing);
    } catch (const RunAbandoned&) {
        CompositeRun abandoned;
        abandoned.abandoned = true;
        return abandoned;
    }
    // text is set only on this path; refused and abandoned runs leave it empty.
    run.text = FormatGeneral(run.value);
    return run;
}

} // namespace nm
