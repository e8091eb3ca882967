// SPDX-License-Identifier: GPL-3.0-or-later
// Lagrange interpolation expanded into powers of x through signed terms, and its window's runs.
#pragma once

#include <string>
#include <vector>

#include "fitting/engine/fitting_messages.h"
#include "fitting/engine/interpolation_entry.h"
#include "fitting/engine/signed_terms.h"

namespace nm {

inline constexpr int kInterpolationMinimumCount = 2;
inline constexpr int kInterpolationMaximumCount = 8;

// D_i = Π_{j≠i} (x_i − x_j) in increasing j, each partial product rounded to the displayed 15
// digits before the next factor, as the window read it back. Throws FloatingPointError on
// overflow.
double LagrangeDenominator(const std::vector<double>& x, int i);

// The binomials (x − x_j), j ≠ i in increasing j; each constant's magnitude is |x_j| as its
// text reads back.
std::vector<Binomial> LagrangeBinomials(const std::vector<double>& x, int i);

// Everything a build computes, for the window and for checking the steps.
struct LagrangeBuild {
    std::vector<double> denominators; // D_i
    std::vector<double> weights;      // w_i = y_i / D_i
    std::vector<TermList> basis;      // row i: Π_{j≠i}(x − x_j), scaled by w_i, n terms
    TermList polynomial;              // the final n terms, powers n − 1 down to 0
};
// Preconditions: 2 <= n <= 8 points, all x distinct. Throws FloatingPointError on a fault (a
// denominator that underflows to zero, an overflow).
LagrangeBuild BuildLagrange(const std::vector<double>& x, const std::vector<double>& y);

// "Εκτέλεση": the count, the point checks and the build. When `messages` is non-empty they are
// shown in order and nothing else changes; otherwise `polynomial` and `text` (for "P(x) =") are
// set. Conversion failures throw ConversionError, arithmetic faults FloatingPointError.
struct InterpolationRun {
    std::vector<Message> messages;
    TermList polynomial;
    std::string text;
    bool Built() const { return messages.empty(); }
};
InterpolationRun RunLagrange(const std::string& countText, const PointFields& fields);

// The evaluation group of the Lagrange and Newton windows: kWrongEntry for an empty or refused
// text, otherwise the value of the polynomial built last in the general number format. The
// polynomial is summed over all its own terms, whatever the count field holds by now: a count
// typed since the run would otherwise leave out the lowest terms and show a wrong value. An
// empty polynomial (none built since the last reset, as after adding Newton points) gives an
// empty text rather than a value of a polynomial that is not there.
struct EvaluationRun {
    std::optional<Message> refusal;
    std::string valueText;
};
EvaluationRun EvaluatePolynomialAt(const TermList& polynomial, const std::string& xText);

} // namespace nm
