// SPDX-License-Identifier: GPL-3.0-or-later
// Romberg's method: the table, its stopping rule, its read-back through texts, its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"
#include "integration/engine/newton_cotes.h"
#include "integration/engine/romberg.h"

using namespace nm;

namespace {

// Tests Romberg's method through RunRomberg. It reads an integrand's fields, the iteration count N
// and the accuracy ε, and builds RombergRows, each with a label and texts. In row r, column 0 is
// the trapezoid rule on 2^r subintervals, column 1 is Simpson's rule, and later columns are
// extrapolated from the parsed texts of their neighbours. At least rows 0 … 4 are built; after
// that the table ends at the first diagonal change ≤ ε or after row N + 1. Refusals come before
// the table and leave it empty, faults during the build give kTableWrongData and keep the rows
// written, and a progress callback can abandon.
RombergFields Fields(IntegrandFields integrand, std::string n, std::string eps) {
    return {std::move(integrand), std::move(n), std::move(eps)};
}

// Limits [0, π], the same panel as in the composite tests.
const IntegrandFields kSineSquaredHalfTurn{1, {"0", "1", "1", "1"}, {}};
// With α = 100 the diagonal settles slowly enough that ε = 1e-12 runs the table to row N + 1.
const IntegrandFields kSharpGaussian{3, {"-1", "", "1", ""}, {"100", "0", "0"}};
const IntegrandFields kGaussian{3, {"0", "", "1", ""}, {"1", "0", "0"}};

double Value(const RombergRows& rows, std::size_t r, std::size_t c) {
    // Entries are read back from their texts, as the table itself reads its neighbours.
    return ParseFloat(rows[r].entries[c]);
}

// The change of the diagonal that row r made.
double DiagonalChange(const RombergRows& rows, std::size_t r) {
    return std::fabs(Value(rows, r, r) - Value(rows, r - 1, r - 1));
}

TEST(Romberg, SineSquaredBuildsTheFourRowsAtLeast) {
    // N = 1 and ε = 1 are met at once, yet the five rows 0 … 4 are still built.
    const RombergRun run = RunRomberg(Fields(kSineSquaredHalfTurn, "1", "1"));
    ASSERT_FALSE(run.message);
    ASSERT_EQ(run.rows.size(), 5u);
    for (std::size_t r = 0; r < run.rows.size(); ++r) {
        EXPECT_EQ(run.rows[r].label, FormatInteger(static_cast<long long>(r)));
        EXPECT_EQ(run.rows[r].entries.size(), r + 1);
    }
    EXPECT_EQ(run.rows[1].entries[0], "1,5707963267949");
    // The Simpson column starts with Simpson's rule on two subintervals.
    EXPECT_EQ(run.rows[1].entries[1], "2,0943951023932");
    // Row 4 on 16 subintervals comes within 1e-5 of π/2.
    EXPECT_NEAR(Value(run.rows, 4, 4), kPi / 2, 1e-5);
}

TEST(Romberg, ColumnsAreTheTrapezoidAndSimpsonRules) {
    // A tiny ε lets the table grow to row N + 1 = 7, so many levels are compared.
    const RombergRun run = RunRomberg(Fields(kGaussian, "6", "0,000000000001"));
    ASSERT_FALSE(run.message);
    const IntegrandParameters parameters = IntegrandParameters::Values(1.0, 0.0, 0.0);
    for (std::size_t r = 1; r < run.rows.size(); ++r) {
        // Row r has n = 2^r subintervals on [0, 1], so h = 1/n.
        const int n = 1 << r;
        const double h = 1.0 / n;
        EXPECT_NEAR(Value(run.rows, r, 0), TrapezoidRule(3, 0.0, h, n, parameters), 1e-14) << r;
        EXPECT_NEAR(Value(run.rows, r, 1), SimpsonRule(3, 0.0, h, n, parameters), 1e-14) << r;
    }
}

TEST(Romberg, EveryEntryIsBuiltFromTheTextsOfItsNeighbours) {
    const RombergRun run = RunRomberg(Fields(kSharpGaussian, "6", "0,000000000001"));
    ASSERT_FALSE(run.message);
    for (std::size_t r = 1; r < run.rows.size(); ++r)
        for (std::size_t c = 1; c <= r; ++c) {
            const double left = Value(run.rows, r, c - 1);
            const double above = Value(run.rows, r - 1, c - 1);
            // The same recurrence as in Richardson, left + (left − above)/(4^c − 1), computed on
            // parsed texts.
            EXPECT_EQ(run.rows[r].entries[c],
                      FormatGeneral(left + (left - above) / (std::pow(4.0, c) - 1.0)))
                << r << ", " << c;
        }
}

struct StopCase {
    const char* name;
    IntegrandFields integrand;
    const char* n;
    const char* eps;
};

class RombergStopTest : public ::testing::TestWithParam<StopCase> {};

// Past row 4 the table ends at the first row whose diagonal changes by at most ε, or after
// row N + 1, whichever comes first.
TEST_P(RombergStopTest, StopsAtTheFirstSmallChangeOrAfterRowNPlusOne) {
    const StopCase& c = GetParam();
    const RombergRun run = RunRomberg(Fields(c.integrand, c.n, c.eps));
    ASSERT_FALSE(run.message);
    // N is read back with std::stoul to bound the rows.
    const std::size_t n = std::stoul(c.n);
    const double eps = ParseFloat(c.eps);
    const std::size_t last = run.rows.size() - 1;
    ASSERT_GE(last, 4u);
    // For N = 1, N + 1 = 2 lies below the minimum, so the bound is row 4.
    ASSERT_LE(last, std::max<std::size_t>(4, n + 1));
    for (std::size_t r = 4; r < last; ++r)
        EXPECT_GT(DiagonalChange(run.rows, r), eps) << r;
    // A table cut short of N + 1 must end on a change of at most ε; one that reaches N + 1 need
    // not.
    if (last < n + 1) {
        EXPECT_LE(DiagonalChange(run.rows, last), eps);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RombergStopTest,
    ::testing::Values(StopCase{"GaussianAtTheMinimum", kGaussian, "10", "0,000001"},
                      StopCase{"SharpGaussianByAccuracy", kSharpGaussian, "10", "0,000001"},
                      StopCase{"SharpGaussianByIterations", kSharpGaussian, "5", "0,000000000001"},
                      StopCase{"FewIterationsStillFourRows", kSharpGaussian, "1",
                               "0,000000000001"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Romberg, SharpGaussianRunsToRowNPlusOne) {
    const RombergRun run = RunRomberg(Fields(kSharpGaussian, "5", "0,000000000001"));
    // N = 5 with ε = 1e-12 gives rows 0 … 6, seven in all.
    EXPECT_EQ(run.rows.size(), 7u);
}

TEST(Romberg, EqualLimitsGiveZerosAndTheMinimum) {
    // Both limits are π/2, so every entry is 0, and row 4's change of 0 ≤ 0,001 ends the table at
    // five rows.
    const RombergRun run = RunRomberg(Fields({1, {"1", "2", "1", "2"}, {}}, "10", "0,001"));
    ASSERT_FALSE(run.message);
    ASSERT_EQ(run.rows.size(), 5u);
    for (const RombergRow& row : run.rows)
        for (const std::string& entry : row.entries)
            EXPECT_EQ(entry, "0");
}

TEST(Romberg, AFaultWhileBuildingKeepsTheRowsWritten) {
    // ln(1 + x)/x at X_α = 0: the very first value fails, after the label of row 0.
    const RombergRun run = RunRomberg(Fields({4, {"0", "", "1", ""}, {}}, "10", "0,000001"));
    // The fault becomes a message instead of an exception.
    EXPECT_EQ(run.message, kTableWrongData);
    ASSERT_EQ(run.rows.size(), 1u);
    EXPECT_EQ(run.rows[0].label, "0");
    // Row 0's label is added before its first value, so one bare row remains.
    EXPECT_TRUE(run.rows[0].entries.empty());
}

TEST(Romberg, AFaultInALaterRowKeepsTheRowsBefore) {
    // Integrand 2 with α = 1 on [−π, π] is fine at both ends; its denominator vanishes at the
    // first midpoint, 0, before anything of row 1 is written.
    const RombergRun run =
        RunRomberg(Fields({2, {"-1", "1", "1", "1"}, {"1", "", ""}}, "10", "0,1"));
    // Row 0's ends at ±π pass; row 1's new midpoint 0 fails before its label is added.
    EXPECT_EQ(run.message, kTableWrongData);
    ASSERT_EQ(run.rows.size(), 1u);
    EXPECT_EQ(run.rows[0].label, "0");
    // Row 1 is absent and row 0 keeps its single entry.
    EXPECT_EQ(run.rows[0].entries.size(), 1u);
}

TEST(Romberg, AnUnreadableParameterEndsTheBuildWithItsMessage) {
    // A "−" for α is read during the build, so it ends the table with a message rather than a
    // throw.
    const RombergRun run = RunRomberg(Fields({2, {"0", "1", "1", "2"}, {"-", "", ""}}, "3", "1"));
    EXPECT_EQ(run.message, kTableWrongData);
}

struct RefusalCase {
    const char* name;
    RombergFields fields;
    Message message;
};

class RombergRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RombergRefusalTest, RefusesBeforeTheTable) {
    // Each refusal leaves rows empty.
    const RombergRun run = RunRomberg(GetParam().fields);
    EXPECT_EQ(run.message, GetParam().message);
    EXPECT_TRUE(run.rows.empty());
}

// N and ε must both be given. N must be a whole number above 0 and ε above 0. Integrand 3 needs γ.
// Zero denominators are refused. Reversed limits of either kind give kLimitsWrong instead of
// kFieldsWrong.
INSTANTIATE_TEST_SUITE_P(
    Table, RombergRefusalTest,
    ::testing::Values(
        RefusalCase{"OnlyIterationsTicked", Fields(kSineSquaredHalfTurn, "5", ""), kFieldsWrong},
        RefusalCase{"OnlyAccuracyTicked", Fields(kSineSquaredHalfTurn, "", "0,1"), kFieldsWrong},
        RefusalCase{"TrailingCommaInIterations", Fields(kSineSquaredHalfTurn, "5,", "0,1"),
                    kFieldsWrong},
        RefusalCase{"CommaInIterations", Fields(kSineSquaredHalfTurn, "2,5", "0,1"), kFieldsWrong},
        RefusalCase{"ZeroIterations", Fields(kSineSquaredHalfTurn, "0", "0,1"), kFieldsWrong},
        RefusalCase{"ZeroAccuracy", Fields(kSineSquaredHalfTurn, "5", "0"), kFieldsWrong},
        RefusalCase{"NegativeAccuracy", Fields(kSineSquaredHalfTurn, "5", "-0,1"), kFieldsWrong},
        RefusalCase{"MissingGamma", Fields({3, {"0", "", "1", ""}, {"1", "1", ""}}, "5", "0,1"),
                    kFieldsWrong},
        RefusalCase{"ZeroDenominator", Fields({5, {"1", "4", "1", "0"}, {}}, "5", "0,1"),
                    kFieldsWrong},
        RefusalCase{"ReversedPiLimits", Fields({1, {"1", "1", "0", "1"}, {}}, "5", "0,1"),
                    kLimitsWrong},
        RefusalCase{"ReversedPlainLimits", Fields({4, {"2", "", "1", ""}, {}}, "5", "0,1"),
                    kLimitsWrong}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Romberg, IterationsFivePass) {
    EXPECT_FALSE(RunRomberg(Fields(kSineSquaredHalfTurn, "5", "0,1")).message);
}

// These texts are read before the table starts, so they are thrown rather than turned into a
// message.
TEST(Romberg, ConversionFaultsBeforeTheTableAreReported) {
    EXPECT_THROW(RunRomberg(Fields({4, {"-", "", "1", ""}, {}}, "5", "0,1")), ConversionError);
    EXPECT_THROW(RunRomberg(Fields(kSineSquaredHalfTurn, "-", "0,1")), ConversionError);
    EXPECT_THROW(RunRomberg(Fields(kSineSquaredHalfTurn, "99999999999", "0,1")), ConversionError);
}

TEST(Romberg, CanBeAbandoned) {
    // The logarithmic peak near −1 keeps the diagonal moving by more than ε for as long as
    // anyone waits: with N = 40 only the caller can end the table.
    int asked = 0;
    const RombergRun run =
        RunRomberg(Fields({4, {"-0,999999", "", "1", ""}, {}}, "40", "0,000000000000000001"),
                   [&](double) { return ++asked < 3; });
    EXPECT_TRUE(run.abandoned);
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(run.message);
    // By the third report more than five rows exist, and no message is set by abandoning.
    EXPECT_GT(run.rows.size(), 5u);
}

} // namespace
