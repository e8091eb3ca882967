// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluating the shared equation: sums, powers, the trigonometric form, conversions, the slope.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/engine/errors.h"
#include "roots/engine/equation.h"
#include "roots_test_support.h"

using namespace nm;
using namespace nm::testing;

// An equation, a point and the exact double its evaluation must give.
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

// Polynomial takes coefficients from the constant term up. The Trigonometric cases fit alpha0 *
// cos(k0 * 2pi * x / 360) + alpha1 * sin(k1 * 2pi * x / 360), with x in degrees: the sine at 90 is
// 1, and 2cos(0) + 5sin(0) is 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, EquationValueTest,
    ::testing::Values(ValueCase{"OrderFourPower", Polynomial({"0", "0", "0", "0", "1"}), 2.0, 16.0},
                      ValueCase{"OrderSevenPower",
                                Polynomial({"0", "0", "0", "0", "0", "0", "0", "1"}), 2.0, 128.0},
                      ValueCase{"StraightLine", Polynomial({"1,5", "-2"}), 3.0, -4.5},
                      ValueCase{"SquareMinusTwo", Polynomial({"-2", "0", "1"}), 1.5, 0.25},
                      ValueCase{"NegativeOddPower", Polynomial({"0", "0", "0", "2"}), -3.0, -54.0},
                      ValueCase{"SineQuarterTurn", Trigonometric("0", "1", "0", "1"), 90.0, 1.0},
                      ValueCase{"CosineOfZero", Trigonometric("2", "5", "3", "7"), 0.0, 2.0}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Equation, CosineOfQuarterTurnIsNotExactlyZero) {
    // The argument is rounded to double before the cosine, so pi/2 is missed by a hair.
    const double value = Trigonometric("1", "0", "1", "0").Evaluate(90.0);
    EXPECT_GT(value, 0.0);
    EXPECT_LT(value, 1e-16);
    // The expected value is built with the same grouping and order of products, which bit-for-bit
    // equality needs.
    EXPECT_EQ(value, std::cos(((1.0 * 2.0) * std::numbers::pi) * 90.0 * (1.0 / 360.0)));
}

TEST(Equation, SumKeepsExtendedPrecision) {
    // Without a wider long double the extended sum cannot hold the small term, so there is nothing
    // to check.
    if (sizeof(long double) <= sizeof(double))
        GTEST_SKIP() << "long double is no wider than double here";
    // 1 + 1e-16 - 1: a double sum would lose the small term entirely.
    const double value = Polynomial({"1", "1E-16", "-1"}).Evaluate(1.0);
    EXPECT_NEAR(value, 1e-16, 1e-18);
}

// An equation with bad texts, and the message of the conversion that must fail first.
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
            EXPECT_EQ(std::string(error.what()), GetParam().message);
        }
    }
}

// Conversion goes alpha0, alpha1, then the higher terms in order; for the trigonometric form it
// goes alpha0, alpha1, k0, k1. The first bad text is reported and later ones are never reached. A
// dot is not a decimal separator, so '1.0' fails.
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
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Equation, ValueBeyondTheDoubleRangeOverflows) {
    // The extended sum holds 1E370; only its store to double overflows.
    const Equation equation = Polynomial({"0", "0", "0", "0", "0", "0", "0", "1E300"});
    // The catch checks the message and rethrows, so EXPECT_THROW still sees the type.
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

TEST(Equation, OnlyTheTermsInForceAreConverted) {
    Equation equation = Polynomial({"1", "1", "1"});
    equation.SetCoefficientText(5, "not a number");
    equation.SetCoefficientText(kK0, "nor this");
    // The order is 2, so only alpha0 to alpha2 count: 1 + 2 + 4 = 7. The bad texts in slot 5 and
    // in k0 are never read.
    EXPECT_EQ(equation.Evaluate(2.0), 7.0);
}

TEST(Equation, ChangedTextIsConvertedAgain) {
    Equation equation = Polynomial({"1", "0"});
    EXPECT_EQ(equation.Evaluate(0.0), 1.0);
    equation.SetCoefficientText(0, "2,5");
    EXPECT_EQ(equation.Evaluate(0.0), 2.5);
    // After a failed text, setting a good one evaluates normally again.
    equation.SetCoefficientText(0, "oops");
    EXPECT_THROW(equation.Evaluate(0.0), ConversionError);
    equation.SetCoefficientText(0, "-3");
    EXPECT_EQ(equation.Evaluate(0.0), -3.0);
    // A changed order brings a term in that was never converted before.
    equation.SetCoefficientText(2, "4");
    equation.SetOrder(2);
    // -3 + 0 * 1 + 4 * 1 = 1.
    EXPECT_EQ(equation.Evaluate(1.0), 1.0);
}

// Slopes are compared with EXPECT_DOUBLE_EQ, which allows a few ulps of difference.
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

// Cubic: 5 + x + x^3 has slope 1 + 3x^2 = 13 at 2. OrderSeven: 7 * 2^6 = 448. SineSlope: the slope
// of sin(2pi x / 360) at 0 is 2pi / 360.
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
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Equation, SlopeConvertsAlphaZeroToo) {
    // alpha0 does not enter the slope, yet its bad text still fails the call.
    EXPECT_THROW(Polynomial({"?", "0", "1"}).Derivative(1.0), ConversionError);
}

