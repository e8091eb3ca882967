// SPDX-License-Identifier: GPL-3.0-or-later
// The least-squares window and its graph: count, refusals, the line, the zero slope, the graph.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtTest>
#include <memory>

#include "app/main_menu.h"
#include "app/window_set.h"
#include "common/activation_tracker.h"
#include "common/window_lookup.h"
#include "fitting/fitting_windows.h"
#include "fitting/least_squares_graph_window.h"
#include "fitting/least_squares_window.h"
#include "support/entry_test_support.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

// Exercises the least-squares line window Form16 and its graph window TForm34 in the same way:
// helpers accept a count, type the points and press BitBtn2, Results reads the four output fields,
// and OpenGraph requests a new graph through the N2 action. A MessageRecorder made in initTestCase
// and cleared in init captures the messages shown, while init's show, hide and show again gives
// each test the state that hiding leaves. Tests that open graphs close them and call
// DestroyClosedWindows, cleanupTestCase closes any left, and the paths that end the program are
// watched through TerminateRecorder.
void AcceptCount(const QString& count) {
    AcceptPointCount(Form16, "Edit1", "BitBtn1", count);
}

// Accepts the count of the points, types them and runs.
void Run(const QStringList& xs, const QStringList& ys) {
    EnterPoints(Form16, "Edit1", "BitBtn1", xs, ys);
    // BitBtn2 is the run button.
    Widget<QPushButton>(Form16, "BitBtn2")->click();
}

// Reads the four result fields Edit2 to Edit5 in order; the zero-slope test shows them to be A, B,
// E and the crossing point.
QStringList Results() {
    return {Widget<QLineEdit>(Form16, "Edit2")->text(), Widget<QLineEdit>(Form16, "Edit3")->text(),
            Widget<QLineEdit>(Form16, "Edit4")->text(), Widget<QLineEdit>(Form16, "Edit5")->text()};
}

// Requests a graph through N2; the returned window is kept in a QPointer by the tests so its
// destruction can be seen.
TForm34* OpenGraph() {
    return OpenNewGraph<TForm34>(Form16, Widget<QAction>(Form16, "N2"));
}

} // namespace

