// The number format, the text checks, the conversions and the checked operations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"

using namespace nm;

struct FormatCase {
    double value;
    const char* text;
};

class FormatGeneralTest : public ::testing::TestWithParam<FormatCase> {};

// FormatGeneral keeps at most fifteen significant digits and drops trailing zeros. It uses a comma
// and writes exponents as E with no plus sign or padding.
TEST_P(FormatGeneralTest, ShowsFifteenDigitsShortest) {
    EXPECT_EQ(FormatGeneral(GetParam().value), GetParam().text);
}

// 1e15 − 1 still fits in fifteen nines, but 999999999999999.9 rounds up to 1E15. 1e-4 stays plain
// while 1e-5 switches to an exponent. 0.1 + 0.2 shows as 0,3 because fifteen digits hide the
// binary error, and −0.0 shows as "0".
INSTANTIATE_TEST_SUITE_P(
    Values, FormatGeneralTest,
    ::testing::Values(FormatCase{1.0 / 3.0, "0,333333333333333"},
                      FormatCase{2.0 / 3.0, "0,666666666666667"}, FormatCase{1e15, "1E15"},
                      FormatCase{1e15 - 1, "999999999999999"},
                      FormatCase{999999999999999.9, "1E15"}, FormatCase{1e-4, "0,0001"},
                      FormatCase{1e-5, "1E-5"}, FormatCase{1.25e-5, "1,25E-5"},
                      FormatCase{-0.0, "0"}, FormatCase{0.0, "0"}, FormatCase{1.5, "1,5"},
                      FormatCase{-2.0, "-2"}, FormatCase{100.0, "100"},
                      FormatCase{1.4375, "1,4375"}, FormatCase{-1.25e20, "-1,25E20"},
                      FormatCase{0.1 + 0.2, "0,3"}, FormatCase{6.123233995736766e-17,
                                                                "6,12323399573677E-17"},
                      FormatCase{std::numeric_limits<double>::infinity(), "INF"},
                      FormatCase{-std::numeric_limits<double>::infinity(), "-INF"},
                      FormatCase{std::numeric_limits<double>::quiet_NaN(), "NAN"}));

TEST(FormatInteger, SignAndNoGrouping) {
    EXPECT_EQ(FormatInteger(11), "11");
    EXPECT_EQ(FormatInteger(-1234567), "-1234567");
}

// RoundTrip returns the double read back from the fifteen displayed digits. 1/3 becomes
// 0.333333333333333, while 1.4375, exact in binary, stays unchanged.
TEST(RoundTrip, RoundsToTheDisplayedDigits) {
    EXPECT_EQ(RoundTrip(1.0 / 3.0), 0.333333333333333);
    EXPECT_EQ(RoundTrip(1.4375), 1.4375);
}

struct CheckCase {
    const char* text;
    bool passes;
};

class NumericTextCheckTest : public ::testing::TestWithParam<CheckCase> {};
TEST_P(NumericTextCheckTest, Accepts) {
    EXPECT_EQ(NumericTextCheck(GetParam().text), GetParam().passes) << GetParam().text;
}
// NumericTextCheck accepts any mix of digits, points, commas and minus signs, in any order and
// including the empty text. It rejects letters (so also "e"), Greek letters and spaces.
INSTANTIATE_TEST_SUITE_P(Cases, NumericTextCheckTest,
                         ::testing::Values(CheckCase{"", true}, CheckCase{"-", true},
                                           CheckCase{"--", true}, CheckCase{"1.5", true},
                                           CheckCase{"1,5", true}, CheckCase{"1-", true},
                                           CheckCase{",,", true}, CheckCase{"1e5", false},
                                           CheckCase{"α", false}, CheckCase{"1 2", false}));

