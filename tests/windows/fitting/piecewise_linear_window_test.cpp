// SPDX-License-Identifier: GPL-3.0-or-later
// The piecewise linear window and its graph: count, checks, segment texts, evaluation, reset.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtTest>
#include <memory>

#include "app/chapter_menus.h"
#include "app/window_set.h"
#include "common/window_lookup.h"
#include "fitting/fitting_windows.h"
#include "fitting/piecewise_linear_graph_window.h"
#include "fitting/piecewise_linear_window.h"
#include "support/entry_test_support.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

const QString kWrongEntryText = QStringLiteral("Εσφαλμένη εισαγωγή δεδομένων.");
const QString kCountText =
    QStringLiteral("Μη αποδεκτές τιμές.\nΟι δεκτές τιμές είναι οι ακέραιες τιμές μεταξύ 2 και 8.");
const QString kMissingText = QStringLiteral("Μη συμπληρωμένα πεδία.");
const QString kRepeatedText =
    QStringLiteral("Πολλαπλά ορισμένη τετμημένη.\nΗ συνάρτηση δεν ορίζεται.");
const QString kOrderText = QStringLiteral(
    "Για τα σημεία (χ0,y0),(χ1,y1),...,(χΝ,yΝ) \nπρέπει να ισχύει χ0<χ1<χ2<...<χΝ-1<χΝ.");

// Types the count into Edit25 of Form29 and confirms it with BitBtn1. It uses the same field and
// button names as Enter below, so both drive one count step.
void AcceptCount(const QString& count) {
    AcceptPointCount(Form29, "Edit25", "BitBtn1", count);
}

// Gives Form29 its point count through the same Edit25 and BitBtn1 pair, then fills the X and Y
// fields with xs and ys in order.
void Enter(const QStringList& xs, const QStringList& ys) {
    EnterPoints(Form29, "Edit25", "BitBtn1", xs, ys);
}

// Collects the texts of the first count segment fields in index order. Segment(i) is used without
// a check, so count must not exceed the number of segment fields.
QStringList SegmentTexts(int count) {
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << Form29->Segment(i)->text();
    return texts;
}

} // namespace

