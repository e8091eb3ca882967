// SPDX-License-Identifier: GPL-3.0-or-later
// The piecewise linear graph: the points in red, joined by straight red lines in increasing x.
#include "fitting/piecewise_linear_graph_window.h"

#include <QLineEdit>
#include <QPointer>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <algorithm>

#include "common/handler_guard.h"
#include "common/numeric_field.h"
#include "fitting/point_entry_window.h"

namespace nm {

namespace {

GraphSetup SetupOf(PointEntryWindow* owner) {
    return {.objectName = "Form38",
            .caption = QStringLiteral("Γραφική παράσταση - Τμηματικά γραμμική παρεμβολή"),
            .chartTitle = QStringLiteral("Τμηματικά γραμμική παρεμβολή"),
            .owner = owner,
            .ownerGraphCommand = owner ? owner->GraphCommand() : nullptr};
}

} // namespace

TForm38::TForm38(PointEntryWindow* owner) : GraphWindow(SetupOf(owner)) {
    AddGridMenu("N1", "N2", "N3");
}

void TForm38::ChartBuilt() {
    // Here the points are the first series and the line drawn from them the second.
    MarkSeries()->setObjectName(QStringLiteral("Series1"));
    MarkSeries()->setColor(Qt::red);
    Curve()->setObjectName(QStringLiteral("Series2"));
    Curve()->setColor(Qt::red);
}

PointEntryWindow* TForm38::TheOwner() const {
    return static_cast<PointEntryWindow*>(Owner());
}

void TForm38::Build() {
    PointEntryWindow* owner = TheOwner();
    if (!owner)
        return;
    SetAutomaticScaling(true);
    SetGridCentred(true);
    SetGridVisible(true);
    const int n = FieldInt(owner->Edit25);
    QList<QPointF> line;
    for (int i = 0; i < n && i < PointEntryWindow::kMaxPoints; ++i) {
        const QPointF point(FieldFloat(owner->PointX(i)), FieldFloat(owner->PointY(i)));
        AddMark(point.x(), point.y(), QString(), QColor(Qt::red));
        line.append(point);
    }
    // The line series takes its data from the point series and joins it in increasing x.
    std::stable_sort(line.begin(), line.end(),
                     [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    Curve()->replace(line);
    RescaleAxes();
}

void OpenPiecewiseLinearGraph(PointEntryWindow* owner) {
    if (!owner)
        return;
    QPointer<TForm38> graph = new TForm38(owner);
    graph->ShowActivated();
    if (graph)
        RunGuarded([&] { graph->Build(); });
}

} // namespace nm
