// SPDX-License-Identifier: GPL-3.0-or-later
// The history of a Jacobi or Gauss-Seidel run: its rows, the residual, the advice and ρ(T).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/engine/number_text.h"
#include "linear/engine/iterative_methods.h"

namespace {

using nm::SquareMatrix;
using nm::SweepMethod;

struct RadiusCase {
    const char* name;
    SweepMethod method;
    SquareMatrix a;
    double radius;     // known from the spectrum of the iteration matrix
    const char* shown; // the advice line that states it
};

// Jacobi's T for the tridiagonal (-1, 5, -1) of size 3 has eigenvalues 0 and ±√2/5; for a
// consistently ordered matrix Gauss-Seidel's radius is the square of Jacobi's.
const std::vector<RadiusCase> kRadii{
    {"JacobiTwoByTwo",
     SweepMethod::Jacobi,
     {{4, 1}, {1, 4}},
     0.25,
     "ρ(T) = 0,25 < 1: η μέθοδος συγκλίνει για κάθε αρχική τιμή"},
    {"GaussSeidelTwoByTwo",
     SweepMethod::GaussSeidel,
     {{5, 2}, {2, 5}},
     0.16,
     "ρ(T) = 0,16 < 1: η μέθοδος συγκλίνει για κάθε αρχική τιμή"},
    {"JacobiTridiagonal",
     SweepMethod::Jacobi,
     {{5, -1, 0}, {-1, 5, -1}, {0, -1, 5}},
     std::sqrt(2.0) / 5.0,
     "ρ(T) = 0,28 < 1: η μέθοδος συγκλίνει για κάθε αρχική τιμή"},
    {"GaussSeidelTridiagonal",
     SweepMethod::GaussSeidel,
     {{5, -1, 0}, {-1, 5, -1}, {0, -1, 5}},
     0.08,
     "ρ(T) = 0,08 < 1: η μέθοδος συγκλίνει για κάθε αρχική τιμή"},
    // Not dominant, and Jacobi diverges: T has eigenvalues ±2.
    {"JacobiDivergent",
     SweepMethod::Jacobi,
     {{1, 2}, {2, 1}},
     2.0,
     "ρ(T) = 2 > 1: η μέθοδος αποκλίνει για σχεδόν κάθε αρχική τιμή"},
};

class RadiusTest : public testing::TestWithParam<RadiusCase> {};

TEST_P(RadiusTest, AdviceStatesTheKnownSpectralRadius) {
    const RadiusCase& c = GetParam();
    const nm::SweepAdvice advice = nm::AdviseSweeps(c.method, c.a);
    ASSERT_TRUE(advice.radius);
    EXPECT_NEAR(*advice.radius, c.radius, 1e-9);
    EXPECT_EQ(advice.lines.back(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(KnownSpectra, RadiusTest, testing::ValuesIn(kRadii),
                         [](const auto& tested) { return std::string(tested.param.name); });

class SweepRecordTest : public testing::TestWithParam<SweepMethod> {};

// The record holds exactly the iterates the run made, in the texts the result fields show, and
// its last row is the result.
TEST_P(SweepRecordTest, RowsAreTheSweepsInTheShownTexts) {
    const SweepMethod method = GetParam();
    const SquareMatrix a{{10, 2, 1}, {1, 5, 1}, {2, 3, 10}};
    const std::vector<double> b{7, -8, 6};
    const std::vector<double> x0{0, 0, 0};
    constexpr int kSweeps = 12;
    nm::RunRecord record = nm::NewSweepRecord(method, 3);
    nm::SweepRun run(method, a, b, x0, kSweeps);
    run.KeepRecord(&record);
    while (!run.Advance(5)) {
    }
    ASSERT_EQ(record.Size(), kSweeps + 1U);
    EXPECT_EQ(record.IterateNames(), (std::vector<std::string>{"x1", "x2", "x3"}));
    std::vector<double> x = x0;
    for (std::size_t k = 0; k < record.Size(); ++k) {
        if (k > 0)
            x = nm::RunSweeps(method, a, b, x0, static_cast<std::int64_t>(k)).x;
        const nm::IterationRow& row = record.Row(k);
        EXPECT_EQ(row.n, static_cast<long long>(k));
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(row.iterate[i], nm::FormatGeneral(x[i])) << "row " << k;
        ASSERT_TRUE(row.value);
        EXPECT_DOUBLE_EQ(*row.value, nm::ResidualNorm(a, b, x));
    }
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(record.Rows().back().iterate[i], nm::FormatGeneral(run.Result()[i]));
    // Linear convergence with the ratio the spectral radius gives.
    const auto radius = nm::AdviseSweeps(method, a).radius;
    ASSERT_TRUE(radius);
    ASSERT_TRUE(record.LastRatio(1.0));
    EXPECT_NEAR(*record.LastRatio(1.0), *radius, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Methods, SweepRecordTest,
                         testing::Values(SweepMethod::Jacobi, SweepMethod::GaussSeidel));

// A run that settles on its fixed point skips the sweeps that would repeat it: the history ends
// with the fixed point, and a long run keeps no more rows than the limit.
TEST(SweepRecord, SettledRunEndsWithItsFixedPoint) {
    const SquareMatrix a{{4, 1}, {2, 5}};
    nm::RunRecord record = nm::NewSweepRecord(SweepMethod::Jacobi, 2);
    nm::SweepRun run(SweepMethod::Jacobi, a, {1, 2}, {0, 0}, 1000000000);
    run.KeepRecord(&record);
    while (!run.Advance(1 << 20)) {
    }
    ASSERT_GT(record.Size(), 10U);
    EXPECT_LT(record.Size(), 200U);
    EXPECT_FALSE(run.RecordTruncated());
    const auto& last = record.Rows().back();
    EXPECT_EQ(last.iterate[0], nm::FormatGeneral(run.Result()[0]));
    EXPECT_EQ(last.iterate[1], nm::FormatGeneral(run.Result()[1]));
}

TEST(SweepRecord, KeepsNoMoreRowsThanItsLimit) {
    // ρ(T) close to 1: the iterate keeps changing for thousands of sweeps.
    const SquareMatrix a{{1, -0.999}, {-0.999, 1}};
    nm::RunRecord record = nm::NewSweepRecord(SweepMethod::Jacobi, 2);
    nm::SweepRun run(SweepMethod::Jacobi, a, {1, 1}, {0, 0}, 5000);
    run.KeepRecord(&record, 100);
    while (!run.Advance(64)) {
    }
    EXPECT_EQ(record.Size(), 101U);
    EXPECT_EQ(record.Rows().back().n, 100);
    EXPECT_TRUE(run.RecordTruncated());
}

} // namespace
