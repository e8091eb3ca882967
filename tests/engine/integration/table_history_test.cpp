// SPDX-License-Identifier: GPL-3.0-or-later
// The history of the table methods: one row per table row and the column ratios that check an
// extrapolation, on ∫₀¹ eˣ dx.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/engine/number_text.h"
#include "integration/engine/recursive_trapezoid.h"
#include "integration/engine/romberg.h"
#include "integration/engine/table_history.h"

namespace {

// Integrand 3 with α = 0, β = −1, γ = 0 is exp(x).
constexpr int kExponential = 3;
const nm::IntegrandParameters kParameters = nm::IntegrandParameters::Values(0.0, -1.0, 0.0);

// The last ratio a column gives, empty when it gives none.
std::optional<double> LastRatio(const nm::NumberTable& table, std::size_t column) {
    std::optional<double> last;
    for (const auto& row : nm::ColumnRatios(table)) {
        if (column < row.size() && row[column])
            last = row[column];
    }
    return last;
}

TEST(TableHistory, RombergColumnsShrinkByFourAndSixteen) {
    nm::RombergRows rows;
    nm::RombergTable(kExponential, 0.0, 1.0, 1e-14, 5, kParameters, rows);
    ASSERT_GE(rows.size(), 5U);
    const nm::TableTexts texts = nm::RombergEntries(rows);
    const nm::NumberTable values = nm::TableValues(texts);
    ASSERT_TRUE(LastRatio(values, 0));
    ASSERT_TRUE(LastRatio(values, 1));
    EXPECT_NEAR(*LastRatio(values, 0), 4.0, 0.01);
    EXPECT_NEAR(*LastRatio(values, 1), 16.0, 0.2);

    const nm::RunRecord record = nm::TableRecord(nm::RunMethod::Romberg, texts);
    ASSERT_EQ(record.Size(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(record.Row(r).n, static_cast<long long>(r));
        EXPECT_EQ(record.Row(r).iterate.front(), rows[r].entries.back());
    }
    EXPECT_NEAR(nm::ParseFloat(record.Rows().back().iterate.front()), std::exp(1.0) - 1.0, 1e-12);
}

TEST(TableHistory, TrapezoidListShrinksByFour) {
    const std::vector<double> list =
        nm::RecursiveTrapezoidList(kExponential, 0.0, 1.0, 8, kParameters);
    std::vector<std::string> texts;
    for (double t : list)
        texts.push_back(nm::FormatGeneral(t));
    const nm::TableTexts column = nm::ListAsColumn(texts);
    const auto ratio = LastRatio(nm::TableValues(column), 0);
    ASSERT_TRUE(ratio);
    EXPECT_NEAR(*ratio, 4.0, 0.01);
    const nm::RunRecord record = nm::TableRecord(nm::RunMethod::RecursiveTrapezoid, column);
    ASSERT_EQ(record.Size(), texts.size());
    EXPECT_EQ(record.Rows().back().iterate.front(), texts.back());
}

struct RecordCase {
    const char* name;
    nm::TableTexts rows;
    std::size_t size; // rows recorded: up to the first without a last entry
    long long first;  // the number of the first row
};

class TableRecordTest : public testing::TestWithParam<RecordCase> {};

TEST_P(TableRecordTest, RecordsEachRowsLastEntry) {
    const nm::RunMethod method = std::string(GetParam().name).starts_with("Richardson")
                                     ? nm::RunMethod::Richardson
                                     : nm::RunMethod::Romberg;
    const nm::RunRecord record = nm::TableRecord(method, GetParam().rows);
    ASSERT_EQ(record.Size(), GetParam().size);
    if (record.Size() > 0) {
        EXPECT_EQ(record.Row(0).n, GetParam().first);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TableRecordTest,
    testing::Values(RecordCase{"RombergFull", {{"1"}, {"2", "3"}, {"4", "5", "6"}}, 3, 0},
                    RecordCase{"RichardsonFromOne", {{"1"}, {"2", "3"}}, 2, 1},
                    // A cell without a finite value (an empty text) ends the history.
                    RecordCase{"RichardsonStopsAtEmpty", {{"1"}, {"2", ""}, {"", "", ""}}, 1, 1},
                    RecordCase{"RombergEmpty", {}, 0, 0}),
    [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
