// SPDX-License-Identifier: GPL-3.0-or-later
// The inverse power method driven through the direct methods' engine as its linear solver.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"
#include "direct/engine/direct_methods.h"
#include "eigen/engine/inverse_power.h"

namespace {

using nm::InversePanel;
using nm::Message;
using nm::TextColumn;
using nm::TextGrid;

// The direct-methods window as the inverse power window drives it: the size step, a direct
// Gauss run read through its status, and solutions with the factors. The messages it would
// show are recorded.
struct DirectWindow {
    // The grids the direct engine works on. The factorising function overwrites g.a, and the
    // solving function writes g.b and hands back g.x.
    nm::DirectGrids g;
    // Replaced at every factorisation by PrepareRun for Gauss, then pressed with DirectPress
    // against g.
    nm::FactorRun run;
    // Passed to every SolveSystem call. It lives in the window, so it is kept from one solve to
    // the next.
    nm::FractionState fractions;
    // False when CheckSize refused n. The factorising function then records kSizeOutOfRange and
    // answers false without touching g.
    bool sized = false;
    // The messages in the order they would be shown. The tests compare it with exact lists, and an
    // empty list means no box would appear.
    std::vector<Message> shown;

    // The size goes through the same text check as the window's size box, so n is formatted first.
    // For example, DirectWindow(9) records kSizeOutOfRange and leaves g default, as
    // ASizeTheSolverRefusedRunsNoStep expects.
    explicit DirectWindow(int n) {
        const nm::SizeCheck size = nm::CheckSize(nm::FormatInteger(n));
        if (size.refusal) {
            shown.push_back(*size.refusal);
            return;
        }
        g = nm::SizedGrids(n);
        sized = true;
    }