// The square and cube are formed by multiplication instead of the library's power function; they
// must agree with it bit for bit, or every curve and root would shift in the last place. A
// platform where they differ fails here.
TEST(IntegerPower, SquareAndCubeMatchThePowerFunctionBitForBit) {
    // Hand-picked edge values: signed zeros, subnormals, the largest finite magnitudes, and a
    // literal just past 2^53.
    std::vector<double> values{0.0,
                               -0.0,
                               1.0,
                               -1.0,
                               0.1,
                               -0.1,
                               1.0 / 3.0,
                               -2.0 / 3.0,
                               std::numbers::pi,
                               -std::numbers::e,
                               1e-300,
                               -1e-300,
                               4.9406564584124654e-324,  // smallest subnormal
                               -2.2250738585072009e-308, // largest subnormal
                               2.2250738585072014e-308,
                               1.7976931348623157e308,
                               -1.7976931348623157e308,
                               1e154,
                               -1e103,
                               9007199254740993.0,
                               -999.999};
    // A deterministic spread over every binade, both signs, with full 53-bit significands.
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    // Xorshift steps from a nonzero seed, since a zero state would stay zero. The top 52 bits
    // become the significand, state % 2098 spreads the exponent over -1074 to 1023, and bit 11
    // picks the sign, so ldexp also yields subnormals and values near DBL_MAX.
    for (int i = 0; i < 200000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        const double significand = 1.0 + static_cast<double>(state >> 12) * 0x1p-52;
        const int exponent = static_cast<int>(state % 2098) - 1074;
        const double value = std::ldexp(significand, exponent);
        values.push_back((state & 0x800) ? -value : value);
    }
    for (const double v : values) {
        // Both forms are computed in long double, the type the equation's sums are kept in.
        const long double x = v;
        for (const int k : {2, 3}) {
            const long double fast = IntegerPower(x, k);
            const long double library = std::pow(x, static_cast<long double>(k));
            // Equal values with equal signs are equal bits (neither is ever a NaN here).
            ASSERT_TRUE(fast == library && std::signbit(fast) == std::signbit(library))
                << "x = " << v << ", k = " << k;
        }
    }
}

TEST(IntegerPower, HigherPowersAreTheLibrarys) {
    // For k from 4 to 7 the result must equal the long double std::pow exactly.
    for (const double v : {1.1, -2.5, 1e-40, 7e30})
        for (int k = 4; k <= 7; ++k)
            EXPECT_EQ(IntegerPower(v, k), std::pow(static_cast<long double>(v), k));
}

struct FaultCase {
    const char* name;
    Equation equation;
    double x;
    const char* message;
};

class EquationFaultTest : public ::testing::TestWithParam<FaultCase> {};

// The same fault whether the coefficients are converted yet or already cached from a good
// evaluation: the first failing step decides, conversions included.
TEST_P(EquationFaultTest, NamesTheFirstFaultFreshAndCached) {
    const FaultCase& c = GetParam();
    for (const bool warmed : {false, true}) {
        Equation equation = c.equation;
        // A first evaluation at 1.0 fills the cache where it can; its own fault, if any, is
        // ignored.
        if (warmed) {
            try {
                equation.Evaluate(1.0);
            } catch (const NumericError&) {
            }
        }
        try {
            const double value = equation.Evaluate(c.x);
            ADD_FAILURE() << "no error, value " << value << (warmed ? " (cached)" : "");
        } catch (const NumericError& error) {
            EXPECT_STREQ(error.what(), c.message) << (warmed ? "cached" : "fresh");
        }
    }
}

