// SPDX-License-Identifier: GPL-3.0-or-later
// The cells of a grid an entry check refuses, as a window marks them.
#include <gtest/gtest.h>

#include "common/engine/refused_cells.h"

namespace nm {
namespace {

// Digits only, or the program's "E" form where the program wrote the cell.
bool Accepted(const std::string& text, bool written) {
    if (text.empty())
        return false;
    if (text.find_first_not_of("0123456789") == std::string::npos)
        return true;
    return written && text.find('E') != std::string::npos;
}

struct RefusedCase {
    const char* name;
    TextGrid grid;
    WrittenCells written;
    std::vector<GridCell> refused;
};

class RefusedCellsTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCellsTest, CountsFromOneRowByRow) {
    const RefusedCase& c = GetParam();
    EXPECT_EQ(RefusedCells(c.grid, Accepted, c.written), c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, RefusedCellsTest,
    ::testing::Values(RefusedCase{"AllAccepted", {{"1", "2"}, {"3", "4"}}, {}, {}},
                      RefusedCase{"EmptyAndLetter", {{"1", ""}, {"x", "4"}}, {}, {{1, 2}, {2, 1}}},
                      // The program's own form passes only where the program wrote it.
                      RefusedCase{
                          "OwnFormWhereWritten", {{"1E-5", "1E-5"}}, {{true, false}}, {{1, 2}}},
                      RefusedCase{"Column", {{"1"}, {""}, {"3"}}, {}, {{2, 1}}}),
    [](const ::testing::TestParamInfo<RefusedCase>& p) { return std::string(p.param.name); });

} // namespace
} // namespace nm
