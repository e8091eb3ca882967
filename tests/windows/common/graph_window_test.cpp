// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window base on its own: mark labels, automatic scaling and a long curve cancelled.
#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <QToolTip>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtTest>
#include <limits>

#include "common/graph_window.h"
#include "support/modal_watchdog.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

nm::GraphWindow* NewGraph() {
    auto* graph = new nm::GraphWindow({.objectName = "Graph",
                                       .caption = QStringLiteral("Γραφική παράσταση"),
                                       .chartTitle = QStringLiteral("Δοκιμή")});
    graph->ShowActivated();
    return graph;
}

} // namespace

class GraphWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void labelsBesideMarksOnceEachAndOnlyInView() {
        QScopedPointer<nm::GraphWindow> graph(NewGraph());
        graph->SetHorizontalMinimum(0);
        graph->SetHorizontalMaximum(10);
        graph->AddMark(2, 0, QStringLiteral("x1: 2"), Qt::blue);
        graph->AddMark(2, 0, QStringLiteral("x1: 2"), Qt::blue);
        graph->AddMark(2, 0, QStringLiteral("Ρίζα: 2"), Qt::red);
        graph->AddMark(5e6, 0, QStringLiteral("far"), Qt::blue);
        QCOMPARE(graph->Marks().size(), std::size_t(4));
        QCOMPARE(graph->VisibleLabels(), (QStringList{"x1: 2", "Ρίζα: 2"}));
        // Automatic scaling brings every mark into view.
        graph->SetAutomaticScaling(true);
        QVERIFY(graph->AxisX()->max() >= 5e6);
        QCOMPARE(graph->VisibleLabels(), (QStringList{"x1: 2", "Ρίζα: 2", "far"}));
        // A further series counts for the scaling too.
        QLineSeries* bars = graph->AddLineSeries("Series3", Qt::green);
        bars->replace(QList<QPointF>{{2, 0}, {2, 750}});
        graph->RescaleAxes();
        QVERIFY(graph->AxisY()->max() >= 750);
        QCOMPARE(graph->Marks().size(), std::size_t(4));
    }

    void tipShowsTheMarkUnderTheMouse() {
        QScopedPointer<nm::GraphWindow> graph(NewGraph());
        graph->AddMark(1.5, 0, QStringLiteral("Ρίζα: 1,5"), Qt::red);
        graph->AddMark(-2, 0.25, QStringLiteral("x1: -2"), Qt::blue);
        graph->SetAutomaticScaling(true);
        QVERIFY(QTest::qWaitForWindowExposed(graph.data()));
        QWidget* viewport = graph->View()->viewport();
        const QPointF onChart =
            graph->Chart()->mapToPosition(QPointF(-2, 0.25), graph->MarkSeries());
        const QPoint at = graph->View()->mapFromScene(graph->Chart()->mapToScene(onChart));
        QTest::mouseMove(viewport, at - QPoint(30, 30));
        QTest::mouseMove(viewport, at);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("x: -2\ny: 0,25"));
    }

    // A curve too long to wait for shows its progress; cancelling keeps what was drawn.
    void longCurveCanBeCancelled() {
        QScopedPointer<nm::GraphWindow> graph(NewGraph());
        const ExpectModal progressIsCancelledHere;
        bool sawProgress = false;
        // Runs at the first moment the drawing lets events through, which is when it shows
        // its progress.
        QTimer::singleShot(0, graph.data(), [&] {
            if (auto* progress =
                    graph->findChild<QProgressDialog*>(QStringLiteral("CurveProgress"))) {
                sawProgress = progress->isVisible();
                progress->cancel();
            }
        });
        const bool complete = graph->DrawCurve(
            0.0, 1e12, [](double x) { return x; }, Qt::red);
        QVERIFY(!complete);
        QVERIFY(sawProgress);
        QVERIFY(graph->CurveEvaluationCount() > 0);
        QVERIFY(graph->CurveEvaluationCount() < std::numeric_limits<int>::max());
        QVERIFY(graph->Curve()->count() > 0);
        QCOMPARE(graph->Curve()->at(0), QPointF(0, 0));
        QVERIFY(!graph->findChild<QProgressDialog*>(QStringLiteral("CurveProgress")));
    }
};

NM_WINDOW_TEST_MAIN(GraphWindowTest)
#include "graph_window_test.moc"
