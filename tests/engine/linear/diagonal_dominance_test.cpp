// SPDX-License-Identifier: GPL-3.0-or-later
// Strict diagonal dominance by rows: the verdict, its message and where the test stops.
#include <cfloat>
#include <gtest/gtest.h>
#include <string>

#include "common/engine/checked_math.h"
#include "linear/engine/iterative_methods.h"

namespace {

// One table row: the matrix, the verdict expected for it and the first row expected to fail, which
// is -1 when every row passes.
struct DominanceCase {
    const char* name;
    nm::SquareMatrix a;
    bool dominant;
    int failingRow;
};

class DominanceTest : public testing::TestWithParam<DominanceCase> {};

// Checks the whole verdict against the case: the flag, the first failing row, and a Greek message
// that the flag alone chooses.
TEST_P(DominanceTest, GivesVerdictMessageAndFailingRow) {
    const DominanceCase& c = GetParam();
    const nm::DominanceVerdict verdict = nm::DiagonalDominanceTest(c.a);
    EXPECT_EQ(verdict.dominant, c.dominant);
    EXPECT_EQ(verdict.failingRow, c.failingRow);
    EXPECT_EQ(verdict.message,
              std::string(c.dominant ? "Ο πίνακας είναι κυρίαρχος διαγώνιος!"
                                     : "Ο πίνακας δεν είναι κυρίαρχος διαγώνιος!"));
}

// Each case pins one rule. "EqualityFails" has row 0 with |2| against 1 + 1 = 2, so equality is
// not dominance. "SumAboveDiagonal" has 1 against 0,6 + 0,6 = 1,2.
// "NegativeEntriesCountByMagnitude" passes because 4 > 3 and 3 > 2 by absolute value.
INSTANTIATE_TEST_SUITE_P(
    Rows, DominanceTest,
    testing::Values(
        DominanceCase{"Strict", {{4, 1, 1}, {1, 5, 2}, {1, 1, 6}}, true, -1},
        DominanceCase{"NegativeEntriesCountByMagnitude", {{-4, 3}, {-2, -3}}, true, -1},
        DominanceCase{"SumAboveDiagonal", {{1, 0.6, 0.6}, {0, 5, 1}, {0, 1, 5}}, false, 0},
        DominanceCase{"EqualityFails", {{2, 1, 1}, {0, 5, 1}, {0, 1, 5}}, false, 0},
        DominanceCase{"ZeroDiagonalFails", {{4, 1}, {0, 0}}, false, 1},
        DominanceCase{"ZeroRowFails", {{0, 0}, {0, 1}}, false, 0},
        DominanceCase{"LastRowFails", {{4, 1, 1}, {1, 5, 2}, {3, 3, 6}}, false, 2},
        // Row 3 would overflow its sum if it were looked at; the test stops at row 2.
        DominanceCase{"StopsAtFirstFailingRow",
                      {{4, 1, 1, 1}, {1, 1, 1, 0}, {0, 0, 1, 0}, {DBL_MAX, DBL_MAX, 1, 1}},
                      false,
                      1},
        DominanceCase{"SingleNonZero", {{-0.5}}, true, -1},
        DominanceCase{"SingleZero", {{0}}, false, 0}),
    [](const testing::TestParamInfo<DominanceCase>& tested) {
        return std::string(tested.param.name);
    });

// Row 0 is the first row looked at, and its off-diagonal magnitudes add up to DBL_MAX + DBL_MAX.
// That sum leaves the double range, so a fault is expected instead of a verdict.
TEST(DominanceOverflow, AnOverflowingRowSumIsAFault) {
    const nm::SquareMatrix a{{DBL_MAX, DBL_MAX, DBL_MAX}, {0, 1, 0}, {0, 0, 1}};
    // FAIL is reached only if no exception comes out. An exception of any other type escapes the
    // catch and fails the test too.
    try {
        nm::DiagonalDominanceTest(a);
        FAIL() << "no fault reported";
    } catch (const nm::FloatingPointError& error) {
        // what() returns a C string, so EXPECT_STREQ compares its contents with the overflow
        // message, not the pointers.
        EXPECT_STREQ(error.what(), nm::kOverflow);
    }
}

} // namespace
