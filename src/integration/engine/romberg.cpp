// SPDX-License-Identifier: GPL-3.0-or-later
// Romberg's method: the table of trapezoid values and their extrapolations, held as texts.
#include "integration/engine/romberg.h"

#include <cmath>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"

namespace nm {

namespace {

// Stores the entry as the grid shows it and gives back the value a later use reads from there.
double Store(RombergRow& row, double value) {
    row.entries.push_back(FormatGeneral(value));
    return ParseFloat(row.entries.back());
}

// The value of an entry as read back from its cell.
double Read(const RombergRows& rows, std::size_t r, std::size_t c) {
    return ParseFloat(rows[r].entries[c]);
}

} // namespace

void RombergTable(int k, double lower, double upper, double eps, int n,
                  const IntegrandParameters& parameters, RombergRows& rows,
                  const KeepGoing& keepGoing) {
    rows.clear();
    double h = CheckedSub(upper, lower);
    double err = 1.0;
    rows.push_back({"0", {}});
    const double fa = Integrand(k, lower, parameters);
    const double fb = Integrand(k, upper, parameters);
    Store(rows[0], CheckedMul(CheckedMul(CheckedAdd(fa, fb), h), 0.5));

    long long evaluations = 0;
    // A long long row count: N may be as large as the integer field allows, and only the
    // stopping rule or the caller ends the table.
    for (long long r = 0; (err > eps && r <= n) || r < 4;) {
        ++r;
        h = CheckedMul(h, 0.5);
        // The odd nodes of 2^r subintervals; beyond 2^62 the count would overflow, far beyond
        // any run that can finish.
        const long long nodes = r < 63 ? (1LL << r) : (1LL << 62);
        double sum = 0.0;
        for (long long i = 1; i < nodes; i += 2) {
            if (++evaluations % kEvaluationsPerQuestion == 0)
                AskKeepGoing(keepGoing, -1.0);
            sum = CheckedAdd(sum, Integrand(k, IntegrationNode(lower, h, i), parameters));
        }
        rows.push_back({"", {}});
        const std::size_t row = rows.size() - 1;
        Store(rows[row], CheckedAdd(CheckedMul(Read(rows, row - 1, 0), 0.5), CheckedMul(h, sum)));
        for (std::size_t c = 1; c <= row; ++c) {
            rows[c].label = FormatInteger(static_cast<long long>(c));
            const double left = Read(rows, row, c - 1);
            const double above = Read(rows, row - 1, c - 1);
            const double divisor = CheckedSub(CheckedPow(4.0, static_cast<double>(c)), 1.0);
            const double entry =
                Store(rows[row], CheckedAdd(left, CheckedDiv(CheckedSub(left, above), divisor)));
            err = std::fabs(CheckedSub(entry, Read(rows, row - 1, row - 1)));
        }
    }
}

RombergRun RunRomberg(const RombergFields& fields, const KeepGoing& keepGoing) {
    RombergRun run;
    const IntegrandFields& integrand = fields.integrand;
    if (!IntegrandFieldsOk(integrand) || !IntegrationFieldOk(fields.iterations) ||
        !IntegrationFieldOk(fields.accuracy) || !(ParseFloat(fields.iterations) > 0.0) ||
        !(ParseFloat(fields.accuracy) > 0.0) || !CountFieldOk(fields.iterations)) {
        run.message = kFieldsWrong;
        return run;
    }
    const std::optional<Limits> limits = ReadLimits(integrand);
    if (!limits) {
        run.message = kFieldsWrong;
        return run;
    }
    const double lower = limits->lower;
    const double upper = limits->upper;
    if (!(upper >= lower)) {
        run.message = kLimitsWrong;
        return run;
    }
    const int n = ParseInt(fields.iterations);
    const double eps = ParseFloat(fields.accuracy);
    const IntegrandParameters parameters(integrand.parameters);
    try {
        RombergTable(integrand.k, lower, upper, eps, n, parameters, run.rows, keepGoing);
    } catch (const NumericError&) {
        run.message = kTableWrongData;
    } catch (const RunAbandoned&) {
        run.abandoned = true;
    }
    return run;
}

} // namespace nm
