// SPDX-License-Identifier: GPL-3.0-or-later
// The direct methods' runs on grids of texts: Gauss, pivoting, Doolittle, Cholesky, tridiagonal.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/engine/checked_math.h"
#include "direct/engine/direct_methods.h"

namespace {

using nm::DirectMethod;
using nm::Message;
using nm::TextGrid;

// Only A is replaced with the given texts; every other grid keeps what SizedGrids made for size n.
nm::DirectGrids GridsFor(const TextGrid& a) {
    nm::DirectGrids g = nm::SizedGrids(static_cast<int>(a.size()));
    g.a = a;
    return g;
}

// A run as the window makes it, pressed at once or one step per press.
struct PressedRun {
    nm::DirectGrids g;
    nm::FactorRun run;
    std::vector<nm::PressOutcome> presses;
};

// A direct press runs the whole method in one call. Step mode presses until the run reports itself
// finished for this size.
PressedRun RunMethod(DirectMethod method, const TextGrid& a, bool stepMode) {
    PressedRun r{GridsFor(a), {}, {}};
    r.run = nm::PrepareRun(method, r.g);
    if (!stepMode) {
        r.presses.push_back(nm::DirectPress(r.run, r.g));
        return r;
    }
    // A press with a fault stops the loop, since a step that faults need not advance the run and
    // the loop could otherwise never end.
    while (!r.run.Finished(r.g.Size())) {
        r.presses.push_back(nm::StepPress(r.run, r.g));
        if (r.presses.back().fault)
            break;
    }
    return r;
}

// Messages are joined in press order, so the stepped and the direct run of a case compare against
// the same list.
std::vector<Message> AllMessages(const PressedRun& r) {
    std::vector<Message> messages;
    for (const nm::PressOutcome& press : r.presses)
        messages.insert(messages.end(), press.messages.begin(), press.messages.end());
    return messages;
}

struct FactorCase {
    const char* name;
    DirectMethod method;
    TextGrid a;
    TextGrid l;
    TextGrid u;
    std::string determinant; // empty: none computed
    TextGrid inverse;        // empty: not checked here
    std::vector<Message> messages;
};

// Each case runs twice, pressed at once and stepped, and both must leave the same grids and
// messages.
class FactorTest : public testing::TestWithParam<std::tuple<FactorCase, bool>> {};

TEST_P(FactorTest, ShowsFactorsDeterminantInverseAndMessages) {
    const auto& [c, stepMode] = GetParam();
    const PressedRun r = RunMethod(c.method, c.a, stepMode);
    for (const nm::PressOutcome& press : r.presses)
        EXPECT_FALSE(press.fault);
    EXPECT_EQ(r.g.l, c.l);
    EXPECT_EQ(r.g.u, c.u);
    EXPECT_EQ(r.g.determinant, c.determinant);
    if (!c.inverse.empty()) {
        EXPECT_EQ(r.g.inverse, c.inverse);
    }
    // A missing or zero determinant must leave the inverse empty at size n, whether or not the
    // case names one.
    if (c.determinant.empty() || c.determinant == "0") {
        EXPECT_EQ(r.g.inverse, nm::EmptyGrid(static_cast<int>(c.a.size())));
    }
    EXPECT_EQ(AllMessages(r), c.messages);
}

// Cholesky's U shows the transpose of L, so the label of L's entry (2, 1) also appears at U's (1,
// 2).
const std::string kLabel21 = nm::EntryLabel('L', 2, 1);

// Threshold case: u22 = 3 − 2·0.00005 = 2.9999, then 0.00005 in row one is cleared to 0. The next
// case keeps 0.0001 and "2,50": 3 − 2·0.0001 = 2.9998 and 2.5·2.9998 = 7.4995. Cholesky: l11 = 2,
// l21 = 1, l22 = √(5 − 1) = 2, det (2·2)² = 16; with {1, 2; 2, 1} the radicand is 1 − 4 = −3.
// Tridiagonal: δ1 = 2, ε1 = 0.5, δ2 = 3 − 0.5 = 2.5, ε2 = 0.4, δ3 = 2 − 0.4 = 1.6, det 8.
INSTANTIATE_TEST_SUITE_P(
    Methods, FactorTest,
    testing::Combine(
        testing::Values(
            FactorCase{"GaussTwoByTwo",
                       DirectMethod::Gauss,
                       {{"2", "1"}, {"4", "5"}},
                       {{"1", "0"}, {"2", "1"}},
                       {{"2", "1"}, {"0", "3"}},
                       "6",
                       {},
                       {}},
            FactorCase{"GaussWithExactInverse",
                       DirectMethod::Gauss,
                       {{"2", "1"}, {"4", "4"}},
                       {{"1", "0"}, {"2", "1"}},
                       {{"2", "1"}, {"0", "2"}},
                       "4",
                       {{"1", "-0,25"}, {"-1", "0,5"}},
                       {}},
            FactorCase{"GaussSingular",
                       DirectMethod::Gauss,
                       {{"1", "2"}, {"2", "4"}},
                       {{"1", "0"}, {"2", "1"}},
                       {{"1", "2"}, {"0", "0"}},
                       "0",
                       {},
                       {nm::kZeroDeterminant}},
            // The clean-up clears 0,00005 of the finished first row, after row 2 has used it.
            FactorCase{"GaussClearsBelowThreshold",
                       DirectMethod::Gauss,
                       {{"1", "0,00005"}, {"2", "3"}},
                       {{"1", "0"}, {"2", "1"}},
                       {{"1", "0"}, {"0", "2,9999"}},
                       "2,9999",
                       {},
                       {}},
            FactorCase{"GaussKeepsThresholdAndTypedTexts",
                       DirectMethod::Gauss,
                       {{"2,50", "0,0001"}, {"5", "3"}},
                       {{"1", "0"}, {"2", "1"}},
                       {{"2,50", "0,0001"}, {"0", "2,9998"}},
                       "7,4995",
                       {},
                       {}},
            FactorCase{"DoolittleTwoByTwo",
                       DirectMethod::Doolittle,
                       {{"4", "3"}, {"6", "3"}},
                       {{"1", "0"}, {"1,5", "1"}},
                       {{"4", "3"}, {"0", "-1,5"}},
                       "-6",
                       {},
                       {}},
            FactorCase{"DoolittleCopiesFirstRowAsTyped",
                       DirectMethod::Doolittle,
                       {{"2,50", "1"}, {"5", "4"}},
                       {{"1", "0"}, {"2", "1"}},
                       {{"2,50", "1"}, {"0", "2"}},
                       "5",
                       {},
                       {}},
            FactorCase{"DoolittleFirstPivotZero",
                       DirectMethod::Doolittle,
                       {{"0", "1"}, {"1", "1"}},
                       {{"1", "0"}, {kLabel21, "1"}},
                       {{"0", "1"}, {"0", nm::EntryLabel('U', 2, 2)}},
                       "",
                       {},
                       {nm::kDoolittleFirstZeroDivisor}},
            FactorCase{"DoolittleLaterPivotZero",
                       DirectMethod::Doolittle,
                       {{"1", "1", "1"}, {"1", "1", "2"}, {"1", "2", "3"}},
                       {{"1", "0", "0"}, {"1", "1", "0"}, {"1", nm::EntryLabel('L', 3, 2), "1"}},
                       {{"1", "1", "1"}, {"0", "0", "1"}, {"0", "0", nm::EntryLabel('U', 3, 3)}},
                       "",
                       {},
                       {nm::kDoolittleZeroDivisor}},
            FactorCase{"CholeskyTwoByTwo",
                       DirectMethod::Cholesky,
                       {{"4", "2"}, {"2", "5"}},
                       {{"2", "0"}, {"1", "2"}},
                       {{"2", "1"}, {"0", "2"}},
                       "16",
                       {},
                       {}},
            FactorCase{"CholeskyNegativeRadicand",
                       DirectMethod::Cholesky,
                       {{"1", "2"}, {"2", "1"}},
                       {{"1", "0"}, {"2", nm::EntryLabel('L', 2, 2)}},
                       {{"1", "2"}, {"0", nm::EntryLabel('L', 2, 2)}},
                       "",
                       {},
                       {nm::kCholeskyNotPositiveDefinite}},
            FactorCase{"CholeskyNegativeFirstEntry",
                       DirectMethod::Cholesky,
                       {{"-1", "0"}, {"0", "1"}},
                       {{nm::EntryLabel('L', 1, 1), "0"}, {kLabel21, nm::EntryLabel('L', 2, 2)}},
                       {{nm::EntryLabel('L', 1, 1), kLabel21}, {"0", nm::EntryLabel('L', 2, 2)}},
                       "",
                       {},
                       {nm::kCholeskyNotPositiveDefinite}},
            // The zero radicand is taken; the division by it is reported once, not per row.
            FactorCase{"CholeskyZeroDiagonal",
                       DirectMethod::Cholesky,
                       {{"0", "0"}, {"0", "1"}},
                       {{"0", "0"}, {kLabel21, nm::EntryLabel('L', 2, 2)}},
                       {{"0", kLabel21}, {"0", nm::EntryLabel('L', 2, 2)}},
                       "",
                       {},
                       {nm::kCholeskyZeroDivisor}},
            FactorCase{"Tridiagonal",
                       DirectMethod::Tridiagonal,
                       {{"2", "1", "0"}, {"1", "3", "1"}, {"0", "1", "2"}},
                       {{"2", "0", "0"}, {"1", "2,5", "0"}, {"0", "1", "1,6"}},
                       {{"1", "0,5", "0"}, {"0", "1", "0,4"}, {"0", "0", "1"}},
                       "8",
                       {},
                       {}}),
        testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<FactorCase, bool>>& p) {
        // The mode is appended to the case name, so each case appears twice, as
        // GaussTwoByTwoDirect and GaussTwoByTwoStepped.
        return std::string(std::get<0>(p.param).name) +
               (std::get<1>(p.param) ? "Stepped" : "Direct");
    });

TEST(GaussZeroPivot, DirectRunMakesEveryStepAndStopsBeforeTheDeterminant) {
    // With a11 = 0 the press flags zeroPivot and gives its notice, yet it is not finished. L stays
    // the identity, U keeps A unchanged and no determinant is written.
    const PressedRun r = RunMethod(DirectMethod::Gauss, {{"0", "1"}, {"1", "1"}}, false);
    ASSERT_EQ(r.presses.size(), 1U);
    EXPECT_TRUE(r.presses[0].zeroPivot);
    EXPECT_FALSE(r.presses[0].finished);
    EXPECT_EQ(AllMessages(r), std::vector<Message>{nm::kGaussZeroPivot});
    EXPECT_EQ(r.g.l, nm::IdentityGrid(2));
    EXPECT_EQ(r.g.u, (TextGrid{{"0", "1"}, {"1", "1"}}));
    EXPECT_EQ(r.g.determinant, "");
}

TEST(GaussZeroPivot, SkipsTheCleanUpFromThatStepOn) {
    // 0.00005 is cleared in a normal run, as in the threshold case above, but stays in U once a
    // zero pivot has been met.
    const PressedRun r = RunMethod(DirectMethod::Gauss, {{"0", "0,00005"}, {"1", "1"}}, false);
    EXPECT_EQ(r.g.u, (TextGrid{{"0", "0,00005"}, {"1", "1"}}));
}

// In step mode the run goes on past the zero pivot and the zero left on the diagonal of U
// brings the zero-determinant notice.
TEST(GaussZeroPivot, StepRunFinishesWithTheZeroDeterminantNotice) {
    // Press one eliminates column 1: row 2 becomes [2, 4, 5] − 2·[1, 2, 3] = [0, 0, −1] and row 3
    // becomes [1, 1, 1] − [1, 2, 3] = [0, −1, −2]. Press two meets u22 = 0, and the diagonal
    // product 1·0·(−2) gives the determinant 0.
    const PressedRun r =
        RunMethod(DirectMethod::Gauss, {{"1", "2", "3"}, {"2", "4", "5"}, {"1", "1", "1"}}, true);
    ASSERT_EQ(r.presses.size(), 2U);
    EXPECT_TRUE(r.presses[0].messages.empty());
    EXPECT_EQ(r.presses[1].messages,
              (std::vector<Message>{nm::kGaussZeroPivot, nm::kZeroDeterminant}));
    EXPECT_TRUE(r.presses[1].zeroPivot);
    EXPECT_TRUE(r.presses[1].zeroDeterminant);
    EXPECT_EQ(r.g.u, (TextGrid{{"1", "2", "3"}, {"0", "0", "-1"}, {"0", "-1", "-2"}}));
    EXPECT_EQ(r.g.determinant, "0");
}

TEST(GaussZeroPivot, AFaultLaterInTheStepComesAfterTheMessage) {
    const std::string huge = "1" + std::string(400, '0');
    // The zero-pivot notice stays in the press's messages even though the same press then faults
    // on the 10^400 text.
    const PressedRun r = RunMethod(DirectMethod::Gauss, {{"0", "1"}, {"1", huge}}, false);
    const nm::PressOutcome& press = r.presses.at(0);
    EXPECT_EQ(press.messages, std::vector<Message>{nm::kGaussZeroPivot});
    EXPECT_TRUE(press.zeroPivot);
    ASSERT_TRUE(press.fault);
    EXPECT_THROW(std::rethrow_exception(press.fault), nm::ConversionError);
    // Row 2 was rewritten up to the unreadable cell, which keeps its text.
    EXPECT_EQ(r.g.u, (TextGrid{{"0", "1"}, {"1", huge}}));
}

TEST(DirectFaults, AnUnreadableCellStopsTheStepAndKeepsWhatWasWritten) {
    const std::string huge = "1" + std::string(400, '0');
    // Row 2 is eliminated through its first cell, l21 = 4/2 = 2 and u21 = 0, before the 10^400
    // text fails to convert. The fault's text quotes only the first 40 characters, followed by an
    // ellipsis.
    const PressedRun r = RunMethod(DirectMethod::Gauss, {{"2", "1"}, {"4", huge}}, true);
    ASSERT_EQ(r.presses.size(), 1U);
    ASSERT_TRUE(r.presses[0].fault);
    try {
        std::rethrow_exception(r.presses[0].fault);
    } catch (const nm::ConversionError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "'" + huge.substr(0, 40) + "\u2026' is not a valid floating point value");
    }
    EXPECT_EQ(r.g.l, (TextGrid{{"1", "0"}, {"2", "1"}}));
    EXPECT_EQ(r.g.u, (TextGrid{{"2", "1"}, {"0", huge}}));
    EXPECT_FALSE(r.presses[0].finished);
}

