// SPDX-License-Identifier: GPL-3.0-or-later
// The Newton interpolation window and its graph: count, refusals, the table of differences, α,
// the polynomial and its value, added points, the cell message, the reset on hide, the graph.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtTest>
#include <memory>

#include "app/chapter_menus.h"
#include "app/window_set.h"
#include "common/activation_tracker.h"
#include "common/string_grid.h"
#include "common/window_lookup.h"
#include "fitting/fitting_windows.h"
#include "fitting/newton_interpolation_graph_window.h"
#include "fitting/newton_interpolation_window.h"
#include "support/entry_test_support.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

const QString kWrongEntryText = QStringLiteral("Εσφαλμένη εισαγωγή δεδομένων.");
const QString kCountText =
    QStringLiteral("Μη αποδεκτές τιμές.\nΟι δεκτές τιμές είναι μεταξύ 2 και 8.");
const QString kRepeatedText =
    QStringLiteral("Πολλαπλά ορισμένη τετμημένη.\nΗ συνάρτηση δεν ορίζεται.");
const QString kAbove = QStringLiteral("   _______");

// Typed key by key: the field holds a single character.
void TypeCount(const QString& count) {
    // Clearing first matters because keyClicks appends, and the one-character field would
    // otherwise keep the previous count and drop the new keys.
    Widget<QLineEdit>(Form19, "Edit25")->clear();
    QTest::keyClicks(Widget<QLineEdit>(Form19, "Edit25"), count);
}

// Types the count from the number of x values, opens that many point fields with Button2, then
// fills them in order. The caller must pass lists of equal length.
void Enter(const QStringList& xs, const QStringList& ys) {
    TypeCount(QString::number(xs.size()));
    Widget<QPushButton>(Form19, "Button2")->click();
    TypePoints(Form19, xs, ys);
}

// Same as Enter, then presses Button7, which runs the interpolation on the entered points.
void Run(const QStringList& xs, const QStringList& ys) {
    Enter(xs, ys);
    Widget<QPushButton>(Form19, "Button7")->click();
}

// Edit27 takes the number of points to add and Button3 applies it. Refusals are reported as
// messages, not as test failures.
void AddPoints(const QString& added) {
    Widget<QLineEdit>(Form19, "Edit27")->setText(added);
    Widget<QPushButton>(Form19, "Button3")->click();
}

// Reads every column of one grid row, headers and fixed columns included. The row count is read on
// each pass, so the grid's size at call time decides the width.
QStringList TableRow(int row) {
    QStringList texts;
    for (int column = 0; column < Widget<nm::StringGrid>(Form19, "StringGrid1")->columnCount();
         ++column)
        texts << Widget<nm::StringGrid>(Form19, "StringGrid1")->Text(row, column);
    return texts;
}

// Collects only the visible α labels, in index order. Hidden labels are skipped, so the list's
// length equals the number of coefficients currently shown.
QStringList AlphaTexts() {
    QStringList texts;
    for (int p = 0; p < TForm19::kMaxPoints; ++p)
        if (Form19->Alpha(p)->isVisible())
            texts << Form19->Alpha(p)->text();
    return texts;
}

// Opens a new graph window through the N13 action. The window that comes back can later be closed
// and destroyed, so callers hold it in a QPointer.
TForm37* OpenGraph() {
    return OpenNewGraph<TForm37>(Form19, Widget<QAction>(Form19, "N13"));
}

} // namespace