class SignedDecimalCheckTest : public ::testing::TestWithParam<CheckCase> {};
TEST_P(SignedDecimalCheckTest, Accepts) {
    EXPECT_EQ(SignedDecimalCheck(GetParam().text), GetParam().passes) << GetParam().text;
}
// SignedDecimalCheck wants an optional leading minus, then digits, then at most one comma after at
// least one digit. "3," and a lone "-" pass; ",5", "1.5" and the empty text fail.
INSTANTIATE_TEST_SUITE_P(Cases, SignedDecimalCheckTest,
                         ::testing::Values(CheckCase{"-0,5", true}, CheckCase{"12", true},
                                           CheckCase{"3,", true}, CheckCase{"-", true},
                                           CheckCase{"1.5", false}, CheckCase{",5", false},
                                           CheckCase{"-,5", false}, CheckCase{"1,2,3", false},
                                           CheckCase{"1-", false}, CheckCase{"", false}));

// With an edge set passed in, the empty text throws IndexError for the power and direct method
// sets but is simply refused for integration. A lone "-" passes for the power method set but not
// for the direct one.
TEST(SignedDecimalCheck, FamilyEdges) {
    EXPECT_THROW(SignedDecimalCheck("", kPowerMethodEdges), IndexError);
    EXPECT_THROW(SignedDecimalCheck("", kDirectMethodsEdges), IndexError);
    EXPECT_FALSE(SignedDecimalCheck("", kIntegrationEdges));
    EXPECT_TRUE(SignedDecimalCheck("-", kPowerMethodEdges));
    EXPECT_FALSE(SignedDecimalCheck("-", kDirectMethodsEdges));
    EXPECT_TRUE(SignedDecimalCheck("-2,5", kDirectMethodsEdges));
}

// ParseFloat takes a decimal comma with digits on either side missing, surrounding spaces, a plus
// sign and E exponents. 1E-400 underflows to 0, while 1E400 is refused below.
TEST(ParseFloat, AcceptsTheCommaForms) {
    EXPECT_EQ(ParseFloat("1,5"), 1.5);
    EXPECT_EQ(ParseFloat("3,"), 3.0);
    EXPECT_EQ(ParseFloat(",5"), 0.5);
    EXPECT_EQ(ParseFloat(" -2,5E3 "), -2500.0);
    EXPECT_EQ(ParseFloat("+1e-2"), 0.01);
    EXPECT_EQ(ParseFloat("1E-400"), 0.0);
    EXPECT_EQ(ParseFloat("0,333333333333333"), 0.333333333333333);
}

// Each refused text, including "inf", "nan", the hexadecimal form and a point, must appear quoted
// exactly in the ConversionError message.
TEST(ParseFloat, RefusesWithTheExactText) {
    for (const char* text : {"1.5", ",", "", "-", "inf", "nan", "0x10", "1,5x", "1 5", "1E",
                             "1,2,3", "1E400", "--1"}) {
        try {
            ParseFloat(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

// ParseInt accepts only an optional minus and digits within the 32-bit range. −2147483648 passes
// and 2147483648 does not, and unlike ParseFloat a leading space is refused.
TEST(ParseInt, DigitsWithinThirtyTwoBits) {
    EXPECT_EQ(ParseInt("100"), 100);
    EXPECT_EQ(ParseInt("-5"), -5);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
    for (const char* text : {"2,5", "", " 1", "2147483648", "1e3", "-"}) {
        try {
            ParseInt(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(CheckedMath, ReportsTheThreeFaults) {
    // Returns the message of a FloatingPointError thrown by f, or an empty string when f throws
    // nothing.
    auto message = [](auto f) {
        try {
            f();
        } catch (const FloatingPointError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(message([] { CheckedDiv(1, 0); }), kDivisionByZero);
    EXPECT_EQ(message([] { CheckedDiv(0, 0); }), kInvalidOperation);
    EXPECT_EQ(message([] { CheckedMul(1e300, 1e300); }), kOverflow);
    // 1e-300·1e-300 underflows, and no fault is reported for it; only division by zero, invalid
    // operations and overflow are reported.
    EXPECT_EQ(message([] { CheckedMul(1e-300, 1e-300); }), "");
    EXPECT_EQ(message([] { CheckedSqrt(-1); }), kInvalidOperation);
}
