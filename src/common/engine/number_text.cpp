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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void BadFloat(const std::string& text) {
    throw ConversionError("'" + text + "' is not a valid floating point value");
}

[[noreturn]] void BadInt(const std::string& text) {
    throw ConversionError("'" + text + "' is not a valid integer value");
}

} // namespace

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
    // Mantissa: digits with at most one comma, and at least one digit.
    std::string plain;
    int intDigits = 0, fracDigits = 0;
    int firstSignificant = -1; // decimal position of the first non-zero digit, for range faults
    int position = 0;
    while (i < end && IsDigit(text[i])) {
        if (firstSignificant < 0 && text[i] != '0')
            firstSignificant = position;
        plain += text[i++];
        ++intDigits;
        ++position;
    }
    const int pointAt = position;
    if (i < end && text[i] == ',') {
        plain += '.';
        ++i;
        while (i < end && IsDigit(text[i])) {
            if (firstSignificant < 0 && text[i] != '0')
                firstSignificant = position;
            plain += text[i++];
            ++fracDigits;
            ++position;
        }
    }
    if (intDigits + fracDigits == 0)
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
        while (i < end && IsDigit(text[i])) {
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (expNegative)
            exponent = -exponent;
        plain += 'e' + std::to_string(exponent);
    }
    if (i != end)
        BadFloat(text);

    double value = 0.0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Decimal magnitude of the leading digit decides between overflow and underflow.
        const long long magnitude = static_cast<long long>(pointAt) - firstSignificant + exponent;
        if (firstSignificant >= 0 && magnitude > 0)
            BadFloat(text);
        value = 0.0;
    } else if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) {
        BadFloat(text);
    }
    if (std::isinf(value))
        BadFloat(text);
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

std::string FormatInteger(long long value) { return std::to_string(value); }

double RoundTrip(double value) {
    if (!std::isfinite(value))
        return value;
    return ParseFloat(FormatGeneral(value));
}

} // namespace nm
