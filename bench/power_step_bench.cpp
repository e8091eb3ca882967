// SPDX-License-Identifier: GPL-3.0-or-later
// One power-method step on a 100×100 matrix: through the texts the window shows, in plain doubles,
// and as a press of the window's run button; and at n = 1000 a step press of both panels, which
// reads only the vector, against the same steps in plain doubles.
#include <benchmark/benchmark.h>

#include "qt_bench.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <vector>

#include "common/engine/number_text.h"
#include "common/matrix_grid.h"
#include "common/message_box.h"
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

// ---- n = 1000 --------------------------------------------------------------------------------

constexpr int kLarge = 1000;

// A smooth symmetric matrix whose dominant eigenvector has no component near zero, so that every
// step is accepted again by the next, and whose entries are full fifteen-digit texts.
double LargeEntry(int i, int j) {
    return 1.0 / (1.0 + std::abs(i - j));
}

constexpr double kShift = 0.5;

// The steps of both panels in doubles: y = M·x, its largest component m; the shifted step also
// forms the Rayleigh quotient; x = y/m.
void StepInDoubles(benchmark::State& state, bool shifted) {
    const int n = kLarge;
    std::vector<double> m(static_cast<std::size_t>(n) * n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m[static_cast<std::size_t>(i) * n + j] =
                LargeEntry(i, j) - (shifted && i == j ? kShift : 0);
    std::vector<double> x(n, 1.0);
    std::vector<double> y(n);
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            double sum = 0.0;
            for (int j = 0; j < n; ++j)
                sum += m[static_cast<std::size_t>(i) * n + j] * x[j];
            y[i] = sum;
        }
        double largest = y[0];
        for (double v : y)
            if (std::fabs(v) > std::fabs(largest))
                largest = v;
        if (shifted) {
            double xy = 0.0, xx = 0.0;
            for (int i = 0; i < n; ++i) {
                xy += x[i] * y[i];
                xx += x[i] * x[i];
            }
            benchmark::DoNotOptimize(xy / xx);
        }
        for (int i = 0; i < n; ++i)
            x[i] = y[i] / largest;
        benchmark::DoNotOptimize(x);
    }
}

void LargeStepInDoubles(benchmark::State& state) {
    StepInDoubles(state, false);
}
BENCHMARK(LargeStepInDoubles)->Unit(benchmark::kMillisecond);

void LargeShiftedStepInDoubles(benchmark::State& state) {
    StepInDoubles(state, true);
}
BENCHMARK(LargeShiftedStepInDoubles)->Unit(benchmark::kMillisecond);

// The engine's steps on the matrix kept as numbers: the vector read from its texts, the checked
// arithmetic, every component written as its text; what a press cannot do with less.
void LargeStepOnNumbers(benchmark::State& state) {
    nm::PowerPanel p = nm::SizedPowerPanel(kLarge);
    nm::Matrix a{kLarge, {}};
    for (int i = 0; i < kLarge; ++i)
        for (int j = 0; j < kLarge; ++j)
            a.values.push_back(nm::ParseFloat(nm::FormatGeneral(LargeEntry(i, j))));
    for (auto _ : state) {
        nm::PowerStep(a, p);
        benchmark::DoNotOptimize(p.x);
    }
}
BENCHMARK(LargeStepOnNumbers)->Unit(benchmark::kMillisecond);

void LargeShiftedStepOnNumbers(benchmark::State& state) {
    nm::ShiftedPanel p = nm::SizedShiftedPanel(kLarge);
    nm::Matrix b{kLarge, {}};
    for (int i = 0; i < kLarge; ++i)
        for (int j = 0; j < kLarge; ++j)
            b.values.push_back(nm::ParseFloat(nm::FormatGeneral(LargeEntry(i, j))) -
                               (i == j ? kShift : 0.0));
    for (auto _ : state) {
        nm::ShiftedPowerStep(b, p);
        benchmark::DoNotOptimize(p.x);
    }
}
BENCHMARK(LargeShiftedStepOnNumbers)->Unit(benchmark::kMillisecond);

// One window for both panels, one panel at a time at n = 1000 (a grid of a million cells is
// large), in step mode, its first press made: the matrix is then prepared, and each press of the
// benchmark is one more step as the student makes it.
nm::TForm22& LargeWindow(nm::TForm22::Panel panel) {
    static nm::TForm22* window = new nm::TForm22;
    static int ready = -1;
    if (ready == panel)
        return *window;
    const bool basic = panel == nm::TForm22::Basic;
    // The other panel shrinks to one cell.
    (basic ? window->Edit7 : window->Edit1)->setText(QStringLiteral("1"));
    (basic ? window->Button6 : window->Button1)->click();
    (basic ? window->Edit1 : window->Edit7)->setText(QString::number(kLarge));
    (basic ? window->Button1 : window->Button6)->click();
    std::vector<std::vector<std::string>> rows(kLarge, std::vector<std::string>(kLarge));
    for (int i = 0; i < kLarge; ++i)
        for (int j = 0; j < kLarge; ++j)
            rows[i][j] = nm::FormatGeneral(LargeEntry(i, j));
    (basic ? window->StringGrid1 : window->StringGrid4)->SetTexts(rows);
    if (!basic)
        window->Edit6->setText(QString::fromStdString(nm::FormatGeneral(kShift)));
    (basic ? window->Edit3 : window->Edit4)->setText(QStringLiteral("2000000000"));
    (basic ? window->CheckBox1 : window->CheckBox2)->click();
    (basic ? window->Button2 : window->Button3)->click();
    ready = panel;
    return *window;
}

void LargeWindowStepPress(benchmark::State& state) {
    nm::TForm22& window = LargeWindow(nm::TForm22::Basic);
    for (auto _ : state) {
        window.Button2->click();
        benchmark::DoNotOptimize(window.Edit2->text());
    }
    state.counters["steps"] = window.StepCounter(nm::TForm22::Basic);
}
BENCHMARK(LargeWindowStepPress)->Unit(benchmark::kMillisecond);

void LargeWindowShiftedStepPress(benchmark::State& state) {
    nm::TForm22& window = LargeWindow(nm::TForm22::Shifted);
    for (auto _ : state) {
        window.Button3->click();
        benchmark::DoNotOptimize(window.Edit5->text());
    }
    state.counters["steps"] = window.StepCounter(nm::TForm22::Shifted);
}
BENCHMARK(LargeWindowShiftedStepPress)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // A refused step would wait for its box to be closed.
    return nm::bench::RunQtBenchmarks(argc, argv, [] {
        nm::SetMessageHandler([](const QString&, const QString&, nm::MessageIcon) {});
    });
}
