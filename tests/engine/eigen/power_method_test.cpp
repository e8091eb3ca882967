// SPDX-License-Identifier: GPL-3.0-or-later
// The basic power method: its checks, its step through the texts, and the run control's captions.
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"
#include "eigen/engine/power_methods.h"

namespace {

using nm::Message;
using nm::PowerPanel;
using nm::TextColumn;
using nm::TextGrid;

// Unlike the inverse panel, which takes a dimension text, SizedPowerPanel takes the row count as
// an integer.
PowerPanel Panel(const TextGrid& a, const TextColumn& x, const std::string& iterations) {
    PowerPanel p = nm::SizedPowerPanel(static_cast<int>(a.size()));
    p.a = a;
    p.x = x;
    p.iterations = iterations;
    return p;
}

// ---- Checks -------------------------------------------------------------------------------

struct DigitsCase {
    const char* name;
    const char* text;
    bool passes;
};
class DigitsOnlyTest : public testing::TestWithParam<DigitsCase> {};
// The empty text passes because it holds no character outside 0–9; emptiness is refused by the
// callers' own checks, as the Empty dimension case shows.
TEST_P(DigitsOnlyTest, AcceptsOnlyTheTenDigits) {
    EXPECT_EQ(nm::DigitsOnlyCheck(GetParam().text), GetParam().passes);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, DigitsOnlyTest,
    testing::Values(DigitsCase{"Empty", "", true}, DigitsCase{"Digits", "0123456789", true},
                    DigitsCase{"Minus", "-3", false}, DigitsCase{"Comma", "2,5", false},
                    DigitsCase{"Letter", "3a", false}, DigitsCase{"Blank", "1 2", false},
                    DigitsCase{"Plus", "+3", false}, DigitsCase{"GreekLetter", "α", false}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct DimensionCase {
    const char* name;
    const char* text;
    int n;
    bool refused;
};
class PowerDimensionTest : public testing::TestWithParam<DimensionCase> {};
// There is no upper limit, and the leading zero in "08" reads as 8. A sign or a comma is refused
// by its characters.
TEST_P(PowerDimensionTest, AcceptsEveryPositiveWholeNumber) {
    const nm::DimensionCheck check = nm::CheckPowerDimension(GetParam().text);
    EXPECT_EQ(check.n, GetParam().n);
    EXPECT_EQ(check.refusal,
              GetParam().refused ? std::optional(nm::kRefusedCharacters) : std::nullopt);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, PowerDimensionTest,
    testing::Values(DimensionCase{"One", "1", 1, false}, DimensionCase{"Three", "3", 3, false},
                    DimensionCase{"NoUpperLimit", "500", 500, false},
                    DimensionCase{"LeadingZero", "08", 8, false},
                    DimensionCase{"Empty", "", 0, true}, DimensionCase{"Zero", "0", 0, true},
                    DimensionCase{"Letter", "3a", 0, true}, DimensionCase{"Sign", "-2", 0, true},
                    DimensionCase{"Comma", "2,5", 0, true}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Eleven digits pass the digit check, but the value does not fit an int, so the conversion throws.
TEST(PowerDimension, DigitsBeyondTheIntegerRangeAreAConversionFault) {
    EXPECT_THROW(nm::CheckPowerDimension("99999999999"), nm::ConversionError);
}

struct ValidationCase {
    const char* name;
    std::string iterations;
    TextGrid a;
    TextColumn x;
    std::optional<Message> message;
};
class PowerValidationTest : public testing::TestWithParam<ValidationCase> {};
TEST_P(PowerValidationTest, RefusesWhatTheTextsCannotRun) {
    const ValidationCase& c = GetParam();
    EXPECT_EQ(nm::ValidatePowerRun(c.iterations, c.a, c.x), c.message);
}
const TextGrid kGood = {{"2", "0"}, {"0", "1"}};
// "3," and a lone "-" are accepted as cells, while "-,5" and "1,2,3" are refused. "0,0" is caught
// by value as a zero start vector.
INSTANTIATE_TEST_SUITE_P(
    Cases, PowerValidationTest,
    testing::Values(
        ValidationCase{"Accepted", "3", kGood, {"1", "1"}, std::nullopt},
        ValidationCase{
            "SignedCommaEntries", "3", {{"-0,5", "3,"}, {"-", "1"}}, {"-1", "0,5"}, std::nullopt},
        ValidationCase{"ZeroIterations", "0", kGood, {"1", "1"}, nm::kWrongInput},
        ValidationCase{"NegativeIterations", "-3", kGood, {"1", "1"}, nm::kWrongInput},
        ValidationCase{"FractionalIterations", "2,5", kGood, {"1", "1"}, nm::kWrongInput},
        ValidationCase{"EmptyIterations", "", kGood, {"1", "1"}, nm::kWrongInput},
        ValidationCase{"EmptyCell", "3", {{"2", ""}, {"0", "1"}}, {"1", "1"}, nm::kWrongInput},
        ValidationCase{"PointEntry", "3", {{"1.5", "0"}, {"0", "1"}}, {"1", "1"}, nm::kWrongInput},
        ValidationCase{"MinusComma", "3", {{"-,5", "0"}, {"0", "1"}}, {"1", "1"}, nm::kWrongInput},
        ValidationCase{"TwoCommas", "3", {{"1,2,3", "0"}, {"0", "1"}}, {"1", "1"}, nm::kWrongInput},
        ValidationCase{"ExponentComponent", "3", kGood, {"1", "1E-5"}, nm::kWrongInput},
        ValidationCase{"EmptyComponent", "3", kGood, {"1", ""}, nm::kWrongInput},
        ValidationCase{"ZeroVector", "3", kGood, {"0", "0,0"}, nm::kZeroStartVector}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The vector check lets a lone minus through, and the floating-point conversion then throws with
// the quoted text.
TEST(PowerValidation, ALoneMinusInTheVectorPassesTheCheckAndFailsItsConversion) {
    try {
        nm::ValidatePowerRun("3", kGood, {"1", "-"});
        FAIL() << "no fault";
    } catch (const nm::ConversionError& e) {
        EXPECT_STREQ(e.what(), "'-' is not a valid floating point value");
    }
}

// ---- Steps --------------------------------------------------------------------------------

TEST(PowerStep, OneByOneGivesTheEntryAndTheUnitVector) {
    // work = a·x = −3,5 · 2 = −7, so λ = −7 and x = work / λ = 1.
    PowerPanel p = Panel({{"-3,5"}}, {"2"}, "1");
    nm::PowerStep(nm::ReadMatrix(p.a), p);
    EXPECT_EQ(p.work, TextColumn{"-7"});
    EXPECT_EQ(p.lambda, "-7");
    EXPECT_EQ(p.x, TextColumn{"1"});
}

TEST(PowerStep, DiagonalMatrixHalvesTheSecondComponentEachStep) {
    // For diag(2, 1), work = (2, x1) gives λ = 2, and dividing by λ halves the second component at
    // each step.
    PowerPanel p = Panel(kGood, {"1", "1"}, "3");
    const nm::Matrix a = nm::ReadMatrix(p.a);
    for (const char* second : {"0,5", "0,25", "0,125"}) {
        nm::PowerStep(a, p);
        EXPECT_EQ(p.lambda, "2");
        EXPECT_EQ(p.x, (TextColumn{"1", second}));
    }
}

TEST(PowerStep, TheFirstOfEqualMagnitudesIsTheEstimate) {
    // work = (−2, 2) has equal magnitudes, so the first one is the estimate and x = (1, −1).
    PowerPanel p = Panel({{"-2", "0"}, {"0", "2"}}, {"1", "1"}, "1");
    nm::PowerStep(nm::ReadMatrix(p.a), p);
    EXPECT_EQ(p.lambda, "-2");
    EXPECT_EQ(p.x, (TextColumn{"1", "-1"}));
}

TEST(PowerStep, ValuesAreCarriedAsTheirFifteenDigitTexts) {
    // 2/3 is kept as 0,666666666666667; twice that is kept as 1,33333333333333, and a third of
    // it ends in 3 where 4/9 in doubles would end in 4.
    PowerPanel p = Panel({{"3", "0"}, {"0", "2"}}, {"1", "1"}, "2");
    const nm::Matrix a = nm::ReadMatrix(p.a);
    nm::PowerStep(a, p);
    EXPECT_EQ(p.x, (TextColumn{"1", "0,666666666666667"}));
    nm::PowerStep(a, p);
    // 2 · 0,666666666666667 rounds to fourteen decimals here, before the division by 3.
    EXPECT_EQ(p.work, (TextColumn{"3", "1,33333333333333"}));
    EXPECT_EQ(p.x, (TextColumn{"1", "0,444444444444443"}));
}

// work = (0, 0) gives λ = 0, which is shown before the division 0/0 throws. x keeps its old texts.
TEST(PowerStep, AZeroEstimateIsAnInvalidOperationAfterTheEstimateIsShown) {
    PowerPanel p = Panel({{"0", "0"}, {"0", "0"}}, {"1", "1"}, "1");
    try {
        nm::PowerStep(nm::ReadMatrix(p.a), p);
        FAIL() << "no fault";
    } catch (const nm::FloatingPointError& e) {
        EXPECT_STREQ(e.what(), nm::kInvalidOperation);
    }
    EXPECT_EQ(p.lambda, "0");
    EXPECT_EQ(p.x, (TextColumn{"1", "1"}));
}

// 10^300 · 10^300 = 10^600, which is far above the largest double.
TEST(PowerStep, AProductBeyondTheDoubleRangeIsAnOverflow) {
    const std::string huge = "1" + std::string(300, '0');
    PowerPanel p = Panel({{huge, "0"}, {"0", "1"}}, {huge, "1"}, "1");
    try {
        nm::PowerStep(nm::ReadMatrix(p.a), p);
        FAIL() << "no fault";
    } catch (const nm::FloatingPointError& e) {
        EXPECT_STREQ(e.what(), nm::kOverflow);
    }
}

// Hundreds of unknowns: the all-ones matrix has the eigenvalue n on the all-ones vector.
TEST(PowerStep, StaysExactForHundredsOfUnknowns) {
    // Each work component is a sum of 400 ones, which doubles hold exactly, so λ = 400 and x stays
    // all ones.
    const int n = 400;
    const std::string one = "1"; // a string, not a literal: GCC 12 warns falsely on the literal
    PowerPanel p = nm::SizedPowerPanel(n);
    for (auto& row : p.a)
        for (auto& cell : row)
            cell = one;
    p.iterations = "50";
    ASSERT_EQ(nm::PressPowerRun(p), std::nullopt);
    EXPECT_EQ(p.lambda, "400");
    EXPECT_EQ(p.x, TextColumn(n, "1"));
}

// ---- Run control --------------------------------------------------------------------------

TEST(PowerRun, StepCaptionsCountToTheEndThenTheButtonIsDisabled) {
    // The caption counts k / iterations. While a step run is going, the step box is disabled and
    // the button stays enabled.
    PowerPanel p = Panel(kGood, {"1", "1"}, "2");
    nm::SetStepMode(p.control, true, p.iterations);
    EXPECT_EQ(p.control.caption, "0/2 Επόμενο -->");
    for (const char* caption : {"1/2 Επόμενο -->", "2/2 Επόμενο -->"}) {
        ASSERT_EQ(nm::PressPowerRun(p), std::nullopt);
        EXPECT_EQ(p.control.caption, caption);
        EXPECT_FALSE(p.control.stepBoxEnabled);
        EXPECT_TRUE(p.control.runEnabled);
    }
    // The third press only ends the run: it disables the button and enables the step box again.
    ASSERT_EQ(nm::PressPowerRun(p), std::nullopt);
    EXPECT_EQ(p.control.caption, "2/2 Τέλος");
    EXPECT_FALSE(p.control.runEnabled);
    EXPECT_TRUE(p.control.stepBoxEnabled);
    EXPECT_EQ(p.x, (TextColumn{"1", "0,25"})); // the last press made no step
}

TEST(PowerRun, NextCaptionsShowTheIterationsAsTypedAndTheEndAWholeNumber) {
    PowerPanel p = Panel(kGood, {"1", "1"}, "01");
    nm::SetStepMode(p.control, true, p.iterations);
    EXPECT_EQ(p.control.caption, "0/01 Επόμενο -->");
    nm::PressPowerRun(p);
    EXPECT_EQ(p.control.caption, "1/01 Επόμενο -->");
    nm::PressPowerRun(p);
    // The end caption shows the iterations as a whole number, not as the typed "01".
    EXPECT_EQ(p.control.caption, "1/1 Τέλος");
}

TEST(PowerRun, EditingTheIterationsStartsTheCountAgain) {
    PowerPanel p = Panel(kGood, {"1", "1"}, "3");
    nm::SetStepMode(p.control, true, p.iterations);
    nm::PressPowerRun(p);
    p.iterations = "5";
    // Editing the iterations sets k back to 0, so the next press shows 1/5.
    nm::IterationsEdited(p.control, p.iterations);
    EXPECT_EQ(p.control.caption, "0/5 Επόμενο -->");
    nm::PressPowerRun(p);
    EXPECT_EQ(p.control.caption, "1/5 Επόμενο -->");
}

TEST(PowerRun, UntickingRestoresTheRunCaption) {
    nm::RunControl c;
    nm::SetStepMode(c, true, "4");
    nm::SetStepMode(c, false, "4");
    EXPECT_EQ(c.caption, "Εκτέλεση");
    EXPECT_TRUE(c.runEnabled);
}

// A component below 0,0001 is shown in exponent form, which the decimal check refuses.
TEST(PowerRun, AComponentInExponentFormRefusesTheNextStep) {
    // After one step x1 = 1E-5, whose exponent form the decimal check refuses. The second press
    // returns kWrongInput and changes neither x nor the caption.
    PowerPanel p = Panel({{"1", "0"}, {"0", "0,00001"}}, {"1", "1"}, "3");
    nm::SetStepMode(p.control, true, p.iterations);
    ASSERT_EQ(nm::PressPowerRun(p), std::nullopt);
    EXPECT_EQ(p.x, (TextColumn{"1", "1E-5"}));
    const PowerPanel before = p;
    EXPECT_EQ(nm::PressPowerRun(p), nm::kWrongInput);
    EXPECT_EQ(p.x, before.x);
    EXPECT_EQ(p.control.caption, "1/3 Επόμενο -->");
}

TEST(PowerRun, ADirectRunValidatesOnceAndGoesBelowTheFixedRange) {
    // Texts are validated only before the run, so the three steps go 1 → 1E-5 → 1E-10 → 1E-15
    // without refusal.
    PowerPanel p = Panel({{"1", "0"}, {"0", "0,00001"}}, {"1", "1"}, "3");
    ASSERT_EQ(nm::PressPowerRun(p), std::nullopt);
    EXPECT_EQ(p.x, (TextColumn{"1", "1E-15"}));
    EXPECT_EQ(p.lambda, "1");
    EXPECT_FALSE(p.control.runEnabled);
    EXPECT_TRUE(p.control.stepBoxEnabled);
}

TEST(PowerRun, ASecondRunGoesOnFromTheVectorTheFirstLeft) {
    // Each run makes two steps, halving x1 four times in all: 1 → 0,5 → 0,25 → 0,125 → 0,0625.
    PowerPanel p = Panel(kGood, {"1", "1"}, "2");
    nm::PressPowerRun(p);
    nm::PressPowerRun(p);
    EXPECT_EQ(p.x, (TextColumn{"1", "0,0625"}));
}

TEST(PowerRun, ARefusedRunChangesNothing) {
    // The refusal leaves the caption, the step box and the empty λ as they were.
    PowerPanel p = Panel(kGood, {"0", "0"}, "2");
    nm::SetStepMode(p.control, true, p.iterations);
    EXPECT_EQ(nm::PressPowerRun(p), nm::kZeroStartVector);
    EXPECT_EQ(p.control.caption, "0/2 Επόμενο -->");
    EXPECT_TRUE(p.control.stepBoxEnabled);
    EXPECT_EQ(p.lambda, "");
}

TEST(PowerRun, ALoneMinusInTheMatrixStopsTheRunWithAConversionFault) {
    // The character check accepts "-" as a cell, so the fault comes from its conversion. k stays
    // 0.
    PowerPanel p = Panel({{"2", "-"}, {"0", "1"}}, {"1", "1"}, "2");
    nm::SetStepMode(p.control, true, p.iterations);
    EXPECT_THROW(nm::PressPowerRun(p), nm::ConversionError);
    EXPECT_EQ(p.control.k, 0);
    EXPECT_TRUE(p.control.stepBoxEnabled); // the run is over; step mode can be switched
}

TEST(PowerRun, AFaultEndsTheStepRunAndTheNextPressStartsAnew) {
    // Two steps bring x to (1; 0,25). The zero matrix then shows λ = 0 and throws, which resets
    // the count. The next press with kGood steps from (1; 0,25) to (1; 0,125).
    PowerPanel p = Panel(kGood, {"1", "1"}, "3");
    nm::SetStepMode(p.control, true, p.iterations);
    nm::PressPowerRun(p);
    nm::PressPowerRun(p);
    p.a = {{"0", "0"}, {"0", "0"}};
    EXPECT_THROW(nm::PressPowerRun(p), nm::FloatingPointError);
    EXPECT_EQ(p.lambda, "0");
    EXPECT_EQ(p.x, (TextColumn{"1", "0,25"}));
    EXPECT_EQ(p.control.k, 0);
    EXPECT_EQ(p.control.caption, "0/3 Επόμενο -->");
    EXPECT_TRUE(p.control.stepBoxEnabled);
    p.a = kGood;
    nm::PressPowerRun(p);
    EXPECT_EQ(p.control.caption, "1/3 Επόμενο -->");
    EXPECT_EQ(p.x, (TextColumn{"1", "0,125"}));
}

TEST(PowerRun, ACancelledDirectRunKeepsTheStepsItMade) {
    // Progress is k/1000 before each step. The values 0, 0,001 and 0,002 continue and 0,003 stops,
    // so three steps take x1 from 1 to 0,125.
    PowerPanel p = Panel(kGood, {"1", "1"}, "1000");
    double lastProgress = -1;
    const nm::KeepGoing stopAfterThree = [&lastProgress](double progress) {
        lastProgress = progress;
        return progress < 0.0025;
    };
    ASSERT_EQ(nm::PressPowerRun(p, stopAfterThree), std::nullopt);
    EXPECT_EQ(p.x, (TextColumn{"1", "0,125"}));
    EXPECT_DOUBLE_EQ(lastProgress, 0.003);
    EXPECT_TRUE(p.control.stepBoxEnabled);
}

} // namespace
