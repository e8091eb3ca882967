// SPDX-License-Identifier: GPL-3.0-or-later
// Curves for the graph windows: fixed-step sampling of a function, the per-column reduction
// that draws millions of samples with the same picture, and the same picture of a polynomial
// computed from its turning points instead of from every sample.
#pragma once

#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "common/engine/graph_axes.h"

namespace nm {

struct CurvePoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

// Every curve is sampled at this horizontal step.
inline constexpr double kCurveStep = 0.001;

// The smallest box holding a set of points.
struct CurveBounds {
    double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;

    bool Empty() const { return !(minX <= maxX); }
    void Include(double x, double y);
    void Include(const CurveBounds& other);
};

// Keeps, per column of [lower, upper], the first, lowest, highest and last point in x order. A
// polyline through them covers the same pixels as the polyline through every point whenever a
// column is no wider than a pixel, at four points a column however many samples fall into it.
class ColumnReducer {
  public:
    ColumnReducer(double lower, double upper, int columns);

    // Points must come in increasing x (a sample's x identifies it).
    void Add(CurvePoint point) {
        // Below the open column's safe edge a point surely falls in it: most points skip the
        // column computation.
        if (!(point.x < safeEdge_)) {
            const int column = ColumnOf(point.x);
            if (column != open_.index) {
                Open(column, point);
                return;
            }
        }
        open_.lastX = point.x;
        open_.lastY = point.y;
        if (point.y < open_.lowY) {
            open_.lowY = point.y;
            open_.lowX = point.x;
        } else if (point.y > open_.highY) {
            open_.highY = point.y;
            open_.highX = point.x;
        }
    }
    // The reduced points so far, the open column included, in x order.
    std::vector<CurvePoint> Points() const;
    int Columns() const { return columns_; }

    int ColumnOf(double x) const {
        // x never lies below lower, so truncation is the floor; a far x is clamped before the
        // integer conversion.
        const double at = (x - lower_) * scale_;
        return at < lastColumn_ ? static_cast<int>(at) : static_cast<int>(lastColumn_);
    }

  private:
    friend class CurveSampler;
    // Coordinates as single fields: each sample compares against lowY and highY, and keeping
    // every y apart from its x lets the compiler store them one by one rather than as wide pairs
    // that a narrow load cannot be forwarded from.
    struct Column {
        int index = -1;
        double lowY = 0.0, highY = 0.0;
        double lastX = 0.0, lastY = 0.0;
        double lowX = 0.0, highX = 0.0;
        CurvePoint first;
    };
    void Open(int column, CurvePoint point);
    static void Emit(const Column& column, std::vector<CurvePoint>& out);

    double lower_;
    double scale_;
    int columns_;
    double lastColumn_;
    double safeEdge_ = -INFINITY;
    Column open_;
    std::vector<CurvePoint> closed_;
};

// Samples f at x = lower, lower + step, lower + 2 step ... (x accumulated by repeated addition)
// until x passes upper, always at lower at least, keeping the samples whose value lies in
// [bandLow, bandHigh]. The kept samples are stored as they are while they are few; once they far
// outnumber the columns they are reduced per column. The work can be done in slices so that a
// window stays responsive; a start so large that adding the step no longer moves x ends the curve
// there instead of sampling one point forever.
class CurveSampler {
  public:
    CurveSampler(double lower, double upper, int columns, double bandLow = -kAxisLimit,
                 double bandHigh = kAxisLimit, double step = kCurveStep);

    // Evaluates at most maxEvaluations more samples; returns whether the curve is complete. An
    // exception of f leaves the samples before it in place.
    template <class F> bool Advance(F&& f, std::int64_t maxEvaluations);

    bool Done() const { return done_; }
    // Whether the curve ended early because x stopped moving.
    bool Stalled() const { return stalled_; }
    // The share of [lower, upper] sampled so far, 0 to 1.
    double Progress() const;
    std::int64_t Evaluations() const { return evaluations_; }
    // Samples kept inside the band: the full count, reduced or not.
    std::int64_t SampleCount() const { return kept_; }
    bool Reduced() const { return reduced_; }
    CurveBounds Bounds() const;
    // What to draw: every kept sample, or their reduction.
    std::vector<CurvePoint> Points() const;

  private:
    void KeepRaw(double x, double y);

    double lower_, upper_, bandLow_, bandHigh_, step_;
    double x_;
    std::size_t rawLimit_;
    bool done_ = false;
    bool stalled_ = false;
    bool reduced_ = false;
    std::int64_t evaluations_ = 0;
    std::int64_t kept_ = 0;
    std::vector<CurvePoint> raw_;
    ColumnReducer reducer_;
};

// The x a CurveSampler visits, without visiting them: x = lower, then x + step again and again,
// each sum rounded, until the next x would pass upper or stops moving. Wherever the spacing of
// doubles stays the same (within one binary order of magnitude) every rounded sum adds the same
// amount, so the sequence is a few arithmetic runs, one per order of magnitude crossed, and
// any sample's x is found without the additions before it, bit for bit.
class SampleGrid {
  public:
    SampleGrid(double lower, double upper, double step = kCurveStep);

    // Samples from lower to the last one, at least 1.
    std::int64_t Count() const { return count_; }
    // The x of sample k, 0 <= k < Count().
    double At(std::int64_t k) const;
    // The first sample at or above x; Count() when every sample lies below it.
    std::int64_t FirstAtOrAbove(double x) const;
    // Whether the samples end because adding the step no longer moves x.
    bool Stalled() const { return stalled_; }

