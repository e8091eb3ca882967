// SPDX-License-Identifier: GPL-3.0-or-later
// The Lagrange window and its graph: count, refusals, the polynomial and its value, clearing,
// the reset on show, and the graph's curve, points and life cycle.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/chapter_menus.h"
#include "app/window_set.h"
#include "common/activation_tracker.h"
#include "common/window_lookup.h"
#include "fitting/fitting_windows.h"
#include "fitting/lagrange_graph_window.h"
#include "fitting/lagrange_window.h"
#include "support/entry_test_support.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

// Drives the Lagrange interpolation window Form18 and its graph window TForm36 through Qt Test
// slots, typing counts and points with shared entry helpers and reading results back from named
// child widgets. A MessageRecorder created in initTestCase collects the messages the windows show,
// so tests can compare their texts, titles and icons; init clears it and re-shows Form18 so each
// test starts from the window's reset. A run goes count, then points, then Button1 or N2, after
// which Button3 evaluates the polynomial and N12 opens a new graph through OpenNewGraph. Graph
// tests close their windows, and cleanupTestCase closes any still open.
const QString kWrongEntryText = QStringLiteral("Εσφαλμένη εισαγωγή δεδομένων.");
// Shown for counts outside 2 to 8, for a count with a leading blank, and for a count emptied
// before a run.
const QString kCountText =
    QStringLiteral("Μη αποδεκτές τιμές.\nΟι δεκτές τιμές είναι μεταξύ 2 και 8.");
// Shown when a point field is left empty among filled ones.
const QString kMissingText = QStringLiteral("Μη συμπληρωμένα πεδία.");
// Shown when two points share the same x.
const QString kRepeatedText =
    QStringLiteral("Πολλαπλά ορισμένη τετμημένη.\nΗ συνάρτηση δεν ορίζεται.");

// Passes Form18 with its count field Edit25 and its accept button BitBtn1 to the shared helper, so
// each test only names the count.
void AcceptCount(const QString& count) {
    AcceptPointCount(Form18, "Edit25", "BitBtn1", count);
}

// Hands the same count field and button to EnterPoints with the x and y texts; the run itself is
// left to the caller.
void Enter(const QStringList& xs, const QStringList& ys) {
    EnterPoints(Form18, "Edit25", "BitBtn1", xs, ys);
}

// Button1 is the run button, so a refused entry still reaches its own checks here.
void Run(const QStringList& xs, const QStringList& ys) {
    Enter(xs, ys);
    Widget<QPushButton>(Form18, "Button1")->click();
}

// Requests a graph through the N12 action; tests keep the returned window in a QPointer so they
// can see when it is destroyed.
TForm36* OpenGraph() {
    return OpenNewGraph<TForm36>(Form18, Widget<QAction>(Form18, "N12"));
}

} // namespace

