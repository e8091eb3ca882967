// SPDX-License-Identifier: GPL-3.0-or-later
// The root-finding graphs driving their method windows: creation, activation, marks, stepping,
// life cycle, grid and refused ranges.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtTest>
#include <memory>

#include "app/window_set.h"
#include "common/engine/curve_sampling.h"
#include "linear/linear_windows.h"
#include "roots/bisection_graph_window.h"
#include "roots/equation_window.h"
#include "roots/newton_graph_window.h"
#include "roots/regula_falsi_graph_window.h"
#include "roots/root_graphs.h"
#include "roots/roots_windows.h"
#include "roots/secant_graph_window.h"
#include "support/root_test_support.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

using OpenFunction = void (*)(nm::RootWindow*);

// Scans the application's windows for an object name and returns the first match, or nullptr,
// which marksOfEachGraph turns into a skip.
QWidget* WindowNamed(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// The equation x^2 - 2, coefficients from α0 up.
const QStringList kParabola{"-2", "0", "1"};

void SetText(QWidget* owner, const char* field, const QString& text) {
    Child<QLineEdit>(owner, field)->setText(text);
}

QString Text(QWidget* owner, const char* field) {
    return Child<QLineEdit>(owner, field)->text();
}

// Types the settings of a run into the owner: its one or two starting values, N and ε.
void Settings(QWidget* owner, const QString& first, const QString& second,
              const QString& limit = QStringLiteral("100"),
              const QString& accuracy = QStringLiteral("0,001")) {
    // A null second value leaves Edit7 alone; Newton passes one because its Edit7 shows -X0.
    SetText(owner, "Edit6", first);
    if (!second.isNull())
        SetText(owner, "Edit7", second);
    SetText(owner, "Edit10", limit);
    SetText(owner, "Edit11", accuracy);
}

// Opens a graph through open() and returns the window it created.
RootGraphWindow* OpenNew(QWidget* owner, OpenFunction open) {
    // Takes a snapshot of the owner's graph children, calls the opener, then returns the first
    // graph missing from the snapshot. The result is nullptr if the opener made none. The owner
    // must really be a RootWindow for the static_cast.
    const auto before = owner->findChildren<RootGraphWindow*>();
    open(static_cast<nm::RootWindow*>(owner));
    for (RootGraphWindow* graph : owner->findChildren<RootGraphWindow*>())
        if (!before.contains(graph))
            return graph;
    return nullptr;
}

QStringList MarkLabels(const RootGraphWindow* graph) {
    // Mark labels in the order the graph added them; tests slice off the starting marks with
    // mid().
    QStringList labels;
    for (const nm::GraphMark& mark : graph->Marks())
        labels << mark.label;
    return labels;
}

QList<QPointF> MarkPoints(RootGraphWindow* graph) {
    // Marks sit on the x axis, so each point is (x, 0).
    return graph->MarkSeries()->points();
}

void PressF3(RootGraphWindow* graph) {
    // The solve item's object name comes from the graph's profile, so one helper serves every
    // method's graph. It also checks that the item is bound to F3 before triggering it.
    const char* item = graph->Profile().solveItem;
    auto* action = graph->findChild<QAction*>(QString::fromLatin1(item));
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F3));
    action->trigger();
}

} // namespace

