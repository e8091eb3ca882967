// SPDX-License-Identifier: GPL-3.0-or-later
// Lagrange interpolation: denominators, the expanded polynomial and its text, the window's runs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/engine/errors.h"
#include "common/engine/number_text.h"
#include "fitting/engine/lagrange.h"

using namespace nm;

struct LagrangeCase {
    const char* name;
    std::vector<double> x, y;
    std::vector<std::string> pieces;
};

class LagrangeTextTest : public ::testing::TestWithParam<LagrangeCase> {};

// The polynomial is checked twice: its text pieces for n points, and its exact value at every
// given x.
TEST_P(LagrangeTextTest, ExpandsToThePolynomial) {
    const LagrangeCase& c = GetParam();
    const TermList p = BuildLagrange(c.x, c.y).polynomial;
    const int n = static_cast<int>(c.x.size());
    EXPECT_EQ(PolynomialTextPieces(p, n), c.pieces);
    for (std::size_t i = 0; i < c.x.size(); ++i)
        EXPECT_EQ(PolynomialValue(p, n, c.x[i]), c.y[i]) << "at x = " << c.x[i];
}

// (0,1), (1,3), (2,7) lie on x² + x + 1. Unit coefficients are not printed, and signs are separate
// pieces. An all-zero set prints " 0".
INSTANTIATE_TEST_SUITE_P(
    Cases, LagrangeTextTest,
    ::testing::Values(LagrangeCase{"Parabola",
                                   {0, 1, 2},
                                   {1, 3, 7},
                                   {" ", "x^", "2", " ", "+ ", "x ", "+ ", "1", " "}},
                      LagrangeCase{"MinusX", {0, 1}, {0, -1}, {"- ", "x "}},
                      // The x² and constant coefficients cancel exactly and are not printed.
                      LagrangeCase{"Line", {1, 2, 3}, {2, 4, 6}, {" ", "2", "x "}},
                      LagrangeCase{"AllZero", {-1, 0, 2, 5}, {0, 0, 0, 0}, {" 0"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Eight points give eight terms in power order 7 down to 0. The values at the points are checked
// within 1e-9.
TEST(BuildLagrange, EightPointsAreAllInterpolated) {
    const std::vector<double> x{-3, -1.5, 0, 0.5, 1, 2.5, 4, 6};
    const std::vector<double> y{2, -1, 0.5, 3, -2, 1, 4, -0.5};
    const LagrangeBuild build = BuildLagrange(x, y);
    ASSERT_EQ(build.polynomial.size(), 8u);
    for (std::size_t p = 0; p < 8; ++p)
        EXPECT_EQ(build.polynomial[p].Power, static_cast<int>(7 - p));
    for (std::size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(PolynomialValue(build.polynomial, 8, x[i]), y[i], 1e-9) << "at x = " << x[i];
}

TEST(BuildLagrange, WeightsDivideByTheDenominators) {
    const LagrangeBuild build = BuildLagrange({0, 1, 2}, {1, 3, 7});
    // Denominators are the products of (xᵢ − xⱼ): (0−1)(0−2) = 2, (1−0)(1−2) = −1 and (2−0)(2−1) =
    // 2. The weights are yᵢ over them: 0,5, −3 and 3,5.
    EXPECT_EQ(build.denominators, (std::vector<double>{2, -1, 2}));
    EXPECT_EQ(build.weights, (std::vector<double>{0.5, -3, 3.5}));
    // Row 1: (x − 0)(x − 2) = x² − 2x, times −3.
    EXPECT_EQ(build.basis[1],
              (TermList{SignedTerm{-1, 3, 2}, SignedTerm{1, 6, 1}, SignedTerm{-1, 0, 0}}));
}

TEST(LagrangeDenominator, PartialProductsAreReadBackFromTheirText) {
    // The product of the two differences has more digits than the window kept: 15 of them.
    const std::vector<double> x{1, 0.123456789012345, 0.987654321098765};
    // The expected value has 15 significant digits, while the plain double product differs from
    // it.
    EXPECT_EQ(LagrangeDenominator(x, 0), 0.010821521025911);
    EXPECT_NE(LagrangeDenominator(x, 0), (1 - x[1]) * (1 - x[2]));
}

// The binomials are (x − xⱼ) for every j other than 0. For −0,1234567890123456 the constant is
// +0,123456789012346, rounded to 15 digits, and for 0,5 it is −0,5.
TEST(LagrangeBinomials, ConstantsCarryTheDisplayedMagnitude) {
    const std::vector<Binomial> b = LagrangeBinomials({2, -0.1234567890123456, 0.5}, 0);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].constant, (SignedTerm{1, 0.123456789012346, 0}));
    EXPECT_EQ(b[1].constant, (SignedTerm{-1, 0.5, 0}));
    EXPECT_EQ(b[1].xTerm, (SignedTerm{1, 1, 1}));
}

// Differences near 1e-200 multiply to about 1e-400, below the double range, and this raises
// FloatingPointError.
TEST(BuildLagrange, DenominatorThatUnderflowsIsADivisionFault) {
    EXPECT_THROW(BuildLagrange({1e-200, 2e-200, 3e-200}, {1, 2, 3}), FloatingPointError);
}

TEST(RunLagrange, WritesThePolynomialText) {
    // The count is 3, so the empty fourth x field is never read.
    const InterpolationRun run =
        RunLagrange("3", PointFields{{"0", "1", "2", ""}, {"1", "3", "7"}});
    ASSERT_TRUE(run.Built());
    EXPECT_EQ(run.text, " x^2 + x + 1 ");
    EXPECT_EQ(run.polynomial.size(), 3u);
}

struct LagrangeRefusal {
    const char* name;
    const char* count;
    PointFields fields;
    std::vector<Message> messages;
};

class RunLagrangeRefusalTest : public ::testing::TestWithParam<LagrangeRefusal> {};

// A refused run keeps both the term list and the text empty.
TEST_P(RunLagrangeRefusalTest, ShowsTheMessagesAndBuildsNothing) {
    const InterpolationRun run = RunLagrange(GetParam().count, GetParam().fields);
    EXPECT_EQ(run.messages, GetParam().messages);
    EXPECT_TRUE(run.polynomial.empty());
    EXPECT_TRUE(run.text.empty());
}

// "1" and "1," are the same value, so they count as a repeated abscissa.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunLagrangeRefusalTest,
    ::testing::Values(
        LagrangeRefusal{"EmptyCount", "", {{"0", "1"}, {"1", "2"}}, {kCountOutside2To8}},
        LagrangeRefusal{"CountNine", "9", {{"0", "1"}, {"1", "2"}}, {kCountOutside2To8}},
        LagrangeRefusal{"EmptyField", "2", {{"0", "1"}, {"1", ""}}, {kFieldsMissing}},
        LagrangeRefusal{"TwoRefused", "2", {{"0", "1.0"}, {"a", "2"}}, {kWrongEntry, kWrongEntry}},
        LagrangeRefusal{"RepeatedX", "2", {{"1", "1,"}, {"1", "2"}}, {kRepeatedAbscissa}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(EvaluatePolynomialAt, ValueOrRefusal) {
    const TermList p = BuildLagrange({0, 1, 2}, {1, 3, 7}).polynomial;
    EXPECT_EQ(EvaluatePolynomialAt(p, "2").valueText, "7");
    // At −0,5: 0,25 − 0,5 + 1 = 0,75, shown with a decimal comma.
    EXPECT_EQ(EvaluatePolynomialAt(p, "-0,5").valueText, "0,75");
    EXPECT_EQ(EvaluatePolynomialAt(p, "").refusal, kWrongEntry);
    EXPECT_EQ(EvaluatePolynomialAt(p, "1.5").refusal, kWrongEntry);
    EXPECT_THROW(EvaluatePolynomialAt(p, "-"), ConversionError);
    // Nothing built since the last reset: no value to show.
    const EvaluationRun none = EvaluatePolynomialAt({}, "2");
    EXPECT_FALSE(none.refusal);
    EXPECT_TRUE(none.valueText.empty());
}