TEST(DirectFaults, AnOverflowingDeterminantLeavesTheFactorsAndNoDeterminant) {
    const std::string big = "1" + std::string(200, '0');
    // The factors finish, but det = 10^200·10^200 = 10^400 overflows, so the press is finished
    // with a fault and leaves no determinant and no inverse.
    const PressedRun r = RunMethod(DirectMethod::Doolittle, {{big, "0"}, {"0", big}}, false);
    const nm::PressOutcome& press = r.presses.at(0);
    EXPECT_TRUE(press.finished);
    ASSERT_TRUE(press.fault);
    try {
        std::rethrow_exception(press.fault);
    } catch (const nm::FloatingPointError& error) {
        EXPECT_STREQ(error.what(), nm::kOverflow);
    }
    EXPECT_EQ(r.g.u[1][1], "1E200");
    EXPECT_EQ(r.g.determinant, "");
    EXPECT_EQ(r.g.inverse, nm::EmptyGrid(2));
}

// A zero δ passes the test when its column is zero; forming ε from it is 0/0.
TEST(DirectFaults, TridiagonalZeroDeltaIsAFloatingPointFault) {
    // δ2 = 0 − 0·0 = 0 passes the test, since the rest of its column is zero. ε2 = a23/δ2 = 0/0
    // then faults, so L(2, 2) reads 0 and U(2, 3) keeps its ε label.
    const TextGrid a{{"1", "0", "0"}, {"0", "0", "0"}, {"0", "0", "1"}};
    ASSERT_TRUE(nm::TridiagonalTest(a));
    const PressedRun r = RunMethod(DirectMethod::Tridiagonal, a, false);
    ASSERT_TRUE(r.presses.at(0).fault);
    try {
        std::rethrow_exception(r.presses[0].fault);
    } catch (const nm::FloatingPointError& error) {
        EXPECT_STREQ(error.what(), nm::kInvalidOperation);
    }
    EXPECT_EQ(r.g.l[1][1], "0");
    EXPECT_EQ(r.g.u[1][2], nm::EpsilonLabel(2));
}

