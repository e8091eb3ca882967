// SPDX-License-Identifier: GPL-3.0-or-later
// The entry checks of the point windows: counts, point fields and evaluation points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine/errors.h"
#include "fitting/engine/interpolation_entry.h"

using namespace nm;

// The check is a function pointer, so one table covers all three count checks. n = 0 marks a
// refusal, which may still carry no message.
struct CountCase {
    const char* name;
    CountCheck (*check)(const std::string&, CountStep);
    const char* text;
    CountStep step;
    int n; // 0: refused
    std::optional<Message> refusal;
};

class CountCheckTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountCheckTest, AcceptsOrNamesTheRefusal) {
    const CountCase& c = GetParam();
    const CountCheck check = c.check(c.text, c.step);
    // A case counts as accepted exactly when it expects a non-zero count.
    EXPECT_EQ(check.accepted, c.n != 0);
    EXPECT_EQ(check.n, c.n);
    EXPECT_EQ(check.refusal, c.refusal);
}

constexpr auto kAccept = CountStep::Accept;
constexpr auto kExecute = CountStep::Execute;

// Empty text is kWrongEntry on Accept but a range message at Execute. Lagrange accepts "08". For
// Newton, Execute refuses 9 without a message. The segment count is stricter: "02" and " 3" are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountCheckTest,
    ::testing::Values(
        CountCase{"LagrangeThree", CheckLagrangeCount, "3", kAccept, 3, std::nullopt},
        CountCase{"LagrangeLeadingZero", CheckLagrangeCount, "08", kExecute, 8, std::nullopt},
        CountCase{"LagrangeEmptyOnAccept", CheckLagrangeCount, "", kAccept, 0, kWrongEntry},
        CountCase{"LagrangeEmptyAtRun", CheckLagrangeCount, "", kExecute, 0, kCountOutside2To8},
        CountCase{"LagrangeNine", CheckLagrangeCount, "9", kAccept, 0, kCountOutside2To8},
        CountCase{"LagrangeMinusTwo", CheckLagrangeCount, "-2", kAccept, 0, kCountOutside2To8},
        CountCase{"NewtonEight", CheckNewtonCount, "8", kExecute, 8, std::nullopt},
        CountCase{"NewtonEmptyOnAccept", CheckNewtonCount, "", kAccept, 0, kCountOutside2To8},
        CountCase{"NewtonOneOnAccept", CheckNewtonCount, "1", kAccept, 0, kCountOutside2To8},
        CountCase{"NewtonNineAtRunIsSilent", CheckNewtonCount, "9", kExecute, 0, std::nullopt},
        CountCase{"SegmentsTwo", CheckSegmentCount, "2", kExecute, 2, std::nullopt},
        CountCase{"SegmentsEmptyOnAccept", CheckSegmentCount, "", kAccept, 0, kWrongEntry},
        CountCase{"SegmentsEmptyAtRun", CheckSegmentCount, "", kExecute, 0, kCountNotWhole2To8},
        CountCase{"SegmentsLeadingZero", CheckSegmentCount, "02", kAccept, 0, kCountNotWhole2To8},
        CountCase{"SegmentsBlank", CheckSegmentCount, " 3", kAccept, 0, kCountNotWhole2To8},
        CountCase{"SegmentsNine", CheckSegmentCount, "9", kAccept, 0, kCountNotWhole2To8}),
    [](const auto& tested) { return std::string(tested.param.name); });

// "2x" starts with a digit, so it passes the text check and then throws in the integer conversion
// instead of producing a refusal.
TEST(CheckLagrangeCount, DigitFirstButNoIntegerFailsInTheConversion) {
    EXPECT_THROW(CheckLagrangeCount("2x", CountStep::Accept), ConversionError);
}

// Only the first three rows are read, so "junk" and "" in the fourth are ignored. "2," reads as 2.
TEST(CheckPoints, PassesAndConvertsTheFirstRows) {
    const PointCheck check = CheckPoints(
        PointFields{{"-1,5", "0", "2,", "junk"}, {"3", "-4", "0,25", ""}}, 3, kSegmentPoints);
    ASSERT_TRUE(check.Passed());
    EXPECT_EQ(check.values.x, (std::vector<double>{-1.5, 0, 2}));
    EXPECT_EQ(check.values.y, (std::vector<double>{3, -4, 0.25}));
}

