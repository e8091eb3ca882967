// SPDX-License-Identifier: GPL-3.0-or-later
// The recursive trapezoid rule: T_0 … T_N by halving the step, kept in doubles.
#include "integration/engine/recursive_trapezoid.h"

#include <cmath>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"

namespace nm {

namespace {

// The number of new midpoints at level l, 2^(l−1); past 2^62 the count would overflow, far
// beyond any run that can finish.
long long MidpointCount(long long level) {
    // Example: level 1 gives 1 midpoint and level 3 gives 4. Level 63 gives 2^62, and every later
    // level stays at 2^62.
    return level <= 63 ? (1LL << (level - 1)) : (1LL << 62);
}

} // namespace

bool RecursiveDomainOk(int k, double lower, double upper, int n,
                       const IntegrandParameters& parameters, const KeepGoing& keepGoing) {
    if (k != 2 && k != 4 && k != 5)
        return true;
    // Integrand 4 divides by x, so a limit at 0 is refused here. Apart from this, only the
    // midpoints below are tested, never the endpoints.
    if (k == 4 && (lower == 0.0 || upper == 0.0))
        return false;
    // h is halved exactly as in RecursiveTrapezoidList, so each level tests the same midpoints
    // that the list will evaluate.
    double h = CheckedSub(upper, lower);
    long long evaluations = 0;
    for (long long level = 1; level <= n; ++level) {
        h = CheckedMul(h, 0.5);
        const long long count = MidpointCount(level);
        for (long long c = 1; c <= count; ++c) {
            // Progress is passed as −1 rather than as a fraction. The question comes every
            // kEvaluationsPerQuestion midpoints, counted across all levels.
            if (++evaluations % kEvaluationsPerQuestion == 0)
                AskKeepGoing(keepGoing, -1.0);
            // Example: lower 0 and upper 1 at level 2 give h = 0.25, so c = 1 and c = 2 give
            // offsets 0.25 and 0.75.
            const double offset = CheckedMul(static_cast<double>(2 * c - 1), h);
            const double x = CheckedAdd(offset, lower);
            switch (k) {
            case 2:
                if (SecondDenominator(x, parameters.Alpha()) == 0.0)
                    return false;
                break;
            case 4:
                // Here integrand 4 needs x > 0 and a non-zero offset; the negated test also
                // refuses a NaN x.
                if (!(x > 0.0) || offset == 0.0)
                    return false;
                break;
            default:
                if (!(std::sin(x) >= 0.0))
                    return false;
                break;
            }
        }
    }
    return true;
}

std::vector<double> RecursiveTrapezoidList(int k, double lower, double upper, int n,
                                           const IntegrandParameters& parameters,
                                           const KeepGoing& keepGoing) {
    double h = CheckedSub(upper, lower);
    // Both endpoints are evaluated before any level, so a fault at either one surfaces from
    // Integrand as an exception.
    const double fa = Integrand(k, lower, parameters);
    const double fb = Integrand(k, upper, parameters);
    // The list grows as it is computed: N may be far larger than any list that can finish.
    std::vector<double> list{CheckedMul(CheckedMul(h, 0.5), CheckedAdd(fa, fb))};
    long long evaluations = 0;
    for (long long level = 1; level <= n; ++level) {
        h = CheckedMul(h, 0.5);
        const long long count = MidpointCount(level);
        double sum = 0.0;
        for (long long c = 1; c <= count; ++c) {
            if (++evaluations % kEvaluationsPerQuestion == 0)
                AskKeepGoing(keepGoing, -1.0);
            const double x = CheckedAdd(CheckedMul(static_cast<double>(2 * c - 1), h), lower);
            sum = CheckedAdd(sum, Integrand(k, x, parameters));
        }
        // T_l = T_{l−1}/2 + h·(the sum of the new midpoints), with h already halved. Each level
        // adds one entry, so n levels give n + 1 values.
        list.push_back(CheckedAdd(CheckedMul(h, sum), CheckedMul(list.back(), 0.5)));
    }
    return list;
}

RecursiveRun RunRecursiveTrapezoid(const RecursiveFields& fields, const KeepGoing& keepGoing) {
    RecursiveRun run;
    const IntegrandFields& integrand = fields.integrand;
    // IntegrationFieldOk runs before ParseFloat, so a text that fails the check is never
    // converted. The count must also be above 0 and hold no comma.
    if (!IntegrandFieldsOk(integrand) || !IntegrationFieldOk(fields.iterations) ||
        !(ParseFloat(fields.iterations) > 0.0) || !CountFieldOk(fields.iterations)) {
        run.refusal = kFieldsWrong;
        return run;
    }
    const std::optional<Limits> limits = ReadLimits(integrand);
    if (!limits) {
        run.refusal = kFieldsWrong;
        return run;
    }
    const double lower = limits->lower;
    const double upper = limits->upper;
    const int n = ParseInt(fields.iterations);
    const IntegrandParameters parameters(integrand.parameters);
    try {
        // The domain is tested before the order of the limits, and both before any value is
        // computed, so every refusal leaves values empty.
        if (!RecursiveDomainOk(integrand.k, lower, upper, n, parameters, keepGoing)) {
            run.refusal = kFieldsWrong;
            return run;
        }
        // Reversed limits are refused rather than exchanged; the negated test also refuses NaN.
        if (!(upper >= lower)) {
            run.refusal = kLimitsWrong;
            return run;
        }
        run.values = RecursiveTrapezoidList(integrand.k, lower, upper, n, parameters, keepGoing);
    } catch (const RunAbandoned&) {
        // An abandoned run carries only the flag, with no values and no texts.
        return RecursiveRun{std::nullopt, true, {}, {}};
    }
    for (double value : run.values)
        run.texts.push_back(FormatGeneral(value));
    return run;
}

} // namespace nm
