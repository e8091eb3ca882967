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

namespace nm {

namespace {

// How many additions of step from x, the first giving next, add exactly d = next − x. Within one
// binary order of magnitude the doubles are evenly spaced, so a rounded sum adds the same
// multiple of that spacing every time, as long as the sums stay inside it; a margin of a few
// steps keeps clear of its end. A step that lies exactly halfway between two multiples of the
// spacing rounds to even, which alternates: such a stretch is walked one addition at a time.
std::int64_t SameAdditions(double x, double next, double d, double step) {
    double limit = 0.0;
    int exponent = 0;
    if (x > 0.0) {
        std::frexp(x, &exponent);
        limit = std::ldexp(1.0, exponent) - 4.0 * std::max(d, step);
    } else if (x < 0.0 && next < 0.0) {
        // Rising towards zero the sums shrink: the order of magnitude is the one next lies in.
        std::frexp(next, &exponent);
        limit = -std::ldexp(1.0, exponent - 1) - 4.0 * std::max(d, step);
    } else {
        return 1;
    }
    const double spacing = std::ldexp(1.0, exponent - 53);
    if (spacing > 0.0 && std::fmod(step, spacing) == spacing / 2.0)
        return 1;
    if (!(limit >= x))
        return 1;
    // Far below 2⁵² additions, so that j·d stays exact for every j of the run.
    const double additions = std::floor((limit - x) / d) + 1.0;
    return static_cast<std::int64_t>(std::min(additions, 0x1p52));
}

} // namespace

SampleGrid::SampleGrid(double lower, double upper, double step) {
    double x = lower;
    std::int64_t k = 0;
    for (;;) {
        const double next = x + step;
        // The sampler's own two ends, in its order: past upper, then x standing still.
        if (!(next <= upper) || !(next > x)) {
            stalled_ = next <= upper;
            runs_.push_back({k, x, 0.0});
            count_ = k + 1;
            return;
        }
        const double d = next - x;
        const std::int64_t m = SameAdditions(x, next, d, step);
        const double far = x + static_cast<double>(m) * d;
        runs_.push_back({k, x, d});
        if (far <= upper) {
            k += m;
            x = far;
            continue;
        }
        // The curve ends inside this run: its last sample is the last one not past upper.
        std::int64_t last = static_cast<std::int64_t>(
            std::clamp(std::floor((upper - x) / d), 0.0, static_cast<double>(m - 1)));
        while (last > 0 && x + static_cast<double>(last) * d > upper)
            --last;
        while (last + 1 < m && x + static_cast<double>(last + 1) * d <= upper)
            ++last;
        count_ = k + last + 1;
        return;
    }
}

std::size_t SampleGrid::RunOf(std::int64_t k) const {
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), k,
                                        [](std::int64_t i, const Run& r) { return i < r.first; });
    return static_cast<std::size_t>(after - runs_.begin()) - 1;
}

double SampleGrid::At(std::int64_t k) const {
    const Run& run = runs_[RunOf(k)];
    return run.x0 + static_cast<double>(k - run.first) * run.d;
}

std::int64_t SampleGrid::FirstAtOrAbove(double x) const {
    if (!(x > runs_.front().x0))
        return 0;
    if (x > At(count_ - 1))
        return count_;
    // The last run starting at or below x holds the answer, or the answer is the next run's
    // first sample.
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), x,
                                        [](double v, const Run& r) { return v < r.x0; });
    const std::size_t r = static_cast<std::size_t>(after - runs_.begin()) - 1;
    const Run& run = runs_[r];
    const std::int64_t end = r + 1 < runs_.size() ? runs_[r + 1].first : count_;
    const std::int64_t length = end - run.first;
    if (run.d <= 0.0)
        return run.first + (run.x0 >= x ? 0 : 1);
    std::int64_t j = static_cast<std::int64_t>(
        std::clamp(std::ceil((x - run.x0) / run.d), 0.0, static_cast<double>(length)));
    while (j > 0 && run.x0 + static_cast<double>(j - 1) * run.d >= x)
        --j;
    while (j < length && run.x0 + static_cast<double>(j) * run.d < x)
        ++j;
    return run.first + j;
}

