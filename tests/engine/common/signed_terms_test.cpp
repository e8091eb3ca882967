// SPDX-License-Identifier: GPL-3.0-or-later
// Signed terms: their sum and product, their value, the expansion of binomials, polynomial text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine/errors.h"
#include "fitting/engine/signed_terms.h"

using namespace nm;

namespace {

// A term is sign, magnitude and power, so Term(-1, 3, 2) is −3x², as TermValue confirms: −3·(−2)²
// = −12.
SignedTerm Term(int sign, double magnitude, int power) {
    return SignedTerm{sign, magnitude, power};
}

} // namespace

struct AccumulateCase {
    const char* name;
    SignedTerm acc;
    SignedTerm added;
    SignedTerm sum;
};

class TermAccumulateTest : public ::testing::TestWithParam<AccumulateCase> {};

TEST_P(TermAccumulateTest, EqualsSignedAddition) {
    SignedTerm acc = GetParam().acc;
    TermAccumulate(acc, GetParam().added);
    EXPECT_EQ(acc, GetParam().sum);
}

// Terms add only when their powers match; otherwise acc is unchanged. A zero sum always gets sign
// +1, whether it comes from −3x + 3x or from +0 and −0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TermAccumulateTest,
    ::testing::Values(
        AccumulateCase{"SameSignAddsMagnitudes", Term(-1, 2, 1), Term(-1, 3, 1), Term(-1, 5, 1)},
        AccumulateCase{"SmallerOppositeKeepsSign", Term(1, 5, 2), Term(-1, 3, 2), Term(1, 2, 2)},
        AccumulateCase{"LargerOppositeTakesItsSign", Term(1, 2, 0), Term(-1, 3, 0), Term(-1, 1, 0)},
        AccumulateCase{"OppositeEqualGivesPositiveZero", Term(-1, 3, 1), Term(1, 3, 1),
                       Term(1, 0, 1)},
        AccumulateCase{"NegativeZeroIntoZeroStaysPositive", Term(1, 0, 0), Term(-1, 0, 0),
                       Term(1, 0, 0)},
        AccumulateCase{"OtherPowerChangesNothing", Term(-1, 3, 2), Term(1, 7, 1), Term(-1, 3, 2)}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(TermProduct, MultipliesSignsAndMagnitudesAddsPowers) {
    // 2·1.5 = 3 and x·x² = x³; a sign of −1 times −1 gives +1.
    EXPECT_EQ(TermProduct(Term(-1, 2, 1), Term(-1, 1.5, 2)), Term(1, 3, 3));
    EXPECT_EQ(TermProduct(Term(1, 2, 0), Term(-1, 4, 1)), Term(-1, 8, 1));
    // 1e200·1e200 = 1e400 exceeds the double range and throws instead of yielding infinity.
    EXPECT_THROW(TermProduct(Term(1, 1e200, 1), Term(1, 1e200, 1)), FloatingPointError);
}

TEST(TermValue, ConstantAloneSurvivesAtZero) {
    // The constant keeps its value at 0 while x² vanishes; 0.5·2³ = 4.
    EXPECT_EQ(TermValue(Term(-1, 3, 0), 0.0), -3.0);
    EXPECT_EQ(TermValue(Term(-1, 3, 2), 0.0), 0.0);
    EXPECT_EQ(TermValue(Term(-1, 3, 2), -2.0), -12.0);
    EXPECT_EQ(TermValue(Term(1, 0.5, 3), 2.0), 4.0);
}

TEST(PolynomialValue, SumsTheEntriesAndNeverReadsPastTheList) {
    const TermList p{Term(1, 1, 2), Term(1, 1, 1), Term(1, 1, 0)}; // x² + x + 1
    // The count 8 exceeds the three entries, yet the value stays 4 + 2 + 1 = 7.
    EXPECT_EQ(PolynomialValue(p, 3, 2.0), 7.0);
    EXPECT_EQ(PolynomialValue(p, 8, 2.0), 7.0);
}

struct TextCase {
    const char* name;
    TermList terms;
    std::vector<std::string> pieces;
};

class PolynomialTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PolynomialTextTest, AppendsThePieces) {
    const TermList& terms = GetParam().terms;
    const int n = static_cast<int>(terms.size());
    EXPECT_EQ(PolynomialTextPieces(terms, n), GetParam().pieces);
    std::string joined;
    for (const std::string& piece : GetParam().pieces)
        joined += piece;
    EXPECT_EQ(PolynomialText(terms, n), joined);
}

// Zero terms are dropped. A leading positive term starts with a space, not "+ ". A magnitude of
// exactly 1 is not printed before x, and x¹ prints as "x ". An all-zero list prints " 0".
// 0.9999999999999999 shows as "1" but is still written, because it is not exactly 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolynomialTextTest,
    ::testing::Values(
        TextCase{"SquareMinusOne",
                 {Term(1, 1, 2), Term(1, 0, 1), Term(-1, 1, 0)},
                 {" ", "x^", "2", " ", "- ", "1", " "}},
        TextCase{"MinusXPlusTwo", {Term(-1, 1, 1), Term(1, 2, 0)}, {"- ", "x ", "+ ", "2", " "}},
        TextCase{"TwoSquaresMinusThreeXPlusOne",
                 {Term(1, 2, 2), Term(-1, 3, 1), Term(1, 1, 0)},
                 {" ", "2", "x^", "2", " ", "- ", "3", "x ", "+ ", "1", " "}},
        TextCase{"AllZero", {Term(1, 0, 2), Term(-1, 0, 1), Term(1, 0, 0)}, {" 0"}},
        TextCase{"FractionsAndNearOneKeepTheirDigits",
                 {Term(-1, 1.5, 3), Term(1, 0.9999999999999999, 1)},
                 {"- ", "1,5", "x^", "3", " ", "+ ", "1", "x "}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(ExpansionLevels, ProductsInTheirOrderWithoutMerging) {
    // (x − 1)(x + 2): the constant of a positive root is negative, of a negative root positive.
    const std::vector<TermList> levels = ExpansionLevels({BinomialOf(1.0), BinomialOf(-2.0)});
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0], (TermList{Term(1, 1, 1), Term(-1, 1, 0)}));
    // Level 1 multiplies (x − 1) by (x + 2) term by term, giving x·x, x·2, −1·x and −1·2 unmerged.
    // Collecting adds 2x − x into x.
    EXPECT_EQ(levels[1], (TermList{Term(1, 1, 2), Term(1, 2, 1), Term(-1, 1, 1), Term(-1, 2, 0)}));
    // Collected: x² + x − 2.
    EXPECT_EQ(CollectPowers(levels[1], 3),
              (TermList{Term(1, 1, 2), Term(1, 1, 1), Term(-1, 2, 0)}));
}

// Scaling by −1.5 flips the sign and gives magnitude 3. A zero weight yields −0 with sign −1,
// unlike TermAccumulate's positive zero, and ConstantTerm(0) does the same.
TEST(ScaleTerm, SignFollowsTheWeightAndZeroWeightIsNegativeZero) {
    EXPECT_EQ(ScaleTerm(Term(1, 2, 1), -1.5), Term(-1, 3, 1));
    EXPECT_EQ(ScaleTerm(Term(-1, 2, 1), -1.5), Term(1, 3, 1));
    EXPECT_EQ(ScaleTerm(Term(1, 2, 1), 0.0), Term(-1, 0, 1));
    EXPECT_EQ(ConstantTerm(0.0), Term(-1, 0, 0));
    EXPECT_EQ(ConstantTerm(2.5), Term(1, 2.5, 0));
}
