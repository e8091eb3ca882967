// Evaluating the shared equation: sums, powers, the trigonometric form, conversions, the slope.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "roots/engine/equation.h"
#include "roots_test_support.h"

using namespace nm;
using namespace nm::testing;

// One named value case; the expected value is compared with EXPECT_EQ, so it must be exact.
struct ValueCase {
    const char* name;
    Equation equation;
    double x;
    double expected;
};

class EquationValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(EquationValueTest, Evaluates) {
    EXPECT_EQ(GetParam().equation.Evaluate(GetParam().x), GetParam().expected);
}

// Polynomial coefficients run from the constant upward. For example, 1,5 − 2·3 = −4,5 and −2 +
// 1,5² = 0,25. In the trigonometric cases the angle is 2π·k·x/360: SineQuarterTurn gives sin(π/2)
// = 1, and CosineOfZero gives 2·cos 0 + 5·sin 0 = 2. A default Equation evaluates to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, EquationValueTest,
    ::testing::Values(ValueCase{"OrderFourPower", Polynomial({"0", "0", "0", "0", "1"}), 2.0, 16.0},
                      ValueCase{"OrderSevenPower",
                                Polynomial({"0", "0", "0", "0", "0", "0", "0", "1"}), 2.0, 128.0},
                      ValueCase{"StraightLine", Polynomial({"1,5", "-2"}), 3.0, -4.5},
                      ValueCase{"SquareMinusTwo", Polynomial({"-2", "0", "1"}), 1.5, 0.25},
                      ValueCase{"NegativeOddPower", Polynomial({"0", "0", "0", "2"}), -3.0, -54.0},
                      ValueCase{"SineQuarterTurn", Trigonometric("0", "1", "0", "1"), 90.0, 1.0},
                      ValueCase{"CosineOfZero", Trigonometric("2", "5", "3", "7"), 0.0, 2.0},
                      ValueCase{"NoTypeApplied", Equation{}, 5.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Equation, CosineOfQuarterTurnIsNotExactlyZero) {
    // The argument is rounded to double before the cosine, so pi/2 is missed by a hair.
    const double value = Trigonometric("1", "0", "1", "0").Evaluate(90.0);
    EXPECT_GT(value, 0.0);
    EXPECT_LT(value, 1e-16);
    // The expected value repeats the same operations in the same order, so the results agree bit
    // for bit.
    EXPECT_EQ(value, std::cos(((1.0 * 2.0) * std::numbers::pi) * 90.0 * (1.0 / 360.0)));
}

TEST(Equation, SumKeepsExtendedPrecision) {
    if (sizeof(long double) <= sizeof(double))
        GTEST_SKIP() << "long double is no wider than double here";
    // 1 + 1e-16 - 1: a double sum would lose the small term entirely.
    const double value = Polynomial({"1", "1E-16", "-1"}).Evaluate(1.0);
    // The tolerance of 1e-18 is two orders below the small term, so a lost term or a sizeable
    // rounding error would fail.
    EXPECT_NEAR(value, 1e-16, 1e-18);
}

// One named failure case: the equation and the exact message text of the ConversionError it must
// raise.
struct FailureCase {
    const char* name;
    Equation equation;
    const char* message;
};

class EquationFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(EquationFailureTest, ThrowsTheFirstFailingConversion) {
    // Twice: a failed conversion is not remembered as a value.
    for (int i = 0; i < 2; ++i) {
        try {
            GetParam().equation.Evaluate(1.0);
            FAIL() << "no error";
        } catch (const NumericError& error) {
            // NumericError is caught as a base type; the message quotes the offending text
            // exactly, including an empty one as ''.
            EXPECT_EQ(std::string(error.what()), GetParam().message);
        }
    }
}

// Each case has more than one bad field, so it pins down the order of conversion. The polynomial
// fails on 'x' before 'y'. "-" in α1 is reported before "1.5", which uses a decimal point. For the
// trigonometric form α1 comes before k0 and k0 before k1.
INSTANTIATE_TEST_SUITE_P(
    Cases, EquationFailureTest,
    ::testing::Values(FailureCase{"AlphaZeroBeforeHigherTerms", Polynomial({"x", "1", "y"}),
                                  "'x' is not a valid floating point value"},
                      FailureCase{"AlphaOneBeforeHigherTerms", Polynomial({"0", "-", "1.5"}),
                                  "'-' is not a valid floating point value"},
                      FailureCase{"EmptyAlphaZero", Polynomial({"", "1"}),
                                  "'' is not a valid floating point value"},
                      FailureCase{"HigherTermInOrder", Polynomial({"0", "1", "2", ",,"}),
                                  "',,' is not a valid floating point value"},
                      FailureCase{"AlphaOneBeforeK", Trigonometric("1", "1.0", "q", "1"),
                                  "'1.0' is not a valid floating point value"},
                      FailureCase{"KZeroBeforeKOne", Trigonometric("1", "1", "a", "b"),
                                  "'a' is not a valid floating point value"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Equation, ValueBeyondTheDoubleRangeOverflows) {
    // The extended sum holds 1E370; only its store to double overflows.
    const Equation equation = Polynomial({"0", "0", "0", "0", "0", "0", "0", "1E300"});
    // The inner handler checks the message and rethrows, so EXPECT_THROW still sees the type.
    // 1E300·(1E10)^7 = 1E370.
    EXPECT_THROW(
        {
            try {
                equation.Evaluate(1e10);
            } catch (const FloatingPointError& error) {
                EXPECT_STREQ(error.what(), "Floating point overflow");
                throw;
            }
        },
        FloatingPointError);
}

// Three coefficients give order 2, so coefficient 5 and kK0 are not in force and their bad texts
// are never read: 1 + 2 + 4 = 7.
TEST(Equation, OnlyTheTermsInForceAreConverted) {
    Equation equation = Polynomial({"1", "1", "1"});
    equation.SetCoefficientText(5, "not a number");
    equation.SetCoefficientText(kK0, "nor this");
    EXPECT_EQ(equation.Evaluate(2.0), 7.0);
}

// Each SetCoefficientText is read again at the next Evaluate: "2,5" gives 2,5, "oops" throws, and
// "-3" evaluates normally afterwards.
TEST(Equation, ChangedTextIsConvertedAgain) {
    Equation equation = Polynomial({"1", "0"});
    EXPECT_EQ(equation.Evaluate(0.0), 1.0);
    equation.SetCoefficientText(0, "2,5");
    EXPECT_EQ(equation.Evaluate(0.0), 2.5);
    equation.SetCoefficientText(0, "oops");
    EXPECT_THROW(equation.Evaluate(0.0), ConversionError);
    equation.SetCoefficientText(0, "-3");
    EXPECT_EQ(equation.Evaluate(0.0), -3.0);
    // A changed order brings a term in that was never converted before.
    equation.SetCoefficientText(2, "4");
    equation.SetOrder(2);
    // With order 2: −3 + 0·1 + 4·1² = 1.
    EXPECT_EQ(equation.Evaluate(1.0), 1.0);
}

// Slope cases are compared with EXPECT_DOUBLE_EQ, which allows a few units of rounding.
struct SlopeCase {
    const char* name;
    Equation equation;
    double x;
    double expected;
};

class EquationSlopeTest : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(EquationSlopeTest, Differentiates) {
    EXPECT_DOUBLE_EQ(GetParam().equation.Derivative(GetParam().x), GetParam().expected);
}

// Traces: (x² − 2)′ at 3 is 6; (5 + x + x³)′ at 2 is 1 + 3·4 = 13; (x⁷)′ at 2 is 7·64 = 448; the
// sine slope at 0 is 2π·1/360.
INSTANTIATE_TEST_SUITE_P(
    Cases, EquationSlopeTest,
    ::testing::Values(SlopeCase{"SquareMinusTwo", Polynomial({"-2", "0", "1"}), 3.0, 6.0},
                      SlopeCase{"SquareAtZero", Polynomial({"-2", "0", "1"}), 0.0, 0.0},
                      SlopeCase{"Cubic", Polynomial({"5", "1", "0", "1"}), 2.0, 13.0},
                      SlopeCase{"OrderSeven", Polynomial({"0", "0", "0", "0", "0", "0", "0", "1"}),
                                2.0, 448.0},
                      SlopeCase{"StraightLineSlope", Polynomial({"4", "-3"}), 10.0, -3.0},
                      SlopeCase{"SineSlope", Trigonometric("0", "1", "0", "1"), 0.0,
                                2.0 * std::numbers::pi / 360.0}),
    [](const auto& info) { return std::string(info.param.name); });

// α0 does not affect the slope but is still converted, so "?" throws.
TEST(Equation, SlopeConvertsAlphaZeroToo) {
    EXPECT_THROW(Polynomial({"?", "0", "1"}).Derivative(1.0), ConversionError);
}
