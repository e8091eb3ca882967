// SPDX-License-Identifier: GPL-3.0-or-later
// Richardson extrapolation: the functions, the table, its read-back, its limit and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"
#include "integration/engine/richardson.h"

using namespace nm;

namespace {

// Tests DerivativeFunction directly and RunRichardson, which reads a function number, a point, a
// denominator, an accuracy and a relative accuracy. It fills RichardsonRows with texts, row r
// holding r + 1 entries, and returns a refusal message or nothing. Row r starts with a central
// difference whose step halves from h = 1, and each further entry is extrapolated from the parsed
// texts of its neighbours. The table stops at the first small diagonal change or at
// kRichardsonMaxRows. RichardsonTableNotice flags tables with cells left empty because the value
// was not finite. BuildRows expects no refusal, and Diagonal reads the last entry.
RichardsonRows BuildRows(const RichardsonFields& fields) {
    RichardsonRows rows;
    EXPECT_FALSE(RunRichardson(fields, rows));
    return rows;
}

double Diagonal(const RichardsonRows& rows) {
    // The last row's last entry is the diagonal value the table ends on.
    return ParseFloat(rows.back().back());
}

// The values fit e^(1/x²) for 1 and 1/(1 + x²) for 2: e at x = 1, e^0,25 at −2, 0,2 at 2 and 1 at
// 0.
TEST(DerivativeFunction, FollowsItsFormula) {
    EXPECT_EQ(DerivativeFunction(1, 1.0), std::exp(1.0));
    EXPECT_EQ(DerivativeFunction(1, -2.0), std::exp(0.25));
    EXPECT_EQ(DerivativeFunction(2, 2.0), 0.2);
    EXPECT_EQ(DerivativeFunction(2, 0.0), 1.0);
    EXPECT_NEAR(DerivativeFunction(3, kPi / 4), 0.5, 1e-15);
}

TEST(DerivativeFunction, FirstIsInfiniteAtAndNearItsPole) {
    EXPECT_EQ(DerivativeFunction(1, 0.0), INFINITY);
    // At 0,01, 1/x² = 10000, so the exponential overflows to infinity and is returned without a
    // fault.
    EXPECT_EQ(DerivativeFunction(1, 0.01), INFINITY);
    EXPECT_EQ(DerivativeFunction(1, -1e-200), INFINITY);
}

TEST(DerivativeFunction, OverflowOfTheSecondIsAFault) {
    // For 2, x² = 1e400 overflows, and that is thrown as a fault.
    EXPECT_THROW(DerivativeFunction(2, 1e200), FloatingPointError);
}

TEST(Richardson, SecondFunctionAtOne) {
    // Row 0 with h = 1 gives (f(2) − f(0))/2 = (0,2 − 1)/2 = −0,4.
    const RichardsonRows rows = BuildRows({2, "1", "", "0,000001", "0,000001"});
    ASSERT_GE(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 1u);
    EXPECT_EQ(rows[0][0], "-0,4");
    // (f(1,5) − f(0,5))/1 = 1/3,25 − 1/1,25, then one extrapolation over 3.
    EXPECT_EQ(rows[1][0], "-0,492307692307692");
    // −0,4923… + (−0,4923… + 0,4)/3 = −0,5230…, heading for f′(1) = −2/4 = −0,5.
    EXPECT_EQ(rows[1][1], "-0,523076923076923");
    EXPECT_NEAR(Diagonal(rows), -0.5, 1e-6);
}

TEST(Richardson, ThirdFunctionAtAQuarterTurn) {
    const RichardsonRows rows = BuildRows({3, "1", "4", "0,000001", "0,000001"});
    EXPECT_NEAR(Diagonal(rows), -1.0, 1e-6);
}

TEST(Richardson, AccuraciesOfOneGiveTwoRows) {
    // After row 1 the diagonal moved by |−0,523 + 0,4| ≈ 0,12, below an accuracy of 1, so the
    // table stops there.
    const RichardsonRows rows = BuildRows({2, "1", "", "1", "1"});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].size(), 2u);
}

