// SPDX-License-Identifier: GPL-3.0-or-later
// The axis ranges of the graph windows: their limits, the rules for setting an end, and
// automatic scaling.
#pragma once

#include <stdexcept>

namespace nm {

// The axes of a new chart run from -kAxisLimit to kAxisLimit.
inline constexpr double kAxisLimit = 1000000.0;

// A range the chart refuses: a minimum above the maximum in force, or a maximum below the minimum.
class AxisRangeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kAxisMinimumRefused =
    "Axis minimum value must be smaller than maximum";
inline constexpr const char* kAxisMaximumRefused =
    "Axis maximum value must be greater than minimum";

// One axis range as the chart keeps it: each end is set on its own and checked against the
// other end in force; a refused value leaves the range as it was.
struct AxisRange {
    double minimum = -kAxisLimit;
    double maximum = kAxisLimit;

    void SetMinimum(double value);
    void SetMaximum(double value);
    bool Contains(double value) const { return minimum <= value && value <= maximum; }
};

// The range automatic scaling shows for data spanning [low, high]: a small margin on each side so
// that marks at the ends stay whole, and a unit band around a single value.
AxisRange PaddedRange(double low, double high);

} // namespace nm
