// SPDX-License-Identifier: GPL-3.0-or-later
// The entry checks of the point windows and the conversion of the checked texts.
#include "fitting/engine/interpolation_entry.h"

#include "common/engine/number_text.h"

namespace nm {

namespace {

constexpr int kSmallestCount = 2;
constexpr int kLargestCount = 8;

bool StartsWithDigit(const std::string& text) {
    return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

// A window hands over its rows; a row it does not have reads as an empty field.
const std::string& Field(const std::vector<std::string>& column, int i) {
    static const std::string empty;
    return i < static_cast<int>(column.size()) ? column[static_cast<std::size_t>(i)] : empty;
}

CountCheck Accepted(int n) {
    return CountCheck{n, true, std::nullopt};
}

CountCheck Refused(std::optional<Message> message) {
    return CountCheck{0, false, message};
}

} // namespace

CountCheck CheckLagrangeCount(const std::string& text, CountStep step) {
    if (text.empty())
        return Refused(step == CountStep::Accept ? kWrongEntry : kCountOutside2To8);
    if (!StartsWithDigit(text))
        return Refused(kCountOutside2To8);
    const int n = ParseInt(text);
    if (n < kSmallestCount || n > kLargestCount)
        return Refused(kCountOutside2To8);
    return Accepted(n);
}

CountCheck CheckNewtonCount(const std::string& text, CountStep step) {
    // A run with an unacceptable count does nothing at all, so its refusal has no message.
    const std::optional<Message> refusal =
        step == CountStep::Accept ? std::optional<Message>(kCountOutside2To8) : std::nullopt;
    if (!StartsWithDigit(text))
        return Refused(refusal);
    const int n = ParseInt(text);
    if (n < kSmallestCount || n > kLargestCount)
        return Refused(refusal);
    return Accepted(n);
}

CountCheck CheckSegmentCount(const std::string& text, CountStep step) {
    if (text.empty() && step == CountStep::Accept)
        return Refused(kWrongEntry);
    // Compared as text: a leading zero or a blank is no count here.
    if (text.size() == 1 && text[0] >= '0' + kSmallestCount && text[0] <= '0' + kLargestCount)
        return Accepted(text[0] - '0');
    return Refused(kCountNotWhole2To8);
}

std::optional<Message> InterpolationEntryCheck(const std::string& text) {
    if (SignedDecimalCheck(text, kInterpolationEdges))
        return std::nullopt;
    return kWrongEntry;
}

PointCheck CheckPoints(const PointFields& fields, int n, PointRules rules) {
    PointCheck check;
    for (int i = 0; i < n; ++i) {
        if (Field(fields.x, i).empty() || Field(fields.y, i).empty()) {
            check.messages.push_back(rules.missing);
            return check;
        }
    }
    // Every field is checked, so the student hears of every refused one at once.
    for (int i = 0; i < n; ++i)
        for (const std::string* text : {&Field(fields.x, i), &Field(fields.y, i)})
            if (std::optional<Message> refusal = InterpolationEntryCheck(*text))
                check.messages.push_back(*refusal);
    if (!check.messages.empty())
        return check;

    PointValues values;
    for (int i = 0; i < n; ++i) {
        values.x.push_back(ParseFloat(Field(fields.x, i)));
        values.y.push_back(ParseFloat(Field(fields.y, i)));
    }
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (values.x[static_cast<std::size_t>(i)] == values.x[static_cast<std::size_t>(j)]) {
                check.messages.push_back(kRepeatedAbscissa);
                return check;
            }
        }
    }
    if (rules.increasing) {
        for (int i = 0; i + 1 < n; ++i) {
            if (!(values.x[static_cast<std::size_t>(i + 1)] >
                  values.x[static_cast<std::size_t>(i)])) {
                check.messages.push_back(kAbscissaeNotIncreasing);
                return check;
            }
        }
    }
    check.values = std::move(values);
    return check;
}

EvaluationPoint CheckEvaluationPoint(const std::string& text, Message missing) {
    if (text.empty())
        return EvaluationPoint{0.0, missing};
    if (std::optional<Message> refusal = InterpolationEntryCheck(text))
        return EvaluationPoint{0.0, refusal};
    return EvaluationPoint{ParseFloat(text), std::nullopt};
}

} // namespace nm