namespace {

long double Horner(const std::vector<long double>& c, long double x) {
    long double value = 0.0L;
    for (std::size_t i = c.size(); i-- > 0;)
        value = value * x + c[i];
    return value;
}

int SignOf(long double v) {
    return v > 0.0L ? 1 : (v < 0.0L ? -1 : 0);
}

// The roots of c in [lower, upper]: between two neighbouring roots of the derivative the
// polynomial is monotonic, so each such piece holds at most one root, found by bisection.
std::vector<double> RootsIn(std::vector<long double> c, double lower, double upper) {
    while (!c.empty() && c.back() == 0.0L)
        c.pop_back();
    if (c.size() <= 1 || !(lower <= upper))
        return {};
    std::vector<long double> derivative(c.size() - 1);
    for (std::size_t i = 1; i < c.size(); ++i)
        derivative[i - 1] = c[i] * static_cast<long double>(i);
    std::vector<double> cuts{lower};
    for (double r : RootsIn(derivative, lower, upper))
        cuts.push_back(r);
    cuts.push_back(upper);
    std::vector<double> roots;
    auto add = [&roots](double r) {
        if (roots.empty() || roots.back() < r)
            roots.push_back(r);
    };
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        double a = cuts[i], b = cuts[i + 1];
        const int sa = SignOf(Horner(c, a));
        const int sb = SignOf(Horner(c, b));
        if (sa == 0) {
            add(a);
            continue;
        }
        if (sb == 0 || sa == sb)
            continue;
        for (;;) {
            // Halves taken apart: the sum of two ends far apart could overflow.
            const double mid = a / 2 + b / 2;
            if (!(mid > a && mid < b))
                break;
            const int s = SignOf(Horner(c, mid));
            if (s == 0) {
                a = mid;
                break;
            }
            (s == sa ? a : b) = mid;
        }
        add(a);
    }
    if (SignOf(Horner(c, upper)) == 0)
        add(upper);
    return roots;
}

// f failed at sample index.
struct FailureAt {
    std::int64_t index;
    std::exception_ptr error;
};

// Samples drawn outright up to this many per column: as cheap as the turning points, and the
// very samples the sampler takes.
constexpr std::int64_t kOutrightPerColumn = 8;

class PolynomialCurve {
  public:
    PolynomialCurve(const SampleGrid& grid, const std::function<double(double)>& f,
                    const std::vector<double>& coefficients, double lower, double upper,
                    int columns, double bandLow, double bandHigh)
        : grid_(grid), f_(f), lower_(lower), upper_(upper), columns_(columns), bandLow_(bandLow),
          bandHigh_(bandHigh) {
        for (std::size_t i = 1; i < coefficients.size(); ++i)
            slope_.push_back(static_cast<double>(i) * coefficients[i]);
    }

    std::int64_t Evaluations() const { return evaluations_; }

    double Value(std::int64_t k) {
        ++evaluations_;
        try {
            return f_(grid_.At(k));
        } catch (...) {
            throw FailureAt{k, std::current_exception()};
        }
    }

    // The curve of samples [0, end), or FailureAt the first sample f fails at among those it
    // evaluates.
    SampledCurve Draw(std::int64_t end) {
        Value(end - 1);
        const std::vector<Interval> kept = KeptIntervals(end);
        SampledCurve curve;
        for (const Interval& i : kept)
            curve.samples += i.last - i.first + 1;
        const std::int64_t rawLimit = 4 * static_cast<std::int64_t>(columns_);
        if (curve.samples <= rawLimit) {
            // As few as the sampler keeps as they are.
            for (const Interval& i : kept)
                for (std::int64_t k = i.first; k <= i.last; ++k)
                    curve.points.push_back({grid_.At(k), Value(k)});
            return curve;
        }
        ColumnReducer reducer(lower_, upper_, columns_);
        for (const Interval& i : kept) {
            std::int64_t k = i.first;
            while (k <= i.last) {
                // A monotonic piece within one column: its ends are its first, last, lowest
                // and highest samples.
                const double x = grid_.At(k);
                const std::int64_t last = LastInColumn(reducer, reducer.ColumnOf(x), k, i.last);
                reducer.Add({x, Value(k)});
                if (last > k)
                    reducer.Add({grid_.At(last), Value(last)});
                k = last + 1;
            }
        }
        curve.points = reducer.Points();
        return curve;
    }

  private:
    struct Interval {
        std::int64_t first, last;
    };

    // The first k in [lo, hi] where holds(f) is true, holds being false then true along
    // [lo, hi]; hi + 1 when it never holds.
    template <class P> std::int64_t FirstWhere(std::int64_t lo, std::int64_t hi, P holds) {
        if (!holds(Value(hi)))
            return hi + 1;
        if (holds(Value(lo)))
            return lo;
        while (hi - lo > 1) {
            const std::int64_t mid = lo + (hi - lo) / 2;
            (holds(Value(mid)) ? hi : lo) = mid;
        }
        return hi;
    }

