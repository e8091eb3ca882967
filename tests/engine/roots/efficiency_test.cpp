// SPDX-License-Identifier: GPL-3.0-or-later
// The efficiency of a method's root against the true root.
#include <gtest/gtest.h>

#include <string>

#include "common/engine/number_text.h"
#include "roots/engine/efficiency.h"

using namespace nm;

// ParseFloat reads the texts with a comma as the decimal separator, and the expected result is the
// FormatGeneral text.
struct EfficiencyCase {
    const char* name;
    const char* trueRoot;
    const char* methodRoot;
    const char* shown;
};

class EfficiencyTest : public ::testing::TestWithParam<EfficiencyCase> {};

TEST_P(EfficiencyTest, ShowsThePercentage) {
    const EfficiencyCase& c = GetParam();
    EXPECT_EQ(FormatGeneral(MethodEfficiency(ParseFloat(c.trueRoot), ParseFloat(c.methodRoot))),
              c.shown);
}

// Each case fits 100 * (1 - |true - method| / |true|). For example, 2 and 1.9 give 100 * (1 -
// 0.05) = 95, 1 and 3 give -100, and -4 and -3 give 75, which needs the absolute value of a
// negative true root.
INSTANTIATE_TEST_SUITE_P(Cases, EfficiencyTest,
                         ::testing::Values(EfficiencyCase{"OneTenthOffTwo", "2", "1,9", "95"},
                                           EfficiencyCase{"TwiceTheDistance", "1", "3", "-100"},
                                           EfficiencyCase{"ExactRoot", "-2,5", "-2,5", "100"},
                                           EfficiencyCase{"NegativeRoot", "-4", "-3", "75"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The eleventh bisection midpoint of x^2 - 2 (1.4150390625) against sqrt(2) to 14 digits is about
// 0.000825 off, roughly 99.94.
TEST(Efficiency, BisectionRootOfTwoIsCloseToAHundred) {
    const double e = MethodEfficiency(ParseFloat("1,4142135623731"), 181.0 / 128.0 + 1.0 / 1024.0);
    EXPECT_GT(e, 99.9);
    EXPECT_LT(e, 100.0);
}

struct ZeroCase {
    const char* name;
    double methodRoot;
    const char* message;
};

class EfficiencyZeroRootTest : public ::testing::TestWithParam<ZeroCase> {};

// A true root of zero divides by zero. A nonzero difference gives the division-by-zero fault, and
// 0 / 0 gives the invalid-operation fault.
TEST_P(EfficiencyZeroRootTest, IsAFloatingPointFault) {
    try {
        MethodEfficiency(0.0, GetParam().methodRoot);
        FAIL() << "no fault";
    } catch (const FloatingPointError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EfficiencyZeroRootTest,
    ::testing::Values(ZeroCase{"MethodRootElsewhere", 0.5, "Floating point division by zero"},
                      ZeroCase{"MethodRootZeroToo", 0.0, "Invalid floating point operation"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Efficiency, DifferenceBeyondTheDoubleRangeOverflows) {
    // 1e308 - (-1e308) = 2e308 lies past DBL_MAX, so the difference itself faults before any
    // division.
    EXPECT_THROW(MethodEfficiency(1e308, -1e308), FloatingPointError);
}
