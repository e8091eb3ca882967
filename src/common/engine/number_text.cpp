// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers held as text: character checks, text-to-number conversions and the number format.
#include "common/engine/number_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace nm {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void BadFloat(const std::string& text) {
    throw ConversionError("'" + QuotedText(text) + "' is not a valid floating point value");
}

[[noreturn]] void BadInt(const std::string& text) {
    throw ConversionError("'" + QuotedText(text) + "' is not a valid integer value");
}

// Decimal magnitude of the largest double: 10^308 <= DBL_MAX < 10^309.
constexpr long long kLargestMagnitude = 309;

long long SaturatingAdd(long long a, long long b) {
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    if (b > 0 && a > kMax - b)
        return kMax;
    if (b < 0 && a < kMin - b)
        return kMin;
    return a + b;
}

// The significant digits of a decimal text, from its first non-zero digit on. Deciding the
// rounding of a decimal to double never needs more than 768 significant digits, so beyond
// kKept the digits only matter as to whether any is non-zero; that survives as one sticky
// digit. A text of a million digits then converts as fast as a short one.
class SignificantDigits {
  public:
    void Add(char digit, long long position) {
        if (digits_.empty() && digit == '0')
            return;
        if (digits_.empty())
            firstAt_ = position;
        if (digits_.size() < kKept)
            digits_ += digit;
        else if (digit != '0')
            sticky_ = true;
    }
    bool Empty() const { return digits_.empty(); }
    // Position of the first non-zero digit among all digits of the mantissa.
    long long FirstAt() const { return firstAt_; }
    // "0.<digits>", the sticky digit last.
    std::string Fraction() const { return "0." + digits_ + (sticky_ ? "1" : ""); }

    // Whether the digits, at the magnitude of the largest double, round to the 15 digits its
    // shown form has, 1,79769313486232E308 (halves to even, as the format rounds).
    bool ShowsAsLargest() const {
        static const std::string kLowestHalf = "1797693134862315";
        static const std::string kHighestHalf = "1797693134862325";
        std::string head = digits_.substr(0, kLowestHalf.size());
        head.append(kLowestHalf.size() - head.size(), '0');
        const bool moreAfterHead =
            sticky_ || digits_.find_first_not_of('0', kLowestHalf.size()) != std::string::npos;
        if (head < kLowestHalf || head > kHighestHalf)
            return false;
        return head != kHighestHalf || !moreAfterHead;
    }

  private:
    static constexpr std::size_t kKept = 800;
    std::string digits_;
    long long firstAt_ = 0;
    bool sticky_ = false;
};

} // namespace

std::string QuotedText(const std::string& text) {
    // Characters are counted as UTF-8 sequences, so the cut never splits one.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (continuation)
            continue;
        if (characters == kLongestQuote)
            return text.substr(0, i) + "\u2026";
        ++characters;
    }
    return text;
}

bool OwnNumberForm(const std::string& text) {
    // The general format never writes more than 15 digits with sign, comma and exponent.
    constexpr std::size_t kLongestForm = 24;
    if (text.empty() || text.size() > kLongestForm)
        return false;
    try {
        return FormatGeneral(ParseFloat(text)) == text;
    } catch (const ConversionError&) {
        return false;
    }
}

bool NumericTextCheck(const std::string& text) {
    for (char c : text) {
        if (!IsDigit(c) && c != ',' && c != '-' && c != '.')
            return false;
    }
    return true;
}

bool SignedDecimalCheck(const std::string& text, SignedDecimalEdges edges) {
    if (text.empty()) {
        if (edges.empty == SignedDecimalEdges::Empty::IndexError)
            throw IndexError();
        return false;
    }
    if (!IsDigit(text[0]) && text[0] != '-')
        return false;
    if (text == "-")
        return edges.loneMinusPasses;
    if (text[0] == '-' && text[1] == ',')
        return false;
    bool comma = false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',') {
            if (comma)
                return false;
            comma = true;
        } else if (!IsDigit(c)) {
            return false;
        }
    }
    return true;
}

double ParseFloat(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    std::size_t i = begin;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Mantissa: digits with at most one comma, and at least one digit. Positions count every
    // digit, so the magnitude is exact however long the text; only the significant digits the
    // conversion can use are kept.
    SignificantDigits digits;
    long long position = 0;
    while (i < end && IsDigit(text[i]))
        digits.Add(text[i++], position++);
    const long long pointAt = position;
    if (i < end && text[i] == ',') {
        ++i;
        while (i < end && IsDigit(text[i]))
            digits.Add(text[i++], position++);
    }
    if (position == 0)
        BadFloat(text);
    long long exponent = 0;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            expNegative = text[i] == '-';
            ++i;
        }
        if (i >= end || !IsDigit(text[i]))
            BadFloat(text);
        // Saturates: an exponent past the long long range is further from the double range than
        // any text is long, so its exact value cannot matter.
        while (i < end && IsDigit(text[i])) {
            const int digit = text[i++] - '0';
            if (exponent <= (std::numeric_limits<long long>::max() - digit) / 10)
                exponent = exponent * 10 + digit;
            else
                exponent = std::numeric_limits<long long>::max();
        }
        if (expNegative)
            exponent = -exponent;
    }
    if (i != end)
        BadFloat(text);

    const double zero = negative ? -0.0 : 0.0;
    if (digits.Empty())
        return zero;
    // The value is 0.<digits> * 10^magnitude, so 10^(magnitude - 1) <= value < 10^magnitude.
    const long long magnitude = SaturatingAdd(pointAt - digits.FirstAt(), exponent);
    if (magnitude > kLargestMagnitude)
        BadFloat(text);
    // Below half the smallest subnormal: underflow is silent.
    if (magnitude < -330)
        return zero;
    const std::string plain = digits.Fraction() + 'e' + std::to_string(magnitude);
    double value = 0.0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (magnitude <= 0)
            return zero;
        value = std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) {
        BadFloat(text);
    }
    if (std::isinf(value)) {
        // The shown form of the largest doubles rounds above them; it still reads back.
        if (magnitude == kLargestMagnitude && digits.ShowsAsLargest())
            value = std::numeric_limits<double>::max();
        else
            BadFloat(text);
    }
    return negative ? -value : value;
}

std::int32_t ParseInt(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size())
        BadInt(text);
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            BadInt(text);
        value = value * 10 + (text[i] - '0');
        if (value > 2147483648LL)
            BadInt(text);
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        BadInt(text);
    return static_cast<std::int32_t>(value);
}

std::string FormatGeneral(double value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (value == 0.0)
        return "0";
    // %.14e rounds the exact binary value correctly to 15 significant digits.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    std::string digits;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p) {
        if (IsDigit(*p))
            digits += *p;
    }
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent < 15) {
        if (exponent >= 0) {
            const std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= intLen) {
                out.append(digits).append(intLen - digits.size(), '0');
            } else {
                out.append(digits, 0, intLen).append(1, ',').append(digits, intLen);
            }
        } else {
            out.append("0,").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
        }
    } else {
        out.append(digits, 0, 1);
        if (digits.size() > 1)
            out.append(1, ',').append(digits, 1);
        out.append(1, 'E').append(std::to_string(exponent));
    }
    return out;
}

std::string FormatInteger(long long value) {
    return std::to_string(value);
}

double RoundTrip(double value) {
    if (!std::isfinite(value))
        return value;
    return ParseFloat(FormatGeneral(value));
}

} // namespace nm