// Qt Test runs the private slots in order, with init before each test function and each _data slot
// supplying its test's rows.
class LeastSquaresWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MessageRecorder> messages_;

  private Q_SLOTS:
    // The recorder comes before the window set, so messages from building the windows are caught
    // as well.
    void initTestCase() {
        messages_ = std::make_unique<MessageRecorder>();
        EnsureWindowSet();
        QVERIFY(Form16 && Form34);
        QCOMPARE(TopLevelWindow("Form16"), static_cast<QWidget*>(Form16));
    }

    // Closes any graph windows still open, then drops the recorder.
    void cleanupTestCase() {
        CloseGraphs<TForm34>(Form16);
        messages_.reset();
    }

    // A show on a visible window sends no show event, so hiding in between makes sure each test
    // sees the emptied fields that hiding leaves, as hideEmptiesAllButTheLargestX checks.
    void init() {
        Form16->show();
        Form16->hide();
        Form16->show();
        messages_->Clear();
    }

    // No caption of the window is cut: each label is as wide as its text in its own font.
    void labelsShowTheirWholeText() {
        // Labels without text or hidden within Form16 are skipped, since they show nothing that
        // could be cut.
        for (const QLabel* label : Form16->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->isVisibleTo(Form16))
                continue;
            // The text's width in the label's own font is compared with the contents rectangle,
            // which leaves out frame and margins.
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            if (label->contentsRect().width() < needed)
                QFAIL(qPrintable(QStringLiteral("%1 \"%2\" is %3 px wide for %4 px of text")
                                     .arg(label->objectName(), label->text())
                                     .arg(label->contentsRect().width())
                                     .arg(needed)));
        }
    }

    // An opened value of 0 marks a refused count; otherwise it is the number of rows the count
    // opens.
    void countIsChecked_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("opened");
        QTest::newRow("empty") << ""
                               << "Μη αποδεκτός χαρακτήρας!" << 0;
        QTest::newRow("letter") << "3a"
                                << "Μη αποδεκτός χαρακτήρας!" << 0;
        QTest::newRow("one") << "1"
                             << "Μη αποδεκτή τιμή ή έξω από τα όρια(2 έως 10)!" << 0;
        QTest::newRow("eleven") << "11"
                                << "Μη αποδεκτή τιμή ή έξω από τα όρια(2 έως 10)!" << 0;
        // "2,5" passes the character check but gets the integer conversion message.
        QTest::newRow("no integer") << "2,5"
                                    << "'2,5' is not a valid integer value." << 0;
        // An accepted count shows no message, so the expected text is empty.
        QTest::newRow("two") << "2"
                             << "" << 2;
        QTest::newRow("ten") << "10"
                             << "" << 10;
    }

    void countIsChecked() {
        QFETCH(QString, count);
        QFETCH(QString, message);
        QFETCH(int, opened);
        AcceptCount(count);
        // Only the latest message is compared, so accepted counts expect an empty text here.
        QCOMPARE(messages_->Last(), message);
        // Once a count is taken the accept button reads "Ready"; until then it keeps its other
        // caption.
        QCOMPARE(Widget<QPushButton>(Form16, "BitBtn1")->text(),
                 opened ? QStringLiteral("Ready") : QStringLiteral("Εντάξει"));
        // For a count of 2, rows 0 and 1 have both fields enabled and all rows after them have
        // neither.
        for (int i = 0; i < TForm16::kMaxPoints; ++i) {
            QCOMPARE(Form16->PointX(i)->isEnabled(), i < opened);
            QCOMPARE(Form16->PointY(i)->isEnabled(), i < opened);
        }
        // An accepted count also switches the tab control to TabSheet1.
        if (opened)
            QCOMPARE(Widget<QTabWidget>(Form16, "PageControl1")->currentWidget(),
                     Widget<QWidget>(Form16, "TabSheet1"));
    }

    void changingTheCountWithdrawsIt() {
        AcceptCount(QStringLiteral("3"));
        // An x is typed so the test can see the withdrawal empty it.
        Form16->PointX(0)->setText(QStringLiteral("1"));
        // The same number typed again still withdraws the count.
        Widget<QLineEdit>(Form16, "Edit1")->setFocus();
        Widget<QLineEdit>(Form16, "Edit1")->selectAll();
        // keyClicks types as a user would, so the window reacts to the edit even though the value
        // typed is the 3 already accepted.
        QTest::keyClicks(Widget<QLineEdit>(Form16, "Edit1"), QStringLiteral("3"));
        QCOMPARE(Widget<QPushButton>(Form16, "BitBtn1")->text(), QStringLiteral("Εντάξει"));
        QVERIFY(Form16->PointX(0)->text().isEmpty());
        QVERIFY(!Form16->PointX(0)->isEnabled());
        // A run with the count withdrawn gets the message that no count of points was set.
        Widget<QPushButton>(Form16, "BitBtn2")->click();
        QCOMPARE(messages_->Texts(), QStringList{QStringLiteral("Δεν ορίστηκε αριθμός σημείων!")});
    }

    void refusedRunsKeepTheResults_data() {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("empty y") << QStringList{"1", "2"} << QStringList{"3", ""}
                                 << "Δεν υπάρχουν τιμές σημείων!"
                                 << "Σφάλμα";
        // A letter in an x field gets the same message as an empty y field.
        QTest::newRow("letter") << QStringList{"1", "2a"} << QStringList{"3", "4"}
                                << "Δεν υπάρχουν τιμές σημείων!"
                                << "Σφάλμα";
        // Equal x values get a message of their own under a different title.
        QTest::newRow("equal x") << QStringList{"1", "2", "1"} << QStringList{"3", "4", "5"}
                                 << "Όμοιες τιμές Χ στα σήμεια,επίλυση αδύνατη!"
                                 << "Προσοχή";
    }

    void refusedRunsKeepTheResults() {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QString, message);
        QFETCH(QString, title);
        // The A field is filled beforehand so the test can show that a refused run keeps the
        // earlier result.
        Widget<QLineEdit>(Form16, "Edit2")->setText(QStringLiteral("earlier"));
        // N2 is disabled beforehand so the check at the end shows that a refused run does not
        // enable it.
        Widget<QAction>(Form16, "N2")->setEnabled(false);
        Run(xs, ys);
        QCOMPARE(messages_->messages.size(), 1);
        QCOMPARE(messages_->messages[0].text, message);
        QCOMPARE(messages_->messages[0].title, title);
        QCOMPARE(messages_->messages[0].icon, MessageIcon::Error);
        QCOMPARE(Widget<QLineEdit>(Form16, "Edit2")->text(), QStringLiteral("earlier"));
        QVERIFY(!Widget<QAction>(Form16, "N2")->isEnabled());
    }

    void runWritesTheLine_data() {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("xmax");
        // y = 1 + 2x fits all three points exactly, so A = 1, B = 2, E = 0, and the line crosses
        // zero at −1/2 = −0,5.
        QTest::newRow("rising") << QStringList{"1", "2", "3"} << QStringList{"3", "5", "7"}
                                << QStringList{"1", "2", "0", "-0,5"} << "3";
        // y = 6 − x gives A = 6, B = −1, E = 0, and the line crosses zero at −6/−1 = 6.
        QTest::newRow("falling") << QStringList{"1", "2", "3"} << QStringList{"5", "4", "3"}
                                 << QStringList{"6", "-1", "0", "6"} << "3";
        // The line through (4, 2) and (0, 0) is y = 0,5x, so A = 0 and it crosses zero at 0; the
        // largest x is still 4 though it comes first.
        QTest::newRow("largest x first") << QStringList{"4", "0"} << QStringList{"2", "0"}
                                         << QStringList{"0", "0,5", "0", "0"} << "4";
    }

    void runWritesTheLine() {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QStringList, results);
        QFETCH(QString, xmax);
        Run(xs, ys);
        QVERIFY(messages_->messages.isEmpty());
        QCOMPARE(Results(), results);
        // Edit6 holds the largest x, which must be found wherever it stands in the list.
        QCOMPARE(Widget<QLineEdit>(Form16, "Edit6")->text(), xmax);
        // A successful run enables the graph command.
        QVERIFY(Widget<QAction>(Form16, "N2")->isEnabled());
    }

    // B = 0: A, B and E are written, the crossing point is the division fault.
    void zeroSlopeStopsAtTheCrossingPoint_data() {
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("fault");
        // Flat y = 2 gives A = 2 and B = 0, and the crossing point −A/B becomes a division of 2 by
        // zero.
        QTest::newRow("A is 2") << QStringList{"2", "2", "2"} << "2"
                                << "Floating point division by zero.";
        // With A = 0 as well the crossing point is 0/0, which raises a different fault.
        QTest::newRow("A is 0") << QStringList{"0", "0", "0"} << "0"
                                << "Invalid floating point operation.";
    }

    void zeroSlopeStopsAtTheCrossingPoint() {
        QFETCH(QStringList, ys);
        QFETCH(QString, a);
        QFETCH(QString, fault);
        // The crossing point field starts with a text that a stopped run must leave in place.
        Widget<QLineEdit>(Form16, "Edit5")->setText(QStringLiteral("earlier"));
        // As the window's activation leaves it.
        Widget<QAction>(Form16, "N2")->setEnabled(false);
        Run({"1", "2", "3"}, ys);
        // A, B and E are written before the fault, while the crossing point keeps its earlier
        // text.
        QCOMPARE(Results(), (QStringList{a, "0", "0", "earlier"}));
        QCOMPARE(messages_->messages.size(), 1);
        QCOMPARE(messages_->messages[0].text, fault);
        // The fault message carries the application title, not the titles of the window's own
        // refusals.
        QCOMPARE(messages_->messages[0].title, ApplicationTitle());
        QVERIFY(!Widget<QAction>(Form16, "N2")->isEnabled());
    }

    void hideEmptiesAllButTheLargestX() {
        Run({"1", "2", "3"}, {"3", "5", "7"});
        // Hiding the window empties the count, the results and the point fields.
        Form16->hide();
        for (QLineEdit* field :
             {Widget<QLineEdit>(Form16, "Edit1"), Widget<QLineEdit>(Form16, "Edit2"),
              Widget<QLineEdit>(Form16, "Edit3"), Widget<QLineEdit>(Form16, "Edit4"),
              Widget<QLineEdit>(Form16, "Edit5")})
            QVERIFY(field->text().isEmpty());
        QVERIFY(Form16->PointX(0)->text().isEmpty());
        QVERIFY(!Form16->PointX(0)->isEnabled());
        // The accept button goes back to its caption from before any count was taken.
        QCOMPARE(Widget<QPushButton>(Form16, "BitBtn1")->text(), QStringLiteral("Εντάξει"));
        // The largest x in Edit6 survives the hide.
        QCOMPARE(Widget<QLineEdit>(Form16, "Edit6")->text(), QStringLiteral("3"));
    }

    // The line through (−10⁶, 0) and (10⁶, 1) crosses zero at −10⁶: two thousand million
    // samples, drawn at once from a few evaluations per column, no progress box in between.
    void aGraphOverAnyRangeIsDrawnAtOnce_data() {
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<double>("samples");
        // The line through (−10⁶, 0) and (10⁶, 1) crosses zero at −10⁶, and 2·10⁶ units at a step
        // of 0,001 give 2·10⁹ samples.
        QTest::newRow("a million each side") << "-1000000"
                                             << "1000000" << 2e9;
        // A thousand million each side gives 2·10⁹ units and so 2·10¹² samples.
        QTest::newRow("a thousand million each side") << "-1000000000"
                                                      << "1000000000" << 2e12;
    }
    void aGraphOverAnyRangeIsDrawnAtOnce() {
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(double, samples);
        Run({lower, upper}, {"0", "1"});
        QPointer<TForm34> graph = OpenGraph();
        QVERIFY(graph && graph->isVisible());
        QVERIFY(messages_->messages.isEmpty());
        // The sample count must match within 0,1 %.
        QVERIFY(qAbs(graph->CurveSampleCount() / samples - 1) < 1e-3);
        // The graph must come from fewer than 100000 evaluations of the line.
        QVERIFY(graph->CurveEvaluationCount() < 100000);
        const QList<QPointF> curve = graph->Curve()->points();
        // The crossing point and the largest x, as their texts read.
        QVERIFY(qAbs(curve.first().x() / lower.toDouble() - 1) < 1e-9);
        QVERIFY(qAbs(curve.first().y()) < 1e-6);
        QVERIFY(qAbs(curve.last().x() / upper.toDouble() - 1) < 1e-9);
        QVERIFY(qAbs(curve.last().y() - 1) < 1e-6);
        graph->close();
    }

    void graphSamplesTheLineAndAddsThePointsOnRequest() {
        Run({"1", "2", "3"}, {"3", "5", "7"});
        QPointer<TForm34> graph = OpenGraph();
        QVERIFY(graph && graph->isVisible());
        // The title is compared exactly as the window sets it.
        QCOMPARE(graph->windowTitle(),
                 QStringLiteral("Γραφική παράσταση - Πολυωνυμικής προσέγγισης καμπυλών"));
        QVERIFY(messages_->messages.isEmpty());
        // Samples from -0,5 every 0,001 up to 3.
        QVERIFY(qAbs(graph->CurveSampleCount() - 3501) <= 1);
        const QList<QPointF> curve = graph->Curve()->points();
        QVERIFY(!curve.isEmpty());
        // The curve starts at the crossing point (−0,5, 0) of y = 1 + 2x.
        QCOMPARE(curve.first(), QPointF(-0.5, 0.0));
        QVERIFY(qAbs(curve.last().x() - 3.0) < 0.002);
        // The line is drawn in red.
        QCOMPARE(graph->Curve()->color(), QColor(Qt::red));
        QVERIFY(graph->MarkSeries()->points().isEmpty());

        // F3 twice plots every point twice at the same place.
        auto* showPoints = Child<QAction>(graph, "N3");
        QCOMPARE(showPoints->text(), QStringLiteral("Εμφάνιση σημείων..."));
        QCOMPARE(showPoints->shortcut(), QKeySequence(Qt::Key_F3));
        showPoints->trigger();
        showPoints->trigger();
        const QList<QPointF> points = graph->MarkSeries()->points();
        const QList<QPointF> once{{1, 3}, {2, 5}, {3, 7}};
        QCOMPARE(points, once + once);
        // Marked points carry no label and are blue, unlike the red line.
        for (const GraphMark& mark : graph->Marks()) {
            QVERIFY(mark.label.isEmpty());
            QCOMPARE(mark.colour, QColor(Qt::blue));
        }
        // Enabled by hand first, so the check after closing shows that the close itself disables
        // N2.
        Widget<QAction>(Form16, "N2")->setEnabled(true);
        graph->close();
        QVERIFY(!Widget<QAction>(Form16, "N2")->isEnabled());
        // The closed graph is gone only after DestroyClosedWindows, which the QPointer then reads
        // as null.
        DestroyClosedWindows();
        QVERIFY(!graph);
    }

    void eachRequestMakesANewGraph() {
        // y = 6 − x crosses zero at 6, above the largest x of 3.
        Run({"1", "2", "3"}, {"5", "4", "3"});
        QPointer<TForm34> first = OpenGraph();
        Widget<QAction>(Form16, "N2")->setEnabled(true);
        QPointer<TForm34> second = OpenGraph();
        QVERIFY(first && second && first != second);
        // The range is [3, 6] whichever of the two ends is the crossing point.
        QCOMPARE(second->Curve()->points().first().x(), 3.0);
        first->close();
        QVERIFY(second->isVisible());
        second->close();
        DestroyClosedWindows();
    }

    // A nearly flat line crosses the axis far away: 10¹² samples every 0,001, computed rather
    // than sampled, so the whole line is drawn at once with no progress box to wait on (any
    // modal window would fail the test).
    void farCrossingPointIsDrawnWhole() {
        // y = 1 + 10⁻⁹x crosses zero near −10⁹, about 10⁹ units from the largest x of 1, which is
        // 10¹² samples at a step of 0,001.
        Run({"0", "1"}, {"1", "1,000000001"});
        // The written crossing point must start with the digits of −10⁹ as computed, whatever
        // rounding follows.
        QVERIFY(Widget<QLineEdit>(Form16, "Edit5")->text().startsWith(QStringLiteral("-9999999")));
        QPointer<TForm34> graph = OpenGraph();
        QVERIFY(graph && graph->isVisible());
        QVERIFY(!graph->findChild<QProgressDialog*>());
        QVERIFY(messages_->messages.isEmpty());
        const QList<QPointF> curve = graph->Curve()->points();
        // From the crossing point as its text reads.
        QCOMPARE(
            curve.first().x(),
            Widget<QLineEdit>(Form16, "Edit5")->text().replace(QLatin1Char(','), '.').toDouble());
        // At the crossing point the line is at zero.
        QVERIFY(qAbs(curve.first().y()) < 1e-6);
        // The curve ends at the largest x, within one step, with y = 1.
        QVERIFY(qAbs(curve.last().x() - 1) < 0.002 && qAbs(curve.last().y() - 1) < 1e-6);
        graph->close();
        DestroyClosedWindows();
    }

    void activationDisablesTheGraphCommand() {
        Run({"1", "2", "3"}, {"3", "5", "7"});
        // A run enables N2, so the withdrawal by activation can be seen.
        QVERIFY(Widget<QAction>(Form16, "N2")->isEnabled());
        // ASKHSEIS is the exercise menu window; activating it and then Form16 again withdraws the
        // graph command.
        QWidget* menu = TopLevelWindow("ASKHSEIS");
        menu->show();
        ActivateForm(menu);
        ActivateForm(Form16);
        QVERIFY(!Widget<QAction>(Form16, "N2")->isEnabled());
        menu->hide();
    }

    void menuCommands() {
        // N10 returns to the exercise menu, as the trigger below shows.
        auto* back = Child<QAction>(Form16, "N10");
        QCOMPARE(back->text(), QStringLiteral("  Επιστροφή στο μενού ασκήσεων"));
        QCOMPARE(back->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        QCOMPARE(Child<QAction>(Form16, "N12")->text(), QStringLiteral("  Έξοδος"));
        QCOMPARE(Widget<QAction>(Form16, "N9")->text(), QStringLiteral("Εκκίνηση μεθόδου"));
        QCOMPARE(Widget<QAction>(Form16, "N2")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        // Returning hides Form16 and shows the menu window.
        back->trigger();
        QVERIFY(!Form16->isVisible());
        QWidget* menu = TopLevelWindow("ASKHSEIS");
        QVERIFY(menu->isVisible());
        menu->hide();

        Form16->show();
        // The recorder counts requests to end the program, so the exit command can be tested
        // without ending the test.
        TerminateRecorder terminate;
        Child<QAction>(Form16, "N12")->trigger();
        // The exit command ends the program exactly once.
        QCOMPARE(terminate.count, 1);
    }

    // The main menu opens the window straight, with no chapter menu between.
    void mainMenuOpensTheWindow() {
        // The window starts hidden, so only the click on the menu's Image4 picture can show it.
        Form16->hide();
        ASKHSEIS->show();
        ClickPicture(ASKHSEIS, "Image4");
        QVERIFY(Form16->isVisible());
        // Opening the window hides the main menu.
        QVERIFY(!ASKHSEIS->isVisible());
    }

    // Closing Form16 itself, not only its exit command, ends the program once.
    void closeBoxEndsTheProgram() {
        TerminateRecorder terminate;
        Form16->close();
        QCOMPARE(terminate.count, 1);
    }

    void helpPages() {
        QWidget* viewer = TopLevelWindow("Form26");
        // Form26 is the help viewer; its Edit1 field shows the page it was asked to open.
        auto* page = Child<QLineEdit>(viewer, "Edit1");
        auto* method = Child<QAction>(Form16, "N6");
        auto* usage = Child<QAction>(Form16, "N7");
        QCOMPARE(method->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(usage->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
        // F1 opens the method description page and Ctrl+F1 the usage page.
        method->trigger();
        QCOMPARE(page->text(),
                 QStringLiteral("description_of_least_squares_polynominal_approximation.htm"));
        usage->trigger();
        QCOMPARE(page->text(),
                 QStringLiteral("usage_of_least_squares_polynominal_approximation.htm"));
        viewer->hide();
    }
};

NM_WINDOW_TEST_MAIN(LeastSquaresWindowTest)
#include "least_squares_window_test.moc"