TEST(Preparation, LabelsTheEntriesStillToBeComputed) {
    struct Case {
        DirectMethod method;
        TextGrid l;
        TextGrid u;
    };
    const auto L = [](int r, int c) { return nm::EntryLabel('L', r, c); };
    const auto U = [](int r, int c) { return nm::EntryLabel('U', r, c); };
    const Case cases[] = {
        {DirectMethod::Doolittle,
         {{"1", "0", "0"}, {L(2, 1), "1", "0"}, {L(3, 1), L(3, 2), "1"}},
         {{U(1, 1), U(1, 2), U(1, 3)}, {"0", U(2, 2), U(2, 3)}, {"0", "0", U(3, 3)}}},
        {DirectMethod::Cholesky,
         {{L(1, 1), "0", "0"}, {L(2, 1), L(2, 2), "0"}, {L(3, 1), L(3, 2), L(3, 3)}},
         {{L(1, 1), L(2, 1), L(3, 1)}, {"0", L(2, 2), L(3, 2)}, {"0", "0", L(3, 3)}}},
        {DirectMethod::Tridiagonal,
         {{"δ1", "0", "0"}, {"γ2", "δ2", "0"}, {"0", "γ3", "δ3"}},
         {{"1", "ε1", "0"}, {"0", "1", "ε2"}, {"0", "0", "1"}}},
    };
    for (const Case& c : cases) {
        // b, x, the determinant and the inverse are filled first, to show that PrepareRun clears
        // them all while it labels L and U.
        nm::DirectGrids g = GridsFor({{"2", "1", "0"}, {"1", "3", "1"}, {"0", "1", "2"}});
        g.b = {"1", "2", "3"};
        g.x = g.b;
        g.determinant = "5";
        g.inverse[0][0] = "7";
        nm::PrepareRun(c.method, g);
        EXPECT_EQ(g.l, c.l);
        EXPECT_EQ(g.u, c.u);
        EXPECT_EQ(g.b, nm::TextColumn(3));
        EXPECT_EQ(g.x, nm::TextColumn(3));
        EXPECT_EQ(g.determinant, "");
        EXPECT_EQ(g.inverse, nm::EmptyGrid(3));
    }
}

