// SPDX-License-Identifier: GPL-3.0-or-later
// One power-method step on a 100×100 matrix: through the texts the window shows, in plain doubles,
// and as a press of the window's run button.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <vector>

#include "common/engine/number_text.h"
#include "common/matrix_grid.h"
#include "eigen/engine/power_methods.h"
#include "eigen/power_window.h"

namespace {

constexpr int kN = 100;

// A symmetric matrix with a dominant eigenvalue and entries of many digits, so that every
// product and component is a full fifteen-digit text.
double Entry(int i, int j) {
    return 1.0 / (1.0 + std::abs(i - j)) + (i == j ? 0.1 * i : 0.0);
}

nm::PowerPanel TypedPanel() {
    nm::PowerPanel p = nm::SizedPowerPanel(kN);
    for (int i = 0; i < kN; ++i)
        for (int j = 0; j < kN; ++j)
            p.a[i][j] = nm::FormatGeneral(Entry(i, j));
    // Never reached: every press makes a step.
    p.iterations = "2000000000";
    return p;
}

// The step alone, on a matrix read once: y = A·x and every component written and read back.
void PowerStepThroughTexts(benchmark::State& state) {
    nm::PowerPanel p = TypedPanel();
    const nm::Matrix a = nm::ReadMatrix(p.a);
    for (auto _ : state) {
        nm::PowerStep(a, p);
        benchmark::DoNotOptimize(p.x);
    }
}
BENCHMARK(PowerStepThroughTexts)->Unit(benchmark::kMicrosecond);

// What one press of the run button asks of the engine in step mode: the run validation of every
// cell, the matrix read from its texts, then the step.
void PowerPressThroughTexts(benchmark::State& state) {
    nm::PowerPanel p = TypedPanel();
    nm::SetStepMode(p.control, true, p.iterations);
    for (auto _ : state) {
        benchmark::DoNotOptimize(nm::PressPowerRun(p));
        benchmark::DoNotOptimize(p.x);
    }
}
BENCHMARK(PowerPressThroughTexts)->Unit(benchmark::kMicrosecond);

// The same step in doubles: no texts, no checks on the arithmetic.
void PowerStepInDoubles(benchmark::State& state) {
    std::vector<double> a(static_cast<std::size_t>(kN) * kN);
    for (int i = 0; i < kN; ++i)
        for (int j = 0; j < kN; ++j)
            a[static_cast<std::size_t>(i) * kN + j] = Entry(i, j);
    std::vector<double> x(kN, 1.0);
    std::vector<double> y(kN);
    for (auto _ : state) {
        for (int i = 0; i < kN; ++i) {
            double sum = 0.0;
            for (int j = 0; j < kN; ++j)
                sum += a[static_cast<std::size_t>(i) * kN + j] * x[j];
            y[i] = sum;
        }
        double lambda = y[0];
        for (double v : y)
            if (std::fabs(v) > std::fabs(lambda))
                lambda = v;
        for (int i = 0; i < kN; ++i)
            x[i] = y[i] / lambda;
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(PowerStepInDoubles)->Unit(benchmark::kMicrosecond);

// A press of the window's run button in step mode: the grids read, the press, the vector and
// the estimate written back; what a student waits for between two steps.
void WindowStepPress(benchmark::State& state) {
    nm::TForm22 window;
    window.Edit1->setText(QString::number(kN));
    window.Button1->click();
    std::vector<std::vector<std::string>> rows = TypedPanel().a;
    window.StringGrid1->SetTexts(rows);
    window.Edit3->setText(QStringLiteral("2000000000"));
    window.CheckBox1->click();
    for (auto _ : state) {
        window.Button2->click();
        benchmark::DoNotOptimize(window.Edit2->text());
    }
}
BENCHMARK(WindowStepPress)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
