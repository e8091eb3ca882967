// SPDX-License-Identifier: GPL-3.0-or-later
// The iteration history of the four root finders: its command, rows equal to what the window
// showed in direct and stepped runs, the order estimates, the advice, and the graph highlight.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtTest>
#include <cmath>
#include <optional>

#include "app/window_set.h"
#include "common/engine/number_text.h"
#include "common/iteration_history.h"
#include "roots/root_graph_window.h"
#include "roots/root_graphs.h"
#include "roots/root_window.h"
#include "support/root_test_support.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

using nm::IterationHistoryWindow;
using nm::RootGraphWindow;

namespace {

const QStringList kParabola{"-2", "0", "1"};   // x² − 2
const QStringList kDoubleRoot{"1", "-2", "1"}; // (x − 1)²
const QStringList kTwoRoots{"2", "-3", "1"};   // (x − 1)(x − 2)

std::optional<QString> Second(const char* window, const QString& value) {
    if (QByteArray(window) == "Form7")
        return std::nullopt;
    return value;
}

// Every row's number and iterate text, as the history shows them; row 0 is the start value.
QStringList HistoryTexts(IterationHistoryWindow* history) {
    QStringList texts;
    const QAbstractItemModel* model = history->Table()->model();
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->data(model->index(r, 0)).toString() + QLatin1Char(' ') +
                     model->data(model->index(r, 1)).toString();
    return texts;
}

// Runs the method in step mode to its verdict and returns what the window showed after each
// press: the count and the root field.
QStringList SteppedRun(const RootWindowDriver& d, const QString& first, const QString& second,
                       const QString& n, const QString& eps) {
    d.Prepare(first, Second(d.WindowName(), second), n, eps, true);
    QStringList shown;
    d.Button("Button3")->click();
    shown << d.Text("Edit2") + QLatin1Char(' ') + d.Text("Edit1");
    for (int press = 0; press < 200 && d.Button("Button6")->isEnabled(); ++press) {
        d.Button("Button6")->click();
        shown << d.Text("Edit2") + QLatin1Char(' ') + d.Text("Edit1");
    }
    return shown;
}

// Whether o belongs to a history window (which is a child of its method window).
bool InHistory(const QObject* o) {
    for (; o; o = o->parent())
        if (o->inherits("nm::IterationHistoryWindow"))
            return true;
    return false;
}

// Every field's text, every button's and command's state, and the messages shown: all of the
// method window itself, nothing of its history.
QStringList Snapshot(QWidget* window, const MessageRecorder& messages) {
    QStringList state;
    for (const QLineEdit* e : window->findChildren<QLineEdit*>())
        if (!InHistory(e))
            state << e->objectName() + QLatin1Char('=') + e->text() +
                         (e->isEnabled() ? QString() : QStringLiteral(" off"));
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (!InHistory(b))
            state << b->objectName() +
                         (b->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off")) +
                         (b->isChecked() ? QStringLiteral(" checked") : QString());
    for (const QAction* a : window->findChildren<QAction*>())
        if (!InHistory(a))
            state << a->objectName() +
                         (a->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
    state << messages.Texts();
    return state;
}

RootGraphWindow* OpenNew(nm::RootWindow* owner, void (*open)(nm::RootWindow*)) {
    const auto before = owner->findChildren<RootGraphWindow*>();
    open(owner);
    for (RootGraphWindow* graph : owner->findChildren<RootGraphWindow*>())
        if (!before.contains(graph))
            return graph;
    return nullptr;
}

} // namespace

class RootHistoryTest : public QObject {
    Q_OBJECT

    static void AddWindows() {
        QTest::addColumn<QString>("window");
        for (const char* w : {"Form3", "Form4", "Form6", "Form7"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    static QByteArray Name() {
        QFETCH(QString, window);
        return window.toLatin1();
    }

  private Q_SLOTS:
    void initTestCase() { EnsureWindowSet(); }

    // First of all, while no history exists yet: a stepped and a direct run leave every field,
    // state and message as they do with the history open.
    void windowIsTheSameWithTheHistoryOpen_data() { AddWindows(); }
    void windowIsTheSameWithTheHistoryOpen() {
        const QByteArray name = Name();
        const RootWindowDriver d(name.constData());
        QVERIFY(!d.Window()->HistoryMade());
        AcceptPolynomial(kParabola);
        const auto run = [&d, &name] {
            MessageRecorder messages;
            QStringList states;
            SteppedRun(d, QStringLiteral("1"), QStringLiteral("2"), "100", "0,0001");
            states << Snapshot(d.Window(), messages);
            d.Prepare("1", Second(name.constData(), "2"), "100", "0,0001", false);
            d.Button("Button3")->click();
            states << Snapshot(d.Window(), messages);
            return states;
        };
        const QStringList without = run();
        QVERIFY(!d.Window()->HistoryMade());
        d.Window()->History()->Open();
        QCOMPARE(run(), without);
        QVERIFY(d.Window()->History()->Model()->rowCount() > 3);
    }

    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() &&
                (w->inherits("nm::GraphWindow") || w->inherits("nm::IterationHistoryWindow")))
                w->close();
        DestroyClosedWindows();
    }

    void commandOpensTheWindowsOwnHistory_data() { AddWindows(); }
    void commandOpensTheWindowsOwnHistory() {
        const QByteArray name = Name();
        const RootWindowDriver d(name.constData());
        QAction* item = d.Item("HistoryCommand");
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Ιστορικό επαναλήψεων"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        // In the "Μέθοδος" menu.
        bool inMethodMenu = false;
        for (QObject* o : item->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(o))
                inMethodMenu = menu->objectName() == QStringLiteral("MethodMenu");
        QVERIFY(inMethodMenu);
        item->trigger();
        IterationHistoryWindow* history = d.Window()->History();
        QVERIFY(history->isVisible());
        QCOMPARE(history->parentWidget(), d.Window());
        QCOMPARE(history->windowTitle(), QStringLiteral("Ιστορικό επαναλήψεων"));
        // One window per method window: the command opens the same one again.
        history->close();
        item->trigger();
        QCOMPARE(d.Window()->History(), history);
        QCOMPARE(d.Window()->findChildren<IterationHistoryWindow*>().size(), 1);
    }

    // The rows are the texts the window showed, press by press, and a direct run of the same
    // settings records the very same rows, its first and last as the window shows them.
    void rowsAreTheShownTexts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("equation");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("accuracy");
        QTest::addColumn<bool>("same"); // a direct run records the stepped run's very texts
        // A stepped bisection goes on from its bounds as shown, to 15 digits: past the 14th
        // midpoint of [1, 2] its last digit may part from a whole run's.
        QTest::newRow("Form3") << "Form3" << kParabola << "1"
                               << "2"
                               << "0,0001" << true;
        for (const char* w : {"Form4", "Form6", "Form7"})
            QTest::newRow(w) << QString::fromLatin1(w) << kParabola << "1"
                             << "2"
                             << "0,000000000001" << true;
        // A stepped run goes on from its texts, rounded to 15 digits: where the method does not
        // correct a rounding (a linear convergence, an early secant step) the last digit of a
        // whole run's iterate may differ.
        QTest::newRow("Form7 double root") << "Form7" << kDoubleRoot << "3"
                                           << ""
                                           << "0,000001" << false;
        QTest::newRow("Form6 far start") << "Form6" << kParabola << "-10"
                                         << "0,5"
                                         << "0,0000001" << false;
    }
    void rowsAreTheShownTexts() {
        const QByteArray name = Name();
        QFETCH(QStringList, equation);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, accuracy);
        QFETCH(bool, same);
        const RootWindowDriver d(name.constData());
        MessageRecorder messages;
        AcceptPolynomial(equation);
        IterationHistoryWindow* history = d.Window()->History();
        history->Open();

        QStringList stepped = SteppedRun(d, first, second, "100", accuracy);
        QCOMPARE(messages.Last(), kConverges);
        QVERIFY(stepped.size() >= 3);
        // Row 0: the value the first iterate is compared with, A or X0.
        stepped.prepend(QStringLiteral("0 ") + first);
        QCOMPARE(HistoryTexts(history), stepped);

        messages.Clear();
        d.Prepare(first, Second(name.constData(), second), "100", accuracy, false);
        d.Button("Button3")->click();
        QCOMPARE(messages.Texts(), QStringList{kConverges});
        const QStringList direct = HistoryTexts(history);
        if (same) {
            QCOMPARE(direct, stepped);
        } else {
            QCOMPARE(direct.size(), stepped.size());
            for (qsizetype i = 0; i < direct.size(); ++i) {
                const double a = nm::ParseFloat(direct[i].section(' ', 1).toStdString());
                const double b = nm::ParseFloat(stepped[i].section(' ', 1).toStdString());
                QVERIFY2(std::fabs(a - b) <= 1e-13 * std::fabs(b), qPrintable(direct[i]));
            }
        }
        QCOMPARE(direct.size(), d.Text("Edit2").toInt() + 1);
        QCOMPARE(direct[1], QStringLiteral("1 ") + d.Text("Edit3"));
        QCOMPARE(direct.back(), d.Text("Edit2") + QLatin1Char(' ') + d.Text("Edit1"));
        // The window's own record and the one handed to the history are the same.
        QCOMPARE(d.Window()->HistoryRecord().Size(), history->Record().Size());
    }

    // What the order estimates approach, and the ratio e(n+1)/e(n)^p they are read with.
    void orderOfConvergence_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("equation");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("accuracy");
        QTest::addColumn<double>("order");     // the last estimate
        QTest::addColumn<double>("tolerance"); // of the estimate
        QTest::addColumn<double>("ratioOrder");
        QTest::addColumn<double>("ratio"); // the last ratio; 0 when not checked
        QTest::addColumn<QString>("text");
        QTest::newRow("bisection") << "Form3" << kParabola << "1"
                                   << "2"
                                   << "0,000000001" << 1.0 << 1e-9 << 1.0 << 0.5
                                   << "Θεωρητική τάξη σύγκλισης: 1 (γραμμική), λόγος = 0,5";
        QTest::newRow("regula falsi")
            << "Form4" << kParabola << "1"
            << "2"
            << "0,000000001" << 1.0 << 0.05 << 1.0 << 0.0 << "Θεωρητική τάξη σύγκλισης: 1";
        QTest::newRow("secant") << "Form6" << kParabola << "1"
                                << "2"
                                << "0,000000000001" << 1.618 << 0.15 << 1.618 << 0.0
                                << "Θεωρητική τάξη σύγκλισης: 1,618";
        QTest::newRow("newton") << "Form7" << kParabola << "1"
                                << ""
                                << "0,000000000001" << 2.0 << 0.05 << 2.0 << 0.0
                                << "Θεωρητική τάξη σύγκλισης: 2 (τετραγωνική) σε απλή ρίζα";
        QTest::newRow("newton double root")
            << "Form7" << kDoubleRoot << "3"
            << ""
            << "0,000001" << 1.0 << 0.01 << 1.0 << 0.5 << "πολλαπλότητα 2";
    }
    void orderOfConvergence() {
        const QByteArray name = Name();
        QFETCH(QStringList, equation);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, accuracy);
        QFETCH(double, order);
        QFETCH(double, tolerance);
        QFETCH(double, ratioOrder);
        QFETCH(double, ratio);
        QFETCH(QString, text);
        const RootWindowDriver d(name.constData());
        MessageRecorder messages;
        AcceptPolynomial(equation);
        d.Prepare(first, Second(name.constData(), second), "100", accuracy, false);
        d.Button("Button3")->click();
        IterationHistoryWindow* history = d.Window()->History();
        history->Open();
        QCoreApplication::processEvents();
        const nm::RunRecord& record = history->Record();
        const std::optional<double> last = record.LastOrder();
        QVERIFY(last);
        QVERIFY2(std::fabs(*last - order) <= tolerance, qPrintable(QString::number(*last)));
        QVERIFY2(history->OrderText().contains(text), qPrintable(history->OrderText()));
        QVERIFY(std::fabs(history->Model()->RatioOrder() - ratioOrder) < 1e-3);
        if (ratio > 0) {
            const std::optional<double> r = record.LastRatio(1.0);
            QVERIFY(r);
            QVERIFY2(std::fabs(*r - ratio) < 0.01, qPrintable(QString::number(*r)));
        }
    }

    // A run of hundreds of thousands of iterations keeps its first rows only, and its history
    // opens with them.
    void longRunKeepsTheFirstRows() {
        const RootWindowDriver d("Form7");
        MessageRecorder messages;
        AcceptPolynomial({"1", "0", "1"}); // x² + 1 has no real root: Newton-Raphson wanders
        IterationHistoryWindow* history = d.Window()->History();
        history->Open();
        d.Prepare("0,5", std::nullopt, "300000", "0", false);
        d.Button("Button3")->click();
        QCOMPARE(messages.Texts(), QStringList{kDiverges});
        QCOMPARE(d.Text("Edit2"), QStringLiteral("300000"));
        const auto kept = static_cast<std::size_t>(nm::kMostRecordedIterations);
        QCOMPARE(d.Window()->HistoryRecord().Size(), kept);
        QCOMPARE(history->Model()->rowCount(), static_cast<int>(kept));
        QCOMPARE(history->Record().Rows().back().n, static_cast<long long>(kept) - 1);
        QCOMPARE(HistoryTexts(history)[1], QStringLiteral("1 ") + d.Text("Edit3"));
    }

    // Advice from the settings before the first iteration; the run goes as it would without.
    void adviceBeforeTheRun_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("equation");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("advice");
        QTest::addColumn<QString>("message");
        QTest::newRow("sign change") << "Form3" << kParabola << "0"
                                     << "2"
                                     << "υπάρχει ρίζα μέσα σε αυτό" << kConverges;
        QTest::newRow("two roots hidden")
            << "Form4" << kTwoRoots << "0"
            << "3"
            << "άρτιο πλήθος" << QStringLiteral("Η συνθήκη πρέπει να ισχύει");
        QTest::newRow("secant same signs")
            << "Form6" << kParabola << "2"
            << "3"
            << "ίδιο πρόσημο" << QStringLiteral("Η συνθήκη πρέπει να ισχύει");
        QTest::newRow("flat tangent") << "Form7" << kParabola << "0,0"
                                      << ""
                                      << "f′(X0) = 0" << kDiverges;
        QTest::newRow("steep tangent") << "Form7" << kParabola << "5"
                                       << ""
                                       << "δεν είναι οριζόντια" << kConverges;
    }
    void adviceBeforeTheRun() {
        const QByteArray name = Name();
        QFETCH(QStringList, equation);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, advice);
        QFETCH(QString, message);
        const RootWindowDriver d(name.constData());
        MessageRecorder messages;
        AcceptPolynomial(equation);
        IterationHistoryWindow* history = d.Window()->History();
        d.Prepare(first, Second(name.constData(), second), "100", "0,001", false);
        d.Button("Button3")->click();
        QCOMPARE(messages.Texts(), QStringList{message});
        QVERIFY2(history->AdviceText().contains(advice), qPrintable(history->AdviceText()));
    }

    // Selecting a row draws in the open graph what produced that iterate; clearing the
    // selection, or a new run, takes it away.
    void graphFollowsTheSelectedRow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<QPointF>>("figure");
        QTest::addColumn<QPointF>("iterate");
        // x² − 2; row 0 is the start. Bisection's second midpoint 1,5 halves [1, 2], where f
        // is −1 and 2.
        QTest::newRow("bisection bracket")
            << "Form3"
            << "0"
            << "2" << 2 << QList<QPointF>{{1, -1}, {1, 0}, {2, 0}, {2, 2}} << QPointF(1.5, 0);
        // The chord through (0, −2) and (2, 2) meets the axis at 1.
        QTest::newRow("regula falsi chord")
            << "Form4"
            << "0"
            << "2" << 1 << QList<QPointF>{{0, -2}, {1, 0}, {2, 2}} << QPointF(1, 0);
        // The chord through (1, −1) and (2, 2) meets the axis at 4/3.
        QTest::newRow("secant chord")
            << "Form6"
            << "1"
            << "2" << 1 << QList<QPointF>{{1, -1}, {4.0 / 3.0, 0}, {2, 2}} << QPointF(4.0 / 3.0, 0);
        // The tangent at (1, −1), of slope 2, meets the axis at 1,5.
        QTest::newRow("newton tangent")
            << "Form7"
            << "1"
            << "" << 1 << QList<QPointF>{{1, 0}, {1, -1}, {1.5, 0}} << QPointF(1.5, 0);
    }
    void graphFollowsTheSelectedRow() {
        const QByteArray name = Name();
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, row);
        QFETCH(QList<QPointF>, figure);
        QFETCH(QPointF, iterate);
        const RootWindowDriver d(name.constData());
        MessageRecorder messages;
        AcceptPolynomial(kParabola);
        d.TypeSettings(first, Second(name.constData(), second), "100", "0,001");
        void (*open)(nm::RootWindow*) = name == "Form3"   ? nm::OpenBisectionGraph
                                        : name == "Form4" ? nm::OpenRegulaFalsiGraph
                                        : name == "Form6" ? nm::OpenSecantGraph
                                                          : nm::OpenNewtonGraph;
        RootGraphWindow* graph = OpenNew(d.Window(), open);
        QVERIFY(graph);
        // The graph started the run; F3 takes its next step.
        graph->SolveClick();
        IterationHistoryWindow* history = d.Window()->History();
        QCOMPARE(history->Model()->rowCount(), 3);
        QVERIFY(!graph->FigureSeries());

        history->Table()->selectRow(row);
        QVERIFY(graph->FigureSeries() && graph->IterateSeries());
        QCOMPARE(graph->FigureSeries()->points(), figure);
        QCOMPARE(graph->IterateSeries()->points(), QList<QPointF>{iterate});
        // The graph's own marks and curve are as they were.
        QCOMPARE(graph->Curve()->color(), QColor(Qt::red));

        history->Table()->clearSelection();
        QCOMPARE(graph->FigureSeries()->count(), 0);
        history->Table()->selectRow(row);
        QCOMPARE(graph->FigureSeries()->points(), figure);
        // A new run begins a new record and takes the highlight away.
        d.Window()->Button2Click();
        d.Prepare(first, Second(name.constData(), second), "100", "0,001", false);
        d.Button("Button3")->click();
        QCOMPARE(graph->FigureSeries()->count(), 0);
        QCOMPARE(graph->IterateSeries()->count(), 0);
        QVERIFY(messages.messages.size() >= 1);
    }
};

NM_WINDOW_TEST_MAIN(RootHistoryTest)
#include "root_history_test.moc"
