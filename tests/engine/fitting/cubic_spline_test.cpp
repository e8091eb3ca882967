// SPDX-License-Identifier: GPL-3.0-or-later
// The natural cubic spline: second derivatives, coefficients, segment texts and the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine/errors.h"
#include "fitting/engine/cubic_spline.h"

using namespace nm;

// Segment i is a + b(x − xᵢ) + c(x − xᵢ)² + d(x − xᵢ)³ with a = yᵢ, c = Mᵢ/2 and d = (Mᵢ₊₁ −
// Mᵢ)/(6h). Here M = (0, −3, 0). The first segment gets b = 1 − (−3)/6 = 1,5 and d = −0,5. The
// second gets b = −1 + 1 = 0 after rounding, hence DOUBLE_EQ.
TEST(NaturalSpline, ThreePointsPeak) {
    EXPECT_EQ(SplineSecondDerivatives({0, 1, 2}, {0, 1, 0}), (std::vector<double>{0, -3, 0}));
    const std::vector<SplineSegment> s = NaturalSpline({0, 1, 2}, {0, 1, 0});
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].a, 0);
    EXPECT_EQ(s[0].b, 1.5);
    EXPECT_EQ(s[0].c, 0);
    EXPECT_EQ(s[0].d, -0.5);
    EXPECT_EQ(s[1].a, 1);
    EXPECT_DOUBLE_EQ(s[1].b, 0);
    EXPECT_EQ(s[1].c, -1.5);
    EXPECT_EQ(s[1].d, 0.5);
}

// Two points leave both curvatures at 0, so the segment is the line with slope (6 − 2)/(3 − 1) =
// 2.
TEST(NaturalSpline, TwoPointsMakeTheLine) {
    const std::vector<SplineSegment> s = NaturalSpline({1, 3}, {2, 6});
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].a, 2);
    EXPECT_EQ(s[0].b, 2);
    EXPECT_EQ(s[0].c, 0);
    EXPECT_EQ(s[0].d, 0);
}

// Points and the spline through them: at each knot value, slope and curvature meet the next
// segment, and the curvature is 0 at both ends, whatever the widths of the intervals.
class SplineJoinTest : public ::testing::TestWithParam<std::vector<double>> {};

TEST_P(SplineJoinTest, InterpolatesAndJoinsSmoothly) {
    const std::vector<double>& x = GetParam();
    const std::vector<double> y{1, 3, -2, 0, 4, 4, -1, 2};
    // Only as many y values as x values are used, so the eight values serve every spacing.
    const std::vector<double> yUsed(y.begin(), y.begin() + static_cast<long>(x.size()));
    const std::vector<SplineSegment> s = NaturalSpline(x, yUsed);
    ASSERT_EQ(s.size(), x.size() - 1);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double h = x[i + 1] - x[i];
        const SplineSegment& p = s[i];
        // The segment at its full width h must hit the next point; slope and curvature come from
        // the derivatives of the cubic at h.
        EXPECT_NEAR(p.a + p.b * h + p.c * h * h + p.d * h * h * h, yUsed[i + 1], 1e-12);
        const double slope = p.b + 2 * p.c * h + 3 * p.d * h * h;
        const double curvature = 2 * p.c + 6 * p.d * h;
        if (i + 1 < s.size()) {
            EXPECT_NEAR(slope, s[i + 1].b, 1e-12);
            EXPECT_NEAR(curvature, 2 * s[i + 1].c, 1e-12);
        } else {
            EXPECT_NEAR(curvature, 0, 1e-12);
        }
    }
    EXPECT_EQ(s[0].c, 0);
}

// Equal steps, uneven steps with a 0,25 gap, a 0,1 gap with negative knots, and the smallest case
// of three points.
INSTANTIATE_TEST_SUITE_P(Spacings, SplineJoinTest,
                         ::testing::Values(std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7},
                                           std::vector<double>{0, 1, 3, 3.5, 6, 10, 10.25, 12},
                                           std::vector<double>{-4, -3.9, -1, 0.5},
                                           std::vector<double>{0, 1, 3}));

TEST(NaturalSpline, UnequalSpacingUsesEachIntervalsWidth) {
    // The second interval is twice as wide: 6 M_1 = 6 (−0,5 − 1), so M_1 = −1,5, and the second
    // segment reaches (3, 0).
    EXPECT_EQ(SplineSecondDerivatives({0, 1, 3}, {0, 1, 0}), (std::vector<double>{0, -1.5, 0}));
    const std::vector<SplineSegment> s = NaturalSpline({0, 1, 3}, {0, 1, 0});
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].a, 1);
    EXPECT_EQ(s[1].b, 0.5);
    EXPECT_EQ(s[1].c, -0.75);
    EXPECT_EQ(s[1].d, 0.125);
    // This is the second segment at width 2: 1 + 1 − 3 + 1 = 0.
    EXPECT_EQ(s[1].a + 2 * s[1].b + 4 * s[1].c + 8 * s[1].d, 0);
}

