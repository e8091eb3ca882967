// SPDX-License-Identifier: GPL-3.0-or-later
// Curves for the graph windows: fixed-step sampling and per-column reduction.
#include "common/engine/curve_sampling.h"

#include <algorithm>
#include <array>

namespace nm {

void CurveBounds::Include(double x, double y) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
}

void CurveBounds::Include(const CurveBounds& other) {
    if (other.Empty())
        return;
    Include(other.minX, other.minY);
    Include(other.maxX, other.maxY);
}

ColumnReducer::ColumnReducer(double lower, double upper, int columns)
    : lower_(lower), columns_(std::max(1, columns)), lastColumn_(columns_ - 1) {
    const double width = upper - lower;
    scale_ = (width > 0.0 && std::isfinite(width)) ? columns_ / width : 0.0;
}

void ColumnReducer::Open(int column, CurvePoint point) {
    if (open_.index >= 0)
        Emit(open_, closed_);
    open_.index = column;
    open_.first = point;
    open_.lastX = open_.lowX = open_.highX = point.x;
    open_.lastY = open_.lowY = open_.highY = point.y;
    // A millionth of a column short of the next column's start: far more than the rounding of
    // ColumnOf, so every x below it maps to this column. The last column has no edge.
    safeEdge_ = (column < columns_ - 1 && scale_ > 0.0) ? lower_ + (column + 1 - 1e-6) / scale_
                                                        : (scale_ > 0.0 ? INFINITY : -INFINITY);
}

void ColumnReducer::Emit(const Column& column, std::vector<CurvePoint>& out) {
    std::array<CurvePoint, 4> points{column.first,
                                     {column.lowX, column.lowY},
                                     {column.highX, column.highY},
                                     {column.lastX, column.lastY}};
    std::sort(points.begin(), points.end(),
              [](const CurvePoint& a, const CurvePoint& b) { return a.x < b.x; });
    for (std::size_t i = 0; i < points.size(); ++i)
        if (i == 0 || points[i].x != points[i - 1].x)
            out.push_back(points[i]);
}

std::vector<CurvePoint> ColumnReducer::Points() const {
    std::vector<CurvePoint> points;
    points.reserve(closed_.size() + 4);
    points = closed_;
    if (open_.index >= 0)
        Emit(open_, points);
    return points;
}

CurveSampler::CurveSampler(double lower, double upper, int columns, double bandLow, double bandHigh,
                           double step)
    : lower_(lower), upper_(upper), bandLow_(bandLow), bandHigh_(bandHigh), step_(step), x_(lower),
      rawLimit_(static_cast<std::size_t>(std::max(1, columns)) * 4),
      reducer_(lower, upper, columns) {}

double CurveSampler::Progress() const {
    if (done_)
        return 1.0;
    const double width = upper_ - lower_;
    if (!(width > 0.0) || !std::isfinite(width))
        return 0.0;
    return std::clamp((x_ - lower_) / width, 0.0, 1.0);
}

void CurveSampler::KeepRaw(double x, double y) {
    raw_.push_back({x, y});
    if (raw_.size() > rawLimit_) {
        // From here on the samples far outnumber the columns: reduce what was kept so far and
        // everything after it.
        reduced_ = true;
        for (const CurvePoint& p : raw_)
            reducer_.Add(p);
        raw_.clear();
        raw_.shrink_to_fit();
    }
}

// The reduction keeps every column's lowest and highest sample and the first and last of all, so
// its points span exactly the box of every kept sample.
CurveBounds CurveSampler::Bounds() const {
    CurveBounds bounds;
    for (const CurvePoint& p : Points())
        bounds.Include(p.x, p.y);
    return bounds;
}

std::vector<CurvePoint> CurveSampler::Points() const {
    return reduced_ ? reducer_.Points() : raw_;
}

} // namespace nm
