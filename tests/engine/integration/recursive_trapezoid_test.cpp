// SPDX-License-Identifier: GPL-3.0-or-later
// The recursive trapezoid rule: the list, its domain rule and the order of its checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"
#include "integration/engine/newton_cotes.h"
#include "integration/engine/recursive_trapezoid.h"

using namespace nm;

namespace {

// Tests the recursive trapezoid rule. RunRecursiveTrapezoid reads an integrand's fields and an
// iteration count N and returns a RecursiveRun with one double and one text per level 0 … N, or a
// refusal, or an abandoned flag. Level l equals the composite trapezoid on 2^l subintervals.
// RecursiveTrapezoidList computes the same list directly and RecursiveDomainOk applies the domain
// rule. The checks run in a fixed order: fields, nonzero denominators, the midpoints, then the
// order of the limits. Faults in reading or in floating point are thrown.
RecursiveFields Fields(IntegrandFields integrand, std::string n) {
    return {std::move(integrand), std::move(n)};
}

// N = 2 gives levels 0, 1, 2. Level 0 is one trapezoid on [0, π] with ends where the function is
// near 0, hence the near-zero check. Level 2 has h = π/4: (π/8)(0 + 2(0,5 + 1 + 0,5) + 0) = π/2.
TEST(RecursiveTrapezoid, SineSquaredOverHalfTurn) {
    const RecursiveRun run = RunRecursiveTrapezoid(Fields({1, {"0", "1", "1", "1"}, {}}, "2"));
    ASSERT_FALSE(run.refusal);
    ASSERT_EQ(run.values.size(), 3u);
    EXPECT_NEAR(run.values[0], 0.0, 1e-30);
    EXPECT_EQ(run.texts[1], "1,5707963267949");
    EXPECT_EQ(run.texts[2], "1,5707963267949");
}

// Arbitrary parameters on [−1, 2] with eight levels check the list against the composite rule at
// every level.
TEST(RecursiveTrapezoid, EachLevelIsTheTrapezoidRuleOnTwiceTheSubintervals) {
    const IntegrandParameters parameters = IntegrandParameters::Values(0.5, -1.0, 0.25);
    const std::vector<double> list = RecursiveTrapezoidList(3, -1.0, 2.0, 8, parameters);
    ASSERT_EQ(list.size(), 9u);
    for (int l = 0; l <= 8; ++l) {
        // At l = 8 there are 256 subintervals of width 3/256.
        const int n = 1 << l;
        EXPECT_NEAR(list[l], TrapezoidRule(3, -1.0, 3.0 / n, n, parameters), 1e-14) << l;
    }
}

// The run's values must equal the directly computed list bit for bit, while the integer-weighted
// sums over 3 leave digits no text holds.
TEST(RecursiveTrapezoid, ValuesStayDoubles) {
    // (1/3)·… is not a fifteen-digit number: a list read back through its texts would lose it.
    const RecursiveRun run =
        RunRecursiveTrapezoid(Fields({3, {"0", "", "1", ""}, {"1", "0", "0"}}, "3"));
    ASSERT_FALSE(run.refusal);
    const std::vector<double> list =
        RecursiveTrapezoidList(3, 0.0, 1.0, 3, IntegrandParameters::Values(1.0, 0.0, 0.0));
    // Exact equality shows the run keeps its doubles and does not reparse its texts.
    EXPECT_EQ(run.values, list);
    bool someDigitsBeyondTheText = false;
    for (double value : run.values)
        someDigitsBeyondTheText = someDigitsBeyondTheText || RoundTrip(value) != value;
    EXPECT_TRUE(someDigitsBeyondTheText);
}

// Integrand 4 is accepted once both limits and every midpoint are positive.
TEST(RecursiveTrapezoid, FourthOnPositiveLimitsIsAccepted) {
    const RecursiveRun run = RunRecursiveTrapezoid(Fields({4, {"0,5", "", "1", ""}, {}}, "3"));
    ASSERT_FALSE(run.refusal);
    ASSERT_EQ(run.values.size(), 4u);
    // ∫ ln(1 + x)/x over [0,5; 1] = π²/12 + Li₂(−0,5) = 0,37405…
    EXPECT_NEAR(run.values[3], 0.374053, 1e-3);
}

struct DomainCase {
    const char* name;
    int k;
    double lower;
    double upper;
    int n;
    double alpha;
    bool ok;
};

class RecursiveDomainTest : public ::testing::TestWithParam<DomainCase> {};

// Only the midpoints are tested, so a value of the integrand at an end may still fail later.
TEST_P(RecursiveDomainTest, TestsTheMidpoints) {
    const DomainCase& c = GetParam();
    EXPECT_EQ(RecursiveDomainOk(c.k, c.lower, c.upper, c.n, IntegrandParameters::Values(c.alpha)),
              c.ok);
}

// A level with 2^j subintervals has its first new midpoint at −0,1 + 10,1/2^j on [−0,1; 10], which
// first turns negative at j = 7, within the eight levels. Equal limits give no step and are
// refused. On [−π, π] with N = 1 the midpoint is 0, where integrand 2's denominator vanishes. On
// [π/2, 2π] the midpoint 5π/4 has a negative sine.
INSTANTIATE_TEST_SUITE_P(
    Table, RecursiveDomainTest,
    ::testing::Values(DomainCase{"FourthNeedsANonZeroLowerLimit", 4, 0.0, 1.0, 3, 0.0, false},
                      DomainCase{"FourthNeedsANonZeroUpperLimit", 4, -1.0, 0.0, 3, 0.0, false},
                      DomainCase{"FourthNeedsPositiveMidpoints", 4, -0.5, 0.4, 1, 0.0, false},
                      DomainCase{"FourthFindsADeepNegativeMidpoint", 4, -0.1, 10.0, 8, 0.0, false},
                      DomainCase{"FourthNeedsAStep", 4, 0.5, 0.5, 1, 0.0, false},
                      DomainCase{"FourthOnPositiveLimits", 4, 0.5, 1.0, 3, 0.0, true},
                      // The zero of the denominator at the end x = 0 is not a midpoint.
                      DomainCase{"SecondLeavesTheEndsUntested", 2, 0.0, kPi, 3, 1.0, true},
                      DomainCase{"SecondFindsAZeroMidpoint", 2, -kPi, kPi, 1, 1.0, false},
                      DomainCase{"FifthFindsANegativeSine", 5, kPi / 2, 2 * kPi, 1, 0.0, false},
                      DomainCase{"FifthOnTheUpperHalfTurn", 5, 0.0, kPi, 4, 0.0, true},
                      DomainCase{"ThirdAlwaysPasses", 3, -10.0, 10.0, 4, 0.0, true}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct RefusalCase {
    const char* name;
    RecursiveFields fields;
    Message message;
};

class RecursiveRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RecursiveRefusalTest, RefusesWithItsMessage) {
    // Each case expects its own message and no values.
    const RecursiveRun run = RunRecursiveTrapezoid(GetParam().fields);
    EXPECT_EQ(run.refusal, GetParam().message);
    EXPECT_TRUE(run.values.empty());
}

// An empty count means the iteration field is not ticked. Reversed limits alone give kLimitsWrong,
// but on [π, −π] with α = 1 and N = 1 the midpoint 0 fails first, so kFieldsWrong is shown.
INSTANTIATE_TEST_SUITE_P(
    Table, RecursiveRefusalTest,
    ::testing::Values(
        RefusalCase{"IterationsNotTicked", Fields({4, {"1", "", "2", ""}, {}}, ""), kFieldsWrong},
        RefusalCase{"ZeroIterations", Fields({4, {"1", "", "2", ""}, {}}, "0"), kFieldsWrong},
        RefusalCase{"CommaInIterations", Fields({4, {"1", "", "2", ""}, {}}, "2,5"), kFieldsWrong},
        RefusalCase{"TrailingCommaInIterations", Fields({4, {"1", "", "2", ""}, {}}, "2,"),
                    kFieldsWrong},
        RefusalCase{"MissingAlpha", Fields({2, {"0", "1", "1", "1"}, {}}, "2"), kFieldsWrong},
        RefusalCase{"ZeroDenominator", Fields({1, {"0", "0", "1", "1"}, {}}, "2"), kFieldsWrong},
        RefusalCase{"FourthFromZero", Fields({4, {"0", "", "1", ""}, {}}, "2"), kFieldsWrong},
        RefusalCase{"ReversedLimits", Fields({4, {"2", "", "1", ""}, {}}, "2"), kLimitsWrong},
        RefusalCase{"ReversedPiLimits", Fields({1, {"1", "1", "0", "1"}, {}}, "2"), kLimitsWrong},
        // The checks come in order: the fields, q ≠ 0, the midpoints, then the order of the
        // limits. Each case below fails two of them and shows the earlier.
        RefusalCase{"FieldsBeforeDenominator", Fields({1, {"0", "0", "1", ""}, {}}, "2"),
                    kFieldsWrong},
        RefusalCase{"DenominatorBeforeOrder", Fields({5, {"1", "1", "0", "0"}, {}}, "2"),
                    kFieldsWrong},
        RefusalCase{"MidpointsBeforeOrder", Fields({4, {"1", "", "-1", ""}, {}}, "2"),
                    kFieldsWrong},
        RefusalCase{"ReversedSecondLimitsFailTheirMidpointsFirst",
                    Fields({2, {"1", "1", "-1", "1"}, {"1", "", ""}}, "1"), kFieldsWrong}),
    [](const auto& tested) { return std::string(tested.param.name); });

// On [0, π] with α = 1 the ends are not midpoints. Level 0 evaluates x = 0, and 0/0 raises an
// invalid-operation fault.
TEST(RecursiveTrapezoid, AnEndpointOutsideTheDomainIsAFloatingPointFault) {
    // Integrand 2 with α = 1 on [0, π]: the midpoints pass, the end x = 0 gives 0/0.
    try {
        RunRecursiveTrapezoid(Fields({2, {"0", "1", "1", "1"}, {"1", "", ""}}, "3"));
        FAIL() << "no fault";
    } catch (const FloatingPointError& e) {
        EXPECT_STREQ(e.what(), kInvalidOperation);
    }
    // Integrand 5 on [0, π/2] puts sin 0 at the lower end.
    EXPECT_THROW(RunRecursiveTrapezoid(Fields({5, {"0", "1", "1", "2"}, {}}, "2")),
                 FloatingPointError);
}

// A "−" is thrown for the lower limit, the count and β alike, and a count beyond int is thrown
// too.
TEST(RecursiveTrapezoid, ConversionFaultsAreReported) {
    EXPECT_THROW(RunRecursiveTrapezoid(Fields({4, {"-", "", "1", ""}, {}}, "2")), ConversionError);
    EXPECT_THROW(RunRecursiveTrapezoid(Fields({4, {"1", "", "2", ""}, {}}, "-")), ConversionError);
    EXPECT_THROW(RunRecursiveTrapezoid(Fields({4, {"1", "", "2", ""}, {}}, "99999999999")),
                 ConversionError);
    EXPECT_THROW(RunRecursiveTrapezoid(Fields({3, {"0", "", "1", ""}, {"1", "-", "1"}}, "2")),
                 ConversionError);
}

TEST(RecursiveTrapezoid, AHugeIterationCountCanBeAbandoned) {
    // 2^2000000000 evaluations: neither the domain rule nor the list may be waited for, and
    // the list must not be allocated ahead.
    for (int k : {1, 4}) {
        // Integrand 1 reaches the list and integrand 4 reaches the midpoint check. Returning false
        // at the first report ends both before any level is stored.
        const RecursiveRun run = RunRecursiveTrapezoid(
            Fields({k, {"1", "1", "2", "1"}, {}}, "2000000000"), [](double) { return false; });
        EXPECT_TRUE(run.abandoned) << k;
        EXPECT_TRUE(run.values.empty()) << k;
    }
}

} // namespace
