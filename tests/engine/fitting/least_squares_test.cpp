// SPDX-License-Identifier: GPL-3.0-or-later
// The least-squares line: the fit, its faults, the count and the texts of a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine/checked_math.h"
#include "common/engine/errors.h"
#include "fitting/engine/least_squares.h"

using namespace nm;

namespace {

// Rethrows a stored fault to get its message back for comparison with the message constants. Only
// NumericError is caught, so a fault of any other type leaves the function and fails the calling
// test.
std::string FaultText(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const NumericError& error) {
        return error.what();
    }
    return {};
}

} // namespace

// One line case. a is the intercept, b the slope, e the sum of squared residuals, x0 the crossing
// point −a/b and xmax the largest x. Rising's y = 1 + 2x gives a = 1, b = 2, x0 = −0.5, and
// TwoPointsExactly has xmax = 4, its first x.
struct LineCase {
    const char* name;
    std::vector<double> x, y;
    double a, b, e, x0, xmax;
};

class FitLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(FitLineTest, ReachesTheLine) {
    const LineCase& c = GetParam();
    const LineFit fit = FitLine(c.x, c.y);
    ASSERT_FALSE(fit.fault);
    EXPECT_DOUBLE_EQ(*fit.a, c.a);
    EXPECT_DOUBLE_EQ(*fit.b, c.b);
    // e gets an absolute tolerance because it sums squares of rounded residuals. For Scattered,
    // with a = b = 0.9, the residuals 0.1, 0.2, −0.7 and 0.4 give 0.01 + 0.04 + 0.49 + 0.16 = 0.7.
    EXPECT_NEAR(*fit.e, c.e, 1e-12);
    EXPECT_DOUBLE_EQ(*fit.x0, c.x0);
    EXPECT_EQ(fit.xmax, c.xmax);
    // The graph range orders the two ends itself: Falling has x0 = 6 above xmax = 3 and still
    // yields lo = 3, hi = 6.
    const LineRange range = LineGraphRange(*fit.x0, fit.xmax);
    EXPECT_EQ(range.lo, std::min(c.x0, c.xmax));
    EXPECT_EQ(range.hi, std::max(c.x0, c.xmax));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitLineTest,
    ::testing::Values(LineCase{"Rising", {1, 2, 3}, {3, 5, 7}, 1, 2, 0, -0.5, 3},
                      LineCase{"Falling", {1, 2, 3}, {5, 4, 3}, 6, -1, 0, 6, 3},
                      LineCase{"TwoPointsExactly", {4, -1}, {0, 10}, 8, -2, 0, 4, 4},
                      LineCase{"Scattered", {0, 1, 2, 3}, {1, 2, 2, 4}, 0.9, 0.9, 0.7, -1, 3}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Two points sharing x = 1 set equalX, and then not even the intercept gets a value.
TEST(FitLine, EqualXComputesNothing) {
    const LineFit fit = FitLine({1, 2, 1}, {0, 1, 2});
    EXPECT_TRUE(fit.equalX);
    EXPECT_FALSE(fit.a.has_value());
}

// a, b and e keep their values when the crossing point −a/b fails. Here a = 2 over b = 0 is a
// division by zero, and a = 0 as well makes it 0/0, an invalid operation.
TEST(FitLine, HorizontalLineFaultsAtTheCrossingPointAfterAbe) {
    const LineFit horizontal = FitLine({1, 2, 3}, {2, 2, 2});
    EXPECT_EQ(*horizontal.a, 2.0);
    EXPECT_EQ(*horizontal.b, 0.0);
    EXPECT_EQ(*horizontal.e, 0.0);
    EXPECT_FALSE(horizontal.x0.has_value());
    EXPECT_EQ(FaultText(horizontal.fault), kDivisionByZero);
    // A = 0 as well: 0/0.
    EXPECT_EQ(FaultText(FitLine({1, 2}, {0, 0}).fault), kInvalidOperation);
}

struct LineCountCase {
    const char* text;
    int n;
    std::optional<Message> refusal;
};

class LineCountTest : public ::testing::TestWithParam<LineCountCase> {};

TEST_P(LineCountTest, AcceptsTwoToTen) {
    const CountCheck check = CheckLineCount(GetParam().text);
    EXPECT_EQ(check.refusal, GetParam().refusal) << GetParam().text;
    EXPECT_EQ(check.accepted, !GetParam().refusal.has_value());
    EXPECT_EQ(check.n, GetParam().n);
}

// An empty text and a letter are bad characters. The minus sign passes that check, so −5 is
// refused only for lying outside 2 to 10.
INSTANTIATE_TEST_SUITE_P(Cases, LineCountTest,
                         ::testing::Values(LineCountCase{"2", 2, std::nullopt},
                                           LineCountCase{"10", 10, std::nullopt},
                                           LineCountCase{"", 0, kLineBadCharacter},
                                           LineCountCase{"3a", 0, kLineBadCharacter},
                                           LineCountCase{"1", 0, kLineCountOutOfRange},
                                           LineCountCase{"11", 0, kLineCountOutOfRange},
                                           LineCountCase{"-5", 0, kLineCountOutOfRange}));

// The comma and the minus sign get past the character check. So "2,5" and "1-2" reach the integer
// conversion and throw ConversionError instead of returning a refusal.
TEST(CheckLineCount, CharactersThatAreNoIntegerFailInTheConversion) {
    EXPECT_THROW(CheckLineCount("2,5"), ConversionError);
    EXPECT_THROW(CheckLineCount("1-2"), ConversionError);
}

TEST(RunLineFit, WritesTheTextsInOrder) {
    // Only as many fields as the count says are read, so the empty and "junk" texts after the
    // third x refuse nothing.
    const LineRun run =
        RunLineFit(true, "3", PointFields{{"1", "2", "3", "", "junk"}, {"5", "4", "3"}});
    ASSERT_FALSE(run.refusal);
    EXPECT_EQ(run.xmaxText, "3");
    EXPECT_EQ(run.a, "6");
    EXPECT_EQ(run.b, "-1");
    EXPECT_EQ(run.e, "0");
    EXPECT_EQ(run.x0, "6");
    EXPECT_TRUE(run.Complete());
}

// As in the fit itself, the a, b and e texts are written before the crossing point faults, and
// Complete is false because x0 is missing.
TEST(RunLineFit, HorizontalLineShowsABeThenTheFault) {
    const LineRun run = RunLineFit(true, "3", PointFields{{"1", "2", "3"}, {"2", "2", "2"}});
    EXPECT_EQ(run.a, "2");
    EXPECT_EQ(run.b, "0");
    EXPECT_EQ(run.e, "0");
    EXPECT_FALSE(run.x0.has_value());
    EXPECT_FALSE(run.Complete());
    EXPECT_EQ(FaultText(run.fault), kDivisionByZero);
}

struct LineRefusalCase {
    const char* name;
    bool accepted;
    PointFields fields;
    Message refusal;
};

class LineRefusalTest : public ::testing::TestWithParam<LineRefusalCase> {};

TEST_P(LineRefusalTest, RefusesBeforeComputing) {
    const LineRun run = RunLineFit(GetParam().accepted, "2", GetParam().fields);
    EXPECT_EQ(run.refusal, GetParam().refusal);
    EXPECT_FALSE(run.a.has_value());
    EXPECT_TRUE(run.xmaxText.empty());
}

// The comma is the decimal separator, so "1,5" twice is a repeated x, while "1e5" is refused like
// an empty field.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineRefusalTest,
    ::testing::Values(
        LineRefusalCase{"CountNotAccepted", false, {{"1", "2"}, {"1", "2"}}, kLineNoCount},
        LineRefusalCase{"EmptyField", true, {{"1", "2"}, {"1", ""}}, kLineNoPointValues},
        LineRefusalCase{"Letter", true, {{"1", "2"}, {"1e5", "2"}}, kLineNoPointValues},
        LineRefusalCase{"EqualX", true, {{"1,5", "1,5"}, {"1", "2"}}, kLineEqualX}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Texts that pass the refusal checks can still fail to convert: the point in "1.5" and a lone
// comma both throw ConversionError.
TEST(RunLineFit, PassingCharactersThatAreNoNumberFailInTheConversion) {
    EXPECT_THROW(RunLineFit(true, "2", PointFields{{"1", "1.5"}, {"1", "2"}}), ConversionError);
    EXPECT_THROW(RunLineFit(true, "2", PointFields{{"1", ","}, {"1", "2"}}), ConversionError);
}
