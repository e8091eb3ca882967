// SPDX-License-Identifier: GPL-3.0-or-later
// The composite trapezoid and Simpson rules and the runs of their two panels.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"
#include "integration/engine/newton_cotes.h"

using namespace nm;

namespace {

// Tests the composite trapezoid and Simpson rules through RunCompositeRule. It takes a rule and a
// panel's text fields and returns a CompositeRun holding either a refusal message or a formatted
// text, along with the limits, the step h and the value, or else an abandoned flag. PiPanel and
// PlainPanel build those fields. In the first, each limit is p/q·π, with the texts in the order
// lowerP, lowerQ, upperP, upperQ. The second puts a plain number in each p field. Optional
// callbacks see the limits when they are written back in exchanged order, and see progress, where
// returning false abandons the run. Faults in reading a text or in floating point are thrown as
// ConversionError and FloatingPointError rather than returned.
PanelFields PiPanel(int k, LimitFields limits, std::string n, std::string alpha = "") {
    // Only α is filled here; β and γ stay empty, which integrands that read them would refuse.
    return {{k, std::move(limits), {std::move(alpha), "", ""}}, std::move(n)};
}

PanelFields PlainPanel(int k, std::string lower, std::string upper, std::string n,
                       ParameterFields parameters = {}) {
    // The q texts stay empty, so plain limits carry no π and no denominator to check.
    return {{k, {std::move(lower), "", std::move(upper), ""}, std::move(parameters)}, std::move(n)};
}

// Picks the rule's own invalid-fields message, which is expected when every field reads but a
// denominator or the domain rule fails.
const Message& FieldsWrong(CompositeRule rule) {
    return rule == CompositeRule::Trapezoid ? kTrapezoidFieldsWrong : kSimpsonFieldsWrong;
}

// On [0, π] with n = 2 the step is h = π/2 and the nodes are 0, π/2 and π.
TEST(CompositeRule, SineSquaredOverHalfTurnsTwoSubintervals) {
    const PanelFields fields = PiPanel(1, {"0", "1", "1", "1"}, "2");
    const CompositeRun trapezoid = RunCompositeRule(CompositeRule::Trapezoid, fields);
    ASSERT_FALSE(trapezoid.refusal);
    // The squared sine gives 0, 1, 0 at the nodes, so the trapezoid gives (h/2)(0 + 2·1 + 0) =
    // π/2; the text uses a decimal comma.
    EXPECT_EQ(trapezoid.text, "1,5707963267949");
    EXPECT_EQ(trapezoid.lower, 0.0);
    EXPECT_EQ(trapezoid.upper, kPi);
    EXPECT_EQ(trapezoid.h, kPi / 2);
    const CompositeRun simpson = RunCompositeRule(CompositeRule::Simpson, fields);
    ASSERT_FALSE(simpson.refusal);
    // Simpson weighs the middle node by 4: (h/3)(0 + 4·1 + 0) = 2π/3.
    EXPECT_EQ(simpson.text, "2,0943951023932");
}

// With f = 1 (integrand 3 with α = β = γ = 0) the value is h times the sum of the weights over
// three (trapezoid: two) — the weights show directly.
struct WeightCase {
    // Becomes the generated test name through the lambda of the instantiation.
    const char* name;
    CompositeRule rule;
    // Used as both the upper limit and the count, so each case has h = 1.
    const char* n;
    const char* text;
};

class CompositeWeightTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(CompositeWeightTest, WeighsEveryNode) {
    const WeightCase& c = GetParam();
    // Limits [0, n] with n subintervals make h = 1. For example, the trapezoid with n = 7 has
    // weights 1 2 2 2 2 2 2 1, which sum to 14, and 14/2 = 7.
    const CompositeRun run =
        RunCompositeRule(c.rule, PlainPanel(3, "0", c.n, c.n, {"0", "0", "0"}));
    ASSERT_FALSE(run.refusal);
    EXPECT_EQ(run.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CompositeWeightTest,
    ::testing::Values(
        // Trapezoid: exact for a constant.
        WeightCase{"TrapezoidExactOnConstant", CompositeRule::Trapezoid, "7", "7"},
        // Simpson, even n: 1 4 2 4 1 makes 12, 12/3 = 4, exact.
        WeightCase{"SimpsonEvenExact", CompositeRule::Simpson, "4", "4"},
        WeightCase{"SimpsonTwoIsOneParabola", CompositeRule::Simpson, "2", "2"},
        // The trapezoid takes any n.
        WeightCase{"TrapezoidOddCount", CompositeRule::Trapezoid, "3", "3"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Simpson with an odd n would weigh 1 4 2 1 (8/3 for a width of 3): no Simpson value, refused
// with the rule named, and nothing computed.
class SimpsonOddCountTest : public ::testing::TestWithParam<const char*> {};

// Integrand 3 with α = 1 would read without fault, so the refusal can only come from the parity of
// n.
TEST_P(SimpsonOddCountTest, IsRefused) {
    const CompositeRun run = RunCompositeRule(CompositeRule::Simpson,
                                              PlainPanel(3, "0", "1", GetParam(), {"1", "0", "0"}));
    ASSERT_TRUE(run.refusal);
    EXPECT_EQ(*run.refusal, kSimpsonOddCount);
    // A refusal leaves the text empty, so nothing from an earlier run can show.
    EXPECT_TRUE(run.text.empty());
}

// 2147483647 is the largest int, which the trapezoid accepts in LargestCountTest, so the odd-count
// refusal holds up to the top of the range.
INSTANTIATE_TEST_SUITE_P(Counts, SimpsonOddCountTest,
                         ::testing::Values("1", "3", "5", "2147483647"));

// With n = 100, h = 0,01, the trapezoid error is about h²/12·|f′(1) − f′(0)| = 10⁻⁴/12·2/e ≈
// 6·10⁻⁶, inside 1e-5. Simpson's error shrinks with h⁴ and fits inside 1e-10.
TEST(CompositeRule, ConvergesOnTheGaussian) {
    // ∫₀¹ e^(−x²) dx = 0,746824132812427…
    const PanelFields fields = PlainPanel(3, "0", "1", "100", {"1", "0", "0"});
    const double exact = 0.746824132812427;
    // Value is compared as a double here, not through its text.
    EXPECT_NEAR(RunCompositeRule(CompositeRule::Trapezoid, fields).value, exact, 1e-5);
    EXPECT_NEAR(RunCompositeRule(CompositeRule::Simpson, fields).value, exact, 1e-10);
}

// TrapezoidRule and SimpsonRule take the integrand, the lower limit, the step and the count. Here
// lower 0, h = π/2 and n = 2 repeat the run at the top of the file without any fields.
TEST(CompositeRule, OperationsOnTheirOwnMatchTheRun) {
    // Default parameters; integrand 1 reads none of α, β, γ.
    const IntegrandParameters none;
    EXPECT_EQ(FormatGeneral(TrapezoidRule(1, 0.0, kPi / 2, 2, none)), "1,5707963267949");
    EXPECT_EQ(FormatGeneral(SimpsonRule(1, 0.0, kPi / 2, 2, none)), "2,0943951023932");
}

// Each case runs under both rules, so one table checks that the two rules refuse alike.
struct RefusalCase {
    const char* name;
    PanelFields fields;
    bool wrongData; // the wrong-data text; otherwise the panel's own invalid-fields text
};

class CompositeRefusalTest
    : public ::testing::TestWithParam<std::tuple<RefusalCase, CompositeRule>> {};

TEST_P(CompositeRefusalTest, RefusesWithThePanelsText) {
    const auto& [c, rule] = GetParam();
    const CompositeRun run = RunCompositeRule(rule, c.fields);
    ASSERT_TRUE(run.refusal);
    // The wrong-data text covers fields that cannot be read as a count or a limit: a comma or a
    // point where it does not belong, empty texts, a missing α, and counts that are zero, negative
    // or beyond int. The rule's own text covers zero denominators and points that fail the domain
    // rule.
    EXPECT_EQ(*run.refusal, c.wrongData ? kPanelWrongData : FieldsWrong(rule));
    EXPECT_TRUE(run.text.empty());
}

// The domain cases use nodes including the ends. Integrand 4 fails at x = 0. Integrand 2 with α =
// 1 fails at 0 on [0, π]. Integrand 5 on [−π/2, π/2] has negative sines at its nodes.
INSTANTIATE_TEST_SUITE_P(
    Table, CompositeRefusalTest,
    ::testing::Combine(
        ::testing::Values(
            RefusalCase{"CommaInSubintervals", PlainPanel(4, "1", "2", "2,5"), true},
            RefusalCase{"TrailingCommaInSubintervals", PlainPanel(4, "1", "2", "5,"), true},
            RefusalCase{"EmptySubintervals", PlainPanel(4, "1", "2", ""), true},
            RefusalCase{"EmptyLimit", PiPanel(1, {"0", "", "1", "1"}, "2"), true},
            RefusalCase{"PointInLimit", PlainPanel(4, "0.5", "1", "2"), true},
            RefusalCase{"MissingAlpha", PiPanel(2, {"0", "1", "1", "1"}, "2"), true},
            RefusalCase{"ZeroSubintervals", PiPanel(1, {"0", "1", "1", "1"}, "0"), true},
            RefusalCase{"NegativeSubintervals", PlainPanel(3, "0", "1", "-3", {"1", "0", "0"}),
                        true},
            RefusalCase{"SubintervalsBeyondTheIntegers", PlainPanel(4, "1", "2", "99999999999"),
                        true},
            RefusalCase{"ZeroLowerDenominator", PiPanel(1, {"0", "0", "1", "1"}, "2"), false},
            RefusalCase{"ZeroUpperDenominator", PiPanel(5, {"1", "2", "1", "0"}, "2"), false},
            RefusalCase{"FourthAtZero", PlainPanel(4, "0", "1", "4"), false},
            RefusalCase{"SecondWithAlphaOneAtZero", PiPanel(2, {"0", "1", "1", "1"}, "2", "1"),
                        false},
            RefusalCase{"FifthOnNegativeSine", PiPanel(5, {"-1", "2", "1", "2"}, "2"), false}),
        ::testing::Values(CompositeRule::Trapezoid, CompositeRule::Simpson)),
    [](const auto& tested) {
        // Joins the case name and the rule, for example CommaInSubintervalsTrapezoid.
        return std::string(std::get<0>(tested.param).name) +
               (std::get<1>(tested.param) == CompositeRule::Trapezoid ? "Trapezoid" : "Simpson");
    });

// Lower is π and upper has q = 0. The denominator check comes first, so neither the exchange nor
// the reading of the count "−", which would throw, is reached.
TEST(CompositeRule, ZeroDenominatorIsRefusedBeforeAnyExchangeOrDivision) {
    bool exchanged = false;
    // Reversed as well, and an unreadable count: neither matters once a denominator is 0.
    const CompositeRun run =
        RunCompositeRule(CompositeRule::Trapezoid, PiPanel(1, {"1", "1", "0", "0"}, "-"),
                         [&](const LimitFields&) { exchanged = true; });
    EXPECT_EQ(run.refusal, kTrapezoidFieldsWrong);
    EXPECT_FALSE(exchanged);
}

// Lower 1,0·π/1 = π lies above upper 0/01 = 0. The exchange writes the reformatted texts, "0"/"1"
// for lower and "1"/"1" for upper, and the run then gives the π/2 of [0, π].
TEST(CompositeRule, ReversedPiLimitsAreExchangedAsFormattedTexts) {
    std::vector<LimitFields> written;
    const CompositeRun run =
        RunCompositeRule(CompositeRule::Trapezoid, PiPanel(1, {"1,0", "1", "0", "01"}, "2"),
                         [&](const LimitFields& l) { written.push_back(l); });
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].lowerP, "0");
    EXPECT_EQ(written[0].lowerQ, "1");
    EXPECT_EQ(written[0].upperP, "1");
    EXPECT_EQ(written[0].upperQ, "1");
    EXPECT_EQ(run.text, "1,5707963267949");
}

// Exchanging [1, 0] puts 0 first. Integrand 4 then fails there, so the exchange is shown to come
// before the domain rule.
TEST(CompositeRule, ReversedPlainLimitsAreExchangedBeforeTheDomainRule) {
    std::vector<LimitFields> written;
    const CompositeRun run = RunCompositeRule(CompositeRule::Simpson, PlainPanel(4, "1", "0", "4"),
                                              [&](const LimitFields& l) { written.push_back(l); });
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].lowerP, "0");
    EXPECT_EQ(written[0].upperP, "1");
    EXPECT_EQ(run.refusal, kSimpsonFieldsWrong);
}

// Lower 2 and upper 0,12345678901234567891 are exchanged. The new lower is read back from its
// formatted text, which keeps fifteen significant digits.
TEST(CompositeRule, ExchangedLimitsAreReadBackFromTheirTexts) {
    // Twenty digits do not survive the exchange: the run uses the fifteen the fields now show.
    const CompositeRun run =
        RunCompositeRule(CompositeRule::Trapezoid,
                         PlainPanel(3, "2", "0,12345678901234567891", "1", {"0", "0", "0"}));
    // 0,123456789012346 is the twenty-digit value rounded to fifteen digits.
    EXPECT_EQ(run.lower, 0.123456789012346);
    EXPECT_EQ(run.upper, 2.0);
}

// Unlike the zero-denominator case, these limits pass their checks and get exchanged, and only
// then does reading "−" throw.
TEST(CompositeRule, AnUnreadableCountFailsAfterTheExchange) {
    bool exchanged = false;
    EXPECT_THROW(RunCompositeRule(CompositeRule::Trapezoid, PiPanel(1, {"1", "1", "0", "1"}, "-"),
                                  [&](const LimitFields&) { exchanged = true; }),
                 ConversionError);
    EXPECT_TRUE(exchanged);
    // A count beyond int throws on this π panel rather than being refused.
    EXPECT_THROW(
        RunCompositeRule(CompositeRule::Trapezoid, PiPanel(1, {"0", "1", "1", "1"}, "99999999999")),
        ConversionError);
}

// "−" is a non-empty field, so it passes the field check and throws only when the integrand reads
// it: α for integrand 2, γ for integrand 3.
TEST(CompositeRule, AnUnreadableParameterFailsAtItsFirstUse) {
    EXPECT_THROW(
        RunCompositeRule(CompositeRule::Simpson, PiPanel(2, {"0", "1", "1", "1"}, "2", "-")),
        ConversionError);
    EXPECT_THROW(
        RunCompositeRule(CompositeRule::Simpson, PlainPanel(3, "0", "1", "2", {"1", "1", "-"})),
        ConversionError);
}

// Limits [0, π/2] put a node at sin 0 = 0, whose logarithm raises division by zero; the test
// checks the message of that fault.
TEST(CompositeRule, FifthIntegrandAtSineZeroIsAFloatingPointFault) {
    // The domain rule admits sin x = 0, where the logarithm has no value.
    try {
        RunCompositeRule(CompositeRule::Trapezoid, PiPanel(5, {"0", "1", "1", "2"}, "2"));
        FAIL() << "no fault";
    } catch (const FloatingPointError& e) {
        EXPECT_STREQ(e.what(), kDivisionByZero);
    }
}

// Integrand 3 with α = −1 grows like e^(x²), and at x = 100 that overflows a double.
TEST(CompositeRule, OverflowIsAFloatingPointFault) {
    EXPECT_THROW(RunCompositeRule(CompositeRule::Trapezoid,
                                  PlainPanel(3, "0", "100", "2", {"-1", "0", "0"})),
                 FloatingPointError);
}

// Two billion subintervals; the progress callback returns false at its first report, so the run
// ends abandoned with no refusal and no text.
TEST(CompositeRule, CanBeAbandoned) {
    const CompositeRun run =
        RunCompositeRule(CompositeRule::Simpson, PiPanel(1, {"0", "1", "1", "1"}, "2000000000"), {},
                         [](double) { return false; });
    EXPECT_TRUE(run.abandoned);
    EXPECT_FALSE(run.refusal);
    EXPECT_TRUE(run.text.empty());
}

// Pairs a rule with a panel at the largest count that rule takes.
struct LargestCountCase {
    const char* name;
    CompositeRule rule;
    PanelFields fields;
};

class LargestCountTest : public ::testing::TestWithParam<LargestCountCase> {};

// n = 2³¹ − 1 is a count the field takes (Simpson, which needs an even n, takes 2³¹ − 2): its
// n + 1 nodes are counted without overflow, in the domain rule (integrands 2, 4, 5) and in the
// sum, and the progress stays within 0 … 1.
TEST_P(LargestCountTest, CountsItsNodesWithoutOverflow) {
    std::vector<double> progress;
    const CompositeRun run =
        RunCompositeRule(GetParam().rule, GetParam().fields, {}, [&progress](double done) {
            progress.push_back(done);
            // Returning false abandons at the first report, so each case records exactly one
            // progress value.
            return false;
        });
    EXPECT_TRUE(run.abandoned);
    // One report shows that counting n + 1 nodes reached a progress point without an overflow
    // fault.
    ASSERT_EQ(progress.size(), 1U);
    EXPECT_GE(progress[0], 0.0);
    EXPECT_LE(progress[0], 1.0);
}

// The domain-rule cases use integrands 4 and 5, whose node checks run over every node before the
// sum. The plain case reads all three parameters.
INSTANTIATE_TEST_SUITE_P(
    Panels, LargestCountTest,
    ::testing::Values(LargestCountCase{"TrapezoidSum", CompositeRule::Trapezoid,
                                       PiPanel(1, {"0", "1", "1", "1"}, "2147483647")},
                      LargestCountCase{"SimpsonSum", CompositeRule::Simpson,
                                       PiPanel(1, {"0", "1", "1", "1"}, "2147483646")},
                      LargestCountCase{"TrapezoidDomainRule", CompositeRule::Trapezoid,
                                       PlainPanel(4, "1", "2", "2147483647")},
                      LargestCountCase{"SimpsonDomainRule", CompositeRule::Simpson,
                                       PiPanel(5, {"0", "1", "1", "2"}, "2147483646")},
                      LargestCountCase{"PlainSum", CompositeRule::Simpson,
                                       PlainPanel(3, "0", "1", "2147483646", {"1", "1", "1"})}),
    [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