// ZeroTimesInfinity: the zero alpha1 still multiplies x = inf, giving NaN. InfiniteX: 0 + inf +
// inf is reported as overflow. StoreBeyond: DBL_MAX + 1E292 passes DBL_MAX by more than half an
// ulp, which is 2^970 (about 9.98E291), so the store to double rounds to infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, EquationFaultTest,
    ::testing::Values(FaultCase{"ZeroTimesInfinityIsInvalid", Polynomial({"-2", "0", "1"}),
                                INFINITY, "Invalid floating point operation"},
                      FaultCase{"InfiniteXOverflows", Polynomial({"0", "1", "1"}), INFINITY,
                                "Floating point overflow"},
                      FaultCase{"NotANumberXIsInvalid", Polynomial({"0", "1", "0", "1"}), NAN,
                                "Invalid floating point operation"},
                      // The first term's fault comes before the conversion of alpha2.
                      FaultCase{"OverflowBeforeLaterConversion", Polynomial({"0", "1", "x"}),
                                -INFINITY, "Floating point overflow"},
                      FaultCase{"ConversionBeforeLaterOverflow", Polynomial({"0", "0", "x"}), 1.0,
                                "'x' is not a valid floating point value"},
                      FaultCase{"StoreBeyondTheDoubleRange",
                                Polynomial({"1,7976931348623157E308", "1E292"}), 1.0,
                                "Floating point overflow"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Equation, SumJustAboveTheDoubleRangeStoresAsTheLargestDouble) {
    if (sizeof(long double) <= sizeof(double))
        GTEST_SKIP() << "long double is no wider than double here";
    // Less than half a double ulp above DBL_MAX: rounds down to it, on either side.
    const Equation equation = Polynomial({"0", "1,7976931348623157E308", "0", "1E291"});
    // Half an ulp of DBL_MAX is 2^970, about 9.98E291. 1E291 lies under it, while the 1E292 in
    // StoreBeyondTheDoubleRange lies over it.
    EXPECT_EQ(equation.Evaluate(1.0), DBL_MAX);
    EXPECT_EQ(equation.Evaluate(-1.0), -DBL_MAX);
    // At 0.5 the terms are DBL_MAX / 2 and 1E291 / 8, well inside the range.
    EXPECT_EQ(equation.Evaluate(0.5), DBL_MAX / 2 + 1E291 / 8);
}

TEST(Equation, OrderOutsideOneToSevenIsRefusedAndKept) {
    Equation equation = Polynomial({"1", "1", "1", "1", "1", "1", "1", "1"});
    equation.SetCoefficientText(kK0, "1000");
    equation.SetCoefficientText(kK1, "1000");
    equation.SetOrder(3);
    // Every refused order, in both directions, throws std::out_of_range and leaves order 3 in
    // force.
    for (const int order : {0, -1, 8, 9, 10, 31, 32, INT_MAX, INT_MIN}) {
        EXPECT_THROW(equation.SetOrder(order), std::out_of_range) << order;
        EXPECT_EQ(equation.Order(), 3) << order;
        // 1 + 2 + 4 + 8: the k slots never count as terms.
        EXPECT_EQ(equation.Evaluate(2.0), 15.0) << order;
        // The slope of 1 + x + x^2 + x^3 at 2 is 1 + 4 + 12 = 17. The k values of 1000 would show
        // if they entered.
        EXPECT_EQ(equation.Derivative(2.0), 17.0) << order;
    }
    for (int order = 1; order <= kMaxOrder; ++order) {
        equation.SetOrder(order);
        EXPECT_EQ(equation.Order(), order);
        // All alphas are 1, so the value at 2 is 2^0 + ... + 2^order = 2^(order + 1) - 1.
        EXPECT_EQ(equation.Evaluate(2.0), (1 << (order + 1)) - 1.0) << order;
    }
}

TEST(Equation, NoTypeHasNoFunction) {
    Equation chosenThenCleared = Polynomial({"-2", "0", "1"});
    chosenThenCleared.SetType(EquationType::None);
    // Both a default Equation and one set back to None refuse both calls at every point, and the
    // message text is checked exactly.
    for (const Equation& equation : {Equation(), chosenThenCleared}) {
        for (const double x : {0.0, 1.5, -3.0}) {
            try {
                equation.Evaluate(x);
                ADD_FAILURE() << "a value at " << x;
            } catch (const NoEquationError& e) {
                EXPECT_STREQ(e.what(), "Δεν υπάρχει συνάρτηση");
            }
            EXPECT_THROW(equation.Derivative(x), NoEquationError) << x;
        }
    }
}
