// SPDX-License-Identifier: GPL-3.0-or-later
// A polynomial's curve from its turning points against sampling every step, and the sample grid
// that finds any sample's x without the additions before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/engine/checked_math.h"
#include "common/engine/curve_sampling.h"
#include "fitting/engine/lagrange.h"
#include "fitting/engine/least_squares.h"
#include "fitting/engine/newton_interpolation.h"
#include "fitting/engine/signed_terms.h"

namespace {

using nm::CurvePoint;
using nm::CurveSampler;
using nm::SampleGrid;

// ---- the grid -------------------------------------------------------------------------------

struct GridCase {
    const char* name;
    double lower, upper;
};

class SampleGridWalk : public testing::TestWithParam<GridCase> {};

TEST_P(SampleGridWalk, EverySampleIsTheRepeatedAdditionBitForBit) {
    const GridCase& c = GetParam();
    const SampleGrid grid(c.lower, c.upper);
    std::vector<double> walked;
    CurveSampler sampler(c.lower, c.upper, 1 << 30); // never reduces
    sampler.Advance([&walked](double x) { return walked.push_back(x), 0.0; },
                    std::numeric_limits<std::int64_t>::max());
    ASSERT_EQ(grid.Count(), static_cast<std::int64_t>(walked.size()));
    EXPECT_EQ(grid.Stalled(), sampler.Stalled());
    for (std::size_t k = 0; k < walked.size(); ++k) {
        ASSERT_EQ(grid.At(static_cast<std::int64_t>(k)), walked[k]) << k;
        // The first sample at or above a sample is that sample; just above it, the next.
        ASSERT_EQ(grid.FirstAtOrAbove(walked[k]), static_cast<std::int64_t>(k));
        ASSERT_EQ(grid.FirstAtOrAbove(std::nextafter(walked[k], INFINITY)),
                  static_cast<std::int64_t>(k + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SampleGridWalk,
    testing::Values(GridCase{"ZeroToTwo", 0.0, 2.0}, GridCase{"AcrossZero", -3.0, 2.5},
                    GridCase{"TinyStartAcrossTheRoundingTie", -0.0271, 0.05},
                    GridCase{"AroundAMillionTheStepRoundsUp", 1048570.0, 1048590.0},
                    GridCase{"NegativeMillionsCrossingAPowerOfTwo", -1048580.0, -1048560.0},
                    GridCase{"NearABillion", -1e9, -1e9 + 30.0},
                    GridCase{"ReversedRange", 2.0, 0.0}, GridCase{"OnePoint", 1.5, 1.5},
                    GridCase{"TooLargeToStep", -1e300, 1.0},
                    GridCase{"StopsMovingAtTwoToThe44", 0x1p44 - 0.05, 0x1p44 + 1.0}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(SampleGrid, CountsFarBeyondWhatCouldBeWalked) {
    // 2·10⁹ samples from the 0,001 step, less what its rounding adds at the larger magnitudes.
    const SampleGrid grid(-1e6, 1e6);
    EXPECT_NEAR(static_cast<double>(grid.Count()), 2e9, 2e9 * 1e-4);
    EXPECT_LE(grid.At(grid.Count() - 1), 1e6);
    EXPECT_GT(grid.At(grid.Count() - 1) + nm::kCurveStep, 1e6);
    // Past 2⁴⁴ adding the step leaves x where it is: the curve ends there.
    const SampleGrid far(0.0, 1e300);
    EXPECT_TRUE(far.Stalled());
    EXPECT_EQ(far.At(far.Count() - 1), 0x1p44);
}

// ---- turning points -------------------------------------------------------------------------

TEST(PolynomialRootsIn, RootsInsideTheRangeInOrder) {
    // (x + 2)(x − 1)(x − 3) = x³ − 2x² − 5x + 6.
    const std::vector<double> cubic{6, -5, -2, 1};
    const std::vector<double> all = nm::PolynomialRootsIn(cubic, -10, 10);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NEAR(all[0], -2, 1e-12);
    EXPECT_NEAR(all[1], 1, 1e-12);
    EXPECT_NEAR(all[2], 3, 1e-12);
    EXPECT_EQ(nm::PolynomialRootsIn(cubic, 0, 2).size(), 1u);
    EXPECT_TRUE(nm::PolynomialRootsIn({5}, -1, 1).empty());
    EXPECT_TRUE(nm::PolynomialRootsIn({1, 0, 1}, -1e9, 1e9).empty());
}

// ---- the curve against every sample ---------------------------------------------------------

// What a column of the chart shows: where its curve enters and leaves, and how low and high
// it reaches.
struct ColumnView {
    CurvePoint first, last;
    double low = INFINITY, high = -INFINITY;
};

std::map<int, ColumnView> Columns(const std::vector<CurvePoint>& points, double lower, double upper,
                                  int columns) {
    const nm::ColumnReducer columnsOf(lower, upper, columns);
    std::map<int, ColumnView> view;
    for (const CurvePoint& p : points) {
        const int column = columnsOf.ColumnOf(p.x);
        auto [at, added] = view.try_emplace(column);
        if (added)
            at->second.first = p;
        at->second.last = p;
        at->second.low = std::min(at->second.low, p.y);
        at->second.high = std::max(at->second.high, p.y);
    }
    return view;
}

struct CurveCase {
    const char* name;
    std::function<double(double)> f;
    std::vector<double> coefficients;
    double lower, upper;
    int columns;
};

class PolynomialCurveAgainstSampling : public testing::TestWithParam<CurveCase> {};

TEST_P(PolynomialCurveAgainstSampling, EveryColumnShowsTheSameCurve) {
    const CurveCase& c = GetParam();
    CurveSampler sampler(c.lower, c.upper, c.columns);
    std::exception_ptr sampledFault;
    try {
        sampler.Advance(c.f, std::numeric_limits<std::int64_t>::max());
    } catch (...) {
        sampledFault = std::current_exception();
    }
    const nm::SampledCurve curve =
        nm::SamplePolynomialCurve(c.lower, c.upper, c.columns, c.coefficients, c.f);
    // Far fewer evaluations than samples: this is the curve computed, not sampled.
    EXPECT_LT(curve.evaluations * 10, sampler.Evaluations());
    EXPECT_EQ(curve.samples, sampler.SampleCount());
    EXPECT_EQ(static_cast<bool>(curve.fault), static_cast<bool>(sampledFault));
    EXPECT_EQ(curve.stalled, sampler.Stalled());

    const std::vector<CurvePoint> sampled = sampler.Points();
    const std::map<int, ColumnView> expected = Columns(sampled, c.lower, c.upper, c.columns);
    const std::map<int, ColumnView> drawn = Columns(curve.points, c.lower, c.upper, c.columns);
    ASSERT_EQ(drawn.size(), expected.size());
    // A tenth of a pixel of a chart as tall as it has columns, across the values drawn.
    double low = INFINITY, high = -INFINITY;
    for (const CurvePoint& p : sampled) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    const double dy = 0.1 * (high - low) / c.columns;
    const double dx = 0.1 * (c.upper - c.lower) / c.columns;
    for (const auto& [column, want] : expected) {
        const auto got = drawn.find(column);
        ASSERT_NE(got, drawn.end()) << column;
        const ColumnView& is = got->second;
        EXPECT_NEAR(is.first.x, want.first.x, dx) << column;
        EXPECT_NEAR(is.first.y, want.first.y, dy) << column;
        EXPECT_NEAR(is.last.x, want.last.x, dx) << column;
        EXPECT_NEAR(is.last.y, want.last.y, dy) << column;
        EXPECT_NEAR(is.low, want.low, dy) << column;
        EXPECT_NEAR(is.high, want.high, dy) << column;
    }
}

// A polynomial the way the interpolation windows hold and evaluate it.
CurveCase Interpolating(const char* name, const nm::TermList& polynomial, double lower,
                        double upper, int columns) {
    const int n = static_cast<int>(polynomial.size());
    return {name,
            [polynomial, n](double x) { return nm::PolynomialValue(polynomial, n, x); },
            nm::PolynomialCoefficients(polynomial, n),
            lower,
            upper,
            columns};
}

CurveCase Line(const char* name, double a, double b, double lower, double upper) {
    return {name, [a, b](double x) { return nm::LineValue(a, b, x); }, {a, b}, lower, upper, 1000};
}

// Eight points whose polynomial turns six times between them, and rises out of the band beyond.
const std::vector<double> kX{-3, -2, -1, 0, 0.5, 1, 2, 3.5};
const std::vector<double> kY{40000, -30000, 25000, -20000, 5000, 30000, -35000, 50000};

std::vector<CurveCase> Cases() {
    std::vector<double> wideX(kX);
    for (double& x : wideX)
        x *= 40;
    return {
        // Every column holds a few dozen samples; the turning points and the data points fall
        // inside columns.
        Interpolating("LagrangeThroughEightPoints", nm::BuildLagrange(kX, kY).polynomial, -3.2, 3.7,
                      200),
        Interpolating("NewtonThroughEightPoints", nm::BuildNewton(kX, kY).polynomial, -3.2, 3.7,
                      150),
        // About 300 000 samples, 150 to a column of a wide screen, leaving and re-entering the
        // band.
        Interpolating("LagrangeOverThreeHundred", nm::BuildLagrange(wideX, kY).polynomial, -150,
                      150, 2048),
        Interpolating("NewtonAroundAMillion",
                      nm::BuildNewton({1e6, 1e6 + 1, 1e6 + 2}, {1, -1, 2}).polynomial, 1e6 - 20,
                      1e6 + 40, 400),
        Line("SteepLineLeavesTheBandOnBothSides", 3, 1e4, -200, 200),
        Line("FlatLine", 2.5, 0, 0, 400),
        // A handful of kept samples among 200 000: drawn as they are.
        Line("OnlyAFewSamplesInTheBand", 0, 1e9, -100, 100),
        // Failures from some x on end the curve at the first of them, as sampling stops there.
        {"FailureEndsTheCurve",
         [](double x) {
             if (x > 123.4567)
                 throw nm::FloatingPointError(nm::kOverflow);
             return x * x - 3 * x;
         },
         {0, -3, 1},
         -100,
         200,
         500},
    };
}

INSTANTIATE_TEST_SUITE_P(Polynomials, PolynomialCurveAgainstSampling, testing::ValuesIn(Cases()),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(PolynomialCurve, NarrowRangesAreTheSamplesThemselves) {
    auto f = [](double x) { return x * x * x - x; };
    CurveSampler sampler(-1.0, 1.0, 2048);
    sampler.Advance(f, 1 << 30);
    const nm::SampledCurve curve = nm::SamplePolynomialCurve(-1.0, 1.0, 2048, {0, -1, 0, 1}, f);
    EXPECT_EQ(curve.points, sampler.Points());
    EXPECT_EQ(curve.samples, 2000);
}

TEST(PolynomialCurve, AnyRangeTakesAFewEvaluationsAColumn) {
    for (double half : {1e6, 1e9}) {
        const nm::SampledCurve curve = nm::SamplePolynomialCurve(
            -half, half, 2048, {1, -2, 0.5}, [](double x) { return 1 - 2 * x + 0.5 * x * x; });
        EXPECT_LT(curve.evaluations, 20 * 2048) << half;
        EXPECT_FALSE(curve.points.empty());
        EXPECT_LE(curve.points.size(), 4u * 2048u);
        // Only around the vertex does the parabola stay inside the band.
        for (const CurvePoint& p : curve.points)
            EXPECT_LE(std::abs(p.y), nm::kAxisLimit);
    }
}

TEST(PolynomialCurve, AFailureAtTheFirstSampleDrawsNothing) {
    const nm::SampledCurve curve =
        nm::SamplePolynomialCurve(-1e50, 1e50, 2048, {0, 0, 0, 0, 0, 0, 0, 1}, [](double x) {
            return nm::CheckedMul(nm::CheckedPow(x, 7), 1.0);
        });
    EXPECT_TRUE(curve.fault);
    EXPECT_TRUE(curve.points.empty());
}

} // namespace
