// SPDX-License-Identifier: GPL-3.0-or-later
// The resident memory that 10 000 message boxes leave behind, shown over a method window of the
// program in the program's own style, each closed by its OK button as soon as it is up. Run it
// under a window system too (QT_QPA_PLATFORM=xcb), where window icons and fonts take part.
#include <benchmark/benchmark.h>

#include "qt_bench.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "app/app_style.h"
#include "app/window_set.h"
#include "common/message_box.h"
#include "common/window_lookup.h"
#include "direct/direct_window.h"
#include "direct/direct_windows.h"

namespace {

constexpr int kBoxes = 10000;
// Boxes shown before the first measure: the fonts, the style's pictures and the allocator's
// pools the first boxes bring in once are no growth.
constexpr int kWarmUpBoxes = 200;
// What the boxes may leave behind in all.
constexpr long kAllowedGrowthKb = 1024;

// The program's windows, the direct-methods window on the screen and active, as when a student
// meets its boxes.
void PrepareProgram() {
    static const bool prepared = [] {
        nm::SetTerminateHandler([] {});
        QApplication::setQuitOnLastWindowClosed(false);
        nm::ApplyApplicationStyle();
        nm::CreateWindowSet();
        QWidget* direct = nm::Form20;
        direct->show();
        direct->activateWindow();
        QApplication::processEvents();
        return true;
    }();
    (void)prepared;
}

// One error report through the program's own message box, pressed OK as soon as it shows.
void ShowOneBox() {
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    nm::ShowErrorReport(QStringLiteral("Εσφαλμένη εισαγωγή δεδομένων"));
}

void MessageBoxesResidentMemory(benchmark::State& state) {
    PrepareProgram();
    for (auto _ : state) {
        for (int i = 0; i < kWarmUpBoxes; ++i)
            ShowOneBox();
        const long before = nm::bench::ResidentKilobytes();
        for (int i = 0; i < kBoxes; ++i)
            ShowOneBox();
        const long growth = nm::bench::ResidentKilobytes() - before;
        state.counters["boxes"] = kBoxes;
        state.counters["resident growth kB"] = static_cast<double>(growth);
        if (growth > kAllowedGrowthKb)
            state.SkipWithError("the boxes left more than 1 MB of resident memory behind");
    }
}
// One pass is the measure: a second would start from the first one's memory.
BENCHMARK(MessageBoxesResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return nm::bench::RunQtBenchmarks(argc, argv);
}
