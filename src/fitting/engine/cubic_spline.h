// SPDX-License-Identifier: GPL-3.0-or-later
// The natural cubic spline through points with increasing x, and its segment texts.
#pragma once

#include <string>
#include <vector>

#include "fitting/engine/fitting_messages.h"
#include "fitting/engine/interpolation_entry.h"

namespace nm {

// S_i(x) = a + b (x − x_i) + c (x − x_i)² + d (x − x_i)³ on [x_i, x_{i+1}].
struct SplineSegment {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
};

// The second derivatives M_0 … M_{n−1} (M_0 = M_{n−1} = 0) from the tridiagonal system, solved
// by elimination without pivoting. Equally spaced points use the one step h = x_1 − x_0 (4h on
// the diagonal, h beside it); otherwise each interval has its own width.
std::vector<double> SplineSecondDerivatives(const std::vector<double>& x,
                                            const std::vector<double>& y);
// The n − 1 segments. Throws FloatingPointError on a fault.
std::vector<SplineSegment> NaturalSpline(const std::vector<double>& x,
                                         const std::vector<double>& y);

// The shift factor writing x − x_i: "(x-" and the typed text when x_i >= 0, "(x+" and the typed
// text without its minus when x_i < 0 (the closing bracket comes with the next piece).
std::string ShiftFactor(double xi, const std::string& xiText);
// The pieces of a segment's text: a, "+" or nothing, b, F, ") ", "+" or nothing, c, F, ")^2 ",
// "+" or nothing, d, F, ")^3   ,xε[", x_i as typed, " , ", x_{i+1} as typed, "]". A
// coefficient of 0 or more gets "+", a negative one carries its own minus.
std::vector<std::string> SplineSegmentTextPieces(const SplineSegment& segment, double xi,
                                                 const std::string& xiText,
                                                 const std::string& xNextText);
std::string SplineSegmentText(const SplineSegment& segment, double xi, const std::string& xiText,
                              const std::string& xNextText);

// "Εκτέλεση": the count, the point checks (strictly increasing x; equal spacing is not asked),
// then the n − 1 segment texts, or the messages and nothing written.
struct SplineRun {
    std::vector<Message> messages;
    std::vector<SplineSegment> segments;
    std::vector<std::string> segmentTexts;
};
SplineRun RunCubicSpline(const std::string& countText, const PointFields& fields);

} // namespace nm
