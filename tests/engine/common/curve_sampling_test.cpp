// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-step curve sampling, the per-column reduction and the chart's axis range rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>

#include "common/engine/curve_sampling.h"

namespace {

using nm::CurvePoint;
using nm::CurveSampler;

// Samples the whole range in one call: with 1 << 30 columns the tested ranges never reach
// reduction, and the maximum budget runs to the end. It returns every kept sample and, if asked,
// their count.
std::vector<CurvePoint> SampleAll(double lower, double upper,
                                  const std::function<double(double)>& f,
                                  std::int64_t* count = nullptr) {
    CurveSampler sampler(lower, upper, 1 << 30); // never reduces
    sampler.Advance(f, std::numeric_limits<std::int64_t>::max());
    if (count)
        *count = sampler.SampleCount();
    return sampler.Points();
}

// ---- sampling -----------------------------------------------------------------------------

struct SpanCase {
    // One range with its expected sample count and last x. The step is 0.001: from 0 to 2 that
    // gives 2000 steps plus the lower end, so 2001 samples.
    const char* name;
    double lower, upper;
    std::int64_t samples;
    double lastX;
};

class CurveSpan : public testing::TestWithParam<SpanCase> {};

// The first sample is always exactly lower, and the last never passes the larger end, even when
// the range is given reversed.
TEST_P(CurveSpan, SamplesEveryStepFromLowerUntilPastUpper) {
    const SpanCase& c = GetParam();
    std::int64_t count = 0;
    auto points = SampleAll(
        c.lower, c.upper, [](double x) { return x * x - 2; }, &count);
    EXPECT_EQ(count, c.samples);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front().x, c.lower);
    EXPECT_NEAR(points.back().x, c.lastX, 1e-6);
    EXPECT_LE(points.back().x, std::max(c.lower, c.upper));
}

