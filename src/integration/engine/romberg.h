// SPDX-License-Identifier: GPL-3.0-or-later
// Romberg's method: the table of trapezoid values and their extrapolations, held as texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "integration/engine/integrands.h"

namespace nm {

// The header cells of the table's row 0, from column 0; further columns have none.
inline constexpr const char* kRombergHeaders[4] = {"J", "Τραπεζίου", "Simpson", "Boole"};

// One row r of the table as the grid shows it: the label r in column 0 and R(r, 0 … r) in the
// columns after it. The label of a row r ≥ 1 is written just before R(r, r), so a row that a
// fault cut short has no label yet, and only the entries computed before the fault.
struct RombergRow {
    std::string label;
    std::vector<std::string> entries;
};
using RombergRows = std::vector<RombergRow>;

// Builds the table into rows, row by row, each entry stored as its text in the general number
// format and every later use reading it back from that text:
//   R(0, 0) = (f(X_α) + f(X_β))·H·0,5 with H = X_β − X_α;
//   R(r, 0) = R(r−1, 0)·0,5 + H·S, H halved, S the sum over the new nodes from i = 1 up;
//   R(r, c) = R(r, c−1) + (R(r, c−1) − R(r−1, c−1)) / (4^c − 1).
// Rows go on while (err > eps and r ≤ n) or r < 4, err = |R(r, r) − R(r−1, r−1)| (1 before
// the first row): at least rows 0 … 4, at most row n + 1. Throws FloatingPointError or
// ConversionError (the latter also for an unreadable parameter) with the rows as built, and
// RunAbandoned when keepGoing says so.
void RombergTable(int k, double lower, double upper, double eps, int n,
                  const IntegrandParameters& parameters, RombergRows& rows,
                  const KeepGoing& keepGoing = {});

// The fields of the Romberg window: the integrand's, the iterations N and the accuracy ε.
// Both stopping fields are required, so both check boxes must be ticked.
struct RombergFields {
    IntegrandFields integrand;
    std::string iterations;
    std::string accuracy;
};

struct RombergRun {
    // kFieldsWrong or kLimitsWrong before the table (no row), or kTableWrongData when the table
    // failed while being built (the rows built so far are below).
    std::optional<Message> message;
    bool abandoned = false; // keepGoing stopped the build; the rows built so far are below
    RombergRows rows;
};

// A press of the run button: the field checks (N and ε above 0, N without a comma), the limits,
// which must not be reversed, then the table. A π-form denominator of 0 is refused with
// kFieldsWrong rather than divided by. A fault while the table is built becomes kTableWrongData;
// a conversion that fails before it (a lone minus in a limit or the stopping fields, N beyond
// the 32-bit range) throws ConversionError, a limit that overflows FloatingPointError.
RombergRun RunRomberg(const RombergFields& fields, const KeepGoing& keepGoing = {});

} // namespace nm