struct PivotCase {
    const char* name;
    TextGrid a;
    TextGrid exchanged;
    TextGrid permutation;
};

class PivotTest : public testing::TestWithParam<PivotCase> {};

TEST_P(PivotTest, ExchangesRowsForTheLargestMagnitude) {
    const nm::PivotResult result = nm::PartialPivoting(GetParam().a);
    EXPECT_EQ(result.exchanged, GetParam().exchanged);
    EXPECT_EQ(result.permutation, GetParam().permutation);
}

// In the tie case |3| is not greater than |−3|, so row 3 stays put. In LargestAlreadyInPlace
// nothing moves, yet "2,50" comes back as "2,5", so the exchanged grid is rewritten, not copied.
// In SecondColumn only rows 2 and 3 compete in column 2, where 2 > 1.
INSTANTIATE_TEST_SUITE_P(
    Columns, PivotTest,
    testing::Values(
        PivotCase{"ZeroPivot",
                  {{"0", "1"}, {"1", "1"}},
                  {{"1", "1"}, {"0", "1"}},
                  {{"0", "1"}, {"1", "0"}}},
        // |-3| > 2 takes row 2; |3| is not greater than 3, so row 3 does not replace it.
        PivotCase{"TieKeepsEarlierRow",
                  {{"2", "1", "0"}, {"-3", "1", "0"}, {"3", "0", "1"}},
                  {{"-3", "1", "0"}, {"2", "1", "0"}, {"3", "0", "1"}},
                  {{"0", "1", "0"}, {"1", "0", "0"}, {"0", "0", "1"}}},
        PivotCase{"LargestAlreadyInPlace",
                  {{"5", "1"}, {"-5", "2,50"}},
                  {{"5", "1"}, {"-5", "2,5"}},
                  {{"1", "0"}, {"0", "1"}}},
        PivotCase{"SecondColumn",
                  {{"4", "0", "0"}, {"1", "1", "0"}, {"1", "2", "1"}},
                  {{"4", "0", "0"}, {"1", "2", "1"}, {"1", "1", "0"}},
                  {{"1", "0", "0"}, {"0", "0", "1"}, {"0", "1", "0"}}}),
    [](const testing::TestParamInfo<PivotCase>& p) { return std::string(p.param.name); });

