// SPDX-License-Identifier: GPL-3.0-or-later
// What the integration and differentiation windows hand over: field texts, checks, messages.
#pragma once

#include <functional>
#include <string>

#include "common/engine/message.h"

namespace nm {

// The value of π the windows use for their π-form limits and points.
inline constexpr double kPi = 3.141592653589793;

inline constexpr const char* kIntegrationErrorTitle = "Σφάλμα";

// The two panels of the trapezoid/Simpson window refuse a field that fails its check (or a
// subinterval count that is no whole number above 0) with this text, full stop included.
inline constexpr Message kPanelWrongData{"Εσφαλμένη εισαγωγή δεδομένων.", kIntegrationErrorTitle,
                                         MessageIcon::Error};
// A π-form denominator of 0 or a node outside the domain: the trapezoid panel's text has no full
// stop, the Simpson panel's has one.
inline constexpr Message kTrapezoidFieldsWrong{"Μη σωστά ορισμένα πεδία", kIntegrationErrorTitle,
                                               MessageIcon::Error};
inline constexpr Message kSimpsonFieldsWrong{"Μη σωστά ορισμένα πεδία.", kIntegrationErrorTitle,
                                             MessageIcon::Error};
// Simpson's parabolas take the subintervals two by two, so an odd n has no Simpson value.
inline constexpr Message kSimpsonOddCount{
    "Ο κανόνας του Simpson χρειάζεται άρτιο πλήθος υποδιαστημάτων n (2, 4, 6, …).",
    kIntegrationErrorTitle, MessageIcon::Error};
// Romberg, recursive trapezoid and Richardson: a field that fails its check or its range, or
// (recursive trapezoid) a midpoint outside the domain.
inline constexpr Message kFieldsWrong{"Μη σωστά ορισμένα πεδία", kIntegrationErrorTitle,
                                      MessageIcon::Error};
// Romberg and recursive trapezoid: X_β < X_α. These windows never exchange the limits.
inline constexpr Message kLimitsWrong{"Εσφαλμένη εισαγωγή ορίων ολοκληρώματος",
                                      kIntegrationErrorTitle, MessageIcon::Error};
// Romberg: a floating-point fault or an unreadable value while the table is built (no full
// stop); the rows written so far stay.
inline constexpr Message kTableWrongData{"Εσφαλμένη εισαγωγή δεδομένων", kIntegrationErrorTitle,
                                         MessageIcon::Error};

// The shared field check of these windows: an optional leading minus, digits and at most one
// comma; the empty text fails, a lone minus passes (and later fails its conversion).
bool IntegrationFieldOk(const std::string& text);
// A count field (subintervals, iterations): the field check and no comma. The check already
// refuses a point.
bool CountFieldOk(const std::string& text);

// The limit fields. In the π form a limit is p·π/q, p in the first field and q in the second;
// in the plain form the limit is the first field and the second is not used.
struct LimitFields {
    std::string lowerP;
    std::string lowerQ;
    std::string upperP;
    std::string upperQ;
};

// The parameter fields α, β, γ; only those of the selected integrand are read.
struct ParameterFields {
    std::string alpha;
    std::string beta;
    std::string gamma;
};

// What every integration window holds for its integrand: its number k (1 … 5), limits and
// parameters.
struct IntegrandFields {
    int k = 1;
    LimitFields limits;
    ParameterFields parameters;
};

// Asked between portions of a long computation with the part done (0 … 1); returning false
// abandons it. The work of these methods grows without bound with their counts (2^N
// evaluations for N levels), so a window must be able to stay responsive and stop it.
using KeepGoing = std::function<bool(double progress)>;

// Thrown out of an engine operation whose KeepGoing returned false; the Run… functions turn it
// into their `abandoned` flag.
struct RunAbandoned {};

// How many evaluations an engine operation makes between two questions to KeepGoing.
inline constexpr long long kEvaluationsPerQuestion = 4096;

// The nodes i = 0 … n of n subintervals, counted in doubles: n may be the largest 32-bit
// integer, whose n + 1 has no int.
inline double NodeCount(int n) {
    return static_cast<double>(n) + 1.0;
}

// Asks keepGoing, when there is one, and throws RunAbandoned on its refusal.
void AskKeepGoing(const KeepGoing& keepGoing, double progress);

} // namespace nm
