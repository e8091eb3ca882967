// SPDX-License-Identifier: GPL-3.0-or-later
// The entry checks of the point windows: counts, point fields, evaluation points, and the
// conversion of the checked texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fitting/engine/fitting_messages.h"

namespace nm {

// The point fields of a window as typed, row by row (row i holds x[i] and y[i]). A window hands
// over all its rows; the checks read only the first n.
struct PointFields {
    std::vector<std::string> x;
    std::vector<std::string> y;
};

// The numbers of the first n rows.
struct PointValues {
    std::vector<double> x;
    std::vector<double> y;
};

// Which step reads a count: the count's own "Εντάξει" or a run.
enum class CountStep { Accept, Execute };

// A count: n when accepted, otherwise the refusal to show (none for a silent refusal).
struct CountCheck {
    int n = 0;
    bool accepted = false;
    std::optional<Message> refusal;
};

// Lagrange: an empty text is kWrongEntry on "Εντάξει" and kCountOutside2To8 at a run; otherwise
// the first character must be a digit and the integer 2..8 (kCountOutside2To8). A text that
// starts with a digit but is no integer ("2x") throws ConversionError.
CountCheck CheckLagrangeCount(const std::string& text, CountStep step);
// Newton: non-empty, a digit first, the integer 2..8; otherwise kCountOutside2To8 on "Εντάξει"
// and a silent refusal at a run.
CountCheck CheckNewtonCount(const std::string& text, CountStep step);
// Piecewise linear and spline: the text is exactly one of "2" … "8" (so "02" and " 3" fail with
// kCountNotWhole2To8); an empty text on "Εντάξει" is kWrongEntry.
CountCheck CheckSegmentCount(const std::string& text, CountStep step);

// The interpolation windows' member of the SignedDecimalCheck family: nothing when accepted,
// kWrongEntry when refused (one message per text). Callers test for the empty text first; an
// empty text throws IndexError, as reading its first character did.
std::optional<Message> InterpolationEntryCheck(const std::string& text);

// How a window checks its points after the count.
struct PointRules {
    Message missing;         // the message for an empty field among the first n rows
    bool increasing = false; // the x must also be strictly increasing
};
inline constexpr PointRules kLagrangePoints{kFieldsMissing, false};
inline constexpr PointRules kNewtonPoints{kWrongEntry, false};
inline constexpr PointRules kSegmentPoints{kFieldsMissing, true};

// The checks of a run on the first n rows, in the windows' order: every field non-empty (one
// message), every field through InterpolationEntryCheck in the order X1, Y1, X2, Y2 … (one message
// per refused field, all fields checked), conversion in the same order (a text such as a lone
// "-" throws ConversionError), no two equal x (kRepeatedAbscissa), then, when asked, strictly
// increasing x (kAbscissaeNotIncreasing).
struct PointCheck {
    std::vector<Message> messages; // empty when the points passed
    PointValues values;            // set when the points passed
    bool Passed() const { return messages.empty(); }
};
PointCheck CheckPoints(const PointFields& fields, int n, PointRules rules);

// An evaluation point: the empty text gives `missing`, a refused text kWrongEntry; an accepted
// text is converted (a lone "-" throws ConversionError).
struct EvaluationPoint {
    double x = 0.0;
    std::optional<Message> refusal;
};
EvaluationPoint CheckEvaluationPoint(const std::string& text, Message missing);

} // namespace nm
