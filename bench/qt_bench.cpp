// SPDX-License-Identifier: GPL-3.0-or-later
// What every benchmark of the windows shares: its main over a QApplication, and the resident
// memory of the process.
#include "qt_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <fstream>
#include <unistd.h>

namespace nm::bench {

int RunQtBenchmarks(int argc, char** argv, const std::function<void()>& setUp) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (setUp)
        setUp();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace nm::bench