// messages_ is made once for the whole run and cleared in init, so each test compares only the
// message boxes its own steps raised.
class PiecewiseLinearWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MessageRecorder> messages_;

  private Q_SLOTS:
    // Makes the recorder before the window set. It then checks that Form29 is the top-level window
    // found under its own name and that the graph window Form38 starts hidden.
    void initTestCase() {
        messages_ = std::make_unique<MessageRecorder>();
        EnsureWindowSet();
        QVERIFY(Form29 && Form38);
        QCOMPARE(TopLevelWindow("Form29"), static_cast<QWidget*>(Form29));
        QVERIFY(!Form38->isVisible());
    }

    // Closes any TForm38 graphs owned by Form29 before the recorder goes, so closing them is still
    // recorded.
    void cleanupTestCase() {
        CloseGraphs<TForm38>(Form29);
        messages_.reset();
    }

    // Hiding resets the window, as hideResets shows, so show-hide-show starts every test from the
    // cleared state whatever the test before left. The last show makes it visible again, and the
    // clear drops anything raised along the way.
    void init() {
        Form29->show();
        Form29->hide();
        Form29->show();
        messages_->Clear();
    }

    // Counts the window must refuse. Empty gives the general wrong-entry text. "02" and " 3" give
    // the range text although they parse as 2 and 3, so the count is judged as text. 1 and 9 lie
    // just outside 2..8.
    void countIsCheckedAsText_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << kWrongEntryText;
        QTest::newRow("leading zero") << "02" << kCountText;
        QTest::newRow("blank") << " 3" << kCountText;
        QTest::newRow("one") << "1" << kCountText;
        QTest::newRow("nine") << "9" << kCountText;
    }

    // A refused count gives exactly one message and leaves both the run button Button1 and the
    // menu command N2 disabled.
    void countIsCheckedAsText() {
        QFETCH(QString, count);
        QFETCH(QString, message);
        AcceptCount(count);
        QCOMPARE(messages_->Texts(), QStringList{message});
        QVERIFY(!Widget<QPushButton>(Form29, "Button1")->isEnabled());
        QVERIFY(!Widget<QAction>(Form29, "N2")->isEnabled());
    }

    // The two ends of the accepted range, 2 and 8, plus one value between them.
    void acceptedCountOpensItsRows_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("two") << 2;
        QTest::newRow("five") << 5;
        QTest::newRow("eight") << 8;
    }

    // n accepted points open point rows 0..n-1 and segment rows 0..n-2. For example, n = 5 shows
    // points 0..4 and segments 0..3, and every later row stays closed.
    void acceptedCountOpensItsRows() {
        QFETCH(int, n);
        AcceptCount(QString::number(n));
        QVERIFY(messages_->messages.isEmpty());
        for (int i = 0; i < TForm29::kMaxPoints; ++i) {
            QCOMPARE(Form29->PointX(i)->isVisible(), i < n);
            QCOMPARE(Form29->PointY(i)->isEnabled(), i < n);
        }
        for (int i = 0; i < TForm29::kMaxSegments; ++i) {
            QCOMPARE(Form29->Segment(i)->isVisible(), i < n - 1);
            QCOMPARE(Form29->SegmentLabel(i)->isVisible(), i < n - 1);
            QCOMPARE(Form29->SegmentLabel(i)->isEnabled(), i < n - 1);
        }
        QVERIFY(Widget<QPushButton>(Form29, "Button1")->isEnabled() &&
                Widget<QPushButton>(Form29, "Button2")->isEnabled());
        QVERIFY(Widget<QAction>(Form29, "N2")->isEnabled());
        // The evaluation waits for a run.
        QVERIFY(!Widget<QLineEdit>(Form29, "Edit28")->isEnabled() &&
                !Widget<QPushButton>(Form29, "Button3")->isEnabled());
        // The label text is set whether or not the row is open. Index 1 is labelled S1, so labels
        // follow the segment index.
        QCOMPARE(Form29->SegmentLabel(1)->text(), QStringLiteral("S1(x)    ="));
    }

    // Each text is slope then intercept. Points (0,1),(1,3) give slope 2 and intercept 1, so "2x
    // +1". Points (1,3),(3,3) give "0x +3". Points (1,1),(2,3) give intercept 1−2 = −1, so "2x
    // -1". Points (0,0),(2,4) drop the zero term but keep the trailing blank. Points
    // (−1,0),(0,5;3) give slope 3/1,5 = 2 and intercept 2.
    void segmentTexts_data() {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("positive and flat")
            << QStringList{"0", "1", "3"} << QStringList{"1", "3", "3"}
            << QStringList{"2x +1", "0x +3"};
        QTest::newRow("negative intercept")
            << QStringList{"1", "2"} << QStringList{"1", "3"} << QStringList{"2x -1"};
        QTest::newRow("zero intercept")
            << QStringList{"0", "2"} << QStringList{"0", "4"} << QStringList{"2x "};
        QTest::newRow("commas") << QStringList{"-1", "0,5"} << QStringList{"0", "3"}
                                << QStringList{"2x +2"};
    }

    // The run is started through the menu command N2 instead of Button1. Success opens the
    // evaluation field Edit28, its button Button3 and the graph command N12.
    void segmentTexts() {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QStringList, texts);
        Enter(xs, ys);
        Child<QAction>(Form29, "N2")->trigger();
        QVERIFY(messages_->messages.isEmpty());
        QCOMPARE(SegmentTexts(texts.size()), texts);
        QVERIFY(Widget<QLineEdit>(Form29, "Edit28")->isEnabled() &&
                Widget<QPushButton>(Form29, "Button3")->isEnabled());
        QVERIFY(Widget<QAction>(Form29, "N12")->isEnabled());
    }

    // The checks stop at the first failing step; a refused field is one message each.
    void refusedPoints_data() {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QStringList>("shown");
        // One message per refused field, so "1.5" with a point and "+3" both appear before the
        // checks stop. Equal x and x = 1,3,2 each stop at their own single message.
        QTest::newRow("empty field")
            << QStringList{"0", "1"} << QStringList{"", "1"} << QStringList{kMissingText};
        QTest::newRow("two refused fields") << QStringList{"1.5", "2"} << QStringList{"0", "+3"}
                                            << QStringList{kWrongEntryText, kWrongEntryText};
        QTest::newRow("equal x") << QStringList{"1", "1"} << QStringList{"0", "3"}
                                 << QStringList{kRepeatedText};
        QTest::newRow("not increasing")
            << QStringList{"1", "3", "2"} << QStringList{"0", "1", "2"} << QStringList{kOrderText};
    }

    // Segment(0) is pre-filled to show that a refused run leaves earlier segment texts untouched.
    // Every message must carry the error title and the error icon.
    void refusedPoints() {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QStringList, shown);
        Enter(xs, ys);
        Form29->Segment(0)->setText(QStringLiteral("earlier"));
        Widget<QPushButton>(Form29, "Button1")->click();
        QCOMPARE(messages_->Texts(), shown);
        for (const RecordedMessage& message : messages_->messages) {
            QCOMPARE(message.title, QStringLiteral("Σφάλμα"));
            QCOMPARE(message.icon, MessageIcon::Error);
        }
        QCOMPARE(Form29->Segment(0)->text(), QStringLiteral("earlier"));
        // The evaluation and the graph open all the same.
        QVERIFY(Widget<QLineEdit>(Form29, "Edit28")->isEnabled() &&
                Widget<QPushButton>(Form29, "Button3")->isEnabled());
        QVERIFY(Widget<QAction>(Form29, "N12")->isEnabled());
    }

    // Points (0,1),(1,3),(3,3). x = 2 falls on 0x+3 and gives 3. x = 0,5 falls on 2x+1 and gives
    // 2. x outside [0,3], and "1.5" written with a point, are refused with no value. In the
    // shared-knot row the second segment has slope (2,2−0,1)/0,1 = 21 and intercept 0,1−21·0,2 =
    // −4,1, so 21·0,2−4,1 gives the printed value.
    void evaluation_data() {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        const QStringList xs{"0", "1", "3"};
        const QStringList ys{"1", "3", "3"};
        QTest::newRow("inside") << xs << ys << "2"
                                << "3"
                                << "";
        QTest::newRow("first knot") << xs << ys << "0"
                                    << "1"
                                    << "";
        QTest::newRow("comma") << xs << ys << "0,5"
                               << "2"
                               << "";
        QTest::newRow("right of the points") << xs << ys << "4"
                                             << "" << kWrongEntryText;
        QTest::newRow("left of the points") << xs << ys << "-1"
                                            << "" << kWrongEntryText;
        QTest::newRow("empty") << xs << ys << ""
                               << ""
                               << "Πρέπει να δώσετε τιμή στο χ.";
        QTest::newRow("point") << xs << ys << "1.5"
                               << "" << kWrongEntryText;
        // At a shared knot the earlier segment gives 0,1 and the later one, whose value stays,
        // carries the rounding of its own intercept.
        QTest::newRow("shared knot")
            << QStringList{"0", "0,2", "0,3"} << QStringList{"0", "0,1", "2,2"} << "0,2"
            << "0,0999999999999996"
            << "";
    }

    // Runs with Button1, types x into Edit28 and evaluates with Button3. The result is read from
    // Edit29. At most one message may be raised, and it must be the expected one.
    void evaluation() {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QString, x);
        QFETCH(QString, value);
        QFETCH(QString, message);
        Enter(xs, ys);
        Widget<QPushButton>(Form29, "Button1")->click();
        Widget<QLineEdit>(Form29, "Edit28")->setText(x);
        Widget<QPushButton>(Form29, "Button3")->click();
        QCOMPARE(Widget<QLineEdit>(Form29, "Edit29")->text(), value);
        QCOMPARE(messages_->Last(), message);
        QVERIFY(messages_->messages.size() <= 1);
    }

    // After a run and an evaluation, Button2 must empty every QLineEdit of the window. That
    // includes the count Edit25 and the evaluation fields, and the object name is printed for any
    // field that fails.
    void clearingEmptiesTheCountToo() {
        Enter({"0", "1", "3"}, {"1", "3", "3"});
        Widget<QPushButton>(Form29, "Button1")->click();
        Widget<QLineEdit>(Form29, "Edit28")->setText(QStringLiteral("2"));
        Widget<QPushButton>(Form29, "Button3")->click();
        Widget<QPushButton>(Form29, "Button2")->click();
        for (QLineEdit* field : Form29->findChildren<QLineEdit*>())
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    }

    // Hiding empties the count and the segments and disables the run, clear, evaluate and N2
    // commands, but leaves N12 as it was. Showing again opens the two point rows of the smallest
    // count and one segment row that is visible but not enabled.
    void hideResets() {
        Enter({"0", "1", "3"}, {"1", "3", "3"});
        Widget<QPushButton>(Form29, "Button1")->click();
        QVERIFY(Widget<QAction>(Form29, "N12")->isEnabled());
        Form29->hide();
        QVERIFY(Widget<QLineEdit>(Form29, "Edit25")->text().isEmpty());
        QVERIFY(Form29->Segment(0)->text().isEmpty());
        QVERIFY(!Widget<QPushButton>(Form29, "Button1")->isEnabled() &&
                !Widget<QPushButton>(Form29, "Button2")->isEnabled());
        QVERIFY(!Widget<QPushButton>(Form29, "Button3")->isEnabled() &&
                !Widget<QAction>(Form29, "N2")->isEnabled());
        QVERIFY(!Widget<QLineEdit>(Form29, "Edit28")->isEnabled() &&
                !Widget<QLabel>(Form29, "Label5")->isEnabled());
        // The graph command keeps its state.
        QVERIFY(Widget<QAction>(Form29, "N12")->isEnabled());
        Form29->show();
        for (int i = 0; i < TForm29::kMaxPoints; ++i) {
            QCOMPARE(Form29->PointX(i)->isVisible(), i < 2);
            QCOMPARE(Form29->PointX(i)->isEnabled(), i < 2);
        }
        QVERIFY(Form29->Segment(0)->isVisible() && !Form29->Segment(0)->isEnabled());
        QVERIFY(!Form29->Segment(1)->isVisible() && !Form29->SegmentLabel(1)->isVisible());
    }

    // Points 1,3,2 are refused for order (see refusedPoints), but N12 still opens a graph, so the
    // messages are cleared first. The new graph is found by comparing Form29's TForm38 children
    // before and after the trigger. The marks keep the entry order, while the line is sorted by x:
    // (1,0),(2,5),(3,1).
    void graphJoinsThePointsInIncreasingX() {
        Enter({"1", "3", "2"}, {"0", "1", "5"});
        Widget<QPushButton>(Form29, "Button1")->click();
        messages_->Clear();
        const auto before = Form29->findChildren<TForm38*>();
        QCOMPARE(Widget<QAction>(Form29, "N12")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        Widget<QAction>(Form29, "N12")->trigger();
        QPointer<TForm38> graph;
        for (TForm38* g : Form29->findChildren<TForm38*>())
            if (!before.contains(g))
                graph = g;
        QVERIFY(graph && graph->isVisible());
        QVERIFY(messages_->messages.isEmpty());
        QCOMPARE(graph->windowTitle(),
                 QStringLiteral("Γραφική παράσταση - Τμηματικά γραμμική παρεμβολή"));
        QScatterSeries* points = graph->MarkSeries();
        QLineSeries* line = graph->Curve();
        QCOMPARE(points->objectName(), QStringLiteral("Series1"));
        QCOMPARE(line->objectName(), QStringLiteral("Series2"));
        QCOMPARE(points->points(), (QList<QPointF>{{1, 0}, {3, 1}, {2, 5}}));
        QCOMPARE(line->points(), (QList<QPointF>{{1, 0}, {2, 5}, {3, 1}}));
        QCOMPARE(points->color(), QColor(Qt::red));
        QCOMPARE(line->color(), QColor(Qt::red));
        // Closing the graph turns N12 off. DestroyClosedWindows then deletes it, which the
        // QPointer tolerates.
        graph->close();
        QVERIFY(!Widget<QAction>(Form29, "N12")->isEnabled());
        DestroyClosedWindows();
    }

    // The picture Image7 on Form28 hides that window and shows this one.
    void splinesMenuOpensTheWindow() {
        Form29->hide();
        Form28->show();
        ClickPicture(Form28, "Image7");
        QVERIFY(Form29->isVisible());
        QVERIFY(!Form28->isVisible());
    }

    // Closing Form29 with its close box must ask for program termination exactly once.
    void closeBoxEndsTheProgram() {
        TerminateRecorder terminate;
        Form29->close();
        QCOMPARE(terminate.count, 1);
    }

    // N3 leaves for the interpolation window Form17, hiding Form29. N7 and N8 load their pages
    // into the viewer Form26, read back from its Edit1.
    void menuCommands() {
        auto* chapter = Child<QAction>(Form29, "N3");
        QCOMPARE(chapter->text(), QStringLiteral("  Μενού..."));
        QCOMPARE(chapter->shortcut(), QKeySequence(Qt::Key_M));
        auto* main = Child<QAction>(Form29, "N11");
        QCOMPARE(main->text(), QStringLiteral("  Κύριο μενού..."));
        QCOMPARE(main->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        QCOMPARE(Child<QAction>(Form29, "N5")->text(), QStringLiteral("  Έξοδος"));
        QCOMPARE(Widget<QAction>(Form29, "N2")->shortcut(), QKeySequence(Qt::Key_F5));
        chapter->trigger();
        QWidget* interpolation = TopLevelWindow("Form17");
        QVERIFY(!Form29->isVisible() && interpolation->isVisible());
        interpolation->hide();

        QWidget* viewer = TopLevelWindow("Form26");
        auto* page = Child<QLineEdit>(viewer, "Edit1");
        Child<QAction>(Form29, "N7")->trigger();
        QCOMPARE(page->text(), QStringLiteral("description_of_piecewise_linear_interpolation.htm"));
        Child<QAction>(Form29, "N8")->trigger();
        QCOMPARE(page->text(), QStringLiteral("usage_of_piecewise_linear_interpolation.htm"));
        viewer->hide();
    }
};

NM_WINDOW_TEST_MAIN(PiecewiseLinearWindowTest)
#include "piecewise_linear_window_test.moc"