// Every earlier row must have changed the diagonal by at least the accuracy, and only the last by
// less.
TEST(Richardson, StopsAtTheFirstSmallChange) {
    const RichardsonRows rows = BuildRows({2, "1", "", "0,000001", "0,000001"});
    const auto change = [&](std::size_t r) {
        return std::fabs(ParseFloat(rows[r][r]) - ParseFloat(rows[r - 1][r - 1]));
    };
    const std::size_t last = rows.size() - 1;
    ASSERT_LT(last, 10u);
    EXPECT_LT(change(last), 0.000001);
    for (std::size_t r = 1; r < last; ++r)
        EXPECT_GE(change(r), 0.000001) << r;
}

TEST(Richardson, EveryEntryIsBuiltFromTheTextsOfItsNeighbours) {
    // Zero accuracies keep the table running so that every extrapolation column is present.
    const RichardsonRows rows = BuildRows({3, "1", "3", "0", "0"});
    for (std::size_t r = 1; r < rows.size(); ++r)
        for (std::size_t c = 1; c <= r; ++c) {
            const double left = ParseFloat(rows[r][c - 1]);
            const double above = ParseFloat(rows[r - 1][c - 1]);
            // The neighbours are parsed from their texts, so the rounding of each shown entry
            // feeds into the next, with divisor 4^c − 1.
            EXPECT_EQ(rows[r][c], FormatGeneral(left + (left - above) / (std::pow(4.0, c) - 1.0)))
                << r << ", " << c;
        }
}

struct LimitCase {
    const char* name;
    RichardsonFields fields;
};

class RichardsonLimitTest : public ::testing::TestWithParam<LimitCase> {};

// Accuracies no change can go below: the table runs to its last row and no further.
TEST_P(RichardsonLimitTest, NeverExceedsElevenRows) {
    const RichardsonRows rows = BuildRows(GetParam().fields);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kRichardsonMaxRows));
    for (std::size_t r = 0; r < rows.size(); ++r)
        EXPECT_EQ(rows[r].size(), r + 1);
}

