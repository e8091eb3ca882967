// Curves for the graph windows: fixed-step sampling, per-column reduction, axis range rules.
#include "common/engine/curve_sampling.h"

#include <algorithm>
#include <array>

namespace nm {

void AxisRange::SetMinimum(double value) {
    if (!(value <= maximum))
        throw AxisRangeError(kAxisMinimumRefused);
    minimum = value;
}

void AxisRange::SetMaximum(double value) {
    if (!(value >= minimum))
        throw AxisRangeError(kAxisMaximumRefused);
    maximum = value;
}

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

AxisRange PaddedRange(double low, double high) {
    AxisRange range;
    double span = high - low;
    if (!(span > 0.0) || !std::isfinite(span)) {
        // A single value (or a span too wide to pad) gets a band of its own size, or a unit band.
        const double half = std::isfinite(span) ? std::max(1.0, std::fabs(low) * 0.1) : 0.0;
        range.minimum = low - half;
        range.maximum = high + half;
        return range;
    }
    const double margin = span * 0.05;
    range.minimum = low - margin;
    range.maximum = high + margin;
    return range;
}

ColumnReducer::ColumnReducer(double lower, double upper, int columns)
    : lower_(lower), columns_(std::max(1, columns)) {
    const double width = upper - lower;
    scale_ = (width > 0.0 && std::isfinite(width)) ? columns_ / width : 0.0;
}

int ColumnReducer::ColumnOf(double x) const {
    // Clamped as a double first: a far point must not overflow the integer conversion.
    const double at = std::floor((x - lower_) * scale_);
    if (!(at > 0.0))
        return 0;
    if (at >= columns_ - 1)
        return columns_ - 1;
    return static_cast<int>(at);
}

void ColumnReducer::Add(CurvePoint point) {
    const std::int64_t seq = seq_++;
    const int column = ColumnOf(point.x);
    if (column != open_.index) {
        if (open_.index >= 0)
            Emit(open_, closed_);
        open_.index = column;
        open_.first = open_.last = open_.low = open_.high = point;
        open_.firstSeq = open_.lastSeq = open_.lowSeq = open_.highSeq = seq;
        return;
    }
    open_.last = point;
    open_.lastSeq = seq;
    if (point.y < open_.low.y) {
        open_.low = point;
        open_.lowSeq = seq;
    }
    if (point.y > open_.high.y) {
        open_.high = point;
        open_.highSeq = seq;
    }
}

void ColumnReducer::Emit(const Column& column, std::vector<CurvePoint>& out) {
    struct Entry {
        std::int64_t seq;
        CurvePoint point;
    };
    std::array<Entry, 4> entries{{{column.firstSeq, column.first},
                                  {column.lowSeq, column.low},
                                  {column.highSeq, column.high},
                                  {column.lastSeq, column.last}}};
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.seq < b.seq; });
    std::int64_t previous = -1;
    for (const Entry& e : entries) {
        if (e.seq == previous)
            continue;
        out.push_back(e.point);
        previous = e.seq;
    }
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

void CurveSampler::Keep(double x, double y) {
    ++kept_;
    bounds_.Include(x, y);
    if (reduced_) {
        reducer_.Add({x, y});
        return;
    }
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

std::vector<CurvePoint> CurveSampler::Points() const {
    return reduced_ ? reducer_.Points() : raw_;
}

} // namespace nm
