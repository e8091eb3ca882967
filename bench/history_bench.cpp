// SPDX-License-Identifier: GPL-3.0-or-later
// The iteration history of a long Jacobi run: opening the window and scrolling a page, against a
// run of a hundred rows, so that the ratio shows whether the cost grows with the run.
#include <benchmark/benchmark.h>

#include "qt_bench.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <cmath>
#include <string>
#include <vector>

#include "common/engine/number_text.h"
#include "common/iteration_history.h"

namespace {

// Sweeps of a system of 7 unknowns whose changes halve, as Jacobi's do with ρ(T) = ½.
nm::RunRecord JacobiRun(int sweeps) {
    nm::RunRecord record(nm::RunMethod::Jacobi,
                         {"x(1)", "x(2)", "x(3)", "x(4)", "x(5)", "x(6)", "x(7)"},
                         nm::ValueColumn::Residual);
    std::vector<double> x(7);
    for (int n = 0; n < sweeps; ++n) {
        std::vector<std::string> texts;
        for (std::size_t k = 0; k < x.size(); ++k) {
            x[k] = 1.0 / (k + 3.0) + std::ldexp(1.0, -(n % 50));
            texts.push_back(nm::FormatGeneral(x[k]));
        }
        record.Append(x, std::move(texts), std::ldexp(1.0, -(n % 50)));
    }
    return record;
}

// A new run handed to the window, shown and painted.
void HistoryOpen(benchmark::State& state) {
    const nm::RunRecord run = JacobiRun(static_cast<int>(state.range(0)));
    nm::IterationHistoryWindow window(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        nm::RunRecord copy = run;
        window.hide();
        QApplication::processEvents();
        state.ResumeTiming();
        window.StartRun(std::move(copy));
        window.show();
        window.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(HistoryOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

// One page down (back to the top at the end) and the table painted.
void HistoryScrollPage(benchmark::State& state) {
    nm::IterationHistoryWindow window(nullptr);
    window.StartRun(JacobiRun(static_cast<int>(state.range(0))));
    window.show();
    QApplication::processEvents();
    QScrollBar* bar = window.Table()->verticalScrollBar();
    for (auto _ : state) {
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        window.Table()->viewport()->repaint();
    }
}
BENCHMARK(HistoryScrollPage)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return nm::bench::RunQtBenchmarks(argc, argv);
}
