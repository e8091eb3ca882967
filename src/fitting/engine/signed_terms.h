// SPDX-License-Identifier: GPL-3.0-or-later
// Sign-magnitude monomials, their arithmetic, the expansion of products of binomials, and the
// value and text of a polynomial held as a list of them.
#pragma once

#include <string>
#include <vector>

namespace nm {

// One monomial Sign × Magnitude × x^Power. The Lagrange and Newton windows expand and add up
// polynomials in this form, so their zero terms and printed signs follow its rules: a zero term
// has sign +1 and magnitude 0, and a magnitude is never negative.
struct SignedTerm {
    int Sign = 1;
    double Magnitude = 0.0;
    int Power = 0;

    friend bool operator==(const SignedTerm&, const SignedTerm&) = default;
};

// A polynomial of n coefficients, highest power first: entry p has power n - 1 - p. Also any
// unordered list of terms, such as one level of an expansion.
using TermList = std::vector<SignedTerm>;

SignedTerm ZeroTerm(int power);
// The n zero terms of powers n - 1 down to 0.
TermList ZeroPolynomial(int n);

// Product of signs and of magnitudes, sum of powers. Throws FloatingPointError on overflow.
SignedTerm TermProduct(const SignedTerm& a, const SignedTerm& b);
// Adds t into acc when both have the same power, and does nothing otherwise, so a term can be
// offered to every slot of a list and lands only in the slot of its power. Equals signed
// addition; a zero result carries sign +1.
void TermAccumulate(SignedTerm& acc, const SignedTerm& t);
// x^Power · (Sign · Magnitude), with x^0 taken as 1 also at x = 0. Throws FloatingPointError on
// overflow.
double TermValue(const SignedTerm& t, double x);

// Sum of the values of entries 0..n-1, highest power first. Entries beyond the list are zero
// terms, as in the window's fixed table, so a count that has changed since the list was built
// cannot read outside it.
double PolynomialValue(const TermList& list, int n, double x);
// The same entries as plain coefficients, lowest power first (entries of one power added up),
// for locating the polynomial's turning points.
std::vector<double> PolynomialCoefficients(const TermList& list, int n);
// The pieces of the "P(x) =" text in the order they are appended: " " or "- " for the first
// printed term, "+ " or "- " for the others; the magnitude (left out when exactly 1 and the power
// is not 0), "x " or "x^" with the power, and a closing " ". Zero magnitudes print nothing; an
// all-zero list is " 0". There is no tolerance: a rounding leftover is printed.
std::vector<std::string> PolynomialTextPieces(const TermList& list, int n);
// The pieces joined.
std::string PolynomialText(const TermList& list, int n);

// The binomial (x - root): the x-term +1·x and the constant term whose sign is -1 when the root
// is positive and +1 otherwise, with the root's magnitude.
struct Binomial {
    SignedTerm xTerm;
    SignedTerm constant;
};
Binomial BinomialOf(double root);

// Expansion of the product of the binomials, one level per binomial, without merging any term:
// level 0 is [x-term, constant] of the first; level L + 1 has, at 2c and 2c + 1, the products
// of entry c of level L with the x-term and the constant of binomial L + 1. The last level holds
// 2^k terms for k binomials.
std::vector<TermList> ExpansionLevels(const std::vector<Binomial>& binomials);

// Every term scaled by a weight w: magnitude × |w|, sign +1 when the term's sign and w agree
// (w > 0 with +1, w < 0 with -1) and -1 otherwise, so a zero weight gives sign -1 and magnitude 0.
SignedTerm ScaleTerm(const SignedTerm& t, double w);
// The constant term of a value: sign +1 when it is positive and -1 otherwise.
SignedTerm ConstantTerm(double value);

// The n-coefficient polynomial that collects the terms: slot p starts as a zero term of power
// n - 1 - p and every term is offered to it, in list order.
TermList CollectPowers(const TermList& terms, int n);

} // namespace nm
