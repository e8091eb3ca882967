// SPDX-License-Identifier: GPL-3.0-or-later
// Newton interpolation: the difference table, α, the expansion, the window's texts and runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine/errors.h"
#include "fitting/engine/lagrange.h"
#include "fitting/engine/newton_interpolation.h"

using namespace nm;

// Row k of the table starts at index k: t[1][1] = (3 − 1)/(1 − 0) = 2, t[1][2] = (7 − 3)/(2 − 1) =
// 4, and t[2][2] = (4 − 2)/(2 − 0) = 1. α is the diagonal 1, 2, 1, so 1 + 2x + x(x − 1) = x² + x +
// 1.
TEST(DividedDifferences, TableAndAlphaOfAParabola) {
    const DifferenceTable t = DividedDifferences({0, 1, 2}, {1, 3, 7});
    EXPECT_EQ(t[0], (std::vector<double>{1, 3, 7}));
    EXPECT_EQ(t[1][1], 2);
    EXPECT_EQ(t[1][2], 4);
    EXPECT_EQ(t[2][2], 1);
    EXPECT_EQ(NewtonCoefficients(t), (std::vector<double>{1, 2, 1}));
}

TEST(BuildNewton, LevelsFlatListAndPolynomial) {
    const NewtonBuild b = BuildNewton({0, 1, 2}, {1, 3, 7});
    // Level 0: 2·(x − 0); level 1: 1·(x − 0)(x − 1), unmerged.
    ASSERT_EQ(b.levels.size(), 2u);
    // Judged by 2x appearing as {1, 2, 1}, a term holds sign, magnitude and power. The zero
    // constant of (x − 0) stays a term of its own.
    EXPECT_EQ(b.levels[0], (TermList{{1, 2, 1}, {1, 0, 0}}));
    EXPECT_EQ(b.levels[1], (TermList{{1, 1, 2}, {-1, 1, 1}, {1, 0, 1}, {-1, 0, 0}}));
    // The flat list is the constant 1 followed by every level's terms: 1 + 2 + 4 = 7.
    EXPECT_EQ(b.flat.size(), 7u);
    EXPECT_EQ(b.flat[0], (SignedTerm{1, 1, 0}));
    EXPECT_EQ(PolynomialText(b.polynomial, 3), " x^2 + x + 1 ");
}

TEST(BuildNewton, AgreesWithLagrangeOnEightPoints) {
    const std::vector<double> x{-3, -1.5, 0, 0.5, 1, 2.5, 4, 6};
    const std::vector<double> y{2, -1, 0.5, 3, -2, 1, 4, -0.5};
    const NewtonBuild b = BuildNewton(x, y);
    // With eight points the levels hold 2, 4, …, 128 terms, so the unmerged flat list has 1 + 254
    // = 255.
    EXPECT_EQ(b.flat.size(), 255u);
    for (std::size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(PolynomialValue(b.polynomial, 8, x[i]), y[i], 1e-9) << "at x = " << x[i];
    const TermList lagrange = BuildLagrange(x, y).polynomial;
    for (std::size_t p = 0; p < 8; ++p)
        EXPECT_NEAR(b.polynomial[p].Sign * b.polynomial[p].Magnitude,
                    lagrange[p].Sign * lagrange[p].Magnitude, 1e-9);
}

// X cells keep the text as typed, "1,0" included. A difference column of order k shows dashes in
// its first k rows, where the table has no value.
TEST(DifferenceTableTexts, HeadersTypedXAndDashesAboveTheDiagonal) {
    const std::vector<std::vector<std::string>> cells =
        DifferenceTableTexts({"0", "1,0", "2"}, DividedDifferences({0, 1, 2}, {1, 3, 7}));
    const std::vector<std::vector<std::string>> expected{
        {"X", "Y", "F[Xi,...,Xi-1]", "F[Xi,...,Xi-2]"},
        {"0", "1", "   _______", "   _______"},
        {"1,0", "3", "2", "   _______"},
        {"2", "7", "4", "1"}};
    EXPECT_EQ(cells, expected);
}

TEST(RunNewton, WritesTableAlphaAndText) {
    const NewtonRun run = RunNewton("3", PointFields{{"0", "1", "2"}, {"1", "3", "7"}});
    ASSERT_TRUE(run.Built());
    EXPECT_EQ(run.alphaTexts, (std::vector<std::string>{"1", "2", "1"}));
    EXPECT_EQ(run.text, " x^2 + x + 1 ");
    EXPECT_EQ(run.tableTexts.size(), 4u);
}

// A count outside 2 to 8 stops the run without any message, unlike a refused point.
TEST(RunNewton, UnacceptableCountDoesNothing) {
    const NewtonRun run = RunNewton("9", PointFields{{"0", "1"}, {"1", "3"}});
    EXPECT_FALSE(run.ran);
    EXPECT_TRUE(run.messages.empty());
    EXPECT_TRUE(run.text.empty());
}

TEST(RunNewton, RefusalsOfThePoints) {
    EXPECT_EQ(RunNewton("2", PointFields{{"0", ""}, {"1", "3"}}).messages,
              std::vector<Message>{kWrongEntry});
    // "0," reads as the same abscissa as "0", so the second point repeats the first.
    EXPECT_EQ(RunNewton("2", PointFields{{"0", "0,"}, {"1", "3"}}).messages,
              std::vector<Message>{kRepeatedAbscissa});
}

struct AddCase {
    const char* count;
    const char* added;
    int newCount; // 0: refused
    std::string text;
};

class AddNewtonPointsTest : public ::testing::TestWithParam<AddCase> {};

// The count after adding may reach 8 and no more. 5 + 3 = 8 is accepted, while 5 + 4 is refused
// with a text naming 8 − 5 = 3 as the most that may be added.
TEST_P(AddNewtonPointsTest, GrowsUpToEight) {
    const AddedPoints added = AddNewtonPoints(GetParam().count, GetParam().added);
    EXPECT_EQ(added.count, GetParam().newCount);
    EXPECT_EQ(added.refusal.has_value(), GetParam().newCount == 0);
    EXPECT_EQ(added.text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddNewtonPointsTest,
    ::testing::Values(
        AddCase{"3", "2", 5, ""}, AddCase{"5", "3", 8, ""},
        AddCase{"5", "4", 0,
                "Υπέρβαση πλήθους σημείων.\n\nΜέγιστο επιτρεπτό πλήθος "
                "προστιθέμενων\nσημείων : 3"},
        AddCase{"3", "", 0, "Μη αποδεκτές τιμές.\nΟι δεκτές τιμές είναι μεταξύ 2 και 8."},
        AddCase{"3", "-1", 0, "Μη αποδεκτές τιμές.\nΟι δεκτές τιμές είναι μεταξύ 2 και 8."}));

TEST(AddNewtonPoints, CountThatIsNoIntegerFailsInTheConversion) {
    // An empty current count throws ConversionError, whereas an empty number to add is refused
    // with a message.
    EXPECT_THROW(AddNewtonPoints("", "2"), ConversionError);
}

TEST(BuildNewton, OverflowingDifferenceIsAFault) {
    // The first divided difference, (−1e300 − 1e300)/1e-300, exceeds the double range and is
    // thrown as a FloatingPointError.
    EXPECT_THROW(BuildNewton({0, 1e-300}, {1e300, -1e300}), FloatingPointError);
}