// A single recorder lives for the whole case and is cleared before each test; bisection_ and
// newton_ are looked up once as the owners most tests use.
class RootGraphTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MessageRecorder> messages_;
    QWidget* bisection_ = nullptr;
    QWidget* newton_ = nullptr;

  private Q_SLOTS:
    void initTestCase() {
        // The recorder is made before EnsureWindowSet, so it is already in place while the windows
        // are built.
        messages_ = std::make_unique<MessageRecorder>();
        EnsureWindowSet();
        bisection_ = WindowNamed(QStringLiteral("Form3"));
        newton_ = WindowNamed(QStringLiteral("Form7"));
        // Every test needs both owners and the equation entry window.
        QVERIFY(bisection_ && newton_ && EXISOSEIS);
    }

    void cleanupTestCase() {
        // Closes every graph still shown by the four method windows, so they can be destroyed
        // while the recorder still exists; the recorder is dropped last.
        for (QWidget* owner :
             {WindowNamed(QStringLiteral("Form3")), WindowNamed(QStringLiteral("Form4")),
              WindowNamed(QStringLiteral("Form6")), WindowNamed(QStringLiteral("Form7"))})
            if (owner)
                for (RootGraphWindow* graph : owner->findChildren<RootGraphWindow*>())
                    if (graph->isVisible())
                        graph->close();
        DestroyClosedWindows();
        messages_.reset();
    }

    void init() { messages_->Clear(); }

    // The instances made at start-up are never shown, but their creation acted on the owners.
    void startUpInstancesPreparedTheirOwners() {
        // Form5 and Form33 are created at start-up as hidden child windows of the bisection and
        // Newton owners.
        QVERIFY(Form5 && Form33);
        QVERIFY(!Form5->isVisible());
        QCOMPARE(Form5->parentWidget(), bisection_);
        QCOMPARE(Form33->parentWidget(), newton_);
        QVERIFY(Form5->isWindow());
        // Their creation left the bisection owner in step mode with Button1 enabled and the Newton
        // owner with RadioButton1 checked.
        QVERIFY(Child<QRadioButton>(bisection_, "RadioButton3")->isChecked());
        QVERIFY(Child<QPushButton>(bisection_, "Button1")->isEnabled());
        QVERIFY(Child<QRadioButton>(newton_, "RadioButton1")->isChecked());
        QVERIFY(Form14 && Form15);
    }

    void layoutOfTheGraphWindow() {
        AcceptPolynomial(kParabola);
        Settings(bisection_, QStringLiteral("0"), QStringLiteral("2"));
        // A QPointer turns null once the window is deleted, which the last check uses.
        QPointer<RootGraphWindow> graph = OpenNew(bisection_, OpenBisectionGraph);
        QVERIFY(graph);
        QCOMPARE(graph->objectName(), QStringLiteral("Form5"));
        QCOMPARE(graph->windowTitle(), QStringLiteral("Γραφική παράσταση - Μέθοδος διχοτόμησης"));
        QCOMPARE(graph->Chart()->title(), QStringLiteral("Μέθοδος διχοτόμησης"));
        QVERIFY(graph->Chart()->titleFont().bold());
        QCOMPARE(graph->Chart()->titleFont().pixelSize(), 12);
        QVERIFY(!graph->Chart()->legend()->isVisible());
        QCOMPARE(graph->Chart()->animationOptions(), QChart::NoAnimation);
        QVERIFY(!graph->Curve()->useOpenGL());
        // The central widget has a fixed size of 855 by 431.
        QCOMPARE(graph->centralWidget()->size(), QSize(855, 431));
        QVERIFY(graph->testAttribute(Qt::WA_DeleteOnClose));
        auto menus = graph->menuBar()->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0]->text(), QStringLiteral("Μέθοδος"));
        QCOMPARE(menus[1]->text(), QStringLiteral("Προβολή"));
        QCOMPARE(Child<QAction>(graph, "N2")->text(), QStringLiteral("Επίλυση μεθόδου..."));
        QCOMPARE(Child<QAction>(graph, "N4")->text(), QStringLiteral("Προβολή πλέγματος"));
        QCOMPARE(Child<QAction>(graph, "N5")->text(), QStringLiteral("Απόκρυψη πλέγματος"));
        // Tool tips print x and y with comma decimals on two lines.
        QCOMPARE(nm::GraphWindow::TipText(QPointF(1.5, -0.25)), QStringLiteral("x: 1,5\ny: -0,25"));
        graph->close();
        DestroyClosedWindows();
        // WA_DeleteOnClose together with DestroyClosedWindows has deleted the window.
        QVERIFY(!graph);
    }

    // The worked example: x^2 - 2 on [0, 2].
    void bisectionExample() {
        AcceptPolynomial(kParabola);
        Settings(bisection_, QStringLiteral("0"), QStringLiteral("2"));
        RootGraphWindow* graph = OpenNew(bisection_, OpenBisectionGraph);
        QVERIFY(graph && graph->isVisible());
        QVERIFY(messages_->messages.isEmpty());

        // The owner shows the first step, in step mode, with its start used up.
        QVERIFY(Child<QRadioButton>(bisection_, "RadioButton3")->isChecked());
        // Opening the graph already took the first step: the midpoint of [0, 2] is 1 with count 1,
        // and Button1 and Button3 are used up.
        QCOMPARE(Text(bisection_, "Edit3"), QStringLiteral("1"));
        QCOMPARE(Text(bisection_, "Edit1"), QStringLiteral("1"));
        QCOMPARE(Text(bisection_, "Edit4"), QStringLiteral("1"));
        QCOMPARE(Text(bisection_, "Edit5"), QStringLiteral("2"));
        QCOMPARE(Text(bisection_, "Edit2"), QStringLiteral("1"));
        QVERIFY(!Child<QPushButton>(bisection_, "Button1")->isEnabled());
        QVERIFY(!Child<QPushButton>(bisection_, "Button3")->isEnabled());
        QVERIFY(Child<QPushButton>(bisection_, "Button6")->isEnabled());

        // The parabola, one point per 0,001 with both ends, and the two blue starting marks.
        QCOMPARE(graph->CurveSampleCount(), 2001);
        QCOMPARE(graph->Curve()->count(), 2001);
        QCOMPARE(graph->Curve()->at(0), QPointF(0, -2));
        // The last x is compared with a tolerance because repeated 0,001 steps need not land
        // exactly on 2.
        QVERIFY(qAbs(graph->Curve()->at(2000).x() - 2.0) < 1e-9);
        QCOMPARE(graph->Curve()->color(), QColor(Qt::red));
        QCOMPARE(MarkLabels(graph), (QStringList{"x1: 0", "x2: 2"}));
        QCOMPARE(MarkPoints(graph), (QList<QPointF>{{0, 0}, {2, 0}}));
        QCOMPARE(graph->Marks()[0].colour, QColor(Qt::blue));
        QCOMPARE(graph->Marks()[1].colour, QColor(Qt::blue));
        // Automatic scaling shows all of it; the grid is on.
        QVERIFY(graph->AxisX()->min() <= 0 && graph->AxisX()->max() >= 2);
        QVERIFY(graph->AxisY()->min() <= -2 && graph->AxisY()->max() >= 2);
        // Scaling fits the data without running far beyond it.
        QVERIFY(graph->AxisX()->max() < 10);
        QVERIFY(graph->GridVisible());

        // F(1) = -1 < 0, so the interval becomes [1, 2] and F3 takes the midpoint 1,5 with count
        // 2.
        PressF3(graph);
        QCOMPARE(Text(bisection_, "Edit1"), QStringLiteral("1,5"));
        QCOMPARE(Text(bisection_, "Edit2"), QStringLiteral("2"));
        // F3 appends three marks after the two starting ones; only the root mark is red.
        QCOMPARE(MarkLabels(graph).mid(2), (QStringList{"x1: 1", "x2: 1,5", "Ρίζα: 1,5"}));
        QCOMPARE(MarkPoints(graph).mid(2), (QList<QPointF>{{1, 0}, {1.5, 0}, {1.5, 0}}));
        QCOMPARE(graph->Marks()[4].colour, QColor(Qt::red));
        QVERIFY(graph->VisibleLabels().contains(QStringLiteral("Ρίζα: 1,5")));
        // The starting marks remain visible next to the new ones.
        QVERIFY(graph->VisibleLabels().contains(QStringLiteral("x1: 0")));
        QVERIFY(messages_->messages.isEmpty());
        graph->close();
    }

    // Every graph: its starting marks, the owner's first step, and the marks F3 adds.
    void marksOfEachGraph_data() {
        QTest::addColumn<QString>("owner");
        // Opener functions travel as void*, a type QTest columns accept, and are cast back to
        // OpenFunction before use.
        QTest::addColumn<void*>("open");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("startLabels");
        QTest::addColumn<QList<QPointF>>("startPoints");
        QTest::addColumn<QStringList>("stepLabels");
        QTest::addColumn<QList<QPointF>>("stepPoints");
        QTest::addColumn<QList<QColor>>("stepColours");
        const QColor blue(Qt::blue), red(Qt::red);
        // Fourteen-digit values, matched within 1e-13 in marksOfEachGraph rather than compared
        // exactly.
        const double third = 1.33333333333333, tenSevenths = 1.42857142857143;
        QTest::newRow("bisection")
            << "Form3" << reinterpret_cast<void*>(&OpenBisectionGraph) << "0"
            << "2" << QStringList{"x1: 0", "x2: 2"} << QList<QPointF>{{0, 0}, {2, 0}}
            << QStringList{"x1: 1", "x2: 1,5", "Ρίζα: 1,5"}
            << QList<QPointF>{{1, 0}, {1.5, 0}, {1.5, 0}} << QList<QColor>{blue, blue, red};
        // Regula falsi: the owner's first step is the chord point 1 on [0, 2]. F3 moves to [1, 2]
        // and gives 1 + 1·1/3 = 4/3, with x2 still 2.
        QTest::newRow("regula falsi")
            << "Form4" << reinterpret_cast<void*>(&OpenRegulaFalsiGraph) << "0"
            << "2" << QStringList{"x1: 0", "x2: 2"} << QList<QPointF>{{0, 0}, {2, 0}}
            << QStringList{"x1: 1,33333333333333", "x2: 2", "Ρίζα: 1,33333333333333"}
            << QList<QPointF>{{third, 0}, {2, 0}, {third, 0}} << QList<QColor>{blue, blue, red};
        QTest::newRow("secant") << "Form6" << reinterpret_cast<void*>(&OpenSecantGraph) << "1"
                                << "2" << QStringList{"x0: 1", "x1: 2"}
                                << QList<QPointF>{{1, 0}, {2, 0}}
                                << QStringList{"Ρίζα 1ης επανάληψης: 1,33333333333333",
                                               "x: 1,33333333333333",
                                               "Εξαγόμενη Ρίζα: 1,42857142857143"}
                                << QList<QPointF>{{third, 0}, {third, 0}, {tenSevenths, 0}}
                                << QList<QColor>{red, blue, red};
        // Newton takes one start, so the second value is null. Both starting marks are labelled 2,
        // placed at -2 and 2. The owner's first step from 2 is 2 - 2/4 = 1,5, and F3 gives 1,5 -
        // 0,25/3 = 1,41666….
        QTest::newRow("newton") << "Form7" << reinterpret_cast<void*>(&OpenNewtonGraph) << "2"
                                << QString() << QStringList{"-x0: 2", "x0: 2"}
                                << QList<QPointF>{{-2, 0}, {2, 0}}
                                << QStringList{"x1: 1,5", "Ρίζα: 1,41666666666667"}
                                << QList<QPointF>{{1.5, 0}, {1.41666666666667, 0}}
                                << QList<QColor>{blue, red};
    }

    void marksOfEachGraph() {
        QFETCH(QString, owner);
        QFETCH(void*, open);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, startLabels);
        QFETCH(QList<QPointF>, startPoints);
        QFETCH(QStringList, stepLabels);
        QFETCH(QList<QPointF>, stepPoints);
        QFETCH(QList<QColor>, stepColours);
        QWidget* window = WindowNamed(owner);
        if (!window)
            QSKIP("that method window is not part of the program yet");
        AcceptPolynomial(kParabola);
        Settings(window, first, second);
        RootGraphWindow* graph = OpenNew(window, reinterpret_cast<OpenFunction>(open));
        QVERIFY(graph && graph->isVisible());
        QCOMPARE(MarkLabels(graph), startLabels);
        QCOMPARE(MarkPoints(graph), startPoints);
        QVERIFY(graph->Curve()->count() > 0);
        // After opening, each owner is in step mode with its next step available.
        QVERIFY(Child<QPushButton>(window, "Button6")->isEnabled());
        PressF3(graph);
        // Only the marks F3 appended are compared, after the starting marks.
        QCOMPARE(MarkLabels(graph).mid(startLabels.size()), stepLabels);
        const auto points = MarkPoints(graph).mid(startLabels.size());
        QCOMPARE(points.size(), stepPoints.size());
        for (int i = 0; i < points.size(); ++i) {
            QVERIFY(qAbs(points[i].x() - stepPoints[i].x()) < 1e-13);
            QCOMPARE(points[i].y(), 0.0);
            QCOMPARE(graph->Marks()[startLabels.size() + i].colour, stepColours[i]);
        }
        QCOMPARE(messages_->Texts(), QStringList());
        graph->close();
    }

    // F3 enables the owner's next step itself; at the limit the step takes no further midpoint
    // and repeats the verdict of the limit, so the count never runs past it.
    void steppingPastTheVerdictRepeatsIt() {
        AcceptPolynomial(kParabola);
        // The limit is N = 3; opening the graph already used count 1.
        Settings(bisection_, QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("3"));
        RootGraphWindow* graph = OpenNew(bisection_, OpenBisectionGraph);
        QVERIFY(graph);
        // Count 2, still under the limit, so no verdict is raised.
        PressF3(graph);
        QVERIFY(messages_->messages.isEmpty());
        PressF3(graph); // the third midpoint reaches the limit
        QCOMPARE(messages_->Texts(), QStringList{"Η μέθοδος δεν συγκλίνει!"});
        QCOMPARE(messages_->messages.back().title, QStringLiteral("Αποτελέσματα μεθόδου"));
        QVERIFY(!Child<QPushButton>(bisection_, "Button6")->isEnabled());
        const QString limitRoot = Text(bisection_, "Edit1");
        // A press past the limit adds no midpoint: the verdict repeats, the count stays 3 and the
        // root stays unchanged.
        PressF3(graph);
        QCOMPARE(messages_->Texts(),
                 (QStringList{"Η μέθοδος δεν συγκλίνει!", "Η μέθοδος δεν συγκλίνει!"}));
        QCOMPARE(Text(bisection_, "Edit2"), QStringLiteral("3"));
        QCOMPARE(Text(bisection_, "Edit1"), limitRoot);
        graph->close();
    }

    // A graph's F3 after a direct run that reached the largest count: the step takes no further
    // point, the count stays where it is (it would overflow) and the limit's verdict repeats.
    void stepAtTheLargestCount_data() {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<void*>("open");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("bisection") << "Form3" << reinterpret_cast<void*>(&OpenBisectionGraph) << "0"
                                   << "2";
        QTest::newRow("newton") << "Form7" << reinterpret_cast<void*>(&OpenNewtonGraph) << "1"
                                << QString();
    }
    void stepAtTheLargestCount() {
        QFETCH(QString, owner);
        QFETCH(void*, open);
        QFETCH(QString, first);
        QFETCH(QString, second);
        // The QByteArray outlives the driver, which keeps the pointer to these characters.
        const QByteArray name = owner.toLatin1(); // the driver keeps the name's characters
        RootWindowDriver driver(name.constData());
        AcceptPolynomial(kParabola);
        // A short stepped run from Button3 leaves the owner in a state from which the graph can be
        // opened.
        driver.Prepare(first, second.isNull() ? std::nullopt : std::optional<QString>(second), "10",
                       "0,001", true);
        driver.Button("Button3")->click();
        RootGraphWindow* graph = OpenNew(driver.Window(), reinterpret_cast<OpenFunction>(open));
        QVERIFY(graph);
        messages_->Clear();
        // 2147483647 is the largest int. With ε 0 the direct run goes all the way to that limit,
        // as the expected verdict and count show.
        driver.Prepare(first, second.isNull() ? std::nullopt : std::optional<QString>(second),
                       "2147483647", "0", false);
        driver.Button("Button3")->click();
        QCOMPARE(messages_->Texts(), QStringList{kDiverges});
        QCOMPARE(driver.Text("Edit2"), QStringLiteral("2147483647"));
        const QString root = driver.Text("Edit1");
        // F3 now meets a count that cannot grow: it repeats the verdict and leaves the count and
        // the root as they are.
        PressF3(graph);
        QCOMPARE(messages_->Texts(), (QStringList{kDiverges, kDiverges}));
        QCOMPARE(driver.Text("Edit2"), QStringLiteral("2147483647"));
        QCOMPARE(driver.Text("Edit1"), root);
        graph->close();
        DestroyClosedWindows();
    }

    void twoGraphsAreIndependentAndClosingOneDisablesTheItem() {
        AcceptPolynomial(kParabola);
        Settings(bisection_, QStringLiteral("0"), QStringLiteral("2"));
        QPointer<RootGraphWindow> first = OpenNew(bisection_, OpenBisectionGraph);
        QPointer<RootGraphWindow> second = OpenNew(bisection_, OpenBisectionGraph);
        QVERIFY(first && second && first != second);
        QVERIFY(first->isVisible() && second->isVisible());
        PressF3(second);
        // F3 on the second graph added its three marks to that graph only; the first keeps its two
        // starting marks.
        QCOMPARE(first->Marks().size(), std::size_t(2));
        QCOMPARE(second->Marks().size(), std::size_t(5));

        auto* item = Child<QAction>(bisection_, "N3");
        // The item is enabled by hand, so seeing it disabled proves that closing a graph did it.
        item->setEnabled(true);
        first->close();
        QVERIFY(!item->isEnabled());
        DestroyClosedWindows();
        QVERIFY(!first);
        // Closing and destroying one graph leaves the other open with its marks.
        QVERIFY(second && second->isVisible());
        QCOMPARE(second->Marks().size(), std::size_t(5));
        second->close();
        DestroyClosedWindows();
    }

    void gridCommandsChangeOnlyTheGrid() {
        AcceptPolynomial(kParabola);
        Settings(bisection_, QStringLiteral("0"), QStringLiteral("2"));
        RootGraphWindow* graph = OpenNew(bisection_, OpenBisectionGraph);
        QVERIFY(graph);
        PressF3(graph);
        const auto curve = graph->Curve()->points();
        const auto marks = graph->MarkSeries()->points();
        const double xMin = graph->AxisX()->min(), xMax = graph->AxisX()->max();
        auto gridShown = [&] {
            return graph->AxisX()->isGridLineVisible() || graph->AxisX()->isMinorGridLineVisible();
        };
        QVERIFY(gridShown());
        // N5 hides the grid on both axes and N4 brings it back.
        Child<QAction>(graph, "N5")->trigger();
        QVERIFY(!graph->GridVisible());
        for (QValueAxis* axis : {graph->AxisX(), graph->AxisY()})
            QVERIFY(!axis->isGridLineVisible() && !axis->isMinorGridLineVisible());
        Child<QAction>(graph, "N4")->trigger();
        QVERIFY(graph->GridVisible());
        QVERIFY(gridShown() &&
                (graph->AxisY()->isGridLineVisible() || graph->AxisY()->isMinorGridLineVisible()));
        // Toggling the grid leaves the curve, the marks and the x range untouched.
        QCOMPARE(graph->Curve()->points(), curve);
        QCOMPARE(graph->MarkSeries()->points(), marks);
        QCOMPARE(graph->AxisX()->min(), xMin);
        QCOMPARE(graph->AxisX()->max(), xMax);
        graph->close();
    }

    // A fault in the owner's handler ends the graph's handler that performed it: the
    // activation makes no start after a failed confirmation, F3 adds no marks after a failed
    // step.
    void ownerFaultEndsTheGraphHandler_data() {
        QTest::addColumn<bool>("fromF3");
        QTest::addColumn<int>("reports");
        // The builder reads the same faulty A afterwards and reports it on its own.
        QTest::newRow("confirmation while the graph opens") << false << 2;
        QTest::newRow("next step from F3") << true << 1;
    }

    void ownerFaultEndsTheGraphHandler() {
        QFETCH(bool, fromF3);
        QFETCH(int, reports);
        AcceptPolynomial(kParabola);
        const QString faulty = QStringLiteral("1-2");
        // Only the confirmation row types the faulty A; the F3 row starts from a valid 0.
        Settings(bisection_, fromF3 ? QStringLiteral("0") : faulty, QStringLiteral("2"));
        RootGraphWindow* graph = OpenNew(bisection_, OpenBisectionGraph);
        QVERIFY(graph);
        std::size_t marks = graph->Marks().size();
        if (fromF3) {
            QVERIFY(messages_->messages.isEmpty());
            // The limit N no longer converts, so the next step fails at its reading.
            SetText(bisection_, "Edit10", faulty);
            PressF3(graph);
        } else {
            // The failed confirmation wrote no count and no root.
            QCOMPARE(Text(bisection_, "Edit2"), QString());
            QCOMPARE(Text(bisection_, "Edit1"), QString());
        }
        QCOMPARE(messages_->messages.size(), qsizetype(reports));
        for (const auto& message : messages_->messages) {
            // Every report quotes the text that failed to convert, with the error icon.
            QVERIFY(message.text.contains(faulty));
            QCOMPARE(message.icon, nm::MessageIcon::Error);
        }
        // Neither path added marks after the failure.
        QCOMPARE(graph->Marks().size(), marks);
        graph->close();
    }

    // A range the chart refuses leaves the window open without points.
    void refusedRangeDrawsNothing_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("report");
        // A = 2 above B = 0 gives the axis-maximum refusal, followed by a full stop.
        QTest::newRow("A above B") << "2"
                                   << "0" << QString(nm::kAxisMaximumRefused) + ".";
        // Both ends lie beyond the largest range the layout accepts, which gives the axis-minimum
        // refusal instead.
        QTest::newRow("A above the layout maximum")
            << "2000000"
            << "3000000" << QString(nm::kAxisMinimumRefused) + ".";
    }

    void refusedRangeDrawsNothing() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, report);
        AcceptPolynomial(kParabola);
        Settings(bisection_, a, b);
        RootGraphWindow* graph = OpenNew(bisection_, OpenBisectionGraph);
        QVERIFY(graph && graph->isVisible());
        QVERIFY(!messages_->messages.isEmpty());
        QCOMPARE(messages_->messages.back().text, report);
        // Unlike Newton's report, this one carries the application title.
        QCOMPARE(messages_->messages.back().title, nm::ApplicationTitle());
        QCOMPARE(messages_->messages.back().icon, nm::MessageIcon::Error);
        // The window stays open but draws neither the curve nor marks.
        QCOMPARE(graph->Curve()->count(), 0);
        QCOMPARE(graph->MarkSeries()->count(), 0);
        graph->close();
    }

    void newtonReportsAnyBuilderFailureInItsOwnWords_data() {
        QTest::addColumn<QString>("x0");
        // -2 makes the range run from 2 to -2.
        QTest::newRow("negative X0 reverses the range") << "-2";
        QTest::newRow("X0 that is no number") << "2,,5";
    }

    void newtonReportsAnyBuilderFailureInItsOwnWords() {
        QFETCH(QString, x0);
        AcceptPolynomial(kParabola);
        Settings(newton_, x0, QString());
        RootGraphWindow* graph = OpenNew(newton_, OpenNewtonGraph);
        QVERIFY(graph && graph->isVisible());
        // Either failure gives the same Newton text and the Σφάλμα title, never the builder's own
        // report.
        QCOMPARE(messages_->messages.back().text,
                 QStringLiteral("Αδύνατον η εμφάνιση της γραφικής παράστασης"));
        QCOMPARE(messages_->messages.back().title, QStringLiteral("Σφάλμα"));
        QCOMPARE(messages_->messages.back().icon, nm::MessageIcon::Error);
        QCOMPARE(graph->Curve()->count(), 0);
        graph->close();
    }

    // Coming back to the graph from its method window confirms and starts again; the method
    // window's own activation has cleared its mode meanwhile.
    void comingBackFromTheOwnerStartsAgain() {
        AcceptPolynomial(kParabola);
        Settings(bisection_, QStringLiteral("0"), QStringLiteral("2"));
        // The owner must be shown to be activated.
        bisection_->show();
        RootGraphWindow* graph = OpenNew(bisection_, OpenBisectionGraph);
        QVERIFY(graph);
        QVERIFY(messages_->messages.isEmpty());
        // Activating the owner clears its mode; going back to the graph confirms and starts again,
        // and the start asks for the missing mode.
        QApplication::setActiveWindow(bisection_);
        QApplication::setActiveWindow(graph);
        QCOMPARE(messages_->Texts(), QStringList{"Τρόπος επίλυσης;;;"});
        // A repeated activation notice for a window that is already active changes nothing.
        QApplication::setActiveWindow(graph);
        QCOMPARE(messages_->messages.size(), 1);
        graph->close();
        bisection_->hide();
    }

    // A wide interval is sampled in full but drawn reduced to a few points per pixel column.
    void wideIntervalIsSampledInFullAndDrawnReduced() {
        AcceptPolynomial(kParabola);
        // N = 1 keeps the run itself short while the interval is wide.
        Settings(bisection_, QStringLiteral("-1000"), QStringLiteral("1000"), QStringLiteral("1"));
        RootGraphWindow* graph = OpenNew(bisection_, OpenBisectionGraph);
        QVERIFY(graph);
        // From -1000 to 1000 in steps of 0,001 there are 2000000 intervals, plus both ends, giving
        // 2000001 evaluations, each kept as a sample.
        QCOMPARE(graph->CurveEvaluationCount(), 2000001);
        QCOMPARE(graph->CurveSampleCount(), 2000001);
        // The drawn series is reduced far below the sample count.
        QVERIFY(graph->Curve()->count() < 40000);
        // The first point is (-1000, 1000000 - 2), and the y axis reaches it.
        QCOMPARE(graph->Curve()->at(0), QPointF(-1000, 999998));
        QVERIFY(graph->AxisY()->max() >= 999998);
        graph->close();
    }
};

// Runs the test object with the application set-up shared by the window tests.
NM_WINDOW_TEST_MAIN(RootGraphTest)
#include "root_graph_test.moc"
