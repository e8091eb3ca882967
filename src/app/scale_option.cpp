// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation option "--scale F": reading it and handing it to Qt.
#include "app/scale_option.h"

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace nm {

namespace {

constexpr const char* kOption = "--scale";

std::string Refusal(const std::string& text) {
    const std::string wanted =
        "numerical-methods: --scale needs a number from 1 to 3, such as --scale 1.5";
    return text.empty() ? wanted + "." : wanted + "; \"" + text + "\" is not one.";
}

// Returns a factor only when the whole text is a plain decimal from 1 to 3 inclusive. For example,
// "1,5" becomes "1.5" and gives 1.5, while "+2", "2e0" or "4" give nothing.
std::optional<double> Factor(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    // Only digits and points get past this test, so signs, exponents, spaces and words such as inf
    // are refused before strtod sees them.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at a second point, so "1.2.3" leaves end short of the text and is refused; a
    // lone "." parses nothing and is refused the same way.
    if (end != text.c_str() + text.size() || !std::isfinite(value))
        return std::nullopt;
    if (value < kSmallestScale || value > kLargestScale)
        return std::nullopt;
    return value;
}

} // namespace

ScaleOption ParseScaleOption(const std::vector<std::string>& arguments) {
    ScaleOption option;
    const std::string prefix = std::string(kOption) + "=";
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string text;
        if (arguments[i] == kOption) {
            if (i + 1 >= arguments.size()) {
                option.error = Refusal("");
                return option;
            }
            text = arguments[++i];
        } else if (arguments[i].rfind(prefix, 0) == 0) {
            text = arguments[i].substr(prefix.size());
        } else {
            continue;
        }
        // A later valid occurrence replaces an earlier one, and the first refused one ends the
        // scan with its message.
        option.factor = Factor(text);
        if (!option.factor) {
            option.error = Refusal(text);
            return option;
        }
    }
    return option;
}

void ApplyScaleFactor(double factor) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", factor);
    qputenv("QT_SCALE_FACTOR", QByteArray(text));
}

} // namespace nm
