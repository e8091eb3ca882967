// SPDX-License-Identifier: GPL-3.0-or-later
// The trapezoid graph: the integrand of the last trapezoid run and its trapezoids.
#include "integration/trapezoid_graph_window.h"

#include <QLineSeries>
#include <QList>
#include <QPointF>

#include "common/engine/graph_axes.h"

namespace nm {

TForm35::TForm35(QWidget* owner, QAction* ownerGraphCommand)
    : GraphWindow({.objectName = "Form35",
                   .caption = QStringLiteral("Γραφική παράσταση - Μέθοδος τραπεζίου"),
                   .chartTitle = QStringLiteral("Μέθοδος Τραπεζίου"),
                   .owner = owner,
                   .ownerGraphCommand = ownerGraphCommand}) {
    AddGridMenu("N1", "N2", "N3", QStringLiteral("Προβολή  πλέγματος"));
    series2_ = AddLineSeries("Series2", QColor(0x00, 0xFF, 0x00));
    series3_ = AddLineSeries("Series3", Qt::blue);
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

    // The nodes, stepped by repeated addition as the builder always stepped them. The vertical
    // lines are one path down and up again at each node, so that a long run of nodes stays one
    // series; the path between them runs along the axis, the trapezoids' base.
    QList<QPointF> bars;
    QList<QPointF> tops;
    if (plot.h > 0.0) {
        for (double x = plot.lower; x <= plot.upper; x += plot.h) {
            const double y = f(x);
            if (y < -kAxisLimit || y > kAxisLimit)
                continue;
            bars << QPointF(x, 0.0) << QPointF(x, y) << QPointF(x, 0.0);
            tops << QPointF(x, y);
        }
    }
    series2_->replace(bars);
    series3_->replace(tops);
    RescaleAxes();
    return true;
}

} // namespace nm
