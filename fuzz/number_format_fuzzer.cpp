// SPDX-License-Identifier: GPL-3.0-or-later
// The number format and its round trip for any double: what is shown reads back as the value
// rounded to 15 significant digits.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/engine/number_text.h"
#include "fuzz_input.h"

using namespace nm;
using nm::fuzz::Broken;
using nm::fuzz::FuzzInput;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const double value = input.Double();
    const std::string shown = FormatGeneral(value);
    char described[64];
    std::snprintf(described, sizeof described, "%.17g", value);

    if (std::isnan(value)) {
        if (shown != "NAN")
            Broken("NAN shows as NAN", described);
        return 0;
    }
    if (std::isinf(value)) {
        if (shown != (value > 0 ? "INF" : "-INF"))
            Broken("infinities show as INF and -INF", described);
        return 0;
    }
    if (shown.empty() || shown.find('.') != std::string::npos ||
        shown.find('+') != std::string::npos || shown.size() > 22)
        Broken("a short text with the decimal comma, no point and no plus", described);

    // The value rounded to 15 significant digits, as the C library rounds it.
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.14e", value);
    double expected = std::strtod(rounded, nullptr);
    if (std::isinf(expected)) // rounding the largest doubles up leaves the doubles
        expected = std::copysign(DBL_MAX, value);
    const double back = ParseFloat(shown);
    if (back != expected)
        Broken("the shown text reads back as the value rounded to 15 digits", described);
    if (FormatGeneral(back) != shown)
        Broken("what reads back shows the same", described);
    const bool exponent = shown.find('E') != std::string::npos;
    const double magnitude = std::fabs(back);
    if (back != 0.0 && exponent != (magnitude < 1e-4 || magnitude >= 1e15))
        Broken("fixed form exactly from 0,0001 up to 10^15", described);
    return 0;
}