struct PointsCase {
    const char* name;
    PointFields fields;
    PointRules rules;
    std::vector<Message> messages;
};

class CheckPointsTest : public ::testing::TestWithParam<PointsCase> {};

TEST_P(CheckPointsTest, ShowsTheMessagesOfTheFirstFailingCheck) {
    const PointsCase& c = GetParam();
    // Every row given is checked, because the count is taken from the number of x fields.
    EXPECT_EQ(CheckPoints(c.fields, static_cast<int>(c.fields.x.size()), c.rules).messages,
              c.messages);
}

// An empty field gives kFieldsMissing for Lagrange and segment windows but kWrongEntry for Newton.
// Each refused text adds its own message. "1" and "1,0" repeat by value. The repeat is reported
// before the order, and Newton does not ask for an order at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckPointsTest,
    ::testing::Values(
        PointsCase{"EmptyLagrange", {{"1", ""}, {"1,5", "2"}}, kLagrangePoints, {kFieldsMissing}},
        PointsCase{"EmptyNewton", {{"1", "2"}, {"", "2"}}, kNewtonPoints, {kWrongEntry}},
        // An empty field wins over refused ones: nothing else is checked.
        PointsCase{"EmptyBeforeRefused", {{"a", "2"}, {"1", ""}}, kSegmentPoints, {kFieldsMissing}},
        PointsCase{"OneMessagePerRefusedField",
                   {{"1.5", "2", "3"}, {"1", "+2", "-,5"}},
                   kLagrangePoints,
                   {kWrongEntry, kWrongEntry, kWrongEntry}},
        PointsCase{"RepeatedX",
                   {{"1", "2", "1,0"}, {"1", "2", "3"}},
                   kLagrangePoints,
                   {kRepeatedAbscissa}},
        PointsCase{"RepeatedXBeforeOrder",
                   {{"3", "1", "3"}, {"1", "2", "3"}},
                   kSegmentPoints,
                   {kRepeatedAbscissa}},
        PointsCase{"Decreasing",
                   {{"1", "3", "2"}, {"1", "2", "3"}},
                   kSegmentPoints,
                   {kAbscissaeNotIncreasing}},
        PointsCase{"OrderNotAskedByNewton", {{"1", "3", "2"}, {"1", "2", "3"}}, kNewtonPoints, {}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A lone "-" passes the text check but fails when converted, so the call throws.
TEST(CheckPoints, LoneMinusPassesTheCheckAndFailsTheConversion) {
    try {
        CheckPoints(PointFields{{"1", "-"}, {"2", "3"}}, 2, kLagrangePoints);
        FAIL() << "no conversion error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), "'-' is not a valid floating point value");
    }
}

// A count of 2 with one row given: the missing second row is treated as empty.
TEST(CheckPoints, MissingRowsReadAsEmpty) {
    EXPECT_EQ(CheckPoints(PointFields{{"1"}, {"2"}}, 2, kLagrangePoints).messages,
              std::vector<Message>{kFieldsMissing});
}

// The second argument is the message used for empty text. A decimal point is refused with
// kWrongEntry, "-2,5" converts to −2,5, and "-" throws.
TEST(CheckEvaluationPoint, EmptyRefusedOrConverted) {
    EXPECT_EQ(CheckEvaluationPoint("", kEvaluationPointMissing).refusal, kEvaluationPointMissing);
    EXPECT_EQ(CheckEvaluationPoint("2.5", kEvaluationPointMissing).refusal, kWrongEntry);
    const EvaluationPoint point = CheckEvaluationPoint("-2,5", kWrongEntry);
    EXPECT_FALSE(point.refusal);
    EXPECT_EQ(point.x, -2.5);
    EXPECT_THROW(CheckEvaluationPoint("-", kWrongEntry), ConversionError);
}