// A reversed or single-point range still evaluates lower once. From -1, x built by adding the step
// reaches a value just over 1 after 2000 steps, so it stops at about 0.999 with 2000 samples.
INSTANTIATE_TEST_SUITE_P(
    Spans, CurveSpan,
    testing::Values(SpanCase{"BothEndsOfZeroToTwo", 0.0, 2.0, 2001, 2.0},
                    SpanCase{"SinglePointRange", 1.5, 1.5, 1, 1.5},
                    SpanCase{"ReversedRangeStillEvaluatesLower", 2.0, 0.0, 1, 2.0},
                    // x accumulates the step's rounding: from -1 it passes 1 one sample early.
                    SpanCase{"AccumulatedStepPassesTheEnd", -1.0, 1.0, 2000, 0.999},
                    SpanCase{"TwoMillionSamples", -1000.0, 1000.0, 2000001, 1000.0}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Every call counts as an evaluation, but only finite values inside the band are kept: 2e6 and
// -1e6 - 1 fall outside, and 1e6 at the edge stays. Here -1 to 1 gives 2000 evaluations, as in the
// accumulated-step case.
TEST(CurveSampler, KeepsOnlySamplesInsideTheBand) {
    CurveSampler sampler(-1.0, 1.0, 100);
    sampler.Advance([](double x) { return x < 0 ? 2e6 : (x < 0.5 ? 1e6 : -1e6 - 1); }, 1 << 20);
    EXPECT_EQ(sampler.Evaluations(), 2000);
    // Only [0, 0,5) lies in the band (its upper edge included): about 500 samples.
    EXPECT_NEAR(static_cast<double>(sampler.SampleCount()), 500.0, 1.0);
    for (const CurvePoint& p : sampler.Points())
        EXPECT_EQ(p.y, 1e6);
    // NaN values are never kept, so a curve that is NaN everywhere has no points at all.
    CurveSampler nan(0.0, 1.0, 100);
    nan.Advance([](double) { return std::nan(""); }, 1 << 20);
    EXPECT_EQ(nan.SampleCount(), 0);
    EXPECT_TRUE(nan.Points().empty());
}

// Slicing the work into calls of 997 evaluations must change nothing. With 43000 or so evaluations
// from -3 to 40, that is just over 43 slices. With 300 columns the full curve is reduced.
TEST(CurveSampler, SlicedWorkGivesTheSameCurve) {
    auto f = [](double x) { return std::sin(x * 37.0) * x; };
    CurveSampler whole(-3.0, 40.0, 300);
    whole.Advance(f, 1 << 30);
    CurveSampler sliced(-3.0, 40.0, 300);
    int slices = 0;
    while (!sliced.Advance(f, 997))
        ++slices;
    EXPECT_GT(slices, 40);
    EXPECT_EQ(sliced.Evaluations(), whole.Evaluations());
    EXPECT_EQ(sliced.SampleCount(), whole.SampleCount());
    EXPECT_EQ(sliced.Points(), whole.Points());
    EXPECT_TRUE(whole.Reduced());
}

// At -1e300, adding 0.001 leaves x unchanged. The sampler detects this after one evaluation, marks
// itself stalled and reports done instead of looping forever.
TEST(CurveSampler, StartTooLargeToStepEndsInsteadOfHanging) {
    CurveSampler sampler(-1e300, 1.0, 100);
    EXPECT_TRUE(sampler.Advance([](double x) { return x; }, 1000));
    EXPECT_TRUE(sampler.Stalled());
    EXPECT_EQ(sampler.Evaluations(), 1);
}

// The throw escapes Advance. The 11 samples 0, 0.001, …, 0.010 taken before it stay kept, and the
// sampler is not done.
TEST(CurveSampler, FailureKeepsTheSamplesBeforeIt) {
    CurveSampler sampler(0.0, 2.0, 100);
    auto f = [](double x) {
        if (x > 0.0105)
            throw std::runtime_error("Floating point overflow");
        return x;
    };
    EXPECT_THROW(sampler.Advance(f, 1 << 20), std::runtime_error);
    EXPECT_FALSE(sampler.Done());
    EXPECT_EQ(sampler.SampleCount(), 11);
    EXPECT_EQ(sampler.Points().size(), 11u);
}

// After 5000 of the 10001 evaluations, progress reads about 0.5; it is exactly 1 only at the end.
TEST(CurveSampler, ProgressRunsFromZeroToOne) {
    CurveSampler sampler(0.0, 10.0, 100);
    EXPECT_EQ(sampler.Progress(), 0.0);
    sampler.Advance([](double x) { return x; }, 5000);
    EXPECT_NEAR(sampler.Progress(), 0.5, 1e-3);
    sampler.Advance([](double x) { return x; }, 1 << 20);
    EXPECT_EQ(sampler.Progress(), 1.0);
}

// ---- reduction ----------------------------------------------------------------------------

// The vertical extent a polyline covers in each column of [lower, upper]: the y range of its part
// inside the column, segments cut at the column edges. Two polylines with equal extents in every
// column and the same end points paint the same pixels when a column is at most a pixel wide.
std::map<int, std::pair<double, double>> ColumnExtents(const std::vector<CurvePoint>& line,
                                                       double lower, double upper, int columns) {
    // Columns are clamped so that x equal to upper falls in the last column. A segment adds its
    // interpolated y at each column edge it crosses to both neighbouring columns. The edge loop
    // only runs when x increases, so the polyline must be sorted by x.
    std::map<int, std::pair<double, double>> extents;
    const double width = (upper - lower) / columns;
    auto column = [&](double x) {
        return std::clamp(static_cast<int>(std::floor((x - lower) / width)), 0, columns - 1);
    };
    auto cover = [&](int c, double y) {
        auto [it, fresh] = extents.try_emplace(c, y, y);
        if (!fresh) {
            it->second.first = std::min(it->second.first, y);
            it->second.second = std::max(it->second.second, y);
        }
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        cover(column(line[i].x), line[i].y);
        if (i == 0)
            continue;
        const CurvePoint a = line[i - 1], b = line[i];
        for (int c = column(a.x); c < column(b.x); ++c) {
            // The segment crosses the edge between column c and c + 1.
            const double edge = lower + (c + 1) * width;
            const double y = a.y + (b.y - a.y) * (edge - a.x) / (b.x - a.x);
            cover(c, y);
            cover(c + 1, y);
        }
    }
    return extents;
}

struct ReductionCase {
    const char* name;
    double lower, upper;
    int columns;
    std::function<double(double)> f;
};

class CurveReduction : public testing::TestWithParam<ReductionCase> {};

// Reduction keeps the total sample count but stores at most four points a column. It keeps the
// same first and last point and stays sorted by x. Its per-column extents must equal those of the
// full curve.
TEST_P(CurveReduction, PaintsTheSameColumnsWithFourPointsAColumnAtMost) {
    const ReductionCase& c = GetParam();
    auto all = SampleAll(c.lower, c.upper, c.f);
    CurveSampler sampler(c.lower, c.upper, c.columns);
    sampler.Advance(c.f, 1 << 30);
    ASSERT_TRUE(sampler.Reduced());
    EXPECT_EQ(sampler.SampleCount(), static_cast<std::int64_t>(all.size()));
    auto reduced = sampler.Points();
    EXPECT_LE(reduced.size(), static_cast<std::size_t>(4 * c.columns));
    EXPECT_EQ(reduced.front(), all.front());
    EXPECT_EQ(reduced.back(), all.back());
    EXPECT_TRUE(
        std::is_sorted(reduced.begin(), reduced.end(), [](auto& a, auto& b) { return a.x < b.x; }));

    auto expected = ColumnExtents(all, c.lower, c.upper, c.columns);
    auto actual = ColumnExtents(reduced, c.lower, c.upper, c.columns);
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [column, extent] : expected) {
        ASSERT_TRUE(actual.count(column)) << "column " << column;
        // The tolerance is relative to the column's magnitudes, so large-valued curves such as the
        // parabola near ±1000 are not held to an absolute 1e-9.
        const double tolerance = 1e-9 * (1 + std::fabs(extent.first) + std::fabs(extent.second));
        EXPECT_NEAR(actual[column].first, extent.first, tolerance) << "column " << column;
        EXPECT_NEAR(actual[column].second, extent.second, tolerance) << "column " << column;
    }
}

// These cases cover a smooth wide range, many oscillations per column, tan scaled past the band so
// that stretches are dropped, and jumps between flat stretches.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveReduction,
    testing::Values(
        ReductionCase{"Parabola", -1000.0, 1000.0, 1400, [](double x) { return x * x - 2; }},
        ReductionCase{"FastOscillation", 0.0, 200.0, 700,
                      [](double x) { return std::sin(x * 40.0) * 100.0; }},
        ReductionCase{"GapsOutsideTheBand", -50.0, 50.0, 900,
                      [](double x) { return std::tan(x) * 1e5; }},
        ReductionCase{"Steps", 0.0, 64.0, 1000, [](double x) { return std::floor(x * 3.0); }}),
    [](const auto& tested) { return std::string(tested.param.name); });

