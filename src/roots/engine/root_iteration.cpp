// SPDX-License-Identifier: GPL-3.0-or-later
// Rows of the iteration history of a root finder, and its advice before a run.
#include "roots/engine/root_iteration.h"

#include <cmath>
#include <exception>

#include "common/engine/number_text.h"
#include "common/engine/run_record.h"

namespace nm {

namespace {

// f(x) when it is a finite number; a fault of f is no fault of the recording.
std::optional<double> ValueAt(const RootFunction& f, double x) {
    try {
        const double y = f(x);
        if (std::isfinite(y))
            return y;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace

RootHistoryRow MakeRootHistoryRow(const RootIteration& iteration, const RootFunction& f) {
    RootHistoryRow row;
    row.iteration = iteration;
    row.text = FormatGeneral(iteration.point);
    if (f) {
        row.value = ValueAt(f, iteration.point);
        row.fromValue = ValueAt(f, iteration.from);
        row.toValue = iteration.to == iteration.from ? row.fromValue : ValueAt(f, iteration.to);
    }
    return row;
}

RootIteration StartIteration(double start) {
    return {
        .count = 0, .point = start, .figure = IterationFigure::Start, .from = start, .to = start};
}

std::vector<std::string> SignChangeAdvice(const RootFunction& f, double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b) || a == b)
        return {};
    // The scan goes from the smaller end, so that its counts read the same for [A, B] and [B, A].
    return BracketAdvice(ScanSigns(f, std::fmin(a, b), std::fmax(a, b)));
}

std::vector<std::string> TangentAdvice(const RootFunction& f, const RootFunction& derivative,
                                       double x0) {
    double slope = NAN;
    double value = NAN;
    try {
        slope = derivative(x0);
        value = f(x0);
    } catch (const std::exception&) {
    }
    return NewtonAdvice(slope, value);
}

} // namespace nm