// Every slot shares Form19 and Form37, and the message recorder catches the dialogs the windows
// raise, so tests read messages instead of blocking on modal boxes.
class NewtonInterpolationWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MessageRecorder> messages_;

  private Q_SLOTS:
    // The recorder is created before the window set so that dialogs raised while the windows are
    // built are caught too.
    void initTestCase() {
        messages_ = std::make_unique<MessageRecorder>();
        EnsureWindowSet();
        QVERIFY(Form19 && Form37);
        QCOMPARE(TopLevelWindow("Form19"), static_cast<QWidget*>(Form19));
        QVERIFY(!Form37->isVisible());
    }

    // Graph windows are closed while the recorder still exists, and it is released last.
    void cleanupTestCase() {
        CloseGraphs<TForm37>(Form19);
        messages_.reset();
    }

    // The hide between the two shows resets every field, grid and α label, as hideResetsEverything
    // checks. Each test therefore starts from an empty window with no recorded messages, whatever
    // the previous test left.
    void init() {
        Form19->show();
        Form19->hide();
        Form19->show();
        messages_->Clear();
    }

    // The count is one character: what is typed beyond it never arrives.
    void countIsChecked_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("opened");
        // An empty count, a count outside 2 to 8, and anything whose first character is not such a
        // digit all give the same refusal and open no fields.
        QTest::newRow("empty") << "" << kCountText << 0;
        QTest::newRow("nine") << "9" << kCountText << 0;
        QTest::newRow("one") << "1" << kCountText << 0;
        QTest::newRow("minus two") << "-2" << kCountText << 0;
        // Only the 0 arrives, and 0 is below the accepted range. Likewise "-2" leaves just "-".
        QTest::newRow("leading zero") << "05" << kCountText << 0;
        // The letter is dropped by the one-character limit, so the count is 2 and two rows open
        // without a message.
        QTest::newRow("two and a letter") << "2x" << QString() << 2;
        QTest::newRow("eight") << "8" << QString() << 8;
    }

    void countIsChecked() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, opened);
        TypeCount(typed);
        Widget<QPushButton>(Form19, "Button2")->click();
        // A missing message is expected as an empty list, not a list holding an empty string.
        QCOMPARE(messages_->Texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        for (int i = 0; i < TForm19::kMaxPoints; ++i) {
            QCOMPARE(Form19->PointX(i)->isVisible(), i < opened);
            QCOMPARE(Form19->PointY(i)->isEnabled(), i < opened);
            QVERIFY(!Form19->Alpha(i)->isVisible());
        }
    }

    void runFillsTheTableAlphaAndPolynomial() {
        // Worked divided differences for (0,1), (1,3), (2,7): first differences (3−1)/1 = 2 and
        // (7−3)/1 = 4, second difference (4−2)/(2−0) = 1.
        Run({"0", "1", "2"}, {"1", "3", "7"});
        QVERIFY(messages_->messages.isEmpty());
        StringGrid* grid = Widget<nm::StringGrid>(Form19, "StringGrid1");
        QCOMPARE(grid->FixedRows(), 1);
        QCOMPARE(grid->FixedColumns(), 2);
        QCOMPARE(TableRow(0), (QStringList{"X", "Y", "F[Xi,...,Xi-1]", "F[Xi,...,Xi-2]"}));
        // Cells above the diagonal carry the kAbove marker instead of a number. Row i has i
        // differences.
        QCOMPARE(TableRow(1), (QStringList{"0", "1", kAbove, kAbove}));
        QCOMPARE(TableRow(2), (QStringList{"1", "3", "2", kAbove}));
        QCOMPARE(TableRow(3), (QStringList{"2", "7", "4", "1"}));
        // The α coefficients are the diagonal of the table: the first y, then the last entry of
        // each difference column.
        QCOMPARE(AlphaTexts(), (QStringList{"1", "2", "1"}));
        // 1 + 2x + 1·x(x−1) expands to x² + x + 1. The text is padded with a space on each side.
        QCOMPARE(Widget<QLineEdit>(Form19, "Edit26")->text(), QStringLiteral(" x^2 + x + 1 "));
        QVERIFY(Widget<QGroupBox>(Form19, "GroupBox1")->isEnabled() &&
                Widget<QAction>(Form19, "N13")->isEnabled());
        Widget<QLineEdit>(Form19, "Edit28")->setText(QStringLiteral("2"));
        Widget<QPushButton>(Form19, "Button1")->click();
        // Evaluating at x = 2 gives 4 + 2 + 1 = 7, matching the third point.
        QCOMPARE(Widget<QLineEdit>(Form19, "Edit29")->text(), QStringLiteral("7"));
    }

    // The worked example of the help page, with the fifth point it adds.
    void helpPageExample_data() {
        QTest::addColumn<QString>("y5");
        QTest::addColumn<QStringList>("lastRow");
        QTest::addColumn<QStringList>("alpha");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        // For (0,1), (1,0), (2,5), (3,22) the differences are −1, 5, 17, then 3 and 6, then 1. The
        // Newton form 1 − x + 3x(x−1) + x(x−1)(x−2) reduces to x³ − 2x + 1, and at 1,5 gives 3,375
        // − 3 + 1 = 1,375. Decimals are written with a comma.
        QTest::newRow("four points") << QString() << QStringList{"3", "22", "17", "6", "1"}
                                     << QStringList{"1", "-1", "3", "1"} << " x^3 - 2x + 1 "
                                     << "1,375";
        // The cubic at 4 is 64 − 8 + 1 = 57, so the new differences 35, 9, 1 end in a fourth
        // difference (1−1)/4 = 0. The polynomial and the value stay the same.
        QTest::newRow("a point of the same cubic")
            << "57" << QStringList{"4", "57", "35", "9", "1", "0"}
            << QStringList{"1", "-1", "3", "1", "0"} << " x^3 - 2x + 1 "
            << "1,375";
        // With 60 the chain is 38, (38−17)/2 = 10,5, (10,5−6)/3 = 1,5, (1,5−1)/4 = 0,125. At 1,5
        // the extra term 0,125·1,5·0,5·(−0,5)·(−1,5) = 0,0703125 lifts the value to 1,4453125.
        QTest::newRow("another point")
            << "60" << QStringList{"4", "60", "38", "10,5", "1,5", "0,125"}
            << QStringList{"1", "-1", "3", "1", "0,125"}
            << " 0,125x^4 + 0,25x^3 + 1,375x^2 - 2,75x + 1 "
            << "1,4453125";
    }

    void helpPageExample() {
        QFETCH(QString, y5);
        QFETCH(QStringList, lastRow);
        QFETCH(QStringList, alpha);
        QFETCH(QString, text);
        QFETCH(QString, value);
        Run({"0", "1", "2", "3"}, {"1", "0", "5", "22"});
        if (!y5.isEmpty()) {
            // Adding one point opens a fifth row with empty fields, which are filled by hand
            // before the next run.
            AddPoints(QStringLiteral("1"));
            Form19->PointX(4)->setText(QStringLiteral("4"));
            Form19->PointY(4)->setText(y5);
            Widget<QPushButton>(Form19, "Button7")->click();
        }
        QVERIFY(messages_->messages.isEmpty());
        // The last row holds the newest point and its full chain of differences, so it checks
        // every difference column at once.
        QCOMPARE(TableRow(Widget<nm::StringGrid>(Form19, "StringGrid1")->rowCount() - 1), lastRow);
        QCOMPARE(AlphaTexts(), alpha);
        QCOMPARE(Widget<QLineEdit>(Form19, "Edit26")->text(), text);
        Widget<QLineEdit>(Form19, "Edit28")->setText(QStringLiteral("1,5"));
        Widget<QPushButton>(Form19, "Button1")->click();
        QCOMPARE(Widget<QLineEdit>(Form19, "Edit29")->text(), value);
    }

    void refusedRunsKeepTheResults_data() {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty field")
            << QStringList{"0", "1"} << QStringList{"1", ""} << QStringList{kWrongEntryText};
        // Both fields are refused, one message each. The dot in "1.5" counts as wrong entry, since
        // the window writes decimals with a comma.
        QTest::newRow("two refused fields") << QStringList{"1.5", "2"} << QStringList{"0", "3a"}
                                            << QStringList{kWrongEntryText, kWrongEntryText};
        // A repeated x gets its own message, and no wrong-entry message.
        QTest::newRow("equal x") << QStringList{"1", "2", "1"} << QStringList{"0", "3", "4"}
                                 << QStringList{kRepeatedText};
    }

    void refusedRunsKeepTheResults() {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QStringList, shown);
        Enter(xs, ys);
        // Marks the polynomial field so the test can show that a refused run leaves it untouched.
        Widget<QLineEdit>(Form19, "Edit26")->setText(QStringLiteral("earlier"));
        Widget<QPushButton>(Form19, "Button7")->click();
        QCOMPARE(messages_->Texts(), shown);
        for (const RecordedMessage& message : messages_->messages) {
            QCOMPARE(message.title, QStringLiteral("Σφάλμα"));
            QCOMPARE(message.icon, MessageIcon::Error);
        }
        QCOMPARE(Widget<QLineEdit>(Form19, "Edit26")->text(), QStringLiteral("earlier"));
        // A refused run leaves the grid at just its header row and keeps evaluation and the graph
        // command disabled.
        QCOMPARE(Widget<nm::StringGrid>(Form19, "StringGrid1")->rowCount(), 1);
        QVERIFY(!Widget<QGroupBox>(Form19, "GroupBox1")->isEnabled() &&
                !Widget<QAction>(Form19, "N13")->isEnabled());
    }

    // A count changed by hand to one that is not accepted makes "Εκτέλεση" do nothing.
    void executeWithCountNineDoesNothing() {
        Run({"0", "1", "2"}, {"1", "3", "7"});
        Widget<QLineEdit>(Form19, "Edit26")->setText(QStringLiteral("earlier"));
        // The count field now reads 9 while the fields opened for three points stay as they were.
        TypeCount(QStringLiteral("9"));
        // The menu command N2 goes the same way as Button7. With an unaccepted count it returns at
        // once, so the earlier table and polynomial survive and no message appears.
        Child<QAction>(Form19, "N2")->trigger();
        QVERIFY(messages_->messages.isEmpty());
        QCOMPARE(Widget<QLineEdit>(Form19, "Edit26")->text(), QStringLiteral("earlier"));
        QCOMPARE(TableRow(3), (QStringList{"2", "7", "4", "1"}));
    }

    void addedPointsKeepTheRows() {
        Run({"0", "1", "2"}, {"1", "3", "7"});
        Widget<QLineEdit>(Form19, "Edit28")->setText(QStringLiteral("2"));
        Widget<QPushButton>(Form19, "Button1")->click();
        // Adding points raises the count from 3 to 5 and opens two empty rows. The existing
        // entries keep their rows and the α labels stay, but the polynomial, the evaluation point
        // and the value are cleared.
        AddPoints(QStringLiteral("2"));
        QVERIFY(messages_->messages.isEmpty());
        QCOMPARE(Widget<QLineEdit>(Form19, "Edit25")->text(), QStringLiteral("5"));
        const QStringList xs{"0", "1", "2", "", ""};
        const QStringList ys{"1", "3", "7", "", ""};
        for (int i = 0; i < TForm19::kMaxPoints; ++i) {
            QCOMPARE(Form19->PointX(i)->isVisible(), i < 5);
            QCOMPARE(Form19->PointY(i)->isEnabled(), i < 5);
            if (i < 5) {
                QCOMPARE(Form19->PointX(i)->text(), xs[i]);
                QCOMPARE(Form19->PointY(i)->text(), ys[i]);
            }
        }
        for (QLineEdit* field :
             {Widget<QLineEdit>(Form19, "Edit26"), Widget<QLineEdit>(Form19, "Edit28"),
              Widget<QLineEdit>(Form19, "Edit29")})
            QVERIFY(field->text().isEmpty());
        QCOMPARE(AlphaTexts(), (QStringList{"1", "2", "1"}));
        // Nothing to draw until the next run.
        QVERIFY(!Widget<QAction>(Form19, "N13")->isEnabled());
        // The added points lie on x² + x + 1 (9 + 3 + 1 = 13, 16 + 4 + 1 = 21), so the two new α
        // are 0 and the polynomial text does not change.
        Form19->PointX(3)->setText(QStringLiteral("3"));
        Form19->PointY(3)->setText(QStringLiteral("13"));
        Form19->PointX(4)->setText(QStringLiteral("4"));
        Form19->PointY(4)->setText(QStringLiteral("21"));
        Widget<QPushButton>(Form19, "Button7")->click();
        QCOMPARE(AlphaTexts(), (QStringList{"1", "2", "1", "0", "0"}));
        QCOMPARE(Widget<QLineEdit>(Form19, "Edit26")->text(), QStringLiteral(" x^2 + x + 1 "));
    }

    void addedPointsRefusals_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("message");
        // Five opened points leave 8 − 5 = 3 that may be added, and the message states that
        // remainder.
        QTest::newRow("five and four") << 5 << "4"
                                       << "Υπέρβαση πλήθους σημείων.\n\nΜέγιστο επιτρεπτό "
                                          "πλήθος προστιθέμενων\nσημείων : 3";
        QTest::newRow("eight and one") << 8 << "1"
                                       << "Υπέρβαση πλήθους σημείων.\n\nΜέγιστο επιτρεπτό "
                                          "πλήθος προστιθέμενων\nσημείων : 0";
        // An empty or non-numeric added count gets the same text as a refused point count.
        QTest::newRow("empty") << 3 << "" << kCountText;
        QTest::newRow("letter") << 3 << "a" << kCountText;
    }

    void addedPointsRefusals() {
        QFETCH(int, points);
        QFETCH(QString, added);
        QFETCH(QString, message);
        TypeCount(QString::number(points));
        Widget<QPushButton>(Form19, "Button2")->click();
        AddPoints(added);
        QCOMPARE(messages_->messages.size(), 1);
        QCOMPARE(messages_->messages[0].text, message);
        QCOMPARE(messages_->messages[0].title, QStringLiteral("Σφάλμα"));
        QCOMPARE(messages_->messages[0].icon, MessageIcon::Error);
        // A refused addition leaves the count as it was and opens no further row.
        QCOMPARE(Widget<QLineEdit>(Form19, "Edit25")->text(), QString::number(points));
        if (points < TForm19::kMaxPoints)
            QVERIFY(!Form19->PointX(points)->isVisible());
    }

    // Choosing a cell of the table shows its text; the fixed cells are no choice.
    void cellMessage_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        // Row 3, column 2 is the first difference between the points x = 1 and x = 2, which is 4.
        QTest::newRow("a difference") << 2 << 3 << "4";
        QTest::newRow("above the diagonal") << 3 << 1 << kAbove;
        // The first two columns and the header row are fixed, so clicking them raises no message.
        QTest::newRow("an x") << 0 << 2 << "";
        QTest::newRow("a header") << 2 << 0 << "";
    }

    void cellMessage() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, shown);
        Run({"0", "1", "2"}, {"1", "3", "7"});
        StringGrid* grid = Widget<nm::StringGrid>(Form19, "StringGrid1");
        const QRect cell = grid->CellRect(row, column);
        // Clicks the centre of the cell's rectangle in viewport coordinates. The event queue is
        // then drained so any message is recorded before the checks.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCoreApplication::processEvents();
        if (shown.isEmpty()) {
            QVERIFY(messages_->messages.isEmpty());
            return;
        }
        QCOMPARE(messages_->messages.size(), 1);
        QCOMPARE(messages_->messages[0].text, shown);
        QCOMPARE(messages_->messages[0].title, QStringLiteral("Στοιχείο"));
        QCOMPARE(messages_->messages[0].icon, MessageIcon::Information);
    }

    void hideResetsEverything() {
        Run({"0", "1", "2"}, {"1", "3", "7"});
        Widget<QLineEdit>(Form19, "Edit27")->setText(QStringLiteral("1"));
        // Hiding alone clears the text fields, including the point and α labels that sample index
        // 0.
        Form19->hide();
        for (QLineEdit* field :
             {Widget<QLineEdit>(Form19, "Edit25"), Widget<QLineEdit>(Form19, "Edit26"),
              Widget<QLineEdit>(Form19, "Edit27"), Widget<QLineEdit>(Form19, "Edit28"),
              Widget<QLineEdit>(Form19, "Edit29"), Form19->PointX(0), Form19->Alpha(0)})
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        // After showing again, no point row or α label is visible and the grid shrinks to a single
        // cell.
        Form19->show();
        for (int i = 0; i < TForm19::kMaxPoints; ++i)
            QVERIFY(!Form19->PointX(i)->isVisible() && !Form19->Alpha(i)->isVisible());
        QCOMPARE(Widget<nm::StringGrid>(Form19, "StringGrid1")->rowCount(), 1);
        QCOMPARE(Widget<nm::StringGrid>(Form19, "StringGrid1")->columnCount(), 1);
        QVERIFY(!Widget<QGroupBox>(Form19, "GroupBox1")->isEnabled());
        // The keep-rows state is back on after the reset.
        QVERIFY(Form19->KeepsRows());
    }

    void graphDrawsThePolynomialAndAddsThePointsOnRequest() {
        // The points are entered out of x order, yet the curve starts at the smallest x, 0, where
        // x² + x + 1 gives 1.
        Run({"1", "0", "2"}, {"3", "1", "7"});
        QPointer<TForm37> graph = OpenGraph();
        QVERIFY(graph && graph->isVisible());
        QVERIFY(messages_->messages.isEmpty());
        QCOMPARE(graph->windowTitle(), QStringLiteral("Γραφική παράσταση - Παρεμβολή Newton"));
        // About 2001 samples are expected, with a tolerance of one either way.
        QVERIFY(qAbs(graph->CurveSampleCount() - 2001) <= 1);
        QCOMPARE(graph->Curve()->points().first(), QPointF(0.0, 1.0));
        QCOMPARE(graph->Curve()->color(), QColor(Qt::red));

        auto* showPoints = Child<QAction>(graph, "N5");
        QCOMPARE(showPoints->text(), QStringLiteral("Εμφάνιση σημείων..."));
        QCOMPARE(showPoints->shortcut(), QKeySequence(Qt::Key_F3));
        // Each trigger appends the points again in the order entered, so two triggers give the
        // list twice, and every mark takes the curve's red.
        showPoints->trigger();
        showPoints->trigger();
        const QList<QPointF> once{{1, 3}, {0, 1}, {2, 7}};
        QCOMPARE(graph->MarkSeries()->points(), once + once);
        for (const GraphMark& mark : graph->Marks())
            QCOMPARE(mark.colour, QColor(Qt::red));
        Child<QAction>(graph, "N4")->trigger();
        QVERIFY(!graph->GridVisible());
        // N4 hides the grid and N3 shows it again.
        Child<QAction>(graph, "N3")->trigger();
        QVERIFY(graph->GridVisible());
        graph->close();
        // Closing the graph disables the graph command on Form19. Once closed windows are
        // destroyed, the QPointer reads null.
        QVERIFY(!Widget<QAction>(Form19, "N13")->isEnabled());
        DestroyClosedWindows();
        QVERIFY(!graph);
    }

    void activationDisablesTheGraphCommand() {
        Run({"0", "1", "2"}, {"1", "3", "7"});
        QVERIFY(Widget<QAction>(Form19, "N13")->isEnabled());
        QWidget* menu = TopLevelWindow("ASKHSEIS");
        menu->show();
        ActivateForm(menu);
        // Activating another window and then returning to Form19 disables the graph command, even
        // though the last run succeeded.
        ActivateForm(Form19);
        QVERIFY(!Widget<QAction>(Form19, "N13")->isEnabled());
        menu->hide();
    }

    void chapterMenuOpensTheWindow() {
        Form19->hide();
        Form17->show();
        // Clicking the picture on the chapter window opens Form19 and hides the chapter window.
        ClickPicture(Form17, "Image10");
        QVERIFY(Form19->isVisible());
        QVERIFY(!Form17->isVisible());
    }

    void menuCommands() {
        QCOMPARE(Widget<QAction>(Form19, "N2")->text(), QStringLiteral("  Εκτέλεση"));
        QCOMPARE(Widget<QAction>(Form19, "N2")->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(Widget<QAction>(Form19, "N13")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QCOMPARE(Child<QAction>(Form19, "N7")->text(), QStringLiteral("  Έξοδος"));
        QCOMPARE(Child<QAction>(Form19, "N12")->text(), QStringLiteral("Σχετικά με..."));
        QWidget* viewer = TopLevelWindow("Form26");
        auto* page = Child<QLineEdit>(viewer, "Edit1");
        // N9 and N10 load the description page and the usage page into the Form26 viewer, whose
        // Edit1 shows the page name.
        Child<QAction>(Form19, "N9")->trigger();
        QCOMPARE(page->text(),
                 QStringLiteral("description_of_newton_interpolation_polynominals.htm"));
        Child<QAction>(Form19, "N10")->trigger();
        QCOMPARE(page->text(), QStringLiteral("usage_of_newton_interpolation_polynominals.htm"));
        viewer->hide();
    }
};

NM_WINDOW_TEST_MAIN(NewtonInterpolationWindowTest)
#include "newton_interpolation_window_test.moc"