  private:
    struct Run {
        std::int64_t first; // index of the run's first sample
        double x0;          // its x
        double d;           // what each rounded addition adds within the run
    };
    std::size_t RunOf(std::int64_t k) const;

    std::vector<Run> runs_;
    std::int64_t count_ = 0;
    bool stalled_ = false;
};

// A curve as a graph hands it to its chart.
struct SampledCurve {
    std::vector<CurvePoint> points;
    std::int64_t samples = 0;     // samples inside the band, reduced or not
    std::int64_t evaluations = 0; // calls of f made to find them
    bool stalled = false;
    // The failure of f at the first sample where it fails; the points hold the curve before it.
    std::exception_ptr fault;
};

// The curve CurveSampler gives for a polynomial f over [lower, upper] (every sample from lower at
// the step, those inside the band kept, reduced per column once they far outnumber the
// columns), computed with a few evaluations per column whatever the width: between two turning
// points a polynomial is monotonic, so within a column the lowest and highest kept samples lie
// at the ends of its monotonic pieces, and where the kept samples begin and end is found by
// bisection on the sample index. The turning points come from the coefficients (lowest power
// first, at most a few dozen); every value drawn is f's own at a sample's exact x. Where f fails
// (an overflow far out) the curve ends at the first failing sample, as sampling would stop
// there, provided f fails everywhere beyond it. A narrow range is simply sampled.
SampledCurve SamplePolynomialCurve(double lower, double upper, int columns,
                                   const std::vector<double>& coefficients,
                                   const std::function<double(double)>& f,
                                   double bandLow = -kAxisLimit, double bandHigh = kAxisLimit,
                                   double step = kCurveStep);

// The real roots of the polynomial (coefficients lowest power first) in [lower, upper], in
// increasing order; none for a constant one.
std::vector<double> PolynomialRootsIn(const std::vector<double>& coefficients, double lower,
                                      double upper);

template <class F> bool CurveSampler::Advance(F&& f, std::int64_t maxEvaluations) {
    // x is the only chain from one sample to the next. It is laid out a stretch at a time in a
    // tight loop of its own, where it stays in a register; interleaved with the calls of f it
    // would go through memory at every sample and the chain would cost more than a simple f.
    constexpr int kStretch = 256;
    double xs[kStretch];
    const double upper = upper_, step = step_, bandLow = bandLow_, bandHigh = bandHigh_;
    while (!done_ && maxEvaluations > 0) {
        const int limit = maxEvaluations < kStretch ? static_cast<int>(maxEvaluations) : kStretch;
        double x = x_;
        int count = 0;
        bool ended = false;
        bool stalled = false;
        for (;;) {
            xs[count++] = x;
            const double next = x + step;
            if (!(next <= upper)) {
                ended = true;
                break;
            }
            if (!(next > x)) {
                ended = stalled = true;
                break;
            }
            x = next;
            if (count == limit)
                break;
        }
        // The running count too lives in a local through the stretch: kept in the object, each
        // sample would wait on the store of the one before. (The bounds are taken from the kept
        // or reduced points when asked, for the same reason.)
        std::int64_t kept = kept_;
        // So too the open column of the reduction: each sample compares with its lowest and
        // highest y, and through the object every compare would wait on the store of the last.
        // Single scalars, not a copy of the column: the compiler keeps these in registers.
        double lowY = reducer_.open_.lowY, highY = reducer_.open_.highY;
        double lowX = reducer_.open_.lowX, highX = reducer_.open_.highX;
        double lastX = reducer_.open_.lastX, lastY = reducer_.open_.lastY;
        double edge = reducer_.safeEdge_;
        auto store = [&] {
            ColumnReducer::Column& open = reducer_.open_;
            open.lowY = lowY;
            open.highY = highY;
            open.lowX = lowX;
            open.highX = highX;
            open.lastX = lastX;
            open.lastY = lastY;
        };
        int i = 0;
        try {
            for (; i < count; ++i) {
                const double xi = xs[i];
                const double y = f(xi);
                if (!(bandLow <= y && y <= bandHigh))
                    continue;
                ++kept;
                if (reduced_ && xi < edge) {
                    lastX = xi;
                    lastY = y;
                    if (y < lowY) {
                        lowY = y;
                        lowX = xi;
                    } else if (y > highY) {
                        highY = y;
                        highX = xi;
                    }
                    continue;
                }
                // A new column, or samples still kept as they are: the reducer's own path.
                store();
                if (reduced_)
                    reducer_.Add({xi, y});
                else
                    KeepRaw(xi, y);
                const ColumnReducer::Column& open = reducer_.open_;
                lowY = open.lowY;
                highY = open.highY;
                lowX = open.lowX;
                highX = open.highX;
                lastX = open.lastX;
                lastY = open.lastY;
                edge = reduced_ ? reducer_.safeEdge_ : -INFINITY;
            }
        } catch (...) {
            // The failed sample counts as evaluated, and x stays at it.
            x_ = xs[i];
            evaluations_ += i + 1;
            kept_ = kept;
            store();
            throw;
        }
        kept_ = kept;
        store();
        // An ended curve keeps x at its last sample; otherwise x is the next one to evaluate.
        x_ = x;
        evaluations_ += count;
        maxEvaluations -= count;
        if (ended) {
            done_ = true;
            stalled_ = stalled;
        }
    }
    return done_;
}

} // namespace nm
