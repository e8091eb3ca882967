// SPDX-License-Identifier: GPL-3.0-or-later
// The least-squares straight line Y = A + B·X through 2 to 10 points, and its window's checks.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "fitting/engine/fitting_messages.h"
#include "fitting/engine/interpolation_entry.h"

namespace nm {

inline constexpr int kLineMinimumCount = 2;
inline constexpr int kLineMaximumCount = 10;

// The fit on numbers. The results come in the order the window writes them, and a
// floating-point fault stops the computation where it happens: the values before it are set,
// the later ones are empty and `fault` holds the FloatingPointError (B = 0 faults at the
// crossing point, after A, B and E).
struct LineFit {
    bool equalX = false; // two points share an x: nothing else is set
    double xmax = 0.0;
    std::optional<double> a;
    std::optional<double> b;
    std::optional<double> e;  // the sum of squared deviations
    std::optional<double> x0; // the crossing point with the horizontal axis
    std::exception_ptr fault;
};
// x and y hold the n points in entry order. Sums are accumulated in four separate passes.
LineFit FitLine(const std::vector<double>& x, const std::vector<double>& y);

// y(x) = A + B·x.
double LineValue(double a, double b, double x);

// The count's "Εντάξει": non-empty and NumericTextCheck (kLineBadCharacter), an integer (a text
// that passes but is no integer throws ConversionError), 2..10 (kLineCountOutOfRange).
CountCheck CheckLineCount(const std::string& text);

// A run as the window shows it: the texts to write, in order, or the refusal.
struct LineRun {
    std::optional<Message> refusal;
    std::string xmaxText;         // the hidden largest x, written before the sums
    std::optional<std::string> a; // then A, B, E and the crossing point, each in the general
    std::optional<std::string> b; // number format, as far as the fit got
    std::optional<std::string> e;
    std::optional<std::string> x0;
    std::exception_ptr fault; // raised by the window after writing the texts above
    // Only a complete run enables the graph.
    bool Complete() const { return !refusal && x0.has_value(); }
};
// countAccepted says whether the window's count is accepted ("Ready"); countText is its text.
// Refusals: kLineNoCount, kLineNoPointValues (a field among the first n rows empty or failing
// NumericTextCheck), kLineEqualX. Conversion failures throw ConversionError.
LineRun RunLineFit(bool countAccepted, const std::string& countText, const PointFields& fields);

// The graph's horizontal range: the crossing point and the largest x, smaller one first.
struct LineRange {
    double lo = 0.0;
    double hi = 0.0;
};
LineRange LineGraphRange(double x0, double xmax);

} // namespace nm