    // Both functions capture this, so the window must outlive every solver taken from it. The
    // first answers whether the matrix can be solved with; the second solves one right-hand side
    // or answers nullopt.
    nm::LinearSolver Solver() {
        return {[this](const TextGrid& a) {
                    // A size the solver refused has no grids to run on.
                    if (!sized) {
                        shown.push_back(nm::kSizeOutOfRange);
                        return false;
                    }
                    // The panel's matrix replaces the grid's matrix before PrepareRun, so each
                    // factorisation is built from the text the inverse panel passes in, not from
                    // what an earlier call left in g.a.
                    g.a = a;
                    run = nm::PrepareRun(nm::DirectMethod::Gauss, g);
                    // Messages from the press are appended whether or not it succeeded. A zero
                    // pivot therefore leaves its message in shown while the call answers false, as
                    // AZeroPivotLeavesTheSolverMessageAndCountsNoStep checks.
                    const nm::PressOutcome out = nm::DirectPress(run, g);
                    shown.insert(shown.end(), out.messages.begin(), out.messages.end());
                    // A fault captured by the press is rethrown, so it reaches the inverse power
                    // engine as an exception and not as a false answer.
                    if (out.fault)
                        std::rethrow_exception(out.fault);
                    // Either a zero pivot or a zero determinant refuses the factorisation. Its
                    // message has already been recorded above.
                    return !out.zeroPivot && !out.zeroDeterminant;
                },
                [this](const TextColumn& rhs) -> std::optional<TextColumn> {
                    // Any refusal from SolveSystem is recorded and the solve answers nullopt.
                    // Otherwise the solution column g.x is returned.
                    g.b = rhs;
                    if (auto refusal = nm::SolveSystem(nm::DirectMethod::Gauss, g, fractions)) {
                        shown.push_back(*refusal);
                        return std::nullopt;
                    }
                    return g.x;
                }};
    }
};

// The dimension text is n formatted, where n is the row count of a. The panel is sized first, and
// then its matrix, start vector and iteration text are overwritten.
InversePanel Panel(const TextGrid& a, const TextColumn& x, const std::string& iterations) {
    const int n = static_cast<int>(a.size());
    InversePanel p = nm::SizedInversePanel(nm::FormatInteger(n), n);
    p.a = a;
    p.x = x;
    p.iterations = iterations;
    return p;
}

// ---- Checks -------------------------------------------------------------------------------

struct DimensionCase {
    const char* name;
    const char* text;
    int n;
    // When true, kRefusedCharacters is the expected refusal and n is expected to be 0.
    bool refused;
};
class InverseDimensionTest : public testing::TestWithParam<DimensionCase> {};
// Nine is accepted here, although the direct window's size check refuses 9. The two checks do not
// share a limit.
TEST_P(InverseDimensionTest, AcceptsAnyPositiveWholeNumber) {
    const nm::DimensionCheck check = nm::CheckInverseDimension(GetParam().text);
    EXPECT_EQ(check.n, GetParam().n);
    EXPECT_EQ(check.refusal,
              GetParam().refused ? std::optional(nm::kRefusedCharacters) : std::nullopt);
}
INSTANTIATE_TEST_SUITE_P(Cases, InverseDimensionTest,
                         testing::Values(DimensionCase{"Two", "2", 2, false},
                                         DimensionCase{"NineIsTheSolversToRefuse", "9", 9, false},
                                         DimensionCase{"One", "1", 1, false},
                                         DimensionCase{"Empty", "", 0, true},
                                         DimensionCase{"Letter", "3a", 0, true},
                                         DimensionCase{"Zero", "0", 0, true},
                                         DimensionCase{"Negative", "-4", 0, true},
                                         DimensionCase{"Point", "2.5", 0, true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Both texts pass the character check, but the integer conversion throws. The exact
// ConversionError text is compared.
TEST(InverseDimension, ACommaOrALoneMinusPassesTheCheckAndFailsTheIntegerConversion) {
    for (const char* text : {"2,5", "-"}) {
        try {
            nm::CheckInverseDimension(text);
            FAIL() << "no fault for " << text;
        } catch (const nm::ConversionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

struct ValidationCase {
    const char* name;
    std::string dimension;
    std::string iterations;
    TextGrid a;
    TextColumn x;
    std::optional<Message> message;
};
class InverseValidationTest : public testing::TestWithParam<ValidationCase> {};
TEST_P(InverseValidationTest, RefusesWhatCannotRun) {
    const ValidationCase& c = GetParam();
    InversePanel p = Panel(c.a, c.x, c.iterations);
    // The dimension text is overwritten after Panel, so validation sees the tested text while the
    // grids keep the size of a.
    p.dimension = c.dimension;
    EXPECT_EQ(nm::ValidateInverseRun(p), c.message);
}
// The eigenvalues are 3 on (1, 1) and 1 on (1, −1). This makes it a matrix whose smallest
// eigenvalue the inverse method reaches from a general start.
const TextGrid kGood = {{"2", "1"}, {"1", "2"}};
// The vector components are not refused by their characters; the exponent and the leading blank
// both pass. The zero-vector case uses "0" and "-0", so the zero check compares values, not texts.
INSTANTIATE_TEST_SUITE_P(
    Cases, InverseValidationTest,
    testing::Values(
        ValidationCase{"Accepted", "2", "3", kGood, {"1", "1"}, std::nullopt},
        ValidationCase{"VectorNotTextChecked", "2", "3", kGood, {"1E-5", " 1"}, std::nullopt},
        ValidationCase{"EmptyDimension", "", "3", kGood, {"1", "1"}, nm::kEmptyInverseField},
        ValidationCase{"EmptyIterations", "2", "", kGood, {"1", "1"}, nm::kEmptyInverseField},
        ValidationCase{"LetterInIterations", "2", "3a", kGood, {"1", "1"}, nm::kRefusedCharacters},
        ValidationCase{"ZeroIterations", "2", "0", kGood, {"1", "1"}, nm::kRefusedCharacters},
        ValidationCase{"NegativeDimension", "-2", "3", kGood, {"1", "1"}, nm::kRefusedCharacters},
        ValidationCase{
            "EmptyCells", "2", "3", {{"", "1"}, {"1", ""}}, {"1", "1"}, nm::kRefusedCharacters},
        ValidationCase{
            "PointCell", "2", "3", {{"2", "1.5"}, {"1", "2"}}, {"1", "1"}, nm::kRefusedCharacters},
        ValidationCase{"ZeroVector", "2", "3", kGood, {"0", "-0"}, nm::kZeroStartVector}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A point in a vector component, and a comma in the iteration text, both get past the checks and
// throw ConversionError on conversion.
TEST(InverseValidation, AVectorTextThatIsNoNumberFailsItsConversion) {
    EXPECT_THROW(nm::ValidateInverseRun(Panel(kGood, {"1", "1.5"}, "3")), nm::ConversionError);
    EXPECT_THROW(nm::ValidateInverseRun(Panel(kGood, {"1", "1"}, "2,5")), nm::ConversionError);
}

// ---- Steps --------------------------------------------------------------------------------

struct StepCase {
    const char* name;
    TextGrid a;
    TextColumn x;
    // y is the expected solution of A y = x, which the panel shows as its solution column.
    TextColumn y;
    // p is the index of the largest |y| component; the first index wins on equal magnitudes.
    int p;
    // λ is expected as x_p / y_p, and μ is expected as y_p / x_p. The next vector is expected as y
    // / y_p, all in the comma-decimal text form.
    std::string lambda;
    std::string mu;
    TextColumn next;
};
class InverseStepTest : public testing::TestWithParam<StepCase> {};
TEST_P(InverseStepTest, SolvesThenNormalisesByTheLargestComponent) {
    const StepCase& c = GetParam();
    DirectWindow direct(static_cast<int>(c.a.size()));
    InversePanel panel = Panel(c.a, c.x, "1");
    // A second Solver value is taken on the next line. Both capture the same window, so the
    // factorisation made here is the one that step's solve uses.
    ASSERT_TRUE(direct.Solver().factorise(panel.a));
    const nm::InverseStepDetails details = nm::InversePowerStep(direct.Solver(), panel);
    EXPECT_FALSE(details.solverRefused);
    EXPECT_EQ(panel.solution, c.y);
    EXPECT_EQ(details.p, c.p);
    EXPECT_EQ(panel.lambda, c.lambda);
    EXPECT_EQ(panel.mu, c.mu);
    EXPECT_EQ(panel.x, c.next);
    // No refusal or fault message was recorded for any of the cases.
    EXPECT_TRUE(direct.shown.empty());
}
// Worked example for the first case: kGood with x = (1, 1) gives y = (1/3, 1/3) and p = 0, so μ =
// 0,333333333333333, λ = 3 and the next x = (1, 1). For diag(4, 2), y = (0,25; 0,5) and p = 1, so
// λ = 2 and x = (0,5; 1).
INSTANTIATE_TEST_SUITE_P(Cases, InverseStepTest,
                         testing::Values(StepCase{"EqualMagnitudesTakeTheFirst",
                                                  kGood,
                                                  {"1", "1"},
                                                  {"0,333333333333333", "0,333333333333333"},
                                                  0,
                                                  "3",
                                                  "0,333333333333333",
                                                  {"1", "1"}},
                                         StepCase{"LargestInTheSecondRow",
                                                  {{"4", "0"}, {"0", "2"}},
                                                  {"1", "1"},
                                                  {"0,25", "0,5"},
                                                  1,
                                                  "2",
                                                  "0,5",
                                                  {"0,5", "1"}},
                                         StepCase{"EditedStartVector",
                                                  {{"4", "0"}, {"0", "2"}},
                                                  {"1", "0"},
                                                  {"0,25", "0"},
                                                  0,
                                                  "4",
                                                  "0,25",
                                                  {"1", "0"}}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(InversePowerStep, AZeroAtTheLargestRowDividesByZeroBeforeTheEstimate) {
    // A⁻¹ = [[1, −1], [0, 1]]: x = (0; 1) gives y = (−1; 1), p = 1 where x is 0.
    DirectWindow direct(2);
    InversePanel panel = Panel({{"1", "1"}, {"0", "1"}}, {"0", "1"}, "1");
    ASSERT_TRUE(direct.Solver().factorise(panel.a));
    try {
        nm::InversePowerStep(direct.Solver(), panel);
        FAIL() << "no fault";
    } catch (const nm::FloatingPointError& e) {
        EXPECT_STREQ(e.what(), nm::kDivisionByZero);
    }
    // The fault leaves μ, λ and x exactly as they were, so nothing is written before the division.
    EXPECT_EQ(panel.mu, "");
    EXPECT_EQ(panel.lambda, "");
    EXPECT_EQ(panel.x, (TextColumn{"0", "1"}));
}

// ---- Runs ---------------------------------------------------------------------------------

TEST(InverseRun, TheEigenvectorOfThreeStaysAtThreeAnotherStartFindsOne) {
    DirectWindow direct(2);
    // (1, 1) is already the eigenvector of 3, so the steps stay there instead of reaching the
    // smallest eigenvalue.
    InversePanel p = Panel(kGood, {"1", "1"}, "5");
    ASSERT_EQ(nm::PressInverseRun(direct.Solver(), p), std::nullopt);
    EXPECT_EQ(p.lambda, "3");
    p.x = {"1", "0"};
    // From (1, 0), the error shrinks by 1/3 each step. Sixty steps bring λ to "1" and x to (1, −1)
    // in the fifteen-digit texts.
    p.iterations = "60";
    ASSERT_EQ(nm::PressInverseRun(direct.Solver(), p), std::nullopt);
    EXPECT_EQ(p.lambda, "1");
    EXPECT_EQ(p.x, (TextColumn{"1", "-1"}));
    // After a direct run, the button is disabled and the count is back at 0.
    EXPECT_FALSE(p.runEnabled);
    EXPECT_EQ(p.k, 0);
}

TEST(InverseRun, StepModeWithOneIterationThenTheEndThenANewRun) {
    DirectWindow direct(2);
    InversePanel p = Panel({{"4", "0"}, {"0", "2"}}, {"1", "1"}, "1");
    nm::SetInverseStepMode(p, true);
    // The caption reads k / iterations-text followed by the next-step label.
    EXPECT_EQ(p.caption, "0/1 Επόμενο -->");
    nm::PressInverseRun(direct.Solver(), p);
    EXPECT_EQ(p.caption, "1/1 Επόμενο -->");
    EXPECT_EQ(p.x, (TextColumn{"0,5", "1"}));
    nm::PressInverseRun(direct.Solver(), p);
    // The press after the last step makes no step: it shows the end caption, disables the button
    // and leaves x unchanged.
    EXPECT_EQ(p.caption, "1/1 Τέλος");
    EXPECT_FALSE(p.runEnabled);
    EXPECT_EQ(p.x, (TextColumn{"0,5", "1"}));
    // The menu presses the button even while it is disabled: a new run begins.
    nm::PressInverseRun(direct.Solver(), p);
    // The count shows 1 again because the new run made its first step.
    EXPECT_EQ(p.caption, "1/1 Επόμενο -->");
}

TEST(InverseRun, BothCaptionsShowTheIterationsAsTyped) {
    DirectWindow direct(2);
    InversePanel p = Panel({{"4", "0"}, {"0", "2"}}, {"1", "1"}, "01");
    nm::SetInverseStepMode(p, true);
    nm::PressInverseRun(direct.Solver(), p);
    nm::PressInverseRun(direct.Solver(), p);
    // The end caption keeps the typed "01" here, whereas the basic power method's end caption
    // shows the whole number "1".
    EXPECT_EQ(p.caption, "1/01 Τέλος");
}

TEST(InverseRun, TogglingStepModeKeepsTheCountAMatrixEditRestartsIt) {
    DirectWindow direct(2);
    InversePanel p = Panel(kGood, {"1", "0"}, "3");
    nm::SetInverseStepMode(p, true);
    nm::PressInverseRun(direct.Solver(), p);
    nm::SetInverseStepMode(p, false);
    // Unticking step mode shows the run caption. Ticking it again shows the kept count 1/3.
    EXPECT_EQ(p.caption, "Εκτέλεση");
    nm::SetInverseStepMode(p, true);
    EXPECT_EQ(p.caption, "1/3 Επόμενο -->");
    p.iterations = "7";
    nm::InverseIterationsEdited(p);
    // An iteration edit changes only the total; k stays at 1. The basic power method restarts its
    // count on the same edit.
    EXPECT_EQ(p.caption, "1/7 Επόμενο -->");
    // A matrix edit sets k back to 0.
    nm::InverseMatrixEdited(p);
    EXPECT_EQ(p.caption, "0/7 Επόμενο -->");
    EXPECT_EQ(p.k, 0);
}

TEST(InverseRun, AZeroPivotLeavesTheSolverMessageAndCountsNoStep) {
    DirectWindow direct(2);
    // The first Gauss pivot a00 is 0, so the factorisation is refused. The press still answers
    // nullopt and leaves k, the caption and x unchanged.
    InversePanel p = Panel({{"0", "1"}, {"1", "0"}}, {"1", "1"}, "3");
    nm::SetInverseStepMode(p, true);
    EXPECT_EQ(nm::PressInverseRun(direct.Solver(), p), std::nullopt);
    EXPECT_EQ(p.k, 0);
    EXPECT_EQ(p.caption, "0/3 Επόμενο -->");
    EXPECT_EQ(p.x, (TextColumn{"1", "1"}));
    ASSERT_FALSE(direct.shown.empty());
    EXPECT_EQ(direct.shown.front(), nm::kGaussZeroPivot);
}

TEST(InverseRun, ASingularMatrixIsRefusedByItsDeterminant) {
    DirectWindow direct(2);
    // The rows are proportional, so the determinant is 1·4 − 2·2 = 0. Only kZeroDeterminant is
    // shown, and λ stays empty.
    InversePanel p = Panel({{"1", "2"}, {"2", "4"}}, {"1", "1"}, "3");
    EXPECT_EQ(nm::PressInverseRun(direct.Solver(), p), std::nullopt);
    EXPECT_EQ(p.lambda, "");
    EXPECT_EQ(direct.shown, std::vector<Message>{nm::kZeroDeterminant});
}

TEST(InverseRun, ASizeTheSolverRefusedRunsNoStep) {
    // The inverse dimension check accepts 9, but this window's size check refuses it. The solver
    // therefore has no grids to factorise.
    DirectWindow direct(9);
    EXPECT_EQ(direct.shown, std::vector<Message>{nm::kSizeOutOfRange});
    const std::string two = "2", zero = "0"; // strings: GCC 12 warns falsely on literals here
    TextGrid a = nm::EmptyGrid(9);
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j)
            a[i][j] = i == j ? two : zero;
    // The matrix is 2I of size 9 with an all-ones start vector. Neither λ nor x may change.
    InversePanel p = Panel(a, TextColumn(9, "1"), "2");
    EXPECT_EQ(nm::PressInverseRun(direct.Solver(), p), std::nullopt);
    EXPECT_EQ(p.lambda, "");
    EXPECT_EQ(p.x, TextColumn(9, "1"));
}

// A component below 0,0001 shows in exponent form; the solver's right-hand-side check refuses it
// and the step goes on with the solution the solver still holds.
TEST(InverseRun, AComponentInExponentFormIsRefusedByTheSolverAndTheOldSolutionServes) {
    DirectWindow direct(2);
    // First step: y = (1, 2/100000) = (1; 2E-5) and p = 0, so x becomes (1; 2E-5). The second
    // solve is refused for the exponent text. λ then comes from x_p / y_p = 4 / 1 = 4 and μ =
    // 0,25, and the refused step still counts (2/2).
    InversePanel p = Panel({{"1", "0"}, {"0", "100000"}}, {"1", "2"}, "2");
    nm::SetInverseStepMode(p, true);
    nm::PressInverseRun(direct.Solver(), p);
    EXPECT_EQ(p.solution, (TextColumn{"1", "2E-5"}));
    EXPECT_EQ(p.x, (TextColumn{"1", "2E-5"}));
    p.x[0] = "4"; // edited between the steps: λ then reads x_p of the vector solved against
    nm::PressInverseRun(direct.Solver(), p);
    EXPECT_EQ(direct.shown, std::vector<Message>{nm::kWrongData});
    EXPECT_EQ(p.solution, (TextColumn{"1", "2E-5"}));
    EXPECT_EQ(p.lambda, "4");
    EXPECT_EQ(p.mu, "0,25");
    EXPECT_EQ(p.x, (TextColumn{"1", "2E-5"}));
    EXPECT_EQ(p.caption, "2/2 Επόμενο -->");
}

// In a direct run the refused step would come back at every later step, each with its box.
TEST(InverseRun, ADirectRunEndsAtItsFirstRefusedSolveWithTheValuesTheStepsWouldKeep) {
    DirectWindow direct(2);
    // Only one step succeeds: y = (1; 1E-5) and λ = 1. A single kWrongData shows that the run
    // stopped at the first refusal instead of repeating it.
    InversePanel p = Panel({{"1", "0"}, {"0", "100000"}}, {"1", "1"}, "50");
    ASSERT_EQ(nm::PressInverseRun(direct.Solver(), p), std::nullopt);
    EXPECT_EQ(direct.shown, std::vector<Message>{nm::kWrongData});
    EXPECT_EQ(p.lambda, "1");
    EXPECT_EQ(p.x, (TextColumn{"1", "1E-5"}));
    EXPECT_EQ(p.k, 0);
    EXPECT_FALSE(p.runEnabled);
}

TEST(InverseRun, ARefusedFirstSolveFindsTheSolutionColumnEmpty) {
    DirectWindow direct(2);
    // The very first solve is refused for "1E-5". The solution column is still empty, so reading
    // it throws after kWrongData was recorded.
    InversePanel p = Panel({{"1", "0"}, {"0", "1"}}, {"1", "1E-5"}, "2");
    try {
        nm::PressInverseRun(direct.Solver(), p);
        FAIL() << "no fault";
    } catch (const nm::ConversionError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid floating point value");
    }
    EXPECT_EQ(direct.shown, std::vector<Message>{nm::kWrongData});
}

TEST(InverseRun, ACancelledDirectRunKeepsItsSteps) {
    DirectWindow direct(2);
    InversePanel p = Panel({{"4", "0"}, {"0", "2"}}, {"1", "1"}, "1000");
    // The callback answers true only for progress 0, and the next progress value ends the run.
    // Exactly one step is made, giving (0,5; 1) as in the single-step case.
    const nm::KeepGoing oneStep = [](double progress) { return progress == 0.0; };
    ASSERT_EQ(nm::PressInverseRun(direct.Solver(), p, oneStep), std::nullopt);
    EXPECT_EQ(p.x, (TextColumn{"0,5", "1"}));
    EXPECT_EQ(p.k, 0);
}

// Hundreds of unknowns through a diagonal solver: the engine's own work stays linear per step.
TEST(InverseRun, StaysFastForHundredsOfUnknowns) {
    // diag(2, …, 501) with a start of ones gives y_i = 1/(i+2), so p = 0, x_0 stays 1 and λ = 2
    // from the first step. a is captured by reference and must outlive diagonal.
    const int n = 500;
    TextGrid a = nm::EmptyGrid(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            a[i][j] = i == j ? nm::FormatInteger(i + 2) : std::string(1, '0');
    // This solver skips factorising and divides each component by the diagonal entry, passing
    // through the same text parsing and formatting as the engine.
    const nm::LinearSolver diagonal{[](const TextGrid&) { return true; },
                                    [&a](const TextColumn& rhs) -> std::optional<TextColumn> {
                                        TextColumn y(rhs.size());
                                        for (std::size_t i = 0; i < rhs.size(); ++i)
                                            y[i] = nm::FormatGeneral(nm::ParseFloat(rhs[i]) /
                                                                     nm::ParseFloat(a[i][i]));
                                        return y;
                                    }};
    InversePanel p = Panel(a, TextColumn(n, "1"), "200");
    ASSERT_EQ(nm::PressInverseRun(diagonal, p), std::nullopt);
    EXPECT_EQ(p.lambda, "2"); // the smallest eigenvalue, from the first row
    EXPECT_EQ(p.x[0], "1");
}

} // namespace
