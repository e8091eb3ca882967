// SPDX-License-Identifier: GPL-3.0-or-later
// The iteration history of the table methods: Romberg, the recursive trapezoid rule, Richardson.
#pragma once

#include <string>
#include <vector>

#include "common/engine/run_record.h"
#include "integration/engine/romberg.h"

namespace nm {

// The texts of a table as the window shows its values, row by row (rows may differ in length;
// an empty text is a cell without a value).
using TableTexts = std::vector<std::vector<std::string>>;

// The history of a table run: one row per row of the table, its last entry (the most
// extrapolated value, R(n, n) or T(n, n); T_n for the recursive trapezoid list) as the iterate,
// numbered as the method numbers its rows (Romberg and the trapezoid from 0, Richardson from 1).
// A row without a last entry ends the history.
RunRecord TableRecord(RunMethod method, const TableTexts& rows);
// The table's values read back from its texts, for the column ratios; a cell that reads as no
// number is NaN and gives no ratio.
NumberTable TableValues(const TableTexts& rows);

// Romberg's rows without their labels.
TableTexts RombergEntries(const RombergRows& rows);
// The recursive trapezoid list T_0 … T_N as a table of one column.
TableTexts ListAsColumn(const std::vector<std::string>& list);

} // namespace nm
