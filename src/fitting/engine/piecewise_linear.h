// SPDX-License-Identifier: GPL-3.0-or-later
// Piecewise linear interpolation: the segment lines, their texts, and the window's runs.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "fitting/engine/fitting_messages.h"
#include "fitting/engine/interpolation_entry.h"

namespace nm {

// S(x) = slope · x + intercept on one interval.
struct LineSegment {
    double slope = 0.0;
    double intercept = 0.0;
};
// The segment through (x0, y0) and (x1, y1): slope (y1 − y0) / (x1 − x0), intercept y0 − x0 ·
// slope. Throws FloatingPointError on a fault.
LineSegment SegmentThrough(double x0, double y0, double x1, double y1);

// The pieces of a segment's text: the slope, then "x +" and the intercept when it is positive,
// "x " and the intercept (with its own minus) when negative, "x " alone when zero.
std::vector<std::string> SegmentTextPieces(const LineSegment& segment);
std::string SegmentText(const LineSegment& segment);

// "Εκτέλεση": the count, the point checks (strictly increasing x), then the n − 1 segment texts
// S0(x) … When `messages` is non-empty nothing is written. The window enables its evaluation
// controls and graph command in both cases.
struct PiecewiseRun {
    std::vector<Message> messages;
    std::vector<std::string> segmentTexts;
};
PiecewiseRun RunPiecewiseLinear(const std::string& countText, const PointFields& fields);

// The evaluation group, which reads the count and the point fields again: kEvaluationPointMissing
// for an empty x, kWrongEntry for a refused x or for an x outside every segment [x_i, x_{i+1}].
// Every segment is tried, so at a shared knot the later segment's value is the one shown. A
// count or point text that is no number, or an arithmetic fault, stops the evaluation where it
// happens: `valueText` keeps what an earlier segment already wrote and `fault` holds the error,
// which the window raises after writing it.
struct PiecewiseValue {
    std::optional<Message> refusal;
    std::optional<std::string> valueText;
    std::exception_ptr fault;
};
PiecewiseValue EvaluatePiecewise(const std::string& countText, const PointFields& fields,
                                 const std::string& xText);

} // namespace nm
