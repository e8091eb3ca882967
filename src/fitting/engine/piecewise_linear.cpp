// SPDX-License-Identifier: GPL-3.0-or-later
// Piecewise linear interpolation: segments, their texts, the window's run and evaluation.
#include "fitting/engine/piecewise_linear.h"

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"

namespace nm {

// Example: (1, 2) and (3, 6) give slope (6 − 2) / (3 − 1) = 2 and intercept 2 − 1 · 2 = 0. Two
// equal x values send a zero divisor to CheckedDiv.
LineSegment SegmentThrough(double x0, double y0, double x1, double y1) {
    const double slope = CheckedDiv(CheckedSub(y1, y0), CheckedSub(x1, x0));
    return LineSegment{slope, CheckedSub(y0, CheckedMul(x0, slope))};
}

std::vector<std::string> SegmentTextPieces(const LineSegment& segment) {
    const std::string slope = FormatGeneral(segment.slope);
    if (segment.intercept > 0.0)
        return {slope, "x +", FormatGeneral(segment.intercept)};
    if (segment.intercept < 0.0)
        return {slope, "x ", FormatGeneral(segment.intercept)};
    return {slope, "x "};
}

std::string SegmentText(const LineSegment& segment) {
    std::string text;
    for (const std::string& piece : SegmentTextPieces(segment))
        text += piece;
    return text;
}

PiecewiseRun RunPiecewiseLinear(const std::string& countText, const PointFields& fields) {
    PiecewiseRun run;
    // The count is checked at the Execute step. Its refusal is then the only message, and no point
    // field is read.
    const CountCheck count = CheckSegmentCount(countText, CountStep::Execute);
    if (!count.accepted) {
        run.messages.push_back(*count.refusal);
        return run;
    }
    // The n rows are checked only once the count is accepted, and every message of a failed check
    // is handed on together.
    PointCheck points = CheckPoints(fields, count.n, kSegmentPoints);
    if (!points.Passed()) {
        run.messages = std::move(points.messages);
        return run;
    }
    const std::vector<double>& x = points.values.x;
    const std::vector<double>& y = points.values.y;
    // n points give n − 1 segments, and S_i runs through rows i and i + 1. Writing the bound as i
    // + 1 < size keeps an empty list from wrapping round. A fault in SegmentThrough is not caught
    // here, so it leaves this function.
    for (std::size_t i = 0; i + 1 < x.size(); ++i)
        run.segmentTexts.push_back(SegmentText(SegmentThrough(x[i], y[i], x[i + 1], y[i + 1])));
    return run;
}

PiecewiseValue EvaluatePiecewise(const std::string& countText, const PointFields& fields,
                                 const std::string& xText) {
    PiecewiseValue result;
    // The typed x is checked first, so an empty or refused x is reported before the count or any
    // point is read.
    const EvaluationPoint point = CheckEvaluationPoint(xText, kEvaluationPointMissing);
    if (point.refusal) {
        result.refusal = point.refusal;
        return result;
    }
    // The field of a row the window does not have reads as empty, which is no number.
    const auto field = [](const std::vector<std::string>& column, int i) {
        return i < static_cast<int>(column.size()) ? column[static_cast<std::size_t>(i)]
                                                   : std::string();
    };
    try {
        // The count is parsed again here. An n below 2 runs no segment and ends in kWrongEntry.
        const int n = ParseInt(countText);
        for (int i = 0; i + 1 < n; ++i) {
            const double xi = ParseFloat(field(fields.x, i));
            const double xNext = ParseFloat(field(fields.x, i + 1));
            // Both ends are inclusive. The x texts of every pair are parsed, but a segment's y
            // texts are parsed only when x lies in it. Example: with x = 0, 1, 2 and a point of 1,
            // both segments fit; segment 0 writes first and segment 1 overwrites it.
            if (!(xi <= point.x && point.x <= xNext))
                continue;
            const LineSegment segment = SegmentThrough(xi, ParseFloat(field(fields.y, i)), xNext,
                                                       ParseFloat(field(fields.y, i + 1)));
            result.valueText =
                FormatGeneral(CheckedAdd(CheckedMul(point.x, segment.slope), segment.intercept));
        }
    } catch (const NumericError&) {
        result.fault = std::current_exception();
        return result;
    }
    // No segment held x, or n was below 2.
    if (!result.valueText)
        result.refusal = kWrongEntry;
    return result;
}

} // namespace nm
