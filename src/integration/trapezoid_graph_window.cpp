// SPDX-License-Identifier: GPL-3.0-or-later
// The trapezoid graph: the integrand of the last trapezoid run and its trapezoids.
#include "integration/trapezoid_graph_window.h"

#include <QLineSeries>
#include <QList>
#include <QPointF>

#include "common/engine/curve_sampling.h"
#include "common/engine/graph_axes.h"
#include "common/long_run.h"

namespace nm {

namespace {
// More columns than any screen has pixels across a chart.
constexpr int kNodeColumns = 8192;
constexpr std::int64_t kNodeSlice = 65536;
} // namespace

TForm35::TForm35(QWidget* owner, QAction* ownerGraphCommand)
    : GraphWindow({.objectName = "Form35",
                   .caption = QStringLiteral("Γραφική παράσταση - Μέθοδος τραπεζίου"),
                   .chartTitle = QStringLiteral("Μέθοδος Τραπεζίου"),
                   .owner = owner,
                   .ownerGraphCommand = ownerGraphCommand}) {
    AddGridMenu("N1", "N2", "N3", QStringLiteral("Προβολή  πλέγματος"));
}

void TForm35::ChartBuilt() {
    series2_ = AddLineSeries("Series2", QColor(0x00, 0xFF, 0x00));
    series3_ = AddLineSeries("Series3", Qt::blue);
}

QLineSeries* TForm35::Series2() {
    EnsureChart();
    return series2_;
}

QLineSeries* TForm35::Series3() {
    EnsureChart();
    return series3_;
}

bool TForm35::Plot(const TrapezoidPlot& plot) {
    SetAutomaticScaling(true);
    SetGridVisible(true);
    SetGridCentred(true);
    // Each end is checked against the other end in force: move the nearer end first.
    if (plot.lower <= HorizontalRange().maximum) {
        SetHorizontalMinimum(plot.lower);
        SetHorizontalMaximum(plot.upper);
    } else {
        SetHorizontalMaximum(plot.upper);
        SetHorizontalMinimum(plot.lower);
    }
    const auto f = [&plot](double x) { return Integrand(plot.k, x, plot.parameters); };
    if (!DrawCurve(plot.lower, plot.upper, f, Qt::red))
        return false;

    // The nodes, stepped by h by repeated addition from X_α, within the same vertical band as the
    // curve. A fine subdivision has far more nodes than the chart has pixel columns: they are
    // reduced per column like the curve, which draws the same bars and the same joining line,
    // and their sampling can be stopped like the curve's.
    std::vector<CurvePoint> nodes;
    if (plot.h > 0.0) {
        CurveSampler sampler(plot.lower, plot.upper, kNodeColumns, -kAxisLimit, kAxisLimit, plot.h);
        LongRun longRun(this, QStringLiteral("Σχεδίαση των τραπεζίων..."), "NodeProgress");
        while (!sampler.Advance(f, kNodeSlice))
            if (!longRun.KeepGoing(sampler.Progress()))
                return false;
        nodes = sampler.Points();
    } else {
        // Equal limits: the one node.
        const double y = f(plot.lower);
        if (-kAxisLimit <= y && y <= kAxisLimit)
            nodes.push_back({plot.lower, y});
    }
    QList<QPointF> bars;
    QList<QPointF> tops;
    // Each vertical line is a path up from the axis and down again, so that all of them stay one
    // series; between nodes the path runs along the axis, the trapezoids' base.
    for (const CurvePoint& node : nodes) {
        bars << QPointF(node.x, 0.0) << QPointF(node.x, node.y) << QPointF(node.x, 0.0);
        tops << QPointF(node.x, node.y);
    }
    series2_->replace(bars);
    series3_->replace(tops);
    RescaleAxes();
    return true;
}

} // namespace nm
