// SPDX-License-Identifier: GPL-3.0-or-later
// The shifted power method: forming B, the Rayleigh step, the delayed zero report and its captions.
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"
#include "eigen/engine/power_methods.h"

namespace {

using nm::ShiftedPanel;
using nm::TextColumn;
using nm::TextGrid;

// Diagonal matrix with eigenvalues 2 and 1, kept as text; a shift of σ gives B = diag(2 − σ, 1 −
// σ), so each test can choose which diagonal entry of B becomes 0.
const TextGrid kDiagonal = {{"2", "0"}, {"0", "1"}};

// Starts from SizedShiftedPanel for a.size() rows, so any field not set here keeps the value that
// function gives for that size; the four input fields are then overwritten with the typed text.
ShiftedPanel Panel(const TextGrid& a, const std::string& shift, const TextColumn& x,
                   const std::string& iterations) {
    ShiftedPanel p = nm::SizedShiftedPanel(static_cast<int>(a.size()));
    p.a = a;
    p.shift = shift;
    p.x = x;
    p.iterations = iterations;
    return p;
}

// Only diagonal entries are read and have the shift subtracted: 2,5 − 0,5 = 2 and 1 − 0,5 = 0,5.
// The off-diagonal texts "5," and "-" come back exactly as typed, unparsed. A negative shift adds:
// 2 − (−0,1) = 2,1.
TEST(FormShiftedMatrix, OnlyTheDiagonalIsComputedTheRestIsCopiedAsTyped) {
    EXPECT_EQ(nm::FormShiftedMatrix({{"2,5", "5,"}, {"-", "1"}}, "0,5"),
              (TextGrid{{"2", "5,"}, {"-", "0,5"}}));
    EXPECT_EQ(nm::FormShiftedMatrix(kDiagonal, "-0,1"), (TextGrid{{"2,1", "0"}, {"0", "1,1"}}));
}

// A lone "-" shift fails in conversion. 1E308 − (−1E308) = 2E308 is beyond the double range, so
// the diagonal raises FloatingPointError with the kOverflow text.
TEST(FormShiftedMatrix, FaultsOfTheDiagonal) {
    EXPECT_THROW(nm::FormShiftedMatrix(kDiagonal, "-"), nm::ConversionError);
    const std::string huge = "1" + std::string(308, '0');
    try {
        nm::FormShiftedMatrix({{huge}}, "-" + huge);
        FAIL() << "no fault";
    } catch (const nm::FloatingPointError& e) {
        EXPECT_STREQ(e.what(), nm::kOverflow);
    }
}

// B = diag(1, 0) and x = (1; 1): y = Bx = (1; 0) goes to work, μ = x·y / x·x = 1/2 = 0,5 with the
// old x, and x becomes y/m = (1; 0). It returns false because nothing is waiting to be reported.
TEST(ShiftedPowerStep, ShiftByOneGivesTheRayleighQuotientOfB) {
    ShiftedPanel p = Panel(kDiagonal, "1", {"1", "1"}, "1");
    p.b = nm::FormShiftedMatrix(p.a, p.shift);
    EXPECT_EQ(p.b, (TextGrid{{"1", "0"}, {"0", "0"}}));
    EXPECT_FALSE(nm::ShiftedPowerStep(nm::ReadMatrix(p.b), p));
    EXPECT_EQ(p.work, (TextColumn{"1", "0"}));
    EXPECT_EQ(p.m, "1");
    EXPECT_EQ(p.mu, "0,5");
    EXPECT_EQ(p.x, (TextColumn{"1", "0"}));
    EXPECT_FALSE(p.zeroPending);
}

TEST(ShiftedPowerStep, TheQuotientUsesTheVectorBeforeNormalisation) {
    // B = [[3, 1], [1, 3]], x = (1; 0): y = (3; 1), μ = 3/1 = 3, then x′ = (1; 1/3).
    ShiftedPanel p = Panel({{"4", "1"}, {"1", "4"}}, "1", {"1", "0"}, "1");
    p.b = nm::FormShiftedMatrix(p.a, p.shift);
    nm::ShiftedPowerStep(nm::ReadMatrix(p.b), p);
    EXPECT_EQ(p.mu, "3");
    EXPECT_EQ(p.m, "3");
    // The normalised component is printed with 15 significant digits and a decimal comma.
    EXPECT_EQ(p.x, (TextColumn{"1", "0,333333333333333"}));
}

// Shift 2 gives B = diag(0, −1), and x = (1; 0) gives y = (0; 0) and m = 0. The first step writes
// μ = 0, leaves x undivided, returns false and sets zeroPending. The next step returns true,
// clears the flag and leaves μ alone.
TEST(ShiftedPowerStep, AZeroFactorIsReportedOneStepLater) {
    ShiftedPanel p = Panel(kDiagonal, "2", {"1", "0"}, "5");
    p.b = nm::FormShiftedMatrix(p.a, p.shift);
    const nm::Matrix b = nm::ReadMatrix(p.b);
    EXPECT_FALSE(nm::ShiftedPowerStep(b, p));
    EXPECT_EQ(p.mu, "0");
    EXPECT_EQ(p.m, "0");
    EXPECT_EQ(p.x, (TextColumn{"1", "0"}));
    EXPECT_TRUE(p.zeroPending);
    // Sentinel value: it survives only if the reporting step writes no μ.
    p.mu = "kept";
    EXPECT_TRUE(nm::ShiftedPowerStep(b, p));
    EXPECT_EQ(p.mu, "kept");
    EXPECT_FALSE(p.zeroPending);
}

// In step mode each press runs one step. The first press shows 1/10 and μ = 0. The second press
// returns the division-by-zero message, resets k to 0, disables Run and enables the step-count box
// again.
TEST(ShiftedRun, StepModeReportsTheZeroAndEndsTheRunAtZero) {
    ShiftedPanel p = Panel(kDiagonal, "2", {"1", "0"}, "10");
    nm::SetStepMode(p.control, true, p.iterations);
    ASSERT_EQ(nm::PressShiftedRun(p), std::nullopt);
    EXPECT_EQ(p.control.caption, "1/10 Επόμενο -->");
    EXPECT_EQ(p.mu, "0");
    EXPECT_EQ(nm::PressShiftedRun(p), nm::kShiftedDivisionByZero);
    EXPECT_EQ(p.control.k, 0);
    EXPECT_EQ(p.control.caption, "0/10 Επόμενο -->");
    EXPECT_FALSE(p.control.runEnabled);
    EXPECT_TRUE(p.control.stepBoxEnabled);
    EXPECT_FALSE(p.zeroPending);
}

// In direct mode one press runs until the report. The caption stays on the plain Run text and the
// run ends as it does in step mode.
TEST(ShiftedRun, DirectModeStopsAtTheReport) {
    ShiftedPanel p = Panel(kDiagonal, "2", {"1", "0"}, "10");
    EXPECT_EQ(nm::PressShiftedRun(p), nm::kShiftedDivisionByZero);
    EXPECT_EQ(p.control.caption, "Εκτέλεση");
    EXPECT_FALSE(p.control.runEnabled);
    EXPECT_TRUE(p.control.stepBoxEnabled);
}

// With one iteration the zero is met in the last step, so the run returns nullopt without a
// report. The next run with shift 1 gives B = diag(1, 0), x = (1; 0) and μ = 1, and does not
// report the old pending zero.
TEST(ShiftedRun, AZeroMetInTheLastStepIsNotReportedAndANewRunStartsClean) {
    ShiftedPanel p = Panel(kDiagonal, "2", {"1", "0"}, "1");
    EXPECT_EQ(nm::PressShiftedRun(p), std::nullopt);
    EXPECT_EQ(p.mu, "0");
    // The student changes the shift: the new run owes nothing to the old zero.
    p.shift = "1";
    EXPECT_EQ(nm::PressShiftedRun(p), std::nullopt);
    EXPECT_EQ(p.mu, "1");
    EXPECT_EQ(p.x, (TextColumn{"1", "0"}));
}

// B is formed from shift 1 on the first press. Changing the shift to 0 during the run leaves B as
// diag(1, 0). The fourth press comes after 3/3 and starts a new run, which forms B with shift 0,
// giving A itself.
TEST(ShiftedRun, BIsFormedOnlyWhenAStepRunStarts) {
    ShiftedPanel p = Panel(kDiagonal, "1", {"1", "1"}, "3");
    nm::SetStepMode(p.control, true, p.iterations);
    nm::PressShiftedRun(p);
    p.shift = "0";
    nm::PressShiftedRun(p);
    EXPECT_EQ(p.b, (TextGrid{{"1", "0"}, {"0", "0"}}));
    nm::PressShiftedRun(p);
    nm::PressShiftedRun(p);
    EXPECT_EQ(p.control.caption, "3/3 Τέλος");
    nm::PressShiftedRun(p);
    EXPECT_EQ(p.b, kDiagonal);
}

// Empty text, a decimal point, "-,5" and exponent form are all refused with kWrongInput. A lone
// "-" passes that check but throws in conversion, and the step box is still enabled after the
// throw.
TEST(ShiftedRun, TheShiftIsValidatedWithTheOtherInputs) {
    for (const char* shift : {"", "1.5", "-,5", "1E2"}) {
        ShiftedPanel p = Panel(kDiagonal, shift, {"1", "1"}, "3");
        EXPECT_EQ(nm::PressShiftedRun(p), nm::kWrongInput) << shift;
    }
    ShiftedPanel p = Panel(kDiagonal, "-", {"1", "1"}, "3");
    EXPECT_THROW(nm::PressShiftedRun(p), nm::ConversionError);
    EXPECT_TRUE(p.control.stepBoxEnabled);
}

TEST(ShiftedRun, ShiftingTheDominantEigenvalueAwayFindsTheOtherEnd) {
    // A = [[4, 1], [1, 4]] has 5 and 3; shifted by 5, B has 0 and −2, so μ tends to −2.
    ShiftedPanel p = Panel({{"4", "1"}, {"1", "4"}}, "5", {"1", "0"}, "40");
    ASSERT_EQ(nm::PressShiftedRun(p), std::nullopt);
    EXPECT_EQ(p.mu, "-2");
    // (1; −1) is an eigenvector of B for −2, so once x reaches it, x and μ = −2 stay exact.
    EXPECT_EQ(p.x, (TextColumn{"1", "-1"}));
}

TEST(ShiftedRun, StaysFastForHundredsOfUnknowns) {
    // n is used both as the size and, as the text "300", as the shift; A·1 = (2 + 299)·1 = 301·1
    // only matches B·1 = 1 when the two agree.
    const int n = 300;
    ShiftedPanel p = nm::SizedShiftedPanel(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            p.a[i][j] = std::string(1, i == j ? '2' : '1');
    // The all-ones vector: A·1 = (n + 1)·1, so B·1 = 1 with σ = n.
    p.shift = "300";
    p.iterations = "20";
    ASSERT_EQ(nm::PressShiftedRun(p), std::nullopt);
    EXPECT_EQ(p.mu, "1");
    EXPECT_EQ(p.x, TextColumn(n, "1"));
}

} // namespace
