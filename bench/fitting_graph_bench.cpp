// SPDX-License-Identifier: GPL-3.0-or-later
// The four fitting graphs (least squares, Lagrange, Newton, piecewise linear) over [0, 2], over
// ±10⁶ and over ±10⁹: the graph command's new window drawn and painted once, and the curve alone
// computed from the turning points against sampling every 0,001.
#include <benchmark/benchmark.h>

#include "qt_bench.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QtCharts/QLineSeries>
#include <functional>
#include <string>
#include <vector>

#include "app/window_set.h"
#include "common/engine/curve_sampling.h"
#include "common/engine/number_text.h"
#include "common/graph_window.h"
#include "common/message_box.h"
#include "fitting/fitting_windows.h"
#include "fitting/lagrange_window.h"
#include "fitting/least_squares_window.h"
#include "fitting/newton_interpolation_window.h"
#include "fitting/piecewise_linear_window.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

void PrepareProgram() {
    static const bool ready = [] {
        SetMessageHandler([](const QString&, const QString&, MessageIcon) {});
        SetTerminateHandler([] {});
        QApplication::setQuitOnLastWindowClosed(false);
        CreateWindowSet();
        return true;
    }();
    (void)ready;
}

QString Text(double value) {
    return QString::fromStdString(FormatGeneral(value));
}

// Five points spread over [lower, upper], so that the interpolating polynomials turn three times.
struct Points {
    QStringList xs, ys;
};
Points Spread(double lower, double upper) {
    Points p;
    const double ys[] = {1, 3, 2, 5, 4};
    for (int i = 0; i < 5; ++i) {
        p.xs << Text(lower + (upper - lower) * i / 4.0);
        p.ys << Text(ys[i]);
    }
    return p;
}

void Fill(const std::function<QLineEdit*(int)>& x, const std::function<QLineEdit*(int)>& y,
          const Points& p) {
    for (int i = 0; i < p.xs.size(); ++i) {
        x(i)->setText(p.xs[i]);
        y(i)->setText(p.ys[i]);
    }
}

// Each graph: how its owner is given points over [lower, upper] and run, and its command.
struct Graph {
    const char* name;
    std::function<void(double, double)> run;
    std::function<QWidget*()> owner;
    std::function<QAction*()> command;
};

const std::vector<Graph>& Graphs() {
    static const std::vector<Graph> graphs{
        {"LeastSquares",
         [](double lower, double upper) {
             // The line through (lower, 0) and (upper, 1) crosses zero at lower: the graph runs
             // from lower to the largest x.
             Form16->Edit1->setText(QStringLiteral("2"));
             Form16->BitBtn1->click();
             Fill([](int i) { return Form16->PointX(i); }, [](int i) { return Form16->PointY(i); },
                  {{Text(lower), Text(upper)}, {QStringLiteral("0"), QStringLiteral("1")}});
             Form16->BitBtn2->click();
         },
         [] { return static_cast<QWidget*>(Form16); }, [] { return Form16->GraphItem(); }},
        {"Lagrange",
         [](double lower, double upper) {
             Form18->Edit25->setText(QStringLiteral("5"));
             Form18->BitBtn1->click();
             Fill([](int i) { return Form18->PointX(i); }, [](int i) { return Form18->PointY(i); },
                  Spread(lower, upper));
             Form18->Button1->click();
         },
         [] { return static_cast<QWidget*>(Form18); }, [] { return Form18->N12; }},
        {"Newton",
         [](double lower, double upper) {
             Form19->Edit25->setText(QStringLiteral("5"));
             Form19->Button2->click();
             Fill([](int i) { return Form19->PointX(i); }, [](int i) { return Form19->PointY(i); },
                  Spread(lower, upper));
             Form19->Button7->click();
         },
         [] { return static_cast<QWidget*>(Form19); }, [] { return Form19->N13; }},
        {"PiecewiseLinear",
         [](double lower, double upper) {
             Form29->Edit25->setText(QStringLiteral("5"));
             Form29->BitBtn1->click();
             Fill([](int i) { return Form29->PointX(i); }, [](int i) { return Form29->PointY(i); },
                  Spread(lower, upper));
             Form29->Button1Click();
         },
         [] { return static_cast<QWidget*>(Form29); }, [] { return Form29->N12; }},
    };
    return graphs;
}

// The graph command: a new graph window, shown, drawn and painted once offscreen.
void OpenAndPaint(benchmark::State& state, const Graph& graph, double lower, double upper) {
    PrepareProgram();
    graph.run(lower, upper);
    QWidget* owner = graph.owner();
    for (auto _ : state) {
        state.PauseTiming();
        graph.command()->setEnabled(true);
        const auto before = owner->findChildren<GraphWindow*>();
        state.ResumeTiming();
        graph.command()->trigger();
        GraphWindow* window = nullptr;
        for (GraphWindow* g : owner->findChildren<GraphWindow*>())
            if (!before.contains(g))
                window = g;
        QPixmap picture = window->grab();
        benchmark::DoNotOptimize(picture);
        state.PauseTiming();
        state.counters["drawn points"] = window->Curve()->count();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// The curve of a cubic with turning points inside the range, as the graphs compute it, against
// the sampler over [-1000, 1000] (2 000 001 samples): what computing instead of sampling saves.
double Cubic(double x) {
    return ((0.001 * x) - 0.5) * x * x + 3 * x - 7;
}
const std::vector<double> kCubic{-7, 3, -0.5, 0.001};

void CurveFromTurningPoints(benchmark::State& state) {
    for (auto _ : state) {
        const SampledCurve curve = SamplePolynomialCurve(-1000, 1000, 2048, kCubic, Cubic);
        benchmark::DoNotOptimize(curve.points.data());
    }
}
BENCHMARK(CurveFromTurningPoints)->Unit(benchmark::kMillisecond);

void CurveSampledEveryStep(benchmark::State& state) {
    for (auto _ : state) {
        CurveSampler sampler(-1000, 1000, 2048);
        sampler.Advance(Cubic, 1LL << 40);
        benchmark::DoNotOptimize(sampler.Points());
    }
}
BENCHMARK(CurveSampledEveryStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    struct Range {
        const char* name;
        double lower, upper;
    };
    return nm::bench::RunQtBenchmarks(argc, argv, [] {
        for (const Graph& graph : Graphs())
            for (const Range& range : {Range{"ZeroToTwo", 0, 2}, Range{"Million", -1e6, 1e6},
                                       Range{"Billion", -1e9, 1e9}})
                benchmark::RegisterBenchmark(
                    (std::string("Graph") + graph.name + "/" + range.name).c_str(),
                    [&graph, range](benchmark::State& state) {
                        OpenAndPaint(state, graph, range.lower, range.upper);
                    })
                    ->Unit(benchmark::kMillisecond);
    });
}