INSTANTIATE_TEST_SUITE_P(Table, RichardsonLimitTest,
                         ::testing::Values(LimitCase{"ZeroAccuracies", {2, "1", "", "0", "0"}},
                                           LimitCase{"NegativeAccuracies",
                                                     {3, "1", "3", "-1", "-0,5"}}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Row 0 with h = 1 takes f(0) = INF, giving −INF. Row 1's extrapolation subtracts that −INF and
// gives INF. Neither is shown, and the table ends after two rows.
TEST(Richardson, FirstFunctionAtItsPoleLeavesItsCellsEmptyWithoutFailing) {
    // x − h = 0 in row 1: −INF, then INF further on, neither of which a cell shows.
    const RichardsonRows rows = BuildRows({1, "1", "", "0,000001", "0,000001"});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "");
    EXPECT_EQ(rows[1][1], "");
    EXPECT_EQ(RichardsonTableNotice(rows), kNoFiniteValue);
}

class RichardsonNearThePoleTest : public ::testing::TestWithParam<const char*> {};

// Near 0 the first function leaves the doubles within a few rows; no cell names INF or NAN,
// and the notice (a warning, titled as one) says why cells are empty.
TEST_P(RichardsonNearThePoleTest, ShowsNoInfinityAndExplainsTheEmptyCells) {
    // The points include ones on both sides of 0 and as far as 1, and each must leave at least one
    // cell empty.
    const RichardsonRows rows = BuildRows({1, GetParam(), "", "0,000001", "0,000001"});
    bool empty = false;
    for (const auto& row : rows)
        for (const std::string& entry : row) {
            EXPECT_EQ(entry.find("INF"), std::string::npos) << entry;
            EXPECT_EQ(entry.find("NAN"), std::string::npos) << entry;
            empty = empty || entry.empty();
        }
    EXPECT_TRUE(empty);
    EXPECT_EQ(RichardsonTableNotice(rows), kNoFiniteValue);
    // The title and the icon are checked so that the notice is shown as a warning.
    EXPECT_STREQ(kNoFiniteValue.title, "Προσοχή");
    EXPECT_EQ(kNoFiniteValue.icon, nm::MessageIcon::Warning);
}

INSTANTIATE_TEST_SUITE_P(Table, RichardsonNearThePoleTest,
                         ::testing::Values("0,1", "0,001", "-0,001", "-0,1", "1"));

// At x = 0 the function is even, so every difference is 0 until the step h = 1/32 of row 5, where
// 1/h² = 1024 exceeds ln of the largest double, about 709,78, and the difference is INF − INF.
TEST(Richardson, FirstFunctionAroundZeroStopsWhenItsValuesLeaveTheDoubles) {
    // f(±h) is the same number until e^(h^−2) overflows; the table then stops, the entry that
    // is no number left empty.
    const RichardsonRows rows = BuildRows({1, "0", "", "0", "0"});
    ASSERT_LT(rows.size(), static_cast<std::size_t>(kRichardsonMaxRows));
    EXPECT_EQ(rows[0][0], "0");
    EXPECT_EQ(rows.back().back(), "");
    EXPECT_EQ(RichardsonTableNotice(rows), kNoFiniteValue);
    // A table with only finite values gives no notice.
    EXPECT_EQ(RichardsonTableNotice(BuildRows({2, "1", "", "0,000001", "0,000001"})), std::nullopt);
}

struct RefusalCase {
    const char* name;
    RichardsonFields fields;
};

class RichardsonRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// A refusal must come before any row is added.
TEST_P(RichardsonRefusalTest, RefusesAndBuildsNothing) {
    RichardsonRows rows;
    EXPECT_EQ(RunRichardson(GetParam().fields, rows), kFieldsWrong);
    EXPECT_TRUE(rows.empty());
}

// Accuracies above 1, a denominator that is zero, negative or missing for function 3, an empty
// point, a decimal point instead of a comma, and exponent form are all refused.
INSTANTIATE_TEST_SUITE_P(
    Table, RichardsonRefusalTest,
    ::testing::Values(RefusalCase{"AccuracyAboveOne", {2, "1", "", "1,5", "0,1"}},
                      RefusalCase{"RelativeAccuracyAboveOne", {2, "1", "", "0,1", "2"}},
                      RefusalCase{"ZeroDenominator", {3, "1", "0", "0,1", "0,1"}},
                      RefusalCase{"NegativeDenominator", {3, "1", "-4", "0,1", "0,1"}},
                      RefusalCase{"MissingDenominator", {3, "1", "", "0,1", "0,1"}},
                      RefusalCase{"EmptyPoint", {1, "", "", "0,1", "0,1"}},
                      RefusalCase{"PointWithAPoint", {2, "1.5", "", "0,1", "0,1"}},
                      RefusalCase{"ExponentForm", {2, "1", "", "1E-5", "0,1"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Richardson, FirstAndSecondIgnoreTheDenominator) {
    RichardsonRows rows;
    // The "x" is never read, so it causes no refusal.
    EXPECT_FALSE(RunRichardson({2, "1", "x", "0,1", "0,1"}, rows));
}

TEST(Richardson, FaultsAreReported) {
    RichardsonRows rows;
    EXPECT_THROW(RunRichardson({2, "-", "", "0,1", "0,1"}, rows), ConversionError);
    EXPECT_THROW(RunRichardson({2, "1", "", "-", "0,1"}, rows), ConversionError);
    EXPECT_THROW(RunRichardson({3, "1", "-", "0,1", "0,1"}, rows), ConversionError);
    // The point 1e200 passes the field check, then overflows in the first entry. The row is not
    // kept, and the rows stay empty.
    EXPECT_THROW(RunRichardson({2, "1" + std::string(200, '0'), "", "0,1", "0,1"}, rows),
                 FloatingPointError);
    EXPECT_TRUE(rows.empty());
}

} // namespace
