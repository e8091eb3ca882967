// SPDX-License-Identifier: GPL-3.0-or-later
// The character checks and both conversions against their written rules, for any text.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/engine/errors.h"
#include "common/engine/number_text.h"
#include "fuzz_input.h"

using namespace nm;
using nm::fuzz::Broken;

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The floating conversion's rules: blanks around, a sign, digits with one decimal comma (at
// least one digit), an exponent with its own sign and at least one digit.
bool FloatShape(const std::string& text) {
    std::size_t i = 0, end = text.size();
    while (i < end && text[i] == ' ')
        ++i;
    while (end > i && text[end - 1] == ' ')
        --end;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < end && IsDigit(text[i]))
        ++i, ++digits;
    if (i < end && text[i] == ',') {
        ++i;
        while (i < end && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (i >= end || !IsDigit(text[i]))
            return false;
        while (i < end && IsDigit(text[i]))
            ++i;
    }
    return i == end;
}

bool IntShape(const std::string& text) {
    std::size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    if (i >= text.size())
        return false;
    for (; i < text.size(); ++i)
        if (!IsDigit(text[i]))
            return false;
    return true;
}

// The same text read by the C library (point for comma); correctly rounded like ParseFloat.
double LibraryValue(std::string text) {
    for (char& c : text)
        if (c == ',')
            c = '.';
    return std::strtod(text.c_str(), nullptr);
}

// The stricter check as written: a digit or minus first, then digits and one comma, never
// "-," at the start.
bool SignedDecimalRule(const std::string& text) {
    if (text.empty() || !(IsDigit(text[0]) || text[0] == '-'))
        return false;
    if (text.size() > 1 && text[0] == '-' && text[1] == ',')
        return false;
    int commas = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == ',')
            ++commas;
        else if (!IsDigit(text[i]))
            return false;
    }
    return commas <= 1;
}

bool NumericRule(const std::string& text) {
    for (char c : text)
        if (!IsDigit(c) && c != ',' && c != '-' && c != '.')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (NumericTextCheck(text) != NumericRule(text))
        Broken("NumericTextCheck follows its rule", text);
    if (!text.empty() && SignedDecimalCheck(text) != SignedDecimalRule(text))
        Broken("SignedDecimalCheck follows its rule", text);
    if (text.empty() && SignedDecimalCheck(text))
        Broken("SignedDecimalCheck refuses the empty text", text);

    const bool shaped = FloatShape(text);
    try {
        const double value = ParseFloat(text);
        if (!shaped)
            Broken("ParseFloat accepts only what its rules allow", text);
        const double library = LibraryValue(text);
        // Beyond the largest double the one accepted text reads as the largest double.
        const bool top = std::isinf(library) && std::fabs(value) == DBL_MAX;
        if (value != library && !top)
            Broken("ParseFloat rounds correctly", text);
        if (ParseFloat(FormatGeneral(value)) != RoundTrip(value) ||
            RoundTrip(RoundTrip(value)) != RoundTrip(value))
            Broken("the shown form reads back and stays", text);
    } catch (const ConversionError&) {
        if (shaped && !std::isinf(LibraryValue(text)))
            Broken("ParseFloat refuses only texts outside its rules or the doubles", text);
    }

    try {
        const std::int32_t value = ParseInt(text);
        errno = 0;
        char* end = nullptr;
        const long long library = std::strtoll(text.c_str(), &end, 10);
        if (errno != 0 || end != text.c_str() + text.size() || library != value ||
            std::isspace(static_cast<unsigned char>(text[0])))
            Broken("ParseInt accepts a sign and digits within 32 bits", text);
    } catch (const ConversionError&) {
        if (IntShape(text)) {
            const long long library = std::strtoll(text.c_str(), nullptr, 10);
            if (library >= INT32_MIN && library <= INT32_MAX && text.size() < 12)
                Broken("ParseInt refuses only what is no 32-bit integer", text);
        }
    }
    return 0;
}
