// SPDX-License-Identifier: GPL-3.0-or-later
// Piecewise linear interpolation: segment texts, the window's run and its evaluation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine/errors.h"
#include "fitting/engine/piecewise_linear.h"

using namespace nm;

struct SegmentCase {
    const char* name;
    double x0, y0, x1, y1;
    std::vector<std::string> pieces;
};

class SegmentTextTest : public ::testing::TestWithParam<SegmentCase> {};

// A segment is written as the slope, then "x +" and the intercept when the intercept is positive,
// or "x " and the intercept with its own minus when negative, or "x " alone when it is zero.
// Numbers use the comma and fifteen significant digits, as 1/3 shows.
TEST_P(SegmentTextTest, SignOfTheInterceptDecidesTheJoin) {
    const SegmentCase& c = GetParam();
    EXPECT_EQ(SegmentTextPieces(SegmentThrough(c.x0, c.y0, c.x1, c.y1)), c.pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentTextTest,
    ::testing::Values(
        SegmentCase{"PositiveIntercept", 0, 1, 1, 3, {"2", "x +", "1"}},
        SegmentCase{"FlatSegment", 1, 3, 3, 3, {"0", "x +", "3"}},
        SegmentCase{"NegativeIntercept", 1, 1, 2, 3, {"2", "x ", "-1"}},
        SegmentCase{"ZeroIntercept", 0, 0, 2, 4, {"2", "x "}},
        SegmentCase{
            "FractionalSlope", -1, 0, 2, 1, {"0,333333333333333", "x +", "0,333333333333333"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Segments 2x + 1 from 0 to 1 and 0x + 3 from 1 to 3.
const PointFields kThreePoints{{"0", "1", "3"}, {"1", "3", "3"}};

TEST(RunPiecewiseLinear, OneTextPerSegment) {
    const PiecewiseRun run = RunPiecewiseLinear("3", kThreePoints);
    EXPECT_TRUE(run.messages.empty());
    // The pieces of a segment are joined with no space added, so "2", "x +", "1" becomes "2x +1".
    EXPECT_EQ(run.segmentTexts, (std::vector<std::string>{"2x +1", "0x +3"}));
}

struct PiecewiseRefusal {
    const char* name;
    const char* count;
    PointFields fields;
    std::vector<Message> messages;
};

class RunPiecewiseRefusalTest : public ::testing::TestWithParam<PiecewiseRefusal> {};

TEST_P(RunPiecewiseRefusalTest, WritesNoSegment) {
    const PiecewiseRun run = RunPiecewiseLinear(GetParam().count, GetParam().fields);
    EXPECT_EQ(run.messages, GetParam().messages);
    EXPECT_TRUE(run.segmentTexts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunPiecewiseRefusalTest,
    ::testing::Values(
        PiecewiseRefusal{"LeadingZeroCount", "02", kThreePoints, {kCountNotWhole2To8}},
        PiecewiseRefusal{"EmptyField", "3", {{"0", "1", ""}, {"1", "3", "3"}}, {kFieldsMissing}},
        PiecewiseRefusal{
            "RefusedFields", "2", {{"0", "1"}, {"x", "y"}}, {kWrongEntry, kWrongEntry}},
        PiecewiseRefusal{"RepeatedX", "2", {{"1", "1"}, {"1", "3"}}, {kRepeatedAbscissa}},
        PiecewiseRefusal{
            "OutOfOrder", "3", {{"1", "3", "2"}, {"1", "3", "3"}}, {kAbscissaeNotIncreasing}}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct PiecewiseEvaluation {
    const char* name;
    const char* x;
    std::optional<std::string> value;
    std::optional<Message> refusal;
};

class EvaluatePiecewiseTest : public ::testing::TestWithParam<PiecewiseEvaluation> {};

TEST_P(EvaluatePiecewiseTest, ValueOfTheLastSegmentHolding) {
    // 0,5 gives 2·0,5 + 1 = 2 and 2 gives 0·2 + 3 = 3. At the shared knot 1 both segments give 3.
    const PiecewiseValue v = EvaluatePiecewise("3", kThreePoints, GetParam().x);
    EXPECT_EQ(v.valueText, GetParam().value);
    EXPECT_EQ(v.refusal, GetParam().refusal);
    // A refusal is not a fault, so fault stays empty in every case.
    EXPECT_FALSE(v.fault);
}

// An x outside 0 to 3 and a period as separator are refused as a wrong entry, while an empty x has
// its own message.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluatePiecewiseTest,
    ::testing::Values(PiecewiseEvaluation{"Inside", "0,5", "2", std::nullopt},
                      PiecewiseEvaluation{"LaterSegment", "2", "3", std::nullopt},
                      PiecewiseEvaluation{"SharedKnot", "1", "3", std::nullopt},
                      PiecewiseEvaluation{"LastKnot", "3", "3", std::nullopt},
                      PiecewiseEvaluation{"Beyond", "4", std::nullopt, kWrongEntry},
                      PiecewiseEvaluation{"Below", "-0,1", std::nullopt, kWrongEntry},
                      PiecewiseEvaluation{"Empty", "", std::nullopt, kEvaluationPointMissing},
                      PiecewiseEvaluation{"Refused", "2.5", std::nullopt, kWrongEntry}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(EvaluatePiecewise, ConversionFailureKeepsWhatWasWritten) {
    // The first segment holds x and is written; the third point's text is no number.
    const PiecewiseValue v =
        EvaluatePiecewise("3", PointFields{{"0", "1", "-"}, {"1", "3", "3"}}, "1");
    // The value from the first segment is kept although reading the third point fails afterwards.
    // The failure is stored in fault instead of being thrown.
    EXPECT_EQ(v.valueText, "3");
    ASSERT_TRUE(v.fault);
    EXPECT_THROW(std::rethrow_exception(v.fault), ConversionError);
    // A count emptied since the run is no number either.
    EXPECT_TRUE(EvaluatePiecewise("", kThreePoints, "1").fault);
}