// Qt Test runs the private slots in order, calling init before each test function and feeding each
// test from its _data slot's rows.
class LagrangeWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MessageRecorder> messages_;

  private Q_SLOTS:
    // The recorder is made before the window set, so messages raised while the windows are built
    // are caught too; the tests need Form18 registered as a top-level window and Form36 hidden at
    // the start.
    void initTestCase() {
        messages_ = std::make_unique<MessageRecorder>();
        EnsureWindowSet();
        QVERIFY(Form18 && Form36);
        QCOMPARE(TopLevelWindow("Form18"), static_cast<QWidget*>(Form18));
        QVERIFY(!Form36->isVisible());
    }

    // Closes any graph windows a failed test left open before the recorder goes.
    void cleanupTestCase() {
        CloseGraphs<TForm36>(Form18);
        messages_.reset();
    }

    // Calling show on a visible window sends no show event, so the hide and second show make sure
    // Form18 gets a fresh show and its reset, whatever state the last test left; the recorder is
    // cleared afterwards.
    void init() {
        Form18->show();
        Form18->hide();
        Form18->show();
        messages_->Clear();
    }

    // The count must start with a digit and be a whole number from 2 to 8.
    void countIsChecked_data() {
        // An opened value of 0 marks a refused count; otherwise it is the number of rows the count
        // must open.
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("opened");
        // An empty count gets the generic entry message, not the range message.
        QTest::newRow("empty") << "" << kWrongEntryText << 0;
        QTest::newRow("nine") << "9" << kCountText << 0;
        QTest::newRow("minus two") << "-2" << kCountText << 0;
        // The blank is not trimmed: " 3" fails the range check even though 3 is in range.
        QTest::newRow("leading blank") << " 3" << kCountText << 0;
        QTest::newRow("one") << "1" << kCountText << 0;
        // Text that starts with a digit but is not a whole number gets the integer conversion
        // message instead of a window message.
        QTest::newRow("no integer") << "2x"
                                    << "'2x' is not a valid integer value." << 0;
        // A leading zero is accepted, and "05" opens five rows.
        QTest::newRow("leading zero") << "05" << QString() << 5;
        QTest::newRow("eight") << "8" << QString() << 8;
    }

    // Accepts one count, then checks the messages, which commands became usable and which rows
    // opened.
    void countIsChecked() {
        QFETCH(QString, count);
        QFETCH(QString, message);
        QFETCH(int, opened);
        AcceptCount(count);
        // Either no message at all or exactly the one expected.
        QCOMPARE(messages_->Texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        // Both run commands, Button1 and N2, are usable only after an accepted count.
        QCOMPARE(Widget<QPushButton>(Form18, "Button1")->isEnabled(), opened > 0);
        QCOMPARE(Widget<QAction>(Form18, "N2")->isEnabled(), opened > 0);
        if (!opened)
            return;
        // For a count of 5, rows 0 to 4 have visible x fields and enabled y fields, and rows 5 up
        // to kMaxPoints − 1 have neither.
        for (int i = 0; i < TForm18::kMaxPoints; ++i) {
            QCOMPARE(Form18->PointX(i)->isVisible(), i < opened);
            QCOMPARE(Form18->PointY(i)->isEnabled(), i < opened);
        }
        QVERIFY(Widget<QGroupBox>(Form18, "GroupBox3")->isEnabled() &&
                Widget<QLabel>(Form18, "Label4")->isEnabled());
        // The evaluation waits for a run.
        QVERIFY(!Widget<QPushButton>(Form18, "Button3")->isEnabled() &&
                !Widget<QLineEdit>(Form18, "Edit28")->isEnabled());
    }

    // Each failing step shows its message, a refused field one each, and the results stay.
    void refusedRuns_data() {
        // Each row lists the x texts, the y texts and every message the run must show, in order.
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QStringList>("shown");
        // One empty y field gives the single missing-field message, with no message for the filled
        // ones.
        QTest::newRow("empty field")
            << QStringList{"0", "1"} << QStringList{"", "1"} << QStringList{kMissingText};
        // "1.5" uses a point where the window expects a decimal comma and "+3" has a plus sign;
        // each is refused with its own message, two in all, while "2" and "0" pass.
        QTest::newRow("two refused fields") << QStringList{"1.5", "2"} << QStringList{"0", "+3"}
                                            << QStringList{kWrongEntryText, kWrongEntryText};
        // x = 1 appears twice, so no polynomial exists.
        QTest::newRow("equal x") << QStringList{"1", "2", "1"} << QStringList{"0", "3", "4"}
                                 << QStringList{kRepeatedText};
    }

    // Fills the result field Edit26 before the run, so the test can show that a refused run leaves
    // the earlier result as it was.
    void refusedRuns() {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QStringList, shown);
        Enter(xs, ys);
        Widget<QLineEdit>(Form18, "Edit26")->setText(QStringLiteral("earlier"));
        Widget<QPushButton>(Form18, "Button1")->click();
        QCOMPARE(messages_->Texts(), shown);
        // All messages of a refused run share one title and the error icon.
        for (const RecordedMessage& message : messages_->messages) {
            QCOMPARE(message.title, QStringLiteral("Σφάλμα"));
            QCOMPARE(message.icon, MessageIcon::Error);
        }
        QCOMPARE(Widget<QLineEdit>(Form18, "Edit26")->text(), QStringLiteral("earlier"));
        // After a refusal neither evaluation with Button3 nor the graph command N12 is offered.
        QVERIFY(!Widget<QPushButton>(Form18, "Button3")->isEnabled());
        QVERIFY(!Widget<QAction>(Form18, "N12")->isEnabled());
    }

    // An emptied count at run time gives the range message, whereas an empty count at acceptance
    // gives the generic entry message.
    void emptyCountAtExecute() {
        Enter({"0", "1"}, {"1", "2"});
        Widget<QLineEdit>(Form18, "Edit25")->clear();
        Widget<QPushButton>(Form18, "Button1")->click();
        QCOMPARE(messages_->Texts(), QStringList{kCountText});
    }

    // The polynomial texts are compared exactly, blanks included, and all numbers use decimal
    // commas.
    void polynomialAndValue_data() {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("value");
        // x² + x + 1 gives 1, 3 and 7 at 0, 1 and 2, and 7 again at x = 2.
        QTest::newRow("parabola") << QStringList{"0", "1", "2"} << QStringList{"1", "3", "7"}
                                  << " x^2 + x + 1 "
                                  << "2"
                                  << "7";
        // The line through (0, 0) and (1, −1) is −x, so at 3 it gives −3.
        QTest::newRow("minus x") << QStringList{"0", "1"} << QStringList{"0", "-1"} << "- x "
                                 << "3"
                                 << "-3";
        // The three points lie on y = 2x, so the x² terms of the Lagrange basis cancel and only 2x
        // is written; at 0,5 it gives 1.
        QTest::newRow("terms adding up to zero")
            << QStringList{"1", "2", "3"} << QStringList{"2", "4", "6"} << " 2x "
            << "0,5"
            << "1";
        // Zero y values give " 0", with no trailing blank.
        QTest::newRow("all zero") << QStringList{"1", "2"} << QStringList{"0", "0"} << " 0"
                                  << "5"
                                  << "0";
        // The worked example of the help page.
        QTest::newRow("cubic") << QStringList{"0", "1", "2", "3"}
                               << QStringList{"1", "0", "5", "22"} << " x^3 - 2x + 1 "
                               << "1,5"
                               << "1,375";
        // The same cubic at −2 gives −8 + 4 + 1 = −3; the row above gives 3,375 − 3 + 1 = 1,375 at
        // 1,5, and the cubic fits the points since 2³ − 4 + 1 = 5 and 27 − 6 + 1 = 22.
        QTest::newRow("cubic at -2") << QStringList{"0", "1", "2", "3"}
                                     << QStringList{"1", "0", "5", "22"} << " x^3 - 2x + 1 "
                                     << "-2"
                                     << "-3";
    }

    // Runs through the N2 menu action instead of Button1, then evaluates the polynomial at one x.
    void polynomialAndValue() {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QString, text);
        QFETCH(QString, x);
        QFETCH(QString, value);
        Enter(xs, ys);
        // N2 is a second way to run besides Button1, as menuCommands shows by its F5 shortcut.
        Child<QAction>(Form18, "N2")->trigger();
        QVERIFY(messages_->messages.isEmpty());
        QCOMPARE(Widget<QLineEdit>(Form18, "Edit26")->text(), text);
        QVERIFY(Widget<QPushButton>(Form18, "Button3")->isEnabled() &&
                Widget<QAction>(Form18, "N12")->isEnabled());
        // Button3 is the evaluation button; its result goes to Edit29.
        Widget<QLineEdit>(Form18, "Edit28")->setText(x);
        Widget<QPushButton>(Form18, "Button3")->click();
        QVERIFY(messages_->messages.isEmpty());
        QCOMPARE(Widget<QLineEdit>(Form18, "Edit29")->text(), value);
    }

    // Eight points give a polynomial of degree 7 that must reproduce each y at its own x.
    void eightPointsInterpolateEveryPoint() {
        const QStringList xs{"1", "2", "3", "4", "5", "6", "7", "8"};
        const QStringList ys{"1", "3", "2", "5", "4", "4,5", "1", "0"};
        Run(xs, ys);
        QVERIFY(messages_->messages.isEmpty());
        for (int i = 0; i < xs.size(); ++i) {
            Widget<QLineEdit>(Form18, "Edit28")->setText(xs[i]);
            Widget<QPushButton>(Form18, "Button3")->click();
            QVERIFY2(qAbs(Widget<QLineEdit>(Form18, "Edit29")->text().replace(',', '.').toDouble() -
                          QString(ys[i]).replace(',', '.').toDouble()) < 1e-9,
                     qPrintable(Widget<QLineEdit>(Form18, "Edit29")->text()));
        }
    }

    // A point as decimal sign is refused by the window, while a lone minus sign reaches the
    // floating point conversion and gets its message.
    void evaluationRefusals_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << kWrongEntryText;
        QTest::newRow("point") << "1.5" << kWrongEntryText;
        QTest::newRow("lone minus") << "-"
                                    << "'-' is not a valid floating point value.";
    }

    void evaluationRefusals() {
        QFETCH(QString, x);
        QFETCH(QString, message);
        Run({"0", "1", "2"}, {"1", "3", "7"});
        // A result left from an earlier evaluation must survive the refused one.
        Widget<QLineEdit>(Form18, "Edit29")->setText(QStringLiteral("earlier"));
        Widget<QLineEdit>(Form18, "Edit28")->setText(x);
        Widget<QPushButton>(Form18, "Button3")->click();
        QCOMPARE(messages_->Texts(), QStringList{message});
        QCOMPARE(Widget<QLineEdit>(Form18, "Edit29")->text(), QStringLiteral("earlier"));
    }

    // "Εκκαθάριση κελιών" keeps the count; the graph of a polynomial no longer shown is gone.
    void clearingKeepsTheCount() {
        // Runs and evaluates first, so the clearing has a polynomial, an x and a value to empty.
        Run({"0", "1", "2"}, {"1", "3", "7"});
        Widget<QLineEdit>(Form18, "Edit28")->setText(QStringLiteral("2"));
        Widget<QPushButton>(Form18, "Button3")->click();
        // Button2 clears the cells.
        Widget<QPushButton>(Form18, "Button2")->click();
        // The accepted count of 3 stays, so another run needs no new acceptance, which Button1
        // being enabled below confirms.
        QCOMPARE(Widget<QLineEdit>(Form18, "Edit25")->text(), QStringLiteral("3"));
        for (QLineEdit* field :
             {Form18->PointX(0), Form18->PointY(2), Widget<QLineEdit>(Form18, "Edit26"),
              Widget<QLineEdit>(Form18, "Edit28"), Widget<QLineEdit>(Form18, "Edit29")})
            QVERIFY(field->text().isEmpty());
        // The PolynomialView label is emptied along with the text fields.
        QVERIFY(Widget<QLabel>(Form18, "PolynomialView")->text().isEmpty());
        QVERIFY(!Widget<QPushButton>(Form18, "Button3")->isEnabled() &&
                !Widget<QLabel>(Form18, "Label5")->isEnabled());
        // Once the polynomial is gone the graph command is withdrawn.
        QVERIFY(!Widget<QAction>(Form18, "N12")->isEnabled());
        QVERIFY(Widget<QPushButton>(Form18, "Button1")->isEnabled());
    }

    void showResetsButKeepsTheRows() {
        // Five points open rows 0 to 4, which the last check below expects to stay open.
        Run({"0", "1", "2", "3", "4"}, {"1", "3", "7", "0", "0"});
        // Hiding and showing again runs the window's reset on show.
        Form18->hide();
        Form18->show();
        for (QLineEdit* field :
             {Widget<QLineEdit>(Form18, "Edit25"), Widget<QLineEdit>(Form18, "Edit26"),
              Form18->PointX(4), Widget<QLineEdit>(Form18, "Edit28"),
              Widget<QLineEdit>(Form18, "Edit29")})
            QVERIFY(field->text().isEmpty());
        // The three group boxes and the three buttons must all be disabled until a new count is
        // accepted.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 Widget<QGroupBox>(Form18, "GroupBox1"), Widget<QGroupBox>(Form18, "GroupBox3"),
                 Widget<QGroupBox>(Form18, "GroupBox4"), Widget<QPushButton>(Form18, "Button1"),
                 Widget<QPushButton>(Form18, "Button2"), Widget<QPushButton>(Form18, "Button3")})
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        // The N2 run command is withdrawn as well.
        QVERIFY(!Widget<QAction>(Form18, "N2")->isEnabled());
        // The rows opened by the last count stay as they were: row 4 still shows and row 5 does
        // not.
        QVERIFY(Form18->PointX(4)->isVisible() && !Form18->PointX(5)->isVisible());
    }

    // Over two million units, two thousand million samples: the parabola is drawn at once from
    // a few evaluations per column, its top between two data points included.
    void aGraphOverAWideRangeIsDrawnAtOnce() {
        // The points are (−10⁶, 1), (0, 3) and (10⁶, 2), spanning two million units.
        Run({"-1000000", "0", "1000000"}, {"1", "3", "2"});
        QPointer<TForm36> graph = OpenGraph();
        QVERIFY(graph && graph->isVisible());
        QVERIFY(messages_->messages.isEmpty());
        // 2·10⁶ units at a step of 0,001 give 2·10⁹ samples, which must match within 0,1 %.
        QVERIFY(qAbs(graph->CurveSampleCount() / 2e9 - 1) < 1e-3);
        // The graph must come from fewer than 100000 evaluations of the polynomial.
        QVERIFY(graph->CurveEvaluationCount() < 100000);
        const QList<QPointF> curve = graph->Curve()->points();
        // The curve starts exactly at the smallest x, where it passes through the data point with
        // y = 1.
        QCOMPARE(curve.first().x(), -1e6);
        QVERIFY(qAbs(curve.first().y() - 1) < 1e-9);
        // The last point lies within 0,002 of the largest x, as the sampling step does not have to
        // land on it.
        QVERIFY(qAbs(curve.last().x() - 1e6) < 0.002 && qAbs(curve.last().y() - 2) < 1e-6);
        // The highest point must be the vertex, which lies between the data points and not on any
        // of them.
        double top = -INFINITY;
        for (const QPointF& p : curve)
            top = std::max(top, p.y());
        // 3 + 0,5·10⁻⁶ x − 1,5·10⁻¹² x² peaks at x = 10⁶/6 with 3 + 1/24.
        QVERIFY(qAbs(top - (3 + 1.0 / 24)) < 1e-9);
        // Left closed but not destroyed; nothing here needs the window to be gone.
        graph->close();
    }

    void graphDrawsThePolynomialAndAddsThePointsOnRequest() {
        // The points are entered unsorted, so the curve must start at the smallest x and not at
        // the first one entered.
        Run({"2", "0", "1"}, {"7", "1", "3"});
        QPointer<TForm36> graph = OpenGraph();
        QVERIFY(graph && graph->isVisible());
        QVERIFY(messages_->messages.isEmpty());
        QCOMPARE(graph->windowTitle(), QStringLiteral("Γραφική παράσταση - Παρεμβολή Langrange"));
        // From the smallest x every 0,001 up to the largest.
        QVERIFY(qAbs(graph->CurveSampleCount() - 2001) <= 1);
        const QList<QPointF> curve = graph->Curve()->points();
        // The first sample is the data point (0, 1) exactly.
        QCOMPARE(curve.first(), QPointF(0.0, 1.0));
        // At x = 2 the parabola reaches 7; the last sample may fall short by one step, hence the
        // looser bounds.
        QVERIFY(qAbs(curve.last().x() - 2.0) < 0.002 && qAbs(curve.last().y() - 7.0) < 0.01);
        // The curve is drawn in red.
        QCOMPARE(graph->Curve()->color(), QColor(Qt::red));
        // No points are marked until the user asks for them.
        QVERIFY(graph->MarkSeries()->points().isEmpty());

        auto* showPoints = Child<QAction>(graph, "N3");
        QCOMPARE(showPoints->text(), QStringLiteral("Εμφάνιση σημείων..."));
        QCOMPARE(showPoints->shortcut(), QKeySequence(Qt::Key_F3));
        // Each trigger appends the points again rather than toggling them.
        showPoints->trigger();
        showPoints->trigger();
        const QList<QPointF> once{{2, 7}, {0, 1}, {1, 3}};
        // The points appear in the order they were entered, (2, 7), (0, 1), (1, 3), then the same
        // three again.
        QCOMPARE(graph->MarkSeries()->points(), once + once);
        for (const GraphMark& mark : graph->Marks()) {
            QVERIFY(mark.label.isEmpty());
            QCOMPARE(mark.colour, QColor(Qt::red));
        }
        // N5 in the graph window turns the grid off and leaves the six marks in place.
        Child<QAction>(graph, "N5")->trigger();
        QVERIFY(!graph->GridVisible());
        QCOMPARE(graph->MarkSeries()->points().size(), 6);
        graph->close();
        // Closing the graph withdraws the graph command in Form18.
        QVERIFY(!Widget<QAction>(Form18, "N12")->isEnabled());
        // Only after DestroyClosedWindows is the closed graph gone, which the QPointer then reads
        // as null.
        DestroyClosedWindows();
        QVERIFY(!graph);
    }

    // Two graphs side by side; closing either disables the command though the other stays.
    void eachRequestMakesANewGraph() {
        // Every OpenGraph call must make its own window, not reuse the first.
        Run({"0", "1", "2"}, {"1", "3", "7"});
        QPointer<TForm36> first = OpenGraph();
        // Set enabled by hand so the second request does not depend on what opening the first
        // graph did to the action.
        Widget<QAction>(Form18, "N12")->setEnabled(true);
        QPointer<TForm36> second = OpenGraph();
        QVERIFY(first && second && first != second);
        // Enabled again so the check after closing the first graph shows that the close itself
        // disables the action.
        Widget<QAction>(Form18, "N12")->setEnabled(true);
        first->close();
        QVERIFY(!Widget<QAction>(Form18, "N12")->isEnabled());
        // The other graph is left open and visible.
        QVERIFY(second->isVisible());
        second->close();
        DestroyClosedWindows();
    }

    // Points a million apart: the curve is computed, not sampled, so it is drawn whole without a
    // progress box (any modal window would fail the test), in no more points than the screen
    // has columns for.
    void wideRangeNeedsNoProgress() {
        // The line from (0, 0) to (10⁶, 1) would need 10⁹ samples at a step of 0,001.
        Run({"0", "1000000"}, {"0", "1"});
        QPointer<TForm36> graph = OpenGraph();
        QVERIFY(graph && graph->isVisible());
        // No QProgressDialog child may exist, since a modal one would block the test.
        QVERIFY(!graph->findChild<QProgressDialog*>());
        QVERIFY(messages_->messages.isEmpty());
        // 4 × 8192 = 32768 points at most.
        QVERIFY(graph->Curve()->points().size() <= 4 * 8192);
        // The curve still reaches the largest x within one step.
        QVERIFY(qAbs(graph->Curve()->points().last().x() - 1e6) < 0.002);
        graph->close();
        DestroyClosedWindows();
    }

    // Runs first so N12 is enabled and its withdrawal can be seen.
    void activationDisablesTheGraphCommand() {
        Run({"0", "1", "2"}, {"1", "3", "7"});
        QVERIFY(Widget<QAction>(Form18, "N12")->isEnabled());
        // ASKHSEIS is the top-level exercise menu window, activated here so that Form18 is
        // activated again afterwards.
        QWidget* menu = TopLevelWindow("ASKHSEIS");
        menu->show();
        ActivateForm(menu);
        ActivateForm(Form18);
        // Coming back to Form18 by activation withdraws the graph command, though the polynomial
        // is still there.
        QVERIFY(!Widget<QAction>(Form18, "N12")->isEnabled());
        menu->hide();
    }

    // Starts from the chapter window Form17 with Form18 hidden, so its appearance comes from the
    // click alone.
    void chapterMenuOpensTheWindow() {
        Form18->hide();
        Form17->show();
        // The Image8 picture opens Form18 and hides Form17.
        ClickPicture(Form17, "Image8");
        QVERIFY(Form18->isVisible());
        QVERIFY(!Form17->isVisible());
    }

    void menuCommands() {
        // The leading blanks are part of the menu texts and are compared as they are.
        QCOMPARE(Widget<QAction>(Form18, "N2")->text(), QStringLiteral("  Εκτέλεση"));
        QCOMPARE(Widget<QAction>(Form18, "N2")->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(Widget<QAction>(Form18, "N12")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QCOMPARE(Child<QAction>(Form18, "N5")->text(), QStringLiteral("   Έξοδος"));
        QCOMPARE(Child<QAction>(Form18, "N10")->text(), QStringLiteral("Σχετικά με..."));
        // Form26 is the help viewer; its Edit1 field shows the name of the page it was asked to
        // open.
        QWidget* viewer = TopLevelWindow("Form26");
        auto* page = Child<QLineEdit>(viewer, "Edit1");
        // N7 opens the method description page and N8 below opens the usage page.
        Child<QAction>(Form18, "N7")->trigger();
        QCOMPARE(page->text(),
                 QStringLiteral("descritpion_of_lagrange_interpolation_polynominals.htm"));
        Child<QAction>(Form18, "N8")->trigger();
        QCOMPARE(page->text(), QStringLiteral("usage_of_lagrange_interpolation_polynominals.htm"));
        viewer->hide();
    }
};

NM_WINDOW_TEST_MAIN(LagrangeWindowTest)
#include "lagrange_window_test.moc"