// A non-negative coefficient is preceded by a separate "+" piece, while a negative one carries its
// own "-". The interval pieces use the knot texts passed in, not the numbers.
TEST(SplineSegmentText, PiecesOfThePeak) {
    const SplineSegment s{0, 1.5, 0, -0.5};
    const std::vector<std::string> expected{
        "0", "+",    "1,5",  "(x", "-", "0", ") ",         "+", "0",   "(x", "-",
        "0", ")^2 ", "-0,5", "(x", "-", "0", ")^3   ,xε[", "0", " , ", "1",  "]"};
    EXPECT_EQ(SplineSegmentTextPieces(s, 0, "0", "1"), expected);
}

struct ShiftCase {
    double x;
    const char* text;
    const char* factor;
};

class ShiftFactorTest : public ::testing::TestWithParam<ShiftCase> {};

// A negative knot becomes "(x+" and its text without the minus, so "0,50" keeps its trailing zero.
// Zero and positive knots get "(x-" and the text as given.
TEST_P(ShiftFactorTest, WritesXMinusTheKnot) {
    EXPECT_EQ(ShiftFactor(GetParam().x, GetParam().text), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShiftFactorTest,
                         ::testing::Values(ShiftCase{-2, "-2", "(x+2"},
                                           ShiftCase{-0.5, "-0,50", "(x+0,50"},
                                           ShiftCase{0, "0", "(x-0"},
                                           ShiftCase{1.5, "1,5", "(x-1,5"}));

TEST(RunCubicSpline, TextsOfEverySegment) {
    const SplineRun run = RunCubicSpline("3", PointFields{{"0", "1", "2"}, {"0", "1", "0"}});
    ASSERT_TRUE(run.messages.empty());
    // These are the pieces of the three-point peak joined into one string per segment, using the
    // coefficients traced in the ThreePointsPeak test.
    EXPECT_EQ(run.segmentTexts,
              (std::vector<std::string>{"0+1,5(x-0) +0(x-0)^2 -0,5(x-0)^3   ,xε[0 , 1]",
                                        "1+0(x-1) -1,5(x-1)^2 +0,5(x-1)^3   ,xε[1 , 2]"}));
}

TEST(RunCubicSpline, NegativeKnotsAndTwoPoints) {
    // Negative knots produce "(x+2)" and "(x+1)", and the interval shows the knots as typed.
    const SplineRun negative = RunCubicSpline("3", PointFields{{"-2", "-1", "0"}, {"4", "1", "0"}});
    EXPECT_EQ(negative.segmentTexts,
              (std::vector<std::string>{"4-3,5(x+2) +0(x+2)^2 +0,5(x+2)^3   ,xε[-2 , -1]",
                                        "1-2(x+1) +1,5(x+1)^2 -0,5(x+1)^3   ,xε[-1 , 0]"}));

    const SplineRun two = RunCubicSpline("2", PointFields{{"1", "3"}, {"2", "6"}});
    EXPECT_EQ(two.segmentTexts,
              std::vector<std::string>{"2+2(x-1) +0(x-1)^2 +0(x-1)^3   ,xε[1 , 3]"});
}

// Out-of-order abscissae, a count with a leading blank and an empty field each yield one message
// of their own.
TEST(RunCubicSpline, RefusalsWriteNothing) {
    EXPECT_EQ(RunCubicSpline("3", PointFields{{"0", "2", "1"}, {"0", "1", "0"}}).messages,
              std::vector<Message>{kAbscissaeNotIncreasing});
    EXPECT_EQ(RunCubicSpline(" 3", PointFields{{"0", "1", "2"}, {"0", "1", "0"}}).messages,
              std::vector<Message>{kCountNotWhole2To8});
    EXPECT_EQ(RunCubicSpline("2", PointFields{{"0", ""}, {"0", "1"}}).messages,
              std::vector<Message>{kFieldsMissing});
}

TEST(NaturalSpline, OverflowingSlopeIsAFault) {
    // An interval of 1e-300 with a rise of 2e300 gives a slope near 2e600, beyond the double
    // range.
    EXPECT_THROW(NaturalSpline({0, 1e-300, 2e-300}, {1e300, -1e300, 1e300}), FloatingPointError);
}
