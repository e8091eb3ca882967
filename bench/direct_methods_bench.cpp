// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of an 8×8 Gauss run, |A|, Inv(A) and a solve: on the grid texts, and in plain doubles.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "common/engine/number_text.h"
#include "direct/engine/direct_methods.h"

namespace {

constexpr int kN = 8;

double Entry(int i, int j) {
    return i == j ? 40.0 + i : ((i + j) % 5) + 1.0 - 0.25 * ((i * j) % 3);
}

// The texts the student would type: A and b = A·(1, 2, …, 8).
nm::DirectGrids TypedGrids() {
    nm::DirectGrids g = nm::SizedGrids(kN);
    for (int i = 0; i < kN; ++i)
        for (int j = 0; j < kN; ++j)
            g.a[i][j] = nm::FormatGeneral(Entry(i, j));
    return g;
}

nm::TextColumn RightHandSide() {
    nm::TextColumn b(kN);
    for (int i = 0; i < kN; ++i) {
        double sum = 0.0;
        for (int j = 0; j < kN; ++j)
            sum += Entry(i, j) * (j + 1);
        b[i] = nm::FormatGeneral(sum);
    }
    return b;
}

// What the window does for a direct Gauss run and one solve: every value through its text.
void BM_GaussThroughTexts(benchmark::State& state) {
    const nm::DirectGrids typed = TypedGrids();
    const nm::TextColumn b = RightHandSide();
    for (auto _ : state) {
        nm::DirectGrids g = typed;
        nm::FactorRun run = nm::PrepareRun(nm::DirectMethod::Gauss, g);
        nm::PressOutcome press = nm::DirectPress(run, g);
        g.b = b;
        nm::FractionState fractions;
        auto solved = nm::SolveSystem(nm::DirectMethod::Gauss, g, fractions);
        benchmark::DoNotOptimize(press);
        benchmark::DoNotOptimize(solved);
        benchmark::DoNotOptimize(g.x);
    }
}
BENCHMARK(BM_GaussThroughTexts);

using Matrix = std::array<std::array<double, kN>, kN>;

// The same elimination, determinant, inverse and solve in plain doubles, with no texts and no
// clearing rule: the price of showing every digit is the difference.
void BM_GaussInDoubles(benchmark::State& state) {
    Matrix a{};
    std::array<double, kN> b{};
    for (int i = 0; i < kN; ++i) {
        for (int j = 0; j < kN; ++j)
            a[i][j] = Entry(i, j);
        b[i] = 0.0;
        for (int j = 0; j < kN; ++j)
            b[i] += Entry(i, j) * (j + 1);
    }
    for (auto _ : state) {
        Matrix u = a;
        Matrix l{};
        for (int i = 0; i < kN; ++i)
            l[i][i] = 1.0;
        for (int k = 0; k < kN - 1; ++k)
            for (int i = k + 1; i < kN; ++i) {
                l[i][k] = u[i][k] / u[k][k];
                for (int j = 0; j < kN; ++j)
                    u[i][j] -= l[i][k] * u[k][j];
            }
        double determinant = 1.0;
        for (int i = 0; i < kN; ++i)
            determinant *= u[i][i];
        auto solve = [&](const std::array<double, kN>& rhs) {
            std::array<double, kN> x = rhs;
            for (int i = 0; i < kN; ++i)
                for (int r = 0; r < i; ++r)
                    x[i] -= x[r] * l[i][r];
            for (int r = kN - 1; r >= 0; --r) {
                for (int q = kN - 1; q > r; --q)
                    x[r] -= u[r][q] * x[q];
                x[r] /= u[r][r];
            }
            return x;
        };
        Matrix inverse{};
        for (int c = 0; c < kN; ++c) {
            std::array<double, kN> e{};
            e[c] = 1.0;
            const std::array<double, kN> column = solve(e);
            for (int r = 0; r < kN; ++r)
                inverse[r][c] = column[r];
        }
        const std::array<double, kN> x = solve(b);
        benchmark::DoNotOptimize(determinant);
        benchmark::DoNotOptimize(inverse);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_GaussInDoubles);

} // namespace

BENCHMARK_MAIN();