TEST(Pivoting, TheExchangedMatrixEliminatesWithoutZeroPivot) {
    const nm::PivotResult pivoted = nm::PartialPivoting({{"0", "1"}, {"1", "1"}});
    // After the exchange a11 = 1, so Gauss gives l21 = 0, u22 = 1 and det 1 with no messages; this
    // is the determinant of the exchanged matrix, not of the one given.
    const PressedRun r = RunMethod(DirectMethod::Gauss, pivoted.exchanged, false);
    EXPECT_TRUE(AllMessages(r).empty());
    EXPECT_EQ(r.g.determinant, "1");
}

TEST(StepRun, EndedFactorisationTakesNoFurtherStep) {
    PressedRun r{GridsFor({{"0", "1", "0"}, {"1", "1", "0"}, {"0", "0", "1"}}), {}, {}};
    r.run = nm::PrepareRun(DirectMethod::Doolittle, r.g);
    // With a11 = 0 the first Doolittle step ends the run, and Finished(3) holds after that single
    // step.
    const nm::PressOutcome first = nm::StepPress(r.run, r.g);
    EXPECT_TRUE(r.run.ended);
    EXPECT_TRUE(r.run.Finished(3));
    const nm::TextGrid l = r.g.l;
    // A further press after the end changes no grid and gives no messages.
    const nm::PressOutcome again = nm::StepPress(r.run, r.g);
    EXPECT_TRUE(again.messages.empty());
    EXPECT_EQ(r.g.l, l);
    EXPECT_EQ(first.messages, std::vector<Message>{nm::kDoolittleFirstZeroDivisor});
}

} // namespace

