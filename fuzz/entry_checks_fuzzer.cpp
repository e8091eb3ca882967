// SPDX-License-Identifier: GPL-3.0-or-later
// The entry checks of the chapters (counts, dimensions, matrix cells, integration fields,
// fractions, signed terms) for any text: each follows its written rule and none misbehaves.
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/engine/errors.h"
#include "common/engine/number_text.h"
#include "direct/engine/direct_methods.h"
#include "eigen/engine/power_methods.h"
#include "fitting/engine/interpolation_entry.h"
#include "fitting/engine/signed_terms.h"
#include "fuzz_input.h"
#include "integration/engine/integration_fields.h"

using namespace nm;
using nm::fuzz::Broken;
using nm::fuzz::FuzzInput;

namespace {

// Only characters '0' to '9' count; a sign, comma or space does not.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An empty text passes, so callers that need a number test for emptiness themselves.
bool AllDigits(const std::string& text) {
    for (char c : text)
        if (!IsDigit(c))
            return false;
    return true;
}

// The stricter check as written: a digit or minus first, then digits and one comma, never
// "-," at the start.
bool SignedDecimalRule(const std::string& text) {
    // A lone "-" passes this rule (no commas follow), which is why the matrix-cell property below
    // excludes it separately.
    if (text.empty() || !(IsDigit(text[0]) || text[0] == '-'))
        return false;
    // "-,5" is refused here; ",5" is already refused above, while a trailing comma as in "5,"
    // passes.
    if (text.size() > 1 && text[0] == '-' && text[1] == ',')
        return false;
    int commas = 0;
    // The first character was checked above, so the loop starts at 1; a second minus anywhere
    // later fails as a non-digit.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == ',')
            ++commas;
        else if (!IsDigit(text[i]))
            return false;
    }
    return commas <= 1;
}

// The value of an all-digits text, or -1 beyond the 32-bit range.
long long DigitsValue(const std::string& text) {
    long long value = 0;
    for (char c : text) {
        // The test after each digit keeps the value far from the long long limit: "2147483648"
        // returns -1, and leading zeros are harmless ("007" gives 7).
        value = value * 10 + (c - '0');
        if (value > INT32_MAX)
            return -1;
    }
    return value;
}

void CheckTexts(const std::string& text) {
    if (DigitsOnlyCheck(text) != AllDigits(text))
        Broken("DigitsOnlyCheck is digits only", text);

    // The empty text is not a number, and a value of -1 marks digits beyond 32 bits, so "value >=
    // 0" in the handlers means a conversion error is allowed only for such over-long digit runs.
    const bool digits = !text.empty() && AllDigits(text);
    const long long value = digits ? DigitsValue(text) : 0;
    try {
        const DimensionCheck dimension = CheckPowerDimension(text);
        // A refusal must occur exactly when the text is not a positive whole number, e.g. "0" and
        // "-3" refused, "12" accepted with n equal to 12.
        if (dimension.refusal.has_value() == (digits && value > 0) ||
            (!dimension.refusal && dimension.n != value))
            Broken("a power dimension is a positive whole number", text);
    } catch (const ConversionError&) {
        if (!digits || value >= 0)
            Broken("only a dimension beyond 32 bits fails its conversion", text);
    }
    try {
        const SizeCheck sizeCheck = CheckSize(text);
        // Only acceptance is tested here, not the size returned: "2" and "8" are accepted, "9" and
        // "1" refused.
        if (sizeCheck.refusal.has_value() == (digits && value >= 2 && value <= 8))
            Broken("a solver size is 2 to 8", text);
    } catch (const ConversionError&) {
        if (!digits || value >= 0)
            Broken("only a size beyond 32 bits fails its conversion", text);
    }

    if (!text.empty()) {
        // The matrix cell must accept exactly what the stricter rule accepts, less the bare minus.
        if (EntryTextCheck(text) != (SignedDecimalRule(text) && text != "-"))
            Broken("a matrix cell follows the stricter check without a lone minus", text);
        // The interpolation check returns a value when it refuses, so a value must be present
        // exactly when the rule fails.
        if (InterpolationEntryCheck(text).has_value() == SignedDecimalRule(text))
            Broken("an interpolation field follows the stricter check", text);
    }
    // The empty text is tested here too, and the rule refuses it.
    if (IntegrationFieldOk(text) != SignedDecimalRule(text))
        Broken("an integration field follows the stricter check", text);
    if (CountFieldOk(text) != (SignedDecimalRule(text) && text.find(',') == std::string::npos))
        Broken("a count field is the stricter check without a comma", text);

    // Both steps are tried; Lagrange and Newton counts may throw, and only the range of an
    // accepted n is tested.
    for (const CountStep step : {CountStep::Accept, CountStep::Execute}) {
        try {
            const CountCheck lagrange = CheckLagrangeCount(text, step);
            if (lagrange.accepted && (lagrange.n < 2 || lagrange.n > 8))
                Broken("a Lagrange count is 2 to 8", text);
        } catch (const ConversionError&) {
        }
        try {
            const CountCheck newton = CheckNewtonCount(text, step);
            if (newton.accepted && (newton.n < 2 || newton.n > 8))
                Broken("a Newton count is 2 to 8", text);
        } catch (const ConversionError&) {
        }
        // Outside any try, so a thrown exception ends the run; only one character from '2' to '8'
        // may pass, so "02" and "3," are refused.
        const CountCheck segments = CheckSegmentCount(text, step);
        if (segments.accepted != (text.size() == 1 && text[0] >= '2' && text[0] <= '8'))
            Broken("a segment count is one of 2 … 8", text);
    }

    // Texts that fail to parse are skipped; for the rest, only a non-empty fraction text is
    // required.
    try {
        const double number = ParseFloat(text);
        const std::string fraction = FractionText(number);
        if (fraction.empty())
            Broken("every number has a fraction text", text);
    } catch (const ConversionError&) {
    }
}

// A few signed terms from the bytes: their products, sums, value and text.
void CheckTerms(FuzzInput& input) {
    TermList list;
    // Between 1 and 8 terms, with powers falling from n - 1 to 0, so list[0] holds the highest
    // power.
    const int n = 1 + input.Byte() % 8;
    for (int p = 0; p < n; ++p)
        list.push_back({input.Byte() & 1 ? 1 : -1, std::fabs(input.Double()), n - 1 - p});
    // fabs keeps NaN and infinities, so these magnitudes are set to zero before any arithmetic.
    for (SignedTerm& t : list)
        if (!std::isfinite(t.Magnitude))
            t.Magnitude = 0.0;
    const double x = input.Double();
    try {
        // The product is discarded; it runs only so that a fault in it shows.
        SignedTerm acc = ZeroTerm(list[0].Power);
        for (const SignedTerm& t : list) {
            TermAccumulate(acc, t);
            (void)TermProduct(t, list[0]);
        }
        // A negative magnitude, or a zero with a sign other than +1, breaks the property.
        if (acc.Magnitude < 0.0 || (acc.Magnitude == 0.0 && acc.Sign != 1))
            Broken("a sum keeps its magnitude non-negative and a zero positive", "");
        (void)PolynomialValue(list, n, x);
    } catch (const FloatingPointError&) {
    }
    // Computed outside the try, so the text is required even when the arithmetic threw.
    const std::string text = PolynomialText(list, n);
    if (text.empty())
        Broken("every polynomial has a text", "");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    // Empty input reads a zero byte and so goes to the text checks with an empty rest.
    if (input.Byte() & 1) {
        CheckTerms(input);
        return 0;
    }
    CheckTexts(input.Rest());
    return 0;
}
