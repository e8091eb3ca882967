// SPDX-License-Identifier: GPL-3.0-or-later
// The axis ranges of the graph windows: setting an end against the other, automatic scaling.
#include "common/engine/graph_axes.h"

#include <algorithm>
#include <cmath>

namespace nm {

void AxisRange::SetMinimum(double value) {
    if (!(value <= maximum))
        throw AxisRangeError(kAxisMinimumRefused);
    minimum = value;
}

void AxisRange::SetMaximum(double value) {
    if (!(value >= minimum))
        throw AxisRangeError(kAxisMaximumRefused);
    maximum = value;
}

AxisRange PaddedRange(double low, double high) {
    AxisRange range;
    double span = high - low;
    if (!(span > 0.0) || !std::isfinite(span)) {
        // A single value (or a span too wide to pad) gets a band of its own size, or a unit band.
        const double half = std::isfinite(span) ? std::max(1.0, std::fabs(low) * 0.1) : 0.0;
        range.minimum = low - half;
        range.maximum = high + half;
        return range;
    }
    const double margin = span * 0.05;
    range.minimum = low - margin;
    range.maximum = high + margin;
    return range;
}

} // namespace nm
