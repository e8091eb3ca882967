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
#include "linear/engine/iterative_methods.h"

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

// A strictly dominant system of 7 unknowns with ρ(T) = 0,9999: it still changes after 10⁵
// sweeps, so the repetition watch cuts nothing short and every sweep is made and recorded.
nm::SquareMatrix SlowSystem() {
    nm::SquareMatrix a(7);
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j)
            a(i, j) = i == j ? 1.0 : -0.9999 / 6.0;
    return a;
}

nm::RunRecord RecordedJacobi(std::int64_t sweeps, bool keep) {
    nm::RunRecord record = nm::NewSweepRecord(nm::SweepMethod::Jacobi, 7);
    nm::SweepRun run(nm::SweepMethod::Jacobi, SlowSystem(), std::vector<double>(7, 1.0),
                     std::vector<double>(7, 0.0), sweeps);
    if (keep)
        run.KeepRecord(&record);
    while (!run.Advance(1 << 16)) {
    }
    return record;
}

// The run itself, 10⁵ sweeps, without (0) and with (1) its history: what keeping the rows
// (seven texts and a residual per sweep) adds to the run the student waits for.
void JacobiSweepsRecorded(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(RecordedJacobi(100000, state.range(0) != 0));
}
BENCHMARK(JacobiSweepsRecorded)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The history of that run handed over, shown and painted, and then scrolled a page at a time.
void JacobiHistoryOpenAndScroll(benchmark::State& state) {
    const nm::RunRecord run = RecordedJacobi(100000, true);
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
        QScrollBar* bar = window.Table()->verticalScrollBar();
        for (int page = 0; page < 20; ++page) {
            bar->setValue(bar->value() + bar->pageStep());
            window.Table()->viewport()->repaint();
        }
        bar->setValue(bar->maximum());
        window.Table()->viewport()->repaint();
    }
    state.counters["rows"] = static_cast<double>(run.Size());
}
BENCHMARK(JacobiHistoryOpenAndScroll)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return nm::bench::RunQtBenchmarks(argc, argv);
}
