// SPDX-License-Identifier: GPL-3.0-or-later
// The direct methods' checks, labels, solution of A·x = b, inverse of an 8×8 system and fractions.
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/engine/number_text.h"
#include "direct/engine/direct_methods.h"

namespace {

using nm::DirectMethod;
using nm::Message;
using nm::TextGrid;

struct SizeCase {
    const char* name;
    const char* text;
    int n;
    std::optional<Message> refusal;
};

class SizeTest : public testing::TestWithParam<SizeCase> {};

// The table shows that only plain digits are read. A blank, a sign or a comma gets kSizeRefused. A
// digit string outside 2..8 gets the separate kSizeOutOfRange message. A leading zero, as in "08",
// still yields 8. On any refusal n comes back as 0.
TEST_P(SizeTest, AcceptsTwoToEightInDigitsOnly) {
    const nm::SizeCheck check = nm::CheckSize(GetParam().text);
    EXPECT_EQ(check.n, GetParam().n);
    EXPECT_EQ(check.refusal, GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(Texts, SizeTest,
                         testing::Values(SizeCase{"Empty", "", 0, nm::kSizeRefused},
                                         SizeCase{"Blank", "3 ", 0, nm::kSizeRefused},
                                         SizeCase{"Sign", "+3", 0, nm::kSizeRefused},
                                         SizeCase{"Minus", "-3", 0, nm::kSizeRefused},
                                         SizeCase{"Comma", "3,0", 0, nm::kSizeRefused},
                                         SizeCase{"Zero", "0", 0, nm::kSizeOutOfRange},
                                         SizeCase{"One", "1", 0, nm::kSizeOutOfRange},
                                         SizeCase{"Nine", "9", 0, nm::kSizeOutOfRange},
                                         SizeCase{"Two", "2", 2, std::nullopt},
                                         SizeCase{"LeadingZero", "08", 8, std::nullopt}),
                         [](const testing::TestParamInfo<SizeCase>& p) {
                             // Each case name becomes the suffix of the test's name, so the names
                             // must be unique and must use only letters, digits or underscores.
                             return std::string(p.param.name);
                         });

// Eleven digits exceed the largest 32-bit int, 2147483647. CheckSize then throws ConversionError
// instead of returning one of its refusal messages.
TEST(SizeCheck, DigitsBeyondThirtyTwoBitsAreAConversionError) {
    EXPECT_THROW(nm::CheckSize("99999999999"), nm::ConversionError);
}

// Entries allow an optional leading minus, digits, and at most one comma as the decimal separator.
// A digit is needed before the comma: "3," passes, but ",5" and "-,5" fail. A point, an exponent,
// a trailing minus or a leading blank all fail.
TEST(EntryTextCheck, FollowsTheDirectMethodsRules) {
    const struct {
        const char* text;
        bool passes;
    } cases[] = {{"12", true},   {"-0,5", true}, {"3,", true},   {"-", false},
                 {"-,5", false}, {",5", false},  {"1.5", false}, {"1,2,3", false},
                 {"1-", false},  {"1E5", false}, {" 1", false}};
    for (const auto& c : cases)
        EXPECT_EQ(nm::EntryTextCheck(c.text), c.passes) << c.text;
    // An empty text is not judged false but throws IndexError, which is why it sits outside the
    // table.
    EXPECT_THROW(nm::EntryTextCheck(""), nm::IndexError);
}

// MatrixComplete rejects an empty cell and also a text that fails the entry check, such as a lone
// "-". SymmetricTexts compares the texts themselves, so "1" against "1,0" counts as asymmetric
// even though the numbers agree.
TEST(MatrixChecks, CompletenessAndSymmetryAreOnTheTexts) {
    EXPECT_TRUE(nm::MatrixComplete({{"1", "2"}, {"2", "1"}}));
    EXPECT_FALSE(nm::MatrixComplete({{"1", ""}, {"2", "1"}}));
    EXPECT_FALSE(nm::MatrixComplete({{"1", "2"}, {"-", "1"}}));
    EXPECT_TRUE(nm::SymmetricTexts({{"4", "1,5"}, {"1,5", "7"}}));
    EXPECT_FALSE(nm::SymmetricTexts({{"4", "1"}, {"1,0", "7"}}));
    EXPECT_FALSE(nm::ColumnComplete({"1", ""}));
}

struct TridiagonalCase {
    const char* name;
    TextGrid a;
    bool passes;
};

class TridiagonalTestCases : public testing::TestWithParam<TridiagonalCase> {};

// The cases show the column rule. The first and last columns need a strictly larger diagonal: 2
// against 2 fails. Middle columns may tie: 2 against 1+1 passes. Values are compared by absolute
// size, so -3 against 2 passes. Any nonzero entry outside the three bands fails, while "0,0" and
// "-0" count as zero. An empty or malformed cell gives false rather than throwing.
TEST_P(TridiagonalTestCases, ComparesAlongColumns) {
    EXPECT_EQ(nm::TridiagonalTest(GetParam().a), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(
    Matrices, TridiagonalTestCases,
    testing::Values(
        TridiagonalCase{"Passes", {{"2", "1", "0"}, {"1", "3", "1"}, {"0", "1", "2"}}, true},
        TridiagonalCase{
            "FirstColumnNotStrict", {{"2", "1", "0"}, {"2", "3", "1"}, {"0", "1", "2"}}, false},
        TridiagonalCase{
            "MiddleColumnMayEqual", {{"2", "1", "0"}, {"1", "2", "1"}, {"0", "1", "2"}}, true},
        TridiagonalCase{
            "MiddleColumnExceeds", {{"2", "1", "0"}, {"1", "1,5", "1"}, {"0", "1", "2"}}, false},
        TridiagonalCase{"FarEntry", {{"3", "1", "1"}, {"1", "3", "1"}, {"0", "1", "3"}}, false},
        // Row 1 is not dominated by its diagonal, but the columns are the ones compared.
        TridiagonalCase{
            "RowsDoNotDecide", {{"2", "-5", "0"}, {"1", "6", "1"}, {"0", "1", "2"}}, true},
        TridiagonalCase{
            "FarZeroAsNumber", {{"2", "1", "0,0"}, {"1", "3", "1"}, {"-0", "1", "2"}}, true},
        TridiagonalCase{"TwoByTwo", {{"-3", "2"}, {"2", "-3"}}, true},
        TridiagonalCase{"TwoByTwoLastColumnNotStrict", {{"3", "2"}, {"2", "2"}}, false},
        TridiagonalCase{"EmptyEntry", {{"2", "1"}, {"1", ""}}, false},
        TridiagonalCase{"BadEntry", {{"2", "1"}, {"1", "3."}}, false}),
    [](const testing::TestParamInfo<TridiagonalCase>& p) { return std::string(p.param.name); });

// Indices are written as given, with spaces around the comma. The inverse title carries six
// trailing blanks. The step caption puts current/total before a fixed caption text, and 0 of n is
// a valid caption.
TEST(Labels, AreWrittenAsTheWindowShowsThem) {
    EXPECT_EQ(nm::EntryLabel('L', 2, 1), "L (2 , 1)");
    EXPECT_EQ(nm::EntryLabel('U', 3, 3), "U (3 , 3)");
    EXPECT_EQ(nm::DeltaLabel(2), "δ2");
    EXPECT_EQ(nm::GammaLabel(3), "γ3");
    EXPECT_EQ(nm::EpsilonLabel(1), "ε1");
    EXPECT_EQ(nm::CellTitle(nm::ShownGrid::L, 2, 1), "L (2 , 1)");
    EXPECT_EQ(nm::CellTitle(nm::ShownGrid::X, 3, 1), "X (3 , 1)");
    EXPECT_EQ(nm::CellTitle(nm::ShownGrid::Inverse, 1, 2), "Inv(A) (1 , 2)      ");
    EXPECT_EQ(nm::StepCaption(0, 2), "0/2 Επόμενο ->");
    EXPECT_EQ(nm::StepCaption(3, 3), "3/3 Επόμενο ->");
}

// For every size from 2 to 8, Gauss reports n-1 steps and the two factorisations report n. For
// example, n = 8 gives 7 against 8.
TEST(Steps, GaussHasOneStepFewerThanTheFactorisations) {
    for (int n = nm::kMinimumSize; n <= nm::kMaximumSize; ++n) {
        EXPECT_EQ(nm::StepCount(DirectMethod::Gauss, n), n - 1);
        EXPECT_EQ(nm::StepCount(DirectMethod::Doolittle, n), n);
        EXPECT_EQ(nm::StepCount(DirectMethod::Cholesky, n), n);
    }
}

// Sizes every grid from the row count of a, then presses once. The callers read l, u, the
// determinant and the inverse straight after this single press. A fault is flagged through
// EXPECT_FALSE, but the grids are still returned, so the later checks also report what went wrong.
nm::DirectGrids Factored(DirectMethod method, const TextGrid& a) {
    nm::DirectGrids g = nm::SizedGrids(static_cast<int>(a.size()));
    g.a = a;
    nm::FactorRun run = nm::PrepareRun(method, g);
    const nm::PressOutcome press = nm::DirectPress(run, g);
    EXPECT_FALSE(press.fault);
    return g;
}

struct SolveCase {
    const char* name;
    DirectMethod method;
    TextGrid a;
    nm::TextColumn b;
    nm::TextColumn x;
};

class SolveTest : public testing::TestWithParam<SolveCase> {};

// SolveSystem returns nullopt on success and writes each unknown into x as text. The comparison is
// on exact strings, so formatting counts as much as the value.
TEST_P(SolveTest, WritesEachUnknownThroughItsText) {
    const SolveCase& c = GetParam();
    nm::DirectGrids g = Factored(c.method, c.a);
    g.b = c.b;
    nm::FractionState fractions;
    EXPECT_EQ(nm::SolveSystem(c.method, g, fractions), std::nullopt);
    EXPECT_EQ(g.x, c.x);
}

// Each system has all-ones as its solution, except the last. For the first, 2·1+1 = 3 and 4·1+4·1
// = 8. In OneThird, 3x = 1 is written with fifteen decimals and a comma: "0,333333333333333".
INSTANTIATE_TEST_SUITE_P(
    Systems, SolveTest,
    testing::Values(
        SolveCase{"Gauss", DirectMethod::Gauss, {{"2", "1"}, {"4", "4"}}, {"3", "8"}, {"1", "1"}},
        SolveCase{
            "Doolittle", DirectMethod::Doolittle, {{"4", "3"}, {"6", "3"}}, {"7", "9"}, {"1", "1"}},
        SolveCase{
            "Cholesky", DirectMethod::Cholesky, {{"4", "2"}, {"2", "5"}}, {"6", "7"}, {"1", "1"}},
        SolveCase{"Tridiagonal",
                  DirectMethod::Tridiagonal,
                  {{"2", "1", "0"}, {"1", "3", "1"}, {"0", "1", "2"}},
                  {"3", "5", "3"},
                  {"1", "1", "1"}},
        SolveCase{"OneThird",
                  DirectMethod::Gauss,
                  {{"3", "0"}, {"0", "1"}},
                  {"1", "-2,5"},
                  {"0,333333333333333", "-2,5"}}),
    [](const testing::TestParamInfo<SolveCase>& p) { return std::string(p.param.name); });

// Both an empty cell and a lone "-" in b return kWrongData. x keeps the "7","8" placed there
// beforehand, so b is checked before any cell of x is written.
TEST(Solve, AnIncompleteRightHandSideLeavesXUnchanged) {
    for (const nm::TextColumn& b : {nm::TextColumn{"3", ""}, nm::TextColumn{"-", "1"}}) {
        nm::DirectGrids g = Factored(DirectMethod::Gauss, {{"2", "1"}, {"4", "4"}});
        g.b = b;
        g.x = {"7", "8"};
        nm::FractionState fractions;
        EXPECT_EQ(nm::SolveSystem(DirectMethod::Gauss, g, fractions), nm::kWrongData);
        EXPECT_EQ(g.x, (nm::TextColumn{"7", "8"}));
    }
}

// After a direct Gauss run stopped on a zero pivot the solve group is still enabled; the zero
// on the diagonal of U must not pass for a solution.
TEST(Solve, AZeroDiagonalIsReported) {
    nm::DirectGrids g = nm::SizedGrids(2);
    g.a = {{"0", "1"}, {"1", "1"}};
    nm::FactorRun run = nm::PrepareRun(DirectMethod::Gauss, g);
    // The first pivot, a(1,1) = 0, must stop Gauss. Without that, the solve below would not test
    // the zero on the diagonal.
    ASSERT_TRUE(nm::DirectPress(run, g).zeroPivot);
    g.b = {"1", "1"};
    nm::FractionState fractions;
    EXPECT_EQ(nm::SolveSystem(DirectMethod::Gauss, g, fractions), nm::kSolveImpossible);
}

// The diagonal runs from 40 to 47. Each off-diagonal entry is between 0.5 and 5, so seven of them
// sum to at most 35, below 40. For example, Entry(1,2) = (3 % 5) + 1 - 0.25·(2 % 3) = 3.5. The
// formula depends only on i+j and i·j, so Entry(i,j) equals Entry(j,i).
double Entry(int i, int j) {
    // Symmetric, with a dominant positive diagonal: positive definite, so every method applies.
    return i == j ? 40.0 + i : ((i + j) % 5) + 1.0 - 0.25 * ((i * j) % 3);
}

class EightByEight : public testing::TestWithParam<DirectMethod> {};

TEST_P(EightByEight, SolutionAndInverseSatisfyTheSystem) {
    constexpr int n = 8;
    TextGrid a = nm::EmptyGrid(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            a[i][j] = nm::FormatGeneral(Entry(i, j));
    nm::DirectGrids g = Factored(GetParam(), a);
    // A nonempty, nonzero determinant shows that the single press completed the factorisation.
    ASSERT_NE(g.determinant, "");
    ASSERT_NE(g.determinant, "0");

    // b is built as A·wanted, so the exact solution is known in advance.
    const std::vector<double> wanted{1, -2, 3, -4, 5, -6, 7, 0.5};
    for (int i = 0; i < n; ++i) {
        double bi = 0.0;
        for (int j = 0; j < n; ++j)
            bi += Entry(i, j) * wanted[j];
        g.b[i] = nm::FormatGeneral(bi);
    }
    nm::FractionState fractions;
    ASSERT_EQ(nm::SolveSystem(GetParam(), g, fractions), std::nullopt);
    for (int i = 0; i < n; ++i) {
        // The residual A·x - b is computed from the stored texts of b and x. Rounding from
        // formatting and parsing is therefore included in the 1e-11 bound.
        double residual = -nm::ParseFloat(g.b[i]);
        for (int j = 0; j < n; ++j)
            residual += Entry(i, j) * nm::ParseFloat(g.x[j]);
        EXPECT_NEAR(residual, 0.0, 1e-11) << "row " << i;
        EXPECT_NEAR(nm::ParseFloat(g.x[i]), wanted[i], 1e-12) << "row " << i;
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            double product = 0.0;
            for (int k = 0; k < n; ++k)
                product += Entry(i, k) * nm::ParseFloat(g.inverse[k][j]);
            EXPECT_NEAR(product, i == j ? 1.0 : 0.0, 1e-12) << i << "," << j;
        }
}

// Tridiagonal is left out because Entry fills every cell; it is tested below on a banded matrix.
INSTANTIATE_TEST_SUITE_P(Methods, EightByEight,
                         testing::Values(DirectMethod::Gauss, DirectMethod::Doolittle,
                                         DirectMethod::Cholesky));

TEST(Inverse, TridiagonalEightByEightSatisfiesTheSystem) {
    constexpr int n = 8;
    TextGrid a = nm::EmptyGrid(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            a[i][j] = i == j ? "4" : (std::abs(i - j) == 1 ? (i < j ? "1" : "-1,5") : "0");
    ASSERT_TRUE(nm::TridiagonalTest(a));
    nm::DirectGrids g = Factored(DirectMethod::Tridiagonal, a);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            double product = 0.0;
            for (int k = 0; k < n; ++k)
                product += nm::ParseFloat(a[i][k]) * nm::ParseFloat(g.inverse[k][j]);
            EXPECT_NEAR(product, i == j ? 1.0 : 0.0, 1e-13) << i << "," << j;
        }
}

struct FractionCase {
    const char* name;
    double value;
    const char* text;
};

class FractionTextTest : public testing::TestWithParam<FractionCase> {};

TEST_P(FractionTextTest, ApproximatesByAContinuedFraction) {
    EXPECT_EQ(nm::FractionText(GetParam().value), GetParam().text);
}

// 0.5 gives "1/2" and 2.25 gives "9/4". A whole number keeps "/1". 3.0000001 collapses to "3/1",
// so tiny tails are dropped. The fifteen-digit third comes back as "1/3". 1e20, beyond 64 bits,
// falls back to the general format "1E20".
INSTANTIATE_TEST_SUITE_P(
    Values, FractionTextTest,
    testing::Values(FractionCase{"Half", 0.5, "1/2"},
                    FractionCase{"NegativeThreeQuarters", -0.75, "-3/4"},
                    FractionCase{"ShownThird", nm::ParseFloat("0,333333333333333"), "1/3"},
                    FractionCase{"NineQuarters", 2.25, "9/4"},
                    FractionCase{"CloseToWhole", 3.0000001, "3/1"},
                    // Six terms at most: 3; 7, 15, 1, 292, 1.
                    FractionCase{"SixTerms", nm::ParseFloat("3,14159265358979"), "104348/33215"},
                    FractionCase{"LargeIntegerPart", 5000.5, "10001/2"},
                    FractionCase{"LargeWhole", 20000, "20000/1"},
                    FractionCase{"BeyondSixtyFourBits", 1e20, "1E20"}),
    [](const testing::TestParamInfo<FractionCase>& p) { return std::string(p.param.name); });

// A value with a large integer part and a long tail cannot fold all its terms into 64 bits;
// the text is still an approximation of it.
TEST(FractionText, FallsBackToFewerTermsRatherThanOverflow) {
    const double value = 123456789012.345678;
    const std::string text = nm::FractionText(value);
    // The text must still contain a slash, meaning a fraction and not the decimal fallback. The
    // quotient must lie within 1e-3 of a value near 1.23e11.
    const std::size_t slash = text.find('/');
    ASSERT_NE(slash, std::string::npos);
    const double numerator = std::stod(text.substr(0, slash));
    const double denominator = std::stod(text.substr(slash + 1));
    EXPECT_NEAR(numerator / denominator, value, 1e-3);
}

// Gauss on [[2,1],[4,5]] has multiplier 4/2 = 2 and U(2,2) = 5 - 2·1 = 3. Every factor is whole,
// so the texts stay as they are and shown remains false.
TEST(Fractions, WholeFactorsStayAndShownStaysClear) {
    nm::DirectGrids g = Factored(DirectMethod::Gauss, {{"2", "1"}, {"4", "5"}});
    nm::FractionState fractions;
    nm::ShowFractions(g, fractions);
    EXPECT_FALSE(fractions.shown);
    EXPECT_EQ(g.l, (TextGrid{{"1", "0"}, {"2", "1"}}));
    EXPECT_EQ(g.u, (TextGrid{{"2", "1"}, {"0", "3"}}));
}

TEST(Fractions, ASolutionIsComputedFromTheDecimalsAndShownAgainAsFractions) {
    // Here the multiplier is 1/2 and U(2,2) = 2 - 0.5·1 = 1.5, so L and U switch to fractions and
    // shown becomes true.
    nm::DirectGrids g = Factored(DirectMethod::Gauss, {{"2", "1"}, {"1", "2"}});
    nm::FractionState fractions;
    nm::ShowFractions(g, fractions);
    ASSERT_TRUE(fractions.shown);
    EXPECT_EQ(g.l, (TextGrid{{"1", "0"}, {"1/2", "1"}}));
    EXPECT_EQ(g.u, (TextGrid{{"2", "1"}, {"0", "3/2"}}));
    g.b = {"3", "3"};
    // Solving with fractions shown still yields x = 1,1. L and U keep their fraction texts
    // afterwards.
    EXPECT_EQ(nm::SolveSystem(DirectMethod::Gauss, g, fractions), std::nullopt);
    EXPECT_EQ(g.x, (nm::TextColumn{"1", "1"}));
    EXPECT_EQ(g.l, (TextGrid{{"1", "0"}, {"1/2", "1"}}));
    EXPECT_EQ(g.u, (TextGrid{{"2", "1"}, {"0", "3/2"}}));
}

TEST(Fractions, ALabelLeftByAFailedRunChangesNothing) {
    nm::DirectGrids g = nm::SizedGrids(2);
    g.a = {{"0", "1"}, {"1", "1"}};
    nm::FactorRun run = nm::PrepareRun(DirectMethod::Doolittle, g);
    // The outcome is ignored; only the texts the failed run leaves in l and u matter.
    nm::DirectPress(run, g);
    const nm::DirectGrids before = g;
    nm::FractionState fractions;
    // ShowFractions throws ConversionError on the cell left by the failed run. The checks below
    // show that l, u and shown are all unchanged, so nothing was written before the throw.
    EXPECT_THROW(nm::ShowFractions(g, fractions), nm::ConversionError);
    EXPECT_EQ(g.l, before.l);
    EXPECT_EQ(g.u, before.u);
    EXPECT_FALSE(fractions.shown);
}

} // namespace
