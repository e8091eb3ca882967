// SPDX-License-Identifier: GPL-3.0-or-later
// The iteration history of the table methods: Romberg, the recursive trapezoid rule, Richardson.
#include "integration/engine/table_history.h"

#include <exception>
#include <limits>

#include "common/engine/number_text.h"

namespace nm {

namespace {

// Turns a cell text into the value the history and the column ratios use. An empty text, such as a
// Richardson cell whose value lies outside the doubles, gives NaN without being parsed. Any
// std::exception from ParseFloat also gives NaN, so one unreadable cell cannot end the whole read.
double Read(const std::string& text) {
    if (text.empty())
        return std::numeric_limits<double>::quiet_NaN();
    try {
        return ParseFloat(text);
    } catch (const std::exception&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

} // namespace

// The name defaults to "T(n)", which covers the recursive trapezoid list. Numbering starts at 1
// only for Richardson, whose first row is r = 1.
RunRecord TableRecord(RunMethod method, const TableTexts& rows) {
    const char* name = "T(n)";
    if (method == RunMethod::Romberg)
        name = "R(n, n)";
    else if (method == RunMethod::Richardson)
        name = "T(n, n)";
    RunRecord record(method, {name}, ValueColumn::None);
    record.SetFirstNumber(method == RunMethod::Richardson ? 1 : 0);
    for (const auto& row : rows) {
        // The loop breaks rather than skipping, so every row after the first empty row or empty
        // last cell is left out of the history as well.
        if (row.empty() || row.back().empty())
            break;
        record.Append(Read(row.back()), row.back());
    }
    return record;
}

// Each row keeps its own length. An empty or unreadable cell becomes NaN in its place rather than
// being dropped, so columns still line up.
NumberTable TableValues(const TableTexts& rows) {
    NumberTable values;
    values.reserve(rows.size());
    for (const auto& row : rows) {
        std::vector<double> line;
        line.reserve(row.size());
        for (const std::string& text : row)
            line.push_back(Read(text));
        values.push_back(std::move(line));
    }
    return values;
}

// Only the entries are copied and the label is dropped, so column 0 here holds R(r, 0).
TableTexts RombergEntries(const RombergRows& rows) {
    TableTexts texts;
    texts.reserve(rows.size());
    for (const RombergRow& row : rows)
        texts.push_back(row.entries);
    return texts;
}

// Each T_n becomes a row of one cell, which makes it that row's last entry for TableRecord.
TableTexts ListAsColumn(const std::vector<std::string>& list) {
    TableTexts texts;
    texts.reserve(list.size());
    for (const std::string& text : list)
        texts.push_back({text});
    return texts;
}

} // namespace nm
