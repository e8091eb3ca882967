// SPDX-License-Identifier: GPL-3.0-or-later
// The Romberg table with N = 22 (about four million evaluations): its cost, and how the program
// answers while it runs — the longest pause of the event loop and how soon a cancel takes effect.
#include <benchmark/benchmark.h>

#include "qt_bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "common/long_run.h"
#include "integration/engine/integrands.h"
#include "integration/engine/romberg.h"

namespace {

// e^−(x² + x + 1) over [0, 1], with an accuracy no difference can fall below, so that every one of
// the N + 1 rows is built.
constexpr int kIntegrand = 3;
constexpr int kRows = 22;

void Table(nm::RombergRows& rows, const nm::KeepGoing& keepGoing) {
    rows.clear();
    nm::RombergTable(kIntegrand, 0.0, 1.0, -1.0, kRows,
                     nm::IntegrandParameters::Values(1.0, 1.0, 1.0), rows, keepGoing);
}

// The engine alone, nothing asked between portions: the baseline.
void RombergTableAlone(benchmark::State& state) {
    nm::RombergRows rows;
    for (auto _ : state) {
        Table(rows, {});
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(RombergTableAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same table as the window runs it, through the long-run helper, while a 1 ms timer measures
// the longest gap between its ticks: the longest time the program did not answer.
void RombergTableAnswering(benchmark::State& state) {
    QWidget owner;
    owner.show();
    nm::RombergRows rows;
    qint64 longestPause = 0;
    for (auto _ : state) {
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout,
                         [&] { longestPause = std::max(longestPause, sinceTick.restart()); });
        tick.start();
        nm::LongRun run(&owner, QStringLiteral("Romberg"), "RombergProgress");
        // The first question comes after the first portion: the pause before it counts too.
        Table(rows, [&run](double progress) { return run.KeepGoing(progress); });
        longestPause = std::max(longestPause, sinceTick.elapsed());
        benchmark::DoNotOptimize(rows);
    }
    state.counters["longest pause ms"] = static_cast<double>(longestPause);
}
BENCHMARK(RombergTableAnswering)->Unit(benchmark::kMillisecond)->Iterations(3);

// A cancel pressed once the progress box is up: the time until the run has stopped.
void RombergCancelLatency(benchmark::State& state) {
    QWidget owner;
    owner.show();
    nm::RombergRows rows;
    qint64 longestLatency = 0;
    for (auto _ : state) {
        QElapsedTimer sinceCancel;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = owner.findChild<QProgressDialog*>(QStringLiteral("RombergProgress"));
            if (box && box->isVisible() && !sinceCancel.isValid()) {
                sinceCancel.start();
                box->cancel();
            }
        });
        watch.start();
        nm::LongRun run(&owner, QStringLiteral("Romberg"), "RombergProgress");
        try {
            Table(rows, [&run](double progress) { return run.KeepGoing(progress); });
        } catch (const nm::RunAbandoned&) {
        }
        if (sinceCancel.isValid())
            longestLatency = std::max(longestLatency, sinceCancel.elapsed());
    }
    state.counters["cancel ms"] = static_cast<double>(longestLatency);
}
BENCHMARK(RombergCancelLatency)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return nm::bench::RunQtBenchmarks(argc, argv);
}