namespace {

struct WrittenCase {
    const char* name;
    TextGrid a;
    nm::WrittenCells written;
    bool complete;
};

class WrittenCellsTest : public testing::TestWithParam<WrittenCase> {};

// What the program wrote reads back in its own exponent form; what a student types keeps the
// typing check, exponent or not.
TEST_P(WrittenCellsTest, ProgramFormsPassOnlyInTheCellsItWrote) {
    EXPECT_EQ(nm::MatrixComplete(GetParam().a, GetParam().written), GetParam().complete);
}

// Every cell of a 2×2 grid counts as written by the program.
const nm::WrittenCells kAllWritten{{true, true}, {true, true}};

// An empty written grid treats every cell as typed. "1E-5" passes only where written is true,
// while a lower-case "1e-5" or an empty cell fails even there. Plain decimals such as "0,5" and
// "-2" pass anyway.
INSTANTIATE_TEST_SUITE_P(
    Cells, WrittenCellsTest,
    testing::Values(
        WrittenCase{"WrittenExponentForm", {{"1", "1"}, {"1E-5", "1"}}, kAllWritten, true},
        WrittenCase{"WrittenLargeExponent", {{"1E15", "1"}, {"1", "2"}}, kAllWritten, true},
        WrittenCase{"TypedExponentForm", {{"1", "1"}, {"1E-5", "1"}}, {}, false},
        WrittenCase{"TypedBesideWritten",
                    {{"1", "1"}, {"1E-5", "1"}},
                    {{true, true}, {false, true}},
                    false},
        WrittenCase{
            "WrittenButNotTheProgramsForm", {{"1", "1"}, {"1e-5", "1"}}, kAllWritten, false},
        WrittenCase{"WrittenEmpty", {{"1", ""}, {"1", "1"}}, kAllWritten, false},
        WrittenCase{"WrittenPlainDecimals", {{"0,5", "-2"}, {"3", "1"}}, kAllWritten, true}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct PivotedCase {
    const char* name;
    TextGrid a;
    TextGrid exchanged;
    std::string determinant;
};

class PivotedGaussTest : public testing::TestWithParam<PivotedCase> {};

// The textbook reasons for pivoting: A' holds values only the exponent form shows, and Gauss
// runs on A' as the pivoting window hands it over.
TEST_P(PivotedGaussTest, RunsOnTheExchangedMatrix) {
    const nm::PivotResult pivoted = nm::PartialPivoting(GetParam().a);
    ASSERT_EQ(pivoted.exchanged, GetParam().exchanged);
    // Every cell counts as written, so the exponent texts in A' pass the completeness check.
    const nm::WrittenCells written(2, std::vector<bool>(2, true));
    ASSERT_TRUE(nm::MatrixComplete(pivoted.exchanged, written));
    const PressedRun r = RunMethod(DirectMethod::Gauss, pivoted.exchanged, false);
    ASSERT_EQ(r.presses.size(), 1U);
    EXPECT_FALSE(r.presses[0].fault);
    EXPECT_TRUE(r.run.completed);
    EXPECT_EQ(r.g.determinant, GetParam().determinant);
    EXPECT_EQ(nm::UnfinishedRunRefusal(r.run), std::nullopt);
}

// SmallPivot: u22 = 1 − 1E-5, so det = 1·0.99999 = 0.99999. LargeEntryBelow: det = 1E15·(2 −
// 1E-15), which prints as 2E15.
INSTANTIATE_TEST_SUITE_P(Matrices, PivotedGaussTest,
                         testing::Values(PivotedCase{"SmallPivot",
                                                     {{"0,00001", "1"}, {"1", "1"}},
                                                     {{"1", "1"}, {"1E-5", "1"}},
                                                     "0,99999"},
                                         PivotedCase{"LargeEntryBelow",
                                                     {{"1", "2"}, {"1000000000000000", "1"}},
                                                     {{"1E15", "1"}, {"1", "2"}},
                                                     "2E15"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

struct FailedRunCase {
    const char* name;
    DirectMethod method;
    TextGrid a;
    bool stepMode;
    Message refusal;
};

class FailedRunTest : public testing::TestWithParam<FailedRunCase> {};

// A run that failed leaves no factors to solve with, and no half-computed inverse to read.
TEST_P(FailedRunTest, LeavesNothingToSolveWithAndNoInverse) {
    const FailedRunCase& c = GetParam();
    const PressedRun r = RunMethod(c.method, c.a, c.stepMode);
    // A run that failed must refuse solving, must leave the inverse empty and must leave x as an
    // empty column.
    EXPECT_EQ(nm::UnfinishedRunRefusal(r.run), c.refusal);
    EXPECT_EQ(r.g.inverse, nm::EmptyGrid(r.g.Size()));
    EXPECT_EQ(r.g.x, nm::TextColumn(static_cast<std::size_t>(r.g.Size())));
}

// M about 1,8E308 as digits does not convert; 10³⁰⁸ does, and M + M overflows.
const std::string kLarge = "1" + std::string(308, '0');
// 10⁻³⁰⁹ typed as a decimal: a non-zero determinant whose inverse overflows.
const std::string kTiny = "0," + std::string(308, '0') + "1";

// GaussOverflow: the multiplier is −1, so u22 = 10^308 + 10^308 overflows. kTiny: det = 10^-309 is
// non-zero, but its inverse 10^309 overflows. Only the Gauss zero pivot is refused as impossible;
// the other failures are refused as unfinished.
INSTANTIATE_TEST_SUITE_P(Runs, FailedRunTest,
                         testing::Values(FailedRunCase{"GaussOverflow",
                                                       DirectMethod::Gauss,
                                                       {{kLarge, kLarge}, {"-" + kLarge, kLarge}},
                                                       false,
                                                       nm::kSolveUnfinished},
                                         FailedRunCase{"GaussOverflowByStep",
                                                       DirectMethod::Gauss,
                                                       {{kLarge, kLarge}, {"-" + kLarge, kLarge}},
                                                       true,
                                                       nm::kSolveUnfinished},
                                         FailedRunCase{"DoolittleOverflowInTheInverse",
                                                       DirectMethod::Doolittle,
                                                       {{kTiny, "0"}, {"0", "1"}},
                                                       false,
                                                       nm::kSolveUnfinished},
                                         FailedRunCase{"GaussZeroPivot",
                                                       DirectMethod::Gauss,
                                                       {{"0", "1"}, {"1", "1"}},
                                                       false,
                                                       nm::kSolveImpossible},
                                         FailedRunCase{"DoolittleZeroDivisor",
                                                       DirectMethod::Doolittle,
                                                       {{"0", "1"}, {"1", "1"}},
                                                       false,
                                                       nm::kSolveUnfinished},
                                         FailedRunCase{"CholeskyNotPositiveDefinite",
                                                       DirectMethod::Cholesky,
                                                       {{"1", "2"}, {"2", "1"}},
                                                       false,
                                                       nm::kSolveUnfinished}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(FailedRun, APreparedRunHasNothingToSolveWithYet) {
    nm::DirectGrids g = GridsFor({{"2", "1"}, {"1", "3"}});
    // A prepared run with no step taken is refused as unfinished, the same refusal a failed
    // factorisation gets.
    const nm::FactorRun run = nm::PrepareRun(DirectMethod::Doolittle, g);
    EXPECT_EQ(nm::UnfinishedRunRefusal(run), nm::kSolveUnfinished);
}

} // namespace
