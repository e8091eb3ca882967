// SPDX-License-Identifier: GPL-3.0-or-later
// Sign-magnitude monomials, the expansion of binomial products, polynomial value and text.
#include "fitting/engine/signed_terms.h"

#include <algorithm>
#include <cmath>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"

namespace nm {

SignedTerm ZeroTerm(int power) {
    return SignedTerm{1, 0.0, power};
}

TermList ZeroPolynomial(int n) {
    TermList list;
    // A negative n reserves nothing, and the loop below runs zero times, giving an empty list.
    list.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int p = 0; p < n; ++p)
        list.push_back(ZeroTerm(n - 1 - p));
    return list;
}

SignedTerm TermProduct(const SignedTerm& a, const SignedTerm& b) {
    // Example: (−2x) · (+3x^2) gives sign −1, magnitude 6 and power 3.
    return SignedTerm{a.Sign * b.Sign, CheckedMul(a.Magnitude, b.Magnitude), a.Power + b.Power};
}

void TermAccumulate(SignedTerm& acc, const SignedTerm& t) {
    if (acc.Power != t.Power)
        return;
    // This is signed addition of sign-magnitude values. Equal signs add the magnitudes; otherwise
    // the smaller magnitude is taken from the larger and the larger one's sign wins. Example: acc
    // +5 and t −3 give +2, while acc +3 and t −5 give −2. These subtractions of non-negative
    // magnitudes cannot overflow, so only the addition is checked.
    if (acc.Sign == t.Sign) {
        acc.Magnitude = CheckedAdd(acc.Magnitude, t.Magnitude);
    } else if (t.Magnitude < acc.Magnitude) {
        acc.Magnitude = acc.Magnitude - t.Magnitude;
    } else if (t.Magnitude > acc.Magnitude) {
        acc.Sign = t.Sign;
        acc.Magnitude = t.Magnitude - acc.Magnitude;
    } else {
        // Equal magnitudes of opposite sign cancel to the +1 zero term of this power.
        acc = ZeroTerm(acc.Power);
    }
}

double TermValue(const SignedTerm& t, double x) {
    const double coefficient = t.Sign * t.Magnitude;
    // At x = 0 no power is computed, and only a power-0 term contributes its coefficient.
    if (x == 0.0)
        return t.Power == 0 ? coefficient : 0.0;
    return CheckedMul(CheckedPow(x, static_cast<double>(t.Power)), coefficient);
}

double PolynomialValue(const TermList& list, int n, double x) {
    const int stored = std::min(n, static_cast<int>(list.size()));
    double sum = 0.0;
    // The terms' values are added in list order, highest power first, and every addition is
    // checked.
    for (int p = 0; p < stored; ++p)
        sum = CheckedAdd(sum, TermValue(list[static_cast<std::size_t>(p)], x));
    return sum;
}

std::vector<double> PolynomialCoefficients(const TermList& list, int n) {
    const int stored = std::min(n, static_cast<int>(list.size()));
    std::vector<double> coefficients;
    for (int p = 0; p < stored; ++p) {
        const SignedTerm& t = list[static_cast<std::size_t>(p)];
        // Terms of negative power have no slot among the coefficients and are skipped.
        if (t.Power < 0)
            continue;
        const auto power = static_cast<std::size_t>(t.Power);
        // The vector grows to the highest power met, and terms of one power add into one slot.
        // Example: n = 3 with 2x^2, −3x and +1 gives [1, −3, 2].
        if (coefficients.size() <= power)
            coefficients.resize(power + 1, 0.0);
        coefficients[power] += t.Sign * t.Magnitude;
    }
    return coefficients;
}

std::vector<std::string> PolynomialTextPieces(const TermList& list, int n) {
    const int stored = std::min(n, static_cast<int>(list.size()));
    std::vector<std::string> pieces;
    bool first = true;
    for (int p = 0; p < stored; ++p) {
        const SignedTerm& t = list[static_cast<std::size_t>(p)];
        // Zero magnitudes are skipped entirely, so `first` stays true until the first printed
        // term, which then takes " " or "- " rather than "+ ".
        if (t.Magnitude == 0.0)
            continue;
        if (first)
            pieces.push_back(t.Sign == 1 ? " " : "- ");
        else
            pieces.push_back(t.Sign == 1 ? "+ " : "- ");
        first = false;
        if (t.Power == 0) {
            pieces.push_back(FormatGeneral(t.Magnitude));
            pieces.push_back(" ");
            continue;
        }
        // A magnitude of exactly 1 is left out only for powers above 0, since the power-0 branch
        // above always prints it.
        if (t.Magnitude != 1.0)
            pieces.push_back(FormatGeneral(t.Magnitude));
        if (t.Power == 1) {
            pieces.push_back("x ");
        } else {
            pieces.push_back("x^");
            pieces.push_back(FormatInteger(t.Power));
            pieces.push_back(" ");
        }
    }
    // No term was printed.
    if (first)
        pieces.push_back(" 0");
    return pieces;
}

std::string PolynomialText(const TermList& list, int n) {
    std::string text;
    for (const std::string& piece : PolynomialTextPieces(list, n))
        text += piece;
    return text;
}

Binomial BinomialOf(double root) {
    // Example: a root of 2 gives a constant with sign −1 and magnitude 2, that is x − 2. A root of
    // −2 gives +2, that is x + 2. A root of 0 gives sign +1 and magnitude 0, the same as
    // ZeroTerm(0).
    return Binomial{SignedTerm{1, 1.0, 1}, SignedTerm{root > 0.0 ? -1 : 1, std::fabs(root), 0}};
}

std::vector<TermList> ExpansionLevels(const std::vector<Binomial>& binomials) {
    std::vector<TermList> levels;
    if (binomials.empty())
        return levels;
    levels.push_back({binomials[0].xTerm, binomials[0].constant});
    for (std::size_t b = 1; b < binomials.size(); ++b) {
        // `previous` refers into `levels` and is read only before the push_back that may move that
        // storage.
        const TermList& previous = levels.back();
        TermList next;
        next.reserve(previous.size() * 2);
        // Each term of the previous level yields two, the x-term product first. Example: for (x −
        // 1)(x − 2), level 0 is [x, −1] and level 1 is [x^2, −2x, −x, +2].
        for (const SignedTerm& term : previous) {
            next.push_back(TermProduct(term, binomials[b].xTerm));
            next.push_back(TermProduct(term, binomials[b].constant));
        }
        levels.push_back(std::move(next));
    }
    return levels;
}

SignedTerm ScaleTerm(const SignedTerm& t, double w) {
    const bool positive = (w > 0.0 && t.Sign == 1) || (w < 0.0 && t.Sign == -1);
    return SignedTerm{positive ? 1 : -1, CheckedMul(t.Magnitude, std::fabs(w)), t.Power};
}

SignedTerm ConstantTerm(double value) {
    return SignedTerm{value > 0.0 ? 1 : -1, std::fabs(value), 0};
}

TermList CollectPowers(const TermList& terms, int n) {
    TermList slots = ZeroPolynomial(n);
    // Each slot sees every term, and TermAccumulate keeps only its own power, so the work is n ×
    // terms. Example: n = 3 over [x^2, −2x, −x, +2] makes slot 1 go from −2x to −3x, giving x^2 −
    // 3x + 2.
    for (SignedTerm& slot : slots)
        for (const SignedTerm& t : terms)
            TermAccumulate(slot, t);
    return slots;
}

} // namespace nm
