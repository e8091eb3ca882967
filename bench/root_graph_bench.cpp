// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of a root-finding graph of x^2 - 2 over [-1000, 1000] (2 000 001 samples): the bare
// arithmetic, the sampling through the program's equation, and the whole window drawn once.
#include <benchmark/benchmark.h>

#include "qt_bench.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QtCharts/QLineSeries>

#include "app/window_set.h"
#include "common/engine/curve_sampling.h"
#include "common/message_box.h"
#include "roots/equation_window.h"
#include "roots/root_graph_window.h"
#include "roots/root_graphs.h"
#include "roots/root_window.h"
#include "roots/roots_windows.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

constexpr double kLower = -1000.0;
constexpr double kUpper = 1000.0;

QWidget* WindowNamed(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

void SetText(QWidget* window, const char* name, const char* text) {
    window->findChild<QLineEdit*>(QLatin1String(name))->setText(QString::fromUtf8(text));
}

// The program's windows with x^2 - 2 accepted in the equation entry window, as a user enters it,
// and the bisection window set to [-1000, 1000].
QWidget* PrepareProgram() {
    static QWidget* bisection = [] {
        nm::SetMessageHandler([](const QString&, const QString&, nm::MessageIcon) {});
        nm::SetTerminateHandler([] {});
        QApplication::setQuitOnLastWindowClosed(false);
        CreateWindowSet();
        auto* list = EXISOSEIS->findChild<QListWidget*>(QStringLiteral("ListBox1"));
        list->setCurrentRow(0);
        list->item(0)->setSelected(true);
        EXISOSEIS->ListBox1Click();
        EXISOSEIS->Button1Click();
        SetText(EXISOSEIS, "Edit7", "2");
        EXISOSEIS->Button2Click();
        SetText(EXISOSEIS, "Edit1", "-2");
        SetText(EXISOSEIS, "Edit2", "0");
        SetText(EXISOSEIS, "Edit3", "1");
        EXISOSEIS->BitBtn1Click();
        QWidget* owner = WindowNamed("Form3");
        SetText(owner, "Edit6", "-1000");
        SetText(owner, "Edit7", "1000");
        SetText(owner, "Edit10", "100");
        SetText(owner, "Edit11", "0,001");
        return owner;
    }();
    return bisection;
}

// (a) The arithmetic of the samples alone, over the same x sequence.
void BareArithmetic(benchmark::State& state) {
    for (auto _ : state) {
        double x = kLower;
        std::int64_t n = 0;
        do {
            double y = x * x - 2.0;
            benchmark::DoNotOptimize(y);
            ++n;
            x += nm::kCurveStep;
        } while (x <= kUpper);
        state.counters["samples"] = static_cast<double>(n);
    }
}
BENCHMARK(BareArithmetic)->Unit(benchmark::kMillisecond);

// (a2) The arithmetic the program's rules fix for x^2 - 2, written out: the coefficients as
// doubles, alpha1*x + alpha0 and then + alpha2*x^2, every product and sum in long double, the
// result rounded to double. The floor for any sampling through the equation.
void RequiredArithmetic(benchmark::State& state) {
    double a0 = -2.0, a1 = 0.0, a2 = 1.0;
    for (auto _ : state) {
        // Opaque coefficients: nothing may be folded that the program cannot fold.
        benchmark::DoNotOptimize(a0);
        benchmark::DoNotOptimize(a1);
        benchmark::DoNotOptimize(a2);
        double x = kLower;
        std::int64_t n = 0;
        do {
            const long double lx = x;
            double y = static_cast<double>(a1 * lx + a0 + a2 * (lx * lx));
            benchmark::DoNotOptimize(y);
            ++n;
            x += nm::kCurveStep;
        } while (x <= kUpper);
        state.counters["samples"] = static_cast<double>(n);
    }
}
BENCHMARK(RequiredArithmetic)->Unit(benchmark::kMillisecond);

// (a') The same arithmetic through the curve sampler: its band test, bounds and reduction.
void SamplerOverBareArithmetic(benchmark::State& state) {
    for (auto _ : state) {
        nm::CurveSampler sampler(kLower, kUpper, 1920);
        sampler.Advance([](double x) { return x * x - 2.0; }, 1LL << 40);
        benchmark::DoNotOptimize(sampler.SampleCount());
    }
}
BENCHMARK(SamplerOverBareArithmetic)->Unit(benchmark::kMillisecond);

// (b) The program's sampling: EvaluateEquation at every x, the band test and the per-column
// reduction the chart draws.
void SamplingThroughEquation(benchmark::State& state) {
    PrepareProgram();
    for (auto _ : state) {
        nm::CurveSampler sampler(kLower, kUpper, 1920);
        sampler.Advance([](double x) { return nm::EvaluateEquation(x); }, 1LL << 40);
        benchmark::DoNotOptimize(sampler.SampleCount());
        state.counters["samples"] = static_cast<double>(sampler.SampleCount());
    }
}
BENCHMARK(SamplingThroughEquation)->Unit(benchmark::kMillisecond);

// (b') EvaluateEquation alone over the same x sequence, to tell its cost from the sampler's.
void EquationAlone(benchmark::State& state) {
    PrepareProgram();
    for (auto _ : state) {
        double x = kLower;
        do {
            double y = nm::EvaluateEquation(x);
            benchmark::DoNotOptimize(y);
            x += nm::kCurveStep;
        } while (x <= kUpper);
    }
}
BENCHMARK(EquationAlone)->Unit(benchmark::kMillisecond);

// (c) The graph command of the bisection window: a new graph window created, activated (the
// owner's confirmation and first step), built, and painted once offscreen.
// Opens the bisection graph of the prepared owner over [lower, upper] and paints it once.
void OpenAndPaintGraph(benchmark::State& state, const char* lower, const char* upper) {
    QWidget* owner = PrepareProgram();
    SetText(owner, "Edit6", lower);
    SetText(owner, "Edit7", upper);
    for (auto _ : state) {
        const auto before = owner->findChildren<RootGraphWindow*>();
        OpenBisectionGraph(static_cast<nm::RootWindow*>(owner));
        RootGraphWindow* graph = nullptr;
        for (RootGraphWindow* g : owner->findChildren<RootGraphWindow*>())
            if (!before.contains(g))
                graph = g;
        QPixmap picture = graph->grab();
        benchmark::DoNotOptimize(picture);
        state.counters["drawn points"] = graph->Curve()->count();
        state.PauseTiming();
        graph->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    SetText(owner, "Edit6", "-1000");
    SetText(owner, "Edit7", "1000");
}

void GraphWindowBuiltAndPainted(benchmark::State& state) {
    OpenAndPaintGraph(state, "-1000", "1000");
}
BENCHMARK(GraphWindowBuiltAndPainted)->Unit(benchmark::kMillisecond);

// (c0) The same command over [1, 1,002] (three samples): the fixed cost of a graph window, its
// activation and its first paint, whatever the interval.
void GraphWindowFixedCost(benchmark::State& state) {
    OpenAndPaintGraph(state, "1", "1,002");
}
BENCHMARK(GraphWindowFixedCost)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return nm::bench::RunQtBenchmarks(argc, argv);
}
