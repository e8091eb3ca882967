// SPDX-License-Identifier: GPL-3.0-or-later
// The least-squares straight line and the checks and texts of its window.
#include "fitting/engine/least_squares.h"

#include <algorithm>
#include <cmath>

#include "common/engine/checked_math.h"
#include "common/engine/number_text.h"

namespace nm {

// Equal x values are looked for first, over every pair, so a refused set leaves xmax and the sums
// untouched. A and B come from the normal equations: d = nΣx² − (Σx)², A = (Σx²Σy − ΣxyΣx)/d and B
// = (nΣxy − ΣxΣy)/d. For (0,1) and (1,3): Σx² = 1, Σx = 1, Σy = 4 and Σxy = 3, so d = 1, A = 1, B
// = 2, E = 0 and x0 = −0.5.
LineFit FitLine(const std::vector<double>& x, const std::vector<double>& y) {
    LineFit fit;
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (x[i] == x[j]) {
                fit.equalX = true;
                return fit;
            }
    // With no points the fit is returned with no values and no fault.
    if (n == 0)
        return fit;
    // xmax is found outside the try block, so it is set even when a fault stops the sums.
    fit.xmax = x[0];
    for (std::size_t i = 1; i < n; ++i)
        if (x[i] > fit.xmax)
            fit.xmax = x[i];

    try {
        // One pass per sum, each rounded to double after every addition.
        double sxx = 0.0, sx = 0.0, sy = 0.0, sxy = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            sxx = CheckedAdd(sxx, CheckedPow(x[i], 2.0));
        for (std::size_t i = 0; i < n; ++i)
            sx = CheckedAdd(sx, x[i]);
        for (std::size_t i = 0; i < n; ++i)
            sy = CheckedAdd(sy, y[i]);
        for (std::size_t i = 0; i < n; ++i)
            sxy = CheckedAdd(sxy, CheckedMul(x[i], y[i]));

        const double count = static_cast<double>(n);
        const double d = CheckedSub(CheckedMul(count, sxx), CheckedMul(sx, sx));
        const double a = CheckedDiv(CheckedSub(CheckedMul(sxx, sy), CheckedMul(sxy, sx)), d);
        // A and B are stored as soon as each is computed, so a fault further on still leaves them
        // set.
        fit.a = a;
        const double b = CheckedDiv(CheckedSub(CheckedMul(count, sxy), CheckedMul(sx, sy)), d);
        fit.b = b;
        double e = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double deviation = CheckedSub(CheckedSub(y[i], a), CheckedMul(b, x[i]));
            e = CheckedAdd(e, CheckedMul(deviation, deviation));
        }
        fit.e = e;
        // When B is 0, CheckedDiv throws here, after A, B and E are already stored.
        fit.x0 = CheckedDiv(-a, b);
    } catch (const FloatingPointError&) {
        // Only FloatingPointError is caught and kept for the window to raise later; any other
        // exception passes through.
        fit.fault = std::current_exception();
    }
    return fit;
}

double LineValue(double a, double b, double x) {
    return CheckedAdd(a, CheckedMul(b, x));
}

CountCheck CheckLineCount(const std::string& text) {
    if (text.empty() || !NumericTextCheck(text))
        return CountCheck{0, false, kLineBadCharacter};
    const int n = ParseInt(text);
    if (n < kLineMinimumCount || n > kLineMaximumCount)
        return CountCheck{0, false, kLineCountOutOfRange};
    return CountCheck{n, true, std::nullopt};
}

LineRun RunLineFit(bool countAccepted, const std::string& countText, const PointFields& fields) {
    LineRun run;
    if (!countAccepted) {
        run.refusal = kLineNoCount;
        return run;
    }
    // countAccepted stands for an earlier CheckLineCount, so the text is parsed here without a
    // second character check.
    const int n = ParseInt(countText);
    // An accepted count is withdrawn on every change of its text, so this only guards a caller
    // that hands over a count it never accepted.
    if (n < kLineMinimumCount || n > kLineMaximumCount) {
        run.refusal = kLineNoCount;
        return run;
    }
    const auto rows = static_cast<std::size_t>(n);
    for (std::size_t i = 0; i < rows; ++i) {
        for (const std::vector<std::string>* column : {&fields.x, &fields.y}) {
            // A row beyond a column's length counts as an empty field.
            if (i >= column->size() || (*column)[i].empty() || !NumericTextCheck((*column)[i])) {
                run.refusal = kLineNoPointValues;
                return run;
            }
        }
    }
    // Conversion starts only after every field has passed NumericTextCheck, so a refusal always
    // comes before any ConversionError.
    std::vector<double> x, y;
    for (std::size_t i = 0; i < rows; ++i) {
        x.push_back(ParseFloat(fields.x[i]));
        y.push_back(ParseFloat(fields.y[i]));
    }
    const LineFit fit = FitLine(x, y);
    if (fit.equalX) {
        run.refusal = kLineEqualX;
        return run;
    }
    run.xmaxText = FormatGeneral(fit.xmax);
    // Each text is written only as far as the fit got before a fault.
    if (fit.a)
        run.a = FormatGeneral(*fit.a);
    if (fit.b)
        run.b = FormatGeneral(*fit.b);
    if (fit.e)
        run.e = FormatGeneral(*fit.e);
    if (fit.x0)
        run.x0 = FormatGeneral(*fit.x0);
    run.fault = fit.fault;
    return run;
}

// For x0 = −0.5 and xmax = 1 the range is [−0.5, 1]; a crossing point to the right of every point
// becomes hi.
LineRange LineGraphRange(double x0, double xmax) {
    return LineRange{std::min(x0, xmax), std::max(x0, xmax)};
}

} // namespace nm
