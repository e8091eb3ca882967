// SPDX-License-Identifier: GPL-3.0-or-later
// The tip of a graph's point under a real window system: the X pointer moved onto a point shows
// the point's coordinates and keeps them while it rests there.
#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/app_style.h"
#include "app/window_set.h"
#include "common/graph_window.h"
#include "fitting/fitting_windows.h"
#include "fitting/least_squares_graph_window.h"
#include "fitting/least_squares_window.h"
#include "fitting/piecewise_linear_graph_window.h"
#include "fitting/piecewise_linear_window.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

using namespace nm;

namespace {

// A graph on the screen, and the point of one of its series to hover.
struct Hovered {
    GraphWindow* graph = nullptr;
    QXYSeries* series = nullptr;
    QPointF point;
};

Hovered MarksOfTheBase() {
    auto* graph = new GraphWindow({.objectName = "Graph",
                                   .caption = QStringLiteral("Γραφική παράσταση"),
                                   .chartTitle = QStringLiteral("Δοκιμή")});
    graph->AddMark(1.5, 0, QStringLiteral("Ρίζα: 1,5"), Qt::red);
    graph->AddMark(-2, 0.25, QStringLiteral("x1: -2"), Qt::blue);
    graph->SetAutomaticScaling(true);
    return {graph, graph->MarkSeries(), QPointF(-2, 0.25)};
}

Hovered FurtherPointSeries() {
    auto* graph = new GraphWindow({.objectName = "Graph",
                                   .caption = QStringLiteral("Γραφική παράσταση"),
                                   .chartTitle = QStringLiteral("Δοκιμή")});
    QScatterSeries* points = graph->AddPointSeries("Series3", Qt::green);
    points->replace(QList<QPointF>{{0, 0}, {3, 1.5}, {6, -1}});
    graph->SetAutomaticScaling(true);
    return {graph, points, QPointF(3, 1.5)};
}

// The least-squares line of three points, its graph opened from the method window.
Hovered LeastSquaresGraph() {
    Form16->show();
    Widget<QLineEdit>(Form16, "Edit1")->setText(QStringLiteral("3"));
    Widget<QPushButton>(Form16, "BitBtn1")->click();
    const QStringList xs{"0", "1", "2"}, ys{"1", "3", "4"};
    for (int i = 0; i < 3; ++i) {
        Child<QLineEdit>(Form16, QStringLiteral("X%1").arg(i + 1).toLatin1().constData())
            ->setText(xs[i]);
        Child<QLineEdit>(Form16, QStringLiteral("Y%1").arg(i + 1).toLatin1().constData())
            ->setText(ys[i]);
    }
    Widget<QPushButton>(Form16, "BitBtn2")->click();
    TForm34* graph = OpenNewGraph<TForm34>(Form16, Widget<QAction>(Form16, "N2"));
    if (graph == nullptr)
        return {};
    // "Εμφάνιση σημείων...": the points join the line.
    graph->findChild<QAction*>(QStringLiteral("N3"))->trigger();
    return {graph, graph->MarkSeries(), QPointF(1, 3)};
}

// Piecewise linear interpolation: the joining line runs through every point.
Hovered PiecewiseLinearGraph() {
    Form29->show();
    Widget<QLineEdit>(Form29, "Edit25")->setText(QStringLiteral("3"));
    Widget<QPushButton>(Form29, "BitBtn1")->click();
    const QStringList xs{"1", "2", "3"}, ys{"0", "5", "1"};
    for (int i = 0; i < 3; ++i) {
        Form29->PointX(i)->setText(xs[i]);
        Form29->PointY(i)->setText(ys[i]);
    }
    Widget<QPushButton>(Form29, "Button1")->click();
    TForm38* graph = OpenNewGraph<TForm38>(Form29, Widget<QAction>(Form29, "N12"));
    if (graph == nullptr)
        return {};
    return {graph, graph->MarkSeries(), QPointF(2, 5)};
}

Hovered Make(const QString& name) {
    if (name == QLatin1String("base marks"))
        return MarksOfTheBase();
    if (name == QLatin1String("further points"))
        return FurtherPointSeries();
    if (name == QLatin1String("piecewise linear"))
        return PiecewiseLinearGraph();
    return LeastSquaresGraph();
}

// Where a point of a series is drawn, on the screen.
QPoint GlobalPosition(const Hovered& h) {
    QChart* chart = h.graph->Chart();
    const QPointF onChart = chart->mapToPosition(h.point, h.series);
    QChartView* view = h.graph->View();
    return view->viewport()->mapToGlobal(view->mapFromScene(chart->mapToScene(onChart)));
}

} // namespace

class GraphTipTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MessageRecorder> recorder_;

  private Q_SLOTS:
    void initTestCase() {
        // Only a window system moves a real pointer and delivers its motion as the user's.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server: the test runs under xvfb-run with QT_QPA_PLATFORM=xcb");
        recorder_ = std::make_unique<MessageRecorder>();
        // The program's own style and palette, as a student sees the graphs.
        ApplyApplicationStyle();
        EnsureWindowSet();
    }
    void cleanupTestCase() {
        HideAllWindows();
        recorder_.reset();
    }

    void tipShowsThePointUnderTheRealPointer_data() {
        QTest::addColumn<QString>("graph");
        QTest::addColumn<QString>("tip");
        QTest::newRow("base marks") << "base marks"
                                    << "x: -2\ny: 0,25";
        QTest::newRow("further points") << "further points"
                                        << "x: 3\ny: 1,5";
        QTest::newRow("least squares") << "least squares"
                                       << "x: 1\ny: 3";
        QTest::newRow("piecewise linear") << "piecewise linear"
                                          << "x: 2\ny: 5";
    }

    void tipShowsThePointUnderTheRealPointer() {
        QFETCH(QString, graph);
        QFETCH(QString, tip);
        const Hovered h = Make(graph);
        QVERIFY(h.graph);
        const std::unique_ptr<GraphWindow, std::function<void(GraphWindow*)>> closeAtEnd(
            h.graph, [](GraphWindow* window) {
                window->close();
                DestroyClosedWindows();
            });
        h.graph->ShowActivated();
        h.graph->move(0, 0);
        QVERIFY(QTest::qWaitForWindowExposed(h.graph));
        QTest::qWait(100);
        const QPoint at = GlobalPosition(h);
        QVERIFY(h.graph->screen()->geometry().contains(at));

        // The pointer comes from beside the point, as a hand moves it, and rests on it.
        QCursor::setPos(at - QPoint(40, 40));
        QTest::qWait(50);
        for (int step = 4; step >= 0; --step) {
            QCursor::setPos(at - QPoint(step, step));
            QTest::qWait(20);
        }
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
        // Longer than a tip takes to fade once its reason is gone: it stays while the pointer
        // rests on the point.
        QTest::qWait(1500);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);

        // Off the point, the tip goes.
        QCursor::setPos(at + QPoint(60, 60));
        QTRY_VERIFY(!QToolTip::isVisible());
    }
};

NM_WINDOW_TEST_MAIN(GraphTipTest)
#include "graph_tip_test.moc"
