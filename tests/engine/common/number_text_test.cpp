// SPDX-License-Identifier: GPL-3.0-or-later
// The number format, the text checks, the conversions and the checked operations.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"

using namespace nm;

struct FormatCase {
    double value;
    const char* text;
};

class FormatGeneralTest : public ::testing::TestWithParam<FormatCase> {};

// The output has 15 significant digits, a comma as the decimal separator and no trailing zeros. It
// switches to E notation at 1e15 and below 1e-4. The switch is judged after rounding, so
// 999999999999999.9 becomes 1E15. Negative zero prints as 0.
TEST_P(FormatGeneralTest, ShowsFifteenDigitsShortest) {
    EXPECT_EQ(FormatGeneral(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatGeneralTest,
    ::testing::Values(
        FormatCase{1.0 / 3.0, "0,333333333333333"}, FormatCase{2.0 / 3.0, "0,666666666666667"},
        FormatCase{1e15, "1E15"}, FormatCase{1e15 - 1, "999999999999999"},
        FormatCase{999999999999999.9, "1E15"}, FormatCase{1e-4, "0,0001"}, FormatCase{1e-5, "1E-5"},
        FormatCase{1.25e-5, "1,25E-5"}, FormatCase{-0.0, "0"}, FormatCase{0.0, "0"},
        FormatCase{1.5, "1,5"}, FormatCase{-2.0, "-2"}, FormatCase{100.0, "100"},
        FormatCase{1.4375, "1,4375"}, FormatCase{-1.25e20, "-1,25E20"},
        FormatCase{0.1 + 0.2, "0,3"}, FormatCase{6.123233995736766e-17, "6,12323399573677E-17"},
        FormatCase{std::numeric_limits<double>::infinity(), "INF"},
        FormatCase{-std::numeric_limits<double>::infinity(), "-INF"},
        FormatCase{std::numeric_limits<double>::quiet_NaN(), "NAN"}));

TEST(FormatInteger, SignAndNoGrouping) {
    EXPECT_EQ(FormatInteger(11), "11");
    EXPECT_EQ(FormatInteger(-1234567), "-1234567");
}

// The result is the value read back from its 15-digit display: 1/3 comes back as
// 0.333333333333333, while 1.4375 is unchanged.
TEST(RoundTrip, RoundsToTheDisplayedDigits) {
    EXPECT_EQ(RoundTrip(1.0 / 3.0), 0.333333333333333);
    EXPECT_EQ(RoundTrip(1.4375), 1.4375);
}

struct CheckCase {
    const char* text;
    bool passes;
};

class NumericTextCheckTest : public ::testing::TestWithParam<CheckCase> {};
// Only the characters are checked, not their order: digits, minus, comma and dot pass in any
// arrangement, and the empty text passes. Letters, e and spaces are refused.
TEST_P(NumericTextCheckTest, Accepts) {
    EXPECT_EQ(NumericTextCheck(GetParam().text), GetParam().passes) << GetParam().text;
}
INSTANTIATE_TEST_SUITE_P(Cases, NumericTextCheckTest,
                         ::testing::Values(CheckCase{"", true}, CheckCase{"-", true},
                                           CheckCase{"--", true}, CheckCase{"1.5", true},
                                           CheckCase{"1,5", true}, CheckCase{"1-", true},
                                           CheckCase{",,", true}, CheckCase{"1e5", false},
                                           CheckCase{"α", false}, CheckCase{"1 2", false}));

class SignedDecimalCheckTest : public ::testing::TestWithParam<CheckCase> {};
// The text is an optional leading minus, at least one digit, then at most one comma with optional
// digits. A lone minus passes, as a number still being typed, while an empty text is refused.
TEST_P(SignedDecimalCheckTest, Accepts) {
    EXPECT_EQ(SignedDecimalCheck(GetParam().text), GetParam().passes) << GetParam().text;
}
INSTANTIATE_TEST_SUITE_P(Cases, SignedDecimalCheckTest,
                         ::testing::Values(CheckCase{"-0,5", true}, CheckCase{"12", true},
                                           CheckCase{"3,", true}, CheckCase{"-", true},
                                           CheckCase{"1.5", false}, CheckCase{",5", false},
                                           CheckCase{"-,5", false}, CheckCase{"1,2,3", false},
                                           CheckCase{"1-", false}, CheckCase{"", false}));

// The edge families differ only at the ends. Power and direct methods throw IndexError on an empty
// text, while integration returns false. A lone minus passes for power but not for direct methods.
TEST(SignedDecimalCheck, FamilyEdges) {
    EXPECT_THROW(SignedDecimalCheck("", kPowerMethodEdges), IndexError);
    EXPECT_THROW(SignedDecimalCheck("", kDirectMethodsEdges), IndexError);
    EXPECT_FALSE(SignedDecimalCheck("", kIntegrationEdges));
    EXPECT_TRUE(SignedDecimalCheck("-", kPowerMethodEdges));
    EXPECT_FALSE(SignedDecimalCheck("-", kDirectMethodsEdges));
    EXPECT_TRUE(SignedDecimalCheck("-2,5", kDirectMethodsEdges));
}

// The power-method windows' member: matrix entries, vector components, the shift, and the
// inverse power method's dimension and iterations. Exponent forms are refused, so a component
// the format shows as 1E-5 cannot be read back by the next step's check.
class PowerMethodMemberTest : public ::testing::TestWithParam<CheckCase> {};
// Besides the shared rules, E forms and a leading space are refused here.
TEST_P(PowerMethodMemberTest, Accepts) {
    EXPECT_EQ(SignedDecimalCheck(GetParam().text, kPowerMethodEdges), GetParam().passes)
        << GetParam().text;
}
INSTANTIATE_TEST_SUITE_P(Cases, PowerMethodMemberTest,
                         ::testing::Values(CheckCase{"-0,5", true}, CheckCase{"12", true},
                                           CheckCase{"3,", true}, CheckCase{"-", true},
                                           CheckCase{"1.5", false}, CheckCase{",5", false},
                                           CheckCase{"-,5", false}, CheckCase{"1,2,3", false},
                                           CheckCase{"1-", false}, CheckCase{"1E-5", false},
                                           CheckCase{" 1", false}));

// The interpolation windows' member: the empty text is read at its first character.
class InterpolationMemberTest : public ::testing::TestWithParam<CheckCase> {};
TEST_P(InterpolationMemberTest, Accepts) {
    EXPECT_EQ(SignedDecimalCheck(GetParam().text, kInterpolationEdges), GetParam().passes)
        << GetParam().text;
}
INSTANTIATE_TEST_SUITE_P(Cases, InterpolationMemberTest,
                         ::testing::Values(CheckCase{"-2,5", true}, CheckCase{"0", true},
                                           CheckCase{"3,", true}, CheckCase{"-", true},
                                           CheckCase{"2.5", false}, CheckCase{",5", false},
                                           CheckCase{"-,5", false}, CheckCase{"1,2,3", false},
                                           CheckCase{"5-", false}, CheckCase{"+3", false},
                                           CheckCase{"1e5", false}, CheckCase{"1 2", false}));

// Reading the first character of an empty text throws IndexError, so an empty interpolation member
// never returns false.
TEST(SignedDecimalCheck, InterpolationMemberReadsTheFirstCharacter) {
    EXPECT_THROW(SignedDecimalCheck("", kInterpolationEdges), IndexError);
}

// Accepts a comma with digits on either side, surrounding spaces, a sign and an E exponent in
// either case. An exponent that underflows reads as 0 instead of failing.
TEST(ParseFloat, AcceptsTheCommaForms) {
    EXPECT_EQ(ParseFloat("1,5"), 1.5);
    EXPECT_EQ(ParseFloat("3,"), 3.0);
    EXPECT_EQ(ParseFloat(",5"), 0.5);
    EXPECT_EQ(ParseFloat(" -2,5E3 "), -2500.0);
    EXPECT_EQ(ParseFloat("+1e-2"), 0.01);
    EXPECT_EQ(ParseFloat("1E-400"), 0.0);
    EXPECT_EQ(ParseFloat("0,333333333333333"), 0.333333333333333);
}

// The message quotes the exact text. An overflow such as 1E400 is refused, not saturated, and a
// dot, inf, nan and hex forms are not numbers here.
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

namespace {

// A message quotes at most the first 40 characters of a text (these are all one byte each).
std::string QuotedAscii(const std::string& text) {
    // Cutting at 40 bytes is valid only because these texts are single-byte; the ellipsis marks a
    // cut.
    return text.size() <= 40 ? text : text.substr(0, 40) + "\u2026";
}

void ExpectOutOfRange(const std::string& text) {
    try {
        ParseFloat(text);
        ADD_FAILURE() << "accepted " << text.substr(0, 40);
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "'" + QuotedAscii(text) + "' is not a valid floating point value");
    }
}

// The shown digits of x as a double, by the C library: what the display promises it reads back
// as, with the rounding above the largest double taken back to it.
double FifteenDigitValue(double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", x);
    const double value = std::strtod(buffer, nullptr);
    return std::isinf(value) ? std::copysign(DBL_MAX, value) : value;
}

} // namespace

// The eight largest doubles of each sign, formatted and parsed again, must read as their 15-digit
// value and agree with RoundTrip.
TEST(ParseFloat, ShownFormOfTheLargestDoublesReadsBack) {
    ASSERT_EQ(FormatGeneral(DBL_MAX), "1,79769313486232E308");
    for (const double sign : {1.0, -1.0}) {
        double x = sign * DBL_MAX;
        for (int below = 0; below < 8; ++below) {
            const std::string text = FormatGeneral(x);
            double back = 0.0;
            ASSERT_NO_THROW(back = ParseFloat(text)) << text;
            EXPECT_EQ(back, FifteenDigitValue(x)) << text;
            EXPECT_EQ(RoundTrip(x), back) << text;
            x = std::nextafter(x, 0.0);
        }
    }
}

// Any text up to 1,797693134862325E308, however its exponent is shifted, reads as DBL_MAX. Above
// that point, by even a trailing 1, it is out of range.
TEST(ParseFloat, TheLargestShownDigitsReadAsTheLargestDouble) {
    for (const char* text :
         {"1,79769313486232E308", "-1,79769313486232E308", "1,7976931348623159E308",
          "1,797693134862325E308", "1,7976931348623249999E308", "179769313486232E294",
          "0,000179769313486232E312", " 1,79769313486232e+308 "}) {
        double value = 0.0;
        ASSERT_NO_THROW(value = ParseFloat(text)) << text;
        EXPECT_EQ(std::fabs(value), DBL_MAX) << text;
        EXPECT_EQ(std::signbit(value), text[0] == '-') << text;
    }
}

TEST(ParseFloat, BeyondTheLargestShownDigitsIsOutOfRange) {
    for (const char* text :
         {"1,79769313486233E308", "-1,79769313486233E308", "1,797693134862326E308",
          "1,7976931348623250001E308", "1,8E308", "1E309", "179769313486233E294"})
        ExpectOutOfRange(text);
}

// The exponent is offset by the digits' position, whatever the text's length. A million zeros
// after "0," and E1000100 give 1e99. "1" followed by a million zeros with E-999690 is 1e310, which
// is out of range. With E1000, 1e-999001 underflows to 0.
TEST(ParseFloat, MagnitudeOfALongTextIsExact) {
    const std::string million(1000000, '0');
    EXPECT_EQ(ParseFloat("0," + million + "1E1000100"), 1e99);
    EXPECT_EQ(ParseFloat("-0," + million + "123E1000100"), -1.23e99);
    EXPECT_EQ(ParseFloat("1" + million + "E-1000050"), 1e-50);
    EXPECT_EQ(ParseFloat(million + "15E-1"), 1.5);
    ExpectOutOfRange("1" + million + "E-999690");
    EXPECT_EQ(ParseFloat("0," + million + "1E1000"), 0.0);
}

// Exponents beyond any integer type saturate: too large is out of range, and too small gives a
// correctly signed zero. A zero mantissa stays 0 whatever its exponent.
TEST(ParseFloat, HugeExponentsSaturate) {
    ExpectOutOfRange("1E99999999999999999999");
    ExpectOutOfRange("0,0001E99999999999999999999");
    EXPECT_EQ(ParseFloat("1E-99999999999999999999"), 0.0);
    EXPECT_EQ(ParseFloat("0E99999999999999999999"), 0.0);
    EXPECT_EQ(ParseFloat("1" + std::string(100000, '0') + "E-99999999999999999999"), 0.0);
    EXPECT_TRUE(std::signbit(ParseFloat("-1E-99999999999999999999")));
}

TEST(ParseFloat, DigitsFarBeyondTheRoundingStillRound) {
    // 1 + 2^-53 lies halfway between 1 and the next double: alone it rounds to even, and any
    // non-zero digit however far after it tips it up.
    const std::string half = "1,00000000000000011102230246251565404236316680908203125";
    const std::string million(1000000, '0');
    EXPECT_EQ(ParseFloat(half), 1.0);
    EXPECT_EQ(ParseFloat(half + million), 1.0);
    EXPECT_EQ(ParseFloat(half + million + "1"), std::nextafter(1.0, 2.0));
}

// Only optional-minus digits within 32 bits are accepted, so 2147483648 fails while -2147483648
// passes. Spaces, commas, exponents and a lone minus are refused.
TEST(ParseInt, DigitsWithinThirtyTwoBits) {
    EXPECT_EQ(ParseInt("100"), 100);
    EXPECT_EQ(ParseInt("-5"), -5);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
    for (const char* text : {"2,5", "", " 1", "2147483648", "1e3", "-"}) {
        try {
            ParseInt(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

struct QuoteCase {
    const char* name;
    std::string text;
    std::string quoted;
};

class QuotedTextTest : public ::testing::TestWithParam<QuoteCase> {};

// A pasted text of a hundred thousand digits must not make a box wider than the screen.
TEST_P(QuotedTextTest, KeepsAtMostFortyCharacters) {
    EXPECT_EQ(QuotedText(GetParam().text), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedTextTest,
    ::testing::Values(QuoteCase{"Short", "1,5x", "1,5x"}, QuoteCase{"Empty", "", ""},
                      QuoteCase{"FortyCharacters", std::string(40, '9'), std::string(40, '9')},
                      QuoteCase{"FortyOne", std::string(41, '9'), std::string(40, '9') + "\u2026"},
                      QuoteCase{"HundredThousandDigits", std::string(100000, '9'),
                                std::string(40, '9') + "\u2026"},
                      // Two bytes a letter: the cut falls between letters, never inside one.
                      QuoteCase{"GreekLetters",
                                [] {
                                    std::string alphas;
                                    for (int i = 0; i < 45; ++i)
                                        alphas += "\u03B1";
                                    return alphas;
                                }(),
                                [] {
                                    std::string alphas;
                                    for (int i = 0; i < 40; ++i)
                                        alphas += "\u03B1";
                                    return alphas + "\u2026";
                                }()}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Both conversions shorten the quote the same way, so a huge pasted text produces a short message.
TEST(ConversionMessages, QuoteAHugeTextShortened) {
    const std::string huge(100000, '9');
    const std::string quoted = "'" + std::string(40, '9') + "\u2026'";
    try {
        ParseFloat(huge + "x");
        ADD_FAILURE() << "accepted";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), quoted + " is not a valid floating point value");
    }
    try {
        ParseInt(huge);
        ADD_FAILURE() << "accepted";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), quoted + " is not a valid integer value");
    }
}

struct OwnFormCase {
    const char* text;
    bool own;
};

class OwnNumberFormTest : public ::testing::TestWithParam<OwnFormCase> {};

// Exactly what FormatGeneral writes, and nothing a student might type for the same value.
TEST_P(OwnNumberFormTest, IsWhatTheFormatWrites) {
    // Only FormatGeneral's exact spelling passes. A lowercase e, a padded or plus-signed exponent,
    // a trailing zero, a leading zero, the long fixed form of a value the format writes in E
    // notation, and INF or NAN all fail.
    EXPECT_EQ(OwnNumberForm(GetParam().text), GetParam().own) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OwnNumberFormTest,
    ::testing::Values(OwnFormCase{"1E-5", true}, OwnFormCase{"1E15", true},
                      OwnFormCase{"6,103515625E-5", true}, OwnFormCase{"-2,5", true},
                      OwnFormCase{"0", true}, OwnFormCase{"1,79769313486232E308", true},
                      OwnFormCase{"-1,23456789012345E-300", true}, OwnFormCase{"1e-5", false},
                      OwnFormCase{"1E-05", false}, OwnFormCase{"1E+15", false},
                      OwnFormCase{"0,00001", false}, OwnFormCase{"1,0", false},
                      OwnFormCase{"01", false}, OwnFormCase{"", false}, OwnFormCase{"-", false},
                      OwnFormCase{"INF", false}, OwnFormCase{"NAN", false},
                      OwnFormCase{"1E400", false}, OwnFormCase{"1.5", false}));

// 1/0 reports division by zero, while 0/0 and the square root of -1 report an invalid operation. A
// product above the largest double reports overflow, and one that underflows to 0 reports nothing.
TEST(CheckedMath, ReportsTheThreeFaults) {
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
    EXPECT_EQ(message([] { CheckedMul(1e-300, 1e-300); }), "");
    EXPECT_EQ(message([] { CheckedSqrt(-1); }), kInvalidOperation);
}