    // The kept samples: per monotonic stretch between two turning points, the samples inside
    // the band are one interval.
    std::vector<Interval> KeptIntervals(std::int64_t end) {
        std::vector<std::int64_t> cuts{-1};
        for (double turn :
             RootsIn({slope_.begin(), slope_.end()}, grid_.At(0), grid_.At(end - 1))) {
            const std::int64_t below = std::min(grid_.FirstAtOrAbove(turn), end) - 1;
            if (below > cuts.back())
                cuts.push_back(below);
        }
        if (cuts.back() < end - 1)
            cuts.push_back(end - 1);
        std::vector<Interval> kept;
        const double low = bandLow_, high = bandHigh_;
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const std::int64_t s = cuts[i] + 1, e = cuts[i + 1];
            std::int64_t first = 0, last = 0;
            if (Value(e) >= Value(s)) {
                first = FirstWhere(s, e, [low](double y) { return y >= low; });
                last = FirstWhere(s, e, [high](double y) { return y > high; }) - 1;
            } else {
                first = FirstWhere(s, e, [high](double y) { return y <= high; });
                last = FirstWhere(s, e, [low](double y) { return y < low; }) - 1;
            }
            if (first <= last)
                kept.push_back({first, last});
        }
        return kept;
    }

    // The last sample in [k, last] that lies in the column (or before it): first where the
    // column's end says, then by bisection should rounding put it elsewhere.
    std::int64_t LastInColumn(const ColumnReducer& reducer, int column, std::int64_t k,
                              std::int64_t last) const {
        if (column >= columns_ - 1)
            return last;
        auto inside = [&](std::int64_t j) { return reducer.ColumnOf(grid_.At(j)) <= column; };
        const double width = upper_ - lower_;
        const double edge = lower_ + (column + 1) * (width / columns_);
        std::int64_t guess = std::clamp(grid_.FirstAtOrAbove(edge) - 1, k, last);
        if (inside(guess) && (guess == last || !inside(guess + 1)))
            return guess;
        std::int64_t lo = k, hi = last;
        if (inside(hi))
            return hi;
        while (hi - lo > 1) {
            const std::int64_t mid = lo + (hi - lo) / 2;
            (inside(mid) ? lo : hi) = mid;
        }
        return lo;
    }

    const SampleGrid& grid_;
    const std::function<double(double)>& f_;
    std::vector<double> slope_;
    double lower_, upper_;
    int columns_;
    double bandLow_, bandHigh_;
    std::int64_t evaluations_ = 0;
};

} // namespace

std::vector<double> PolynomialRootsIn(const std::vector<double>& coefficients, double lower,
                                      double upper) {
    return RootsIn({coefficients.begin(), coefficients.end()}, lower, upper);
}

SampledCurve SamplePolynomialCurve(double lower, double upper, int columns,
                                   const std::vector<double>& coefficients,
                                   const std::function<double(double)>& f, double bandLow,
                                   double bandHigh, double step) {
    columns = std::max(1, columns);
    const SampleGrid grid(lower, upper, step);
    SampledCurve curve;
    if (grid.Count() <= kOutrightPerColumn * columns) {
        CurveSampler sampler(lower, upper, columns, bandLow, bandHigh, step);
        try {
            sampler.Advance(f, grid.Count() + 1);
        } catch (...) {
            curve.fault = std::current_exception();
        }
        curve.points = sampler.Points();
        curve.samples = sampler.SampleCount();
        curve.evaluations = sampler.Evaluations();
        curve.stalled = sampler.Stalled();
        return curve;
    }
    PolynomialCurve polynomial(grid, f, coefficients, lower, upper, columns, bandLow, bandHigh);
    try {
        polynomial.Value(0);
    } catch (const FailureAt& failure) {
        curve.fault = failure.error;
        curve.evaluations = polynomial.Evaluations();
        return curve;
    }
    std::int64_t end = grid.Count();
    std::exception_ptr fault;
    for (;;) {
        try {
            curve = polynomial.Draw(end);
            break;
        } catch (const FailureAt& failure) {
            // f holds at sample 0 and fails at this one: where failures begin lies between.
            std::int64_t lo = 0, hi = failure.index;
            fault = failure.error;
            while (hi - lo > 1) {
                const std::int64_t mid = lo + (hi - lo) / 2;
                try {
                    polynomial.Value(mid);
                    lo = mid;
                } catch (const FailureAt& earlier) {
                    hi = mid;
                    fault = earlier.error;
                }
            }
            end = hi;
        }
    }
    curve.fault = fault;
    curve.stalled = !fault && grid.Stalled();
    curve.evaluations = polynomial.Evaluations();
    return curve;
}

} // namespace nm