// In one column the reducer keeps the first point (5), the highest (9), the lowest (1) and the
// last (3), in their x order. Point (0.3, 4) is neither, so it is dropped.
TEST(ColumnReducer, SingleColumnKeepsFirstLowestHighestLastInOrder) {
    nm::ColumnReducer reducer(0.0, 1.0, 1);
    const std::vector<CurvePoint> input{{0.0, 5}, {0.1, 9}, {0.2, 1}, {0.3, 4}, {0.4, 3}};
    for (const CurvePoint& p : input)
        reducer.Add(p);
    const std::vector<CurvePoint> expected{{0.0, 5}, {0.1, 9}, {0.2, 1}, {0.4, 3}};
    EXPECT_EQ(reducer.Points(), expected);
}

// ---- axis range ---------------------------------------------------------------------------

struct RangeCase {
    const char* name;
    double minimum, maximum;
    const char* refusal; // nullptr when both ends are taken
    double shownMinimum, shownMaximum;
};

class AxisRangeRules : public testing::TestWithParam<RangeCase> {};

// A refused end throws, leaves both ends as they were and skips any later setter. The default
// range is -1e6 to 1e6. Setting a maximum of 0 above an accepted minimum of 2 is refused and keeps
// 1e6. A minimum of 2e6, above the default maximum, is refused before the maximum is tried. A
// minimum of -5e6 is accepted because it lies below 1e6.
TEST_P(AxisRangeRules, MinimumFirstThenMaximum) {
    const RangeCase& c = GetParam();
    nm::AxisRange range;
    std::string refusal;
    try {
        range.SetMinimum(c.minimum);
        range.SetMaximum(c.maximum);
    } catch (const nm::AxisRangeError& e) {
        refusal = e.what();
    }
    EXPECT_EQ(refusal, c.refusal ? c.refusal : "");
    EXPECT_EQ(range.minimum, c.shownMinimum);
    EXPECT_EQ(range.maximum, c.shownMaximum);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, AxisRangeRules,
    testing::Values(RangeCase{"Ordinary", 0, 2, nullptr, 0, 2},
                    RangeCase{"EqualEnds", 3, 3, nullptr, 3, 3},
                    RangeCase{"Reversed", 2, 0, nm::kAxisMaximumRefused, 2, 1e6},
                    RangeCase{"MinimumAboveLayoutMaximum", 2e6, 3e6, nm::kAxisMinimumRefused, -1e6,
                              1e6},
                    RangeCase{"MaximumBeyondLayout", -5e6, 5e6, nullptr, -5e6, 5e6}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The margin is 5% of the span on each side: a span of 2 gives 0.1. A single value gets a band
// around it whether it is 0 or far from 0.
TEST(PaddedRange, MarginAroundDataAndABandAroundOneValue) {
    auto r = nm::PaddedRange(0.0, 2.0);
    EXPECT_DOUBLE_EQ(r.minimum, -0.1);
    EXPECT_DOUBLE_EQ(r.maximum, 2.1);
    auto single = nm::PaddedRange(0.0, 0.0);
    EXPECT_LT(single.minimum, 0.0);
    EXPECT_GT(single.maximum, 0.0);
    auto far = nm::PaddedRange(500.0, 500.0);
    EXPECT_LT(far.minimum, 500.0);
    EXPECT_GT(far.maximum, 500.0);
}

} // namespace

namespace {

// The box of every kept sample, whether the sampler stores them as they are or reduced.
class CurveBoundsOfSamples : public testing::TestWithParam<int> {};

// The NaN part below x = 1 adds nothing to the box. Reduction happens for 7 and 500 columns but
// not for 1 << 20, and the box must match the raw samples' box either way. A sampler with no
// samples has an empty box.
TEST_P(CurveBoundsOfSamples, SpanAllKeptSamples) {
    auto f = [](double x) { return x < 1.0 ? std::nan("") : std::sin(x * 3.0) * x; };
    const auto all = SampleAll(-2.0, 30.0, f);
    nm::CurveBounds expected;
    for (const CurvePoint& p : all)
        expected.Include(p.x, p.y);
    CurveSampler sampler(-2.0, 30.0, GetParam());
    sampler.Advance(f, 1 << 30);
    EXPECT_EQ(sampler.Reduced(), GetParam() < 1000);
    const nm::CurveBounds bounds = sampler.Bounds();
    EXPECT_EQ(bounds.minX, expected.minX);
    EXPECT_EQ(bounds.maxX, expected.maxX);
    EXPECT_EQ(bounds.minY, expected.minY);
    EXPECT_EQ(bounds.maxY, expected.maxY);
    EXPECT_TRUE(CurveSampler(0.0, 1.0, 10).Bounds().Empty());
}

INSTANTIATE_TEST_SUITE_P(Columns, CurveBoundsOfSamples, testing::Values(7, 500, 1 << 20));

// Slices of 255, 256 and 257 land just inside, on and just past a 256-evaluation stretch. After
// each unfinished call the evaluations are exactly calls × slice, so the budget is never overrun.
// The total is 3001 for 0 to 3.
TEST(CurveSampler, StretchesEndExactlyAtTheSliceLimit) {
    // Slices that end inside, at and just past a stretch of the loop give the same samples.
    for (const std::int64_t slice : {1, 255, 256, 257, 1000}) {
        CurveSampler sampler(0.0, 3.0, 1 << 30);
        std::int64_t calls = 0;
        while (!sampler.Advance([](double x) { return x; }, slice)) {
            ++calls;
            ASSERT_EQ(sampler.Evaluations(), calls * slice);
        }
        EXPECT_EQ(sampler.Evaluations(), 3001) << "slice " << slice;
        EXPECT_EQ(sampler.Points(), SampleAll(0.0, 3.0, [](double x) { return x; }));
    }
}

} // namespace

namespace {

// The failing evaluation counts in Evaluations but not in SampleCount, and x does not advance past
// it. Progress stays near 0.4, and a retry evaluates the same x again.
TEST(CurveSampler, FailureCountsTheFailedSampleAndStaysAtIt) {
    CurveSampler sampler(0.0, 10.0, 100);
    auto f = [](double x) {
        if (x > 4.0)
            throw std::runtime_error("Invalid floating point operation");
        return x;
    };
    EXPECT_THROW(sampler.Advance(f, 1 << 20), std::runtime_error);
    // Samples 0 .. 4 (4001 of them, give or take the step's rounding) and the failed one.
    EXPECT_EQ(sampler.Evaluations(), sampler.SampleCount() + 1);
    EXPECT_NEAR(static_cast<double>(sampler.SampleCount()), 4001.0, 1.0);
    EXPECT_NEAR(sampler.Progress(), 0.4, 1e-3);
    // Trying again fails at the same sample, counting it once more.
    EXPECT_THROW(sampler.Advance(f, 1 << 20), std::runtime_error);
    EXPECT_EQ(sampler.Evaluations(), sampler.SampleCount() + 2);
}

} // namespace
