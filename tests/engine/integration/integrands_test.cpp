// SPDX-License-Identifier: GPL-3.0-or-later
// The five built-in integrands: values, faults, domain rules and the fields each one reads.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/engine/checked_math.h"
#include "integration/engine/integrands.h"

using namespace nm;

namespace {

struct ValueCase {
    const char* name;
    int k;
    double x;
    IntegrandParameters parameters;
    double expected;
};

class IntegrandValueTest : public ::testing::TestWithParam<ValueCase> {};

// The tolerance is relative, 1e-15·(1 + |expected|), so it stays near 1e-15 for values about 1 and
// grows with larger ones.
TEST_P(IntegrandValueTest, FollowsItsFormula) {
    const ValueCase& c = GetParam();
    EXPECT_NEAR(Integrand(c.k, c.x, c.parameters), c.expected, 1e-15 * (1 + std::fabs(c.expected)));
}

// Points where the value is easy to check: sin²(π/6) = 0.25; integrand 4 gives ln 2 at 1 and ln
// 0.5/−0.5 at −0.5; integrand 5 gives 0 at π/2, where ln sin x = 0.
INSTANTIATE_TEST_SUITE_P(
    Table, IntegrandValueTest,
    ::testing::Values(ValueCase{"SineSquaredAtHalfPi", 1, kPi / 2, {}, 1.0},
                      ValueCase{"SineSquaredAtSixthPi", 1, kPi / 6, {}, 0.25},
                      ValueCase{"SecondWithAlphaHalf", 2, kPi / 2, IntegrandParameters::Values(0.5),
                                (kPi / 2) / 1.25},
                      ValueCase{"SecondWithAlphaZeroIsXSinX", 2, 1.0,
                                IntegrandParameters::Values(0.0), std::sin(1.0)},
                      ValueCase{"GaussianFamily", 3, 1.0,
                                IntegrandParameters::Values(1.0, 2.0, 3.0), std::exp(-6.0)},
                      ValueCase{"GaussianAtMinusTwo", 3, -2.0,
                                IntegrandParameters::Values(0.5, -1.0, 0.0), std::exp(-4.0)},
                      ValueCase{"LogOverXAtOne", 4, 1.0, {}, std::log(2.0)},
                      ValueCase{"LogOverXNearMinusOne", 4, -0.5, {}, std::log(0.5) / -0.5},
                      ValueCase{"XLogSineAtHalfPi", 5, kPi / 2, {}, 0.0},
                      ValueCase{"XLogSineAtSixthPi", 5, kPi / 6, {}, (kPi / 6) * std::log(0.5)}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct FaultCase {
    const char* name;
    int k;
    double x;
    double alpha;
    const char* message;
};

class IntegrandFaultTest : public ::testing::TestWithParam<FaultCase> {};

// Only FloatingPointError is caught, so another exception type escapes and fails the test, while a
// call that returns fails through FAIL.
TEST_P(IntegrandFaultTest, IsAFloatingPointError) {
    const FaultCase& c = GetParam();
    try {
        // β and γ are passed as 0, so only α differs between the fault cases.
        Integrand(c.k, c.x, IntegrandParameters::Values(c.alpha, 0.0, 0.0));
        FAIL() << "no fault";
    } catch (const FloatingPointError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, IntegrandFaultTest,
    ::testing::Values(FaultCase{"LogOverXAtZeroIsZeroOverZero", 4, 0.0, 0.0, kInvalidOperation},
                      FaultCase{"LogOfZero", 4, -1.0, 0.0, kDivisionByZero},
                      FaultCase{"LogOfNegative", 4, -2.0, 0.0, kInvalidOperation},
                      FaultCase{"LogOfSineZero", 5, 0.0, 0.0, kDivisionByZero},
                      FaultCase{"LogOfNegativeSine", 5, -1.0, 0.0, kInvalidOperation},
                      FaultCase{"SecondWithZeroDenominator", 2, 0.0, 1.0, kInvalidOperation},
                      FaultCase{"ExponentialOverflows", 3, 100.0, -1.0, kOverflow}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(IntegrandParameters, AnUnreadableParameterFailsWhenFirstNeeded) {
    // Parameters keep their texts and convert one only when an integrand asks for it. So the
    // unreadable α fails integrands 2 and 3 but not 1.
    const IntegrandParameters parameters(ParameterFields{"-", "1", "1"});
    // Integrand 1 reads no parameter, so the text does not matter to it.
    EXPECT_NO_THROW(Integrand(1, 1.0, parameters));
    EXPECT_THROW(Integrand(2, 1.0, parameters), ConversionError);
    EXPECT_THROW(Integrand(3, 1.0, parameters), ConversionError);
}

TEST(IntegrandParameters, ReadTheCommaAsDecimalSeparator) {
    const IntegrandParameters parameters(ParameterFields{"0,5", "-1,5", "2"});
    EXPECT_EQ(parameters.Alpha(), 0.5);
    EXPECT_EQ(parameters.Beta(), -1.5);
    EXPECT_EQ(parameters.Gamma(), 2.0);
}

struct DomainCase {
    const char* name;
    int k;
    double lower;
    double h;
    int n;
    double alpha;
    bool ok;
};

class DomainOkTest : public ::testing::TestWithParam<DomainCase> {};

// DomainOk checks the nodes lower + i·h. With −0.5 and step 0.25 the third node is 0, where
// integrand 4 fails, and −2 fails for lying below −1.
TEST_P(DomainOkTest, TestsEveryNode) {
    const DomainCase& c = GetParam();
    EXPECT_EQ(DomainOk(c.k, c.lower, c.h, c.n, IntegrandParameters::Values(c.alpha)), c.ok);
}

// Integrand 5 passes the domain check at x = 0 although its value there is a division by zero. It
// fails only where the sine is negative, as at −π/2.
INSTANTIATE_TEST_SUITE_P(
    Table, DomainOkTest,
    ::testing::Values(DomainCase{"FirstAlwaysPasses", 1, -5.0, 1.0, 10, 0.0, true},
                      DomainCase{"ThirdAlwaysPasses", 3, -5.0, 1.0, 10, 0.0, true},
                      DomainCase{"FourthFailsAtZero", 4, 0.0, 0.5, 2, 0.0, false},
                      DomainCase{"FourthFailsAtZeroInside", 4, -0.5, 0.25, 4, 0.0, false},
                      DomainCase{"FourthFailsBelowMinusOne", 4, -2.0, 1.5, 1, 0.0, false},
                      DomainCase{"FourthPassesOnPositiveNodes", 4, 0.5, 0.25, 2, 0.0, true},
                      DomainCase{"SecondFailsAtZeroDenominator", 2, 0.0, kPi / 2, 2, 1.0, false},
                      DomainCase{"SecondPassesAwayFromIt", 2, kPi / 4, kPi / 4, 2, 1.0, true},
                      DomainCase{"FifthAdmitsSineZero", 5, 0.0, kPi / 2, 2, 0.0, true},
                      DomainCase{"FifthFailsOnNegativeSine", 5, -kPi / 2, kPi / 2, 2, 0.0, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(DomainOk, ReadsTheSecondIntegrandsParameter) {
    // An unreadable α makes the check throw ConversionError rather than return false.
    EXPECT_THROW(DomainOk(2, 0.0, 1.0, 1, IntegrandParameters(ParameterFields{"-", "", ""})),
                 ConversionError);
}

// Judged by the case names, the second and fourth limit texts are denominators. The π form needs
// them and the plain form ignores them.
struct FieldsCase {
    const char* name;
    IntegrandFields fields;
    bool ok;
};

class IntegrandFieldsOkTest : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(IntegrandFieldsOkTest, ChecksTheFieldsOfTheIntegrand) {
    EXPECT_EQ(IntegrandFieldsOk(GetParam().fields), GetParam().ok);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IntegrandFieldsOkTest,
    ::testing::Values(
        FieldsCase{"PiFormComplete", {1, {"0", "1", "1", "1"}, {}}, true},
        FieldsCase{"PiFormWithoutDenominator", {5, {"0", "", "1", "1"}, {}}, false},
        FieldsCase{"UnusedParameterIgnored", {1, {"0", "1", "1", "1"}, {"x", "", ""}}, true},
        FieldsCase{"SecondNeedsAlpha", {2, {"0", "1", "1", "1"}, {"", "", ""}}, false},
        FieldsCase{"SecondWithAlpha", {2, {"0", "1", "1", "1"}, {"-0,5", "", ""}}, true},
        FieldsCase{"ThirdNeedsGamma", {3, {"0", "", "1", ""}, {"1", "1", ""}}, false},
        FieldsCase{"ThirdComplete", {3, {"0", "", "1", ""}, {"1", "1", "-"}}, true},
        FieldsCase{"FourthIgnoresTheDenominators", {4, {"0,5", "", "1", ""}, {}}, true},
        FieldsCase{"PointRefused", {4, {"0.5", "", "1", ""}, {}}, false},
        FieldsCase{"TwoCommasRefused", {4, {"0,5,", "", "1", ""}, {}}, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(LimitFormOf, PiFormForFirstSecondAndFifth) {
    // Integrands 1, 2 and 5 take their limits as fractions of π, and integrands 3 and 4 as plain
    // numbers.
    EXPECT_EQ(LimitFormOf(1), LimitForm::PiFraction);
    EXPECT_EQ(LimitFormOf(2), LimitForm::PiFraction);
    EXPECT_EQ(LimitFormOf(3), LimitForm::Plain);
    EXPECT_EQ(LimitFormOf(4), LimitForm::Plain);
    EXPECT_EQ(LimitFormOf(5), LimitForm::PiFraction);
}

TEST(Integrand, OnlyFiveExist) {
    // Integrands are numbered 1 to 5, and any other number throws std::out_of_range.
    EXPECT_THROW(Integrand(0, 1.0, {}), std::out_of_range);
    EXPECT_THROW(Integrand(6, 1.0, {}), std::out_of_range);
}

TEST(PiFormLimit, ZeroDenominatorIsAFault) {
    // 1 over 4 gives exactly π/4, and a zero second value throws instead of dividing.
    EXPECT_EQ(PiFormLimit(1.0, 4.0), kPi / 4);
    EXPECT_THROW(PiFormLimit(1.0, 0.0), FloatingPointError);
}

} // namespace
