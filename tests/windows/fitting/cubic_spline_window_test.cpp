// SPDX-License-Identifier: GPL-3.0-or-later
// The cubic-spline window: count and label place, checks, segment texts, clearing, reset, menus.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "app/chapter_menus.h"
#include "app/window_set.h"
#include "common/window_lookup.h"
#include "fitting/cubic_spline_window.h"
#include "fitting/fitting_windows.h"
#include "support/entry_test_support.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

// The expected message texts are compared whole against what the recorder caught, so each one must
// match exactly, including its embedded line break.
const QString kWrongEntryText = QStringLiteral("Εσφαλμένη εισαγωγή δεδομένων.");
const QString kCountText =
    QStringLiteral("Μη αποδεκτές τιμές.\nΟι δεκτές τιμές είναι οι ακέραιες τιμές μεταξύ 2 και 8.");
const QString kMissingText = QStringLiteral("Μη συμπληρωμένα πεδία.");
const QString kRepeatedText =
    QStringLiteral("Πολλαπλά ορισμένη τετμημένη.\nΗ συνάρτηση δεν ορίζεται.");
const QString kOrderText = QStringLiteral(
    "Για τα σημεία (χ0,y0),(χ1,y1),...,(χΝ,yΝ) \nπρέπει να ισχύει χ0<χ1<χ2<...<χΝ-1<χΝ.");

// Types the count into Edit25 and accepts it with BitBtn1, leaving any refusal in the message
// recorder.
void AcceptCount(const QString& count) {
    AcceptPointCount(Form30, "Edit25", "BitBtn1", count);
}

// Hands the support helper the same count field and button as AcceptCount, with the X and Y texts
// paired by index.
void Enter(const QStringList& xs, const QStringList& ys) {
    EnterPoints(Form30, "Edit25", "BitBtn1", xs, ys);
}

} // namespace

// The recorder lives for the whole run, is cleared before each test and is freed in
// cleanupTestCase.
class CubicSplineWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MessageRecorder> messages_;

  private Q_SLOTS:
    // Besides existing, the window must be the one that the top-level lookup finds under its name.
    void initTestCase() {
        messages_ = std::make_unique<MessageRecorder>();
        EnsureWindowSet();
        QVERIFY(Form30);
        QCOMPARE(TopLevelWindow("Form30"), static_cast<QWidget*>(Form30));
        QCOMPARE(Form30->windowTitle(), QStringLiteral("Κυβικές splines"));
    }

    void cleanupTestCase() { messages_.reset(); }

    // Hiding resets the window: the label returns to its first place, the point and count fields
    // empty, and the buttons and N2 are disabled. Showing, hiding and showing again therefore
    // starts every test from that reset state, whatever the previous test left. Messages are
    // cleared last, so nothing from the reset counts.
    void init() {
        Form30->show();
        Form30->hide();
        Form30->show();
        messages_->Clear();
    }

    // The label drops 16 pixels for each point above two: 40 + 16·(n−2), so 5 gives 88 and 8 gives
    // 136.
    void countOpensRowsAndMovesTheLabel_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("labelTop");
        QTest::newRow("two") << 2 << 40;
        QTest::newRow("five") << 5 << 88;
        QTest::newRow("eight") << 8 << 136;
    }

    // A count of n shows n point rows and n−1 segment fields, both visible and enabled. It also
    // enables Button1 and N2, and hiding puts the label back at 40.
    void countOpensRowsAndMovesTheLabel() {
        QFETCH(int, n);
        QFETCH(int, labelTop);
        AcceptCount(QString::number(n));
        QVERIFY(messages_->messages.isEmpty());
        QCOMPARE(Widget<QLabel>(Form30, "Label3")->y(), labelTop);
        for (int i = 0; i < TForm30::kMaxPoints; ++i)
            QCOMPARE(Form30->PointX(i)->isVisible(), i < n);
        for (int i = 0; i < TForm30::kMaxSegments; ++i) {
            QCOMPARE(Form30->Segment(i)->isVisible(), i < n - 1);
            QCOMPARE(Form30->Segment(i)->isEnabled(), i < n - 1);
        }
        QVERIFY(Widget<QPushButton>(Form30, "Button1")->isEnabled() &&
                Widget<QAction>(Form30, "N2")->isEnabled());
        Form30->hide();
        QCOMPARE(Widget<QLabel>(Form30, "Label3")->y(), 40);
    }

    // "02" is refused with the range message even though its value is 2, so the count text itself
    // is checked, not only the number it reads as; an empty field gets the general wrong-entry
    // message instead.
    void refusedCount_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << kWrongEntryText;
        QTest::newRow("leading zero") << "02" << kCountText;
        QTest::newRow("nine") << "9" << kCountText;
    }

    // Exactly one message is expected, and Button1 stays disabled after any refused count.
    void refusedCount() {
        QFETCH(QString, count);
        QFETCH(QString, message);
        AcceptCount(count);
        QCOMPARE(messages_->Texts(), QStringList{message});
        QVERIFY(!Widget<QPushButton>(Form30, "Button1")->isEnabled());
    }

    // Each text reads a+b(x−xi) +c(x−xi)^2 +d(x−xi)^3 with comma decimals, then its interval. A
    // negative xi is written as (x+2). In "arch", the first piece at x=1 gives 0+1,5−0,5 = 1, and
    // the second at x=2 gives 1+0−1,5+0,5 = 0.
    void segmentTexts_data() {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("arch") << QStringList{"0", "1", "2"} << QStringList{"0", "1", "0"}
                              << QStringList{"0+1,5(x-0) +0(x-0)^2 -0,5(x-0)^3   ,xε[0 , 1]",
                                             "1+0(x-1) -1,5(x-1)^2 +0,5(x-1)^3   ,xε[1 , 2]"};
        QTest::newRow("two points") << QStringList{"0", "2"} << QStringList{"1", "5"}
                                    << QStringList{"1+2(x-0) +0(x-0)^2 +0(x-0)^3   ,xε[0 , 2]"};
        QTest::newRow("negative x")
            << QStringList{"-2", "-1", "0"} << QStringList{"4", "1", "0"}
            << QStringList{"4-3,5(x+2) +0(x+2)^2 +0,5(x+2)^3   ,xε[-2 , -1]",
                           "1-2(x+1) +1,5(x+1)^2 -0,5(x+1)^3   ,xε[-1 , 0]"};
        // Each interval with its own width: the second segment ends at (3, 0).
        QTest::newRow("unequal spacing")
            << QStringList{"0", "1", "3"} << QStringList{"0", "1", "0"}
            << QStringList{"0+1,25(x-0) +0(x-0)^2 -0,25(x-0)^3   ,xε[0 , 1]",
                           "1+0,5(x-1) -0,75(x-1)^2 +0,125(x-1)^3   ,xε[1 , 3]"};
    }

    // The run here comes from the N2 menu command, not from Button1. Only as many segment fields
    // as expected texts are read.
    void segmentTexts() {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QStringList, texts);
        Enter(xs, ys);
        Child<QAction>(Form30, "N2")->trigger();
        QVERIFY(messages_->messages.isEmpty());
        QStringList shown;
        for (int i = 0; i < texts.size(); ++i) {
            shown << Form30->Segment(i)->text();
            // A long text shows its beginning.
            QCOMPARE(Form30->Segment(i)->cursorPosition(), 0);
        }
        QCOMPARE(shown, texts);
    }

    // A refused field yields one wrong-entry message per field, so "a", "1,2,3" and "-,5" give
    // three. A repeated X and a decreasing X each give their own single message.
    void refusedPointsKeepTheTexts_data() {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty field")
            << QStringList{"0", "1"} << QStringList{"0", ""} << QStringList{kMissingText};
        QTest::newRow("three refused fields")
            << QStringList{"a", "1", "-,5"} << QStringList{"0", "1,2,3", "2"}
            << QStringList{kWrongEntryText, kWrongEntryText, kWrongEntryText};
        QTest::newRow("equal x") << QStringList{"1", "1"} << QStringList{"0", "1"}
                                 << QStringList{kRepeatedText};
        QTest::newRow("not increasing")
            << QStringList{"0", "2", "1"} << QStringList{"0", "1", "2"} << QStringList{kOrderText};
    }

    // Segment 0 is preset to "earlier"; after a refused run it must still read that, so a refusal
    // leaves the earlier results in place.
    void refusedPointsKeepTheTexts() {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QStringList, shown);
        Enter(xs, ys);
        Form30->Segment(0)->setText(QStringLiteral("earlier"));
        Widget<QPushButton>(Form30, "Button1")->click();
        QCOMPARE(messages_->Texts(), shown);
        QCOMPARE(Form30->Segment(0)->text(), QStringLiteral("earlier"));
    }

    // Button2 empties every line edit in the window, segments included. Hiding after a new entry
    // then clears the points and the count, and disables Button1, Button2 and N2. Showing again
    // restores the two-point layout: two rows and one enabled segment.
    void clearingAndHiding() {
        Enter({"0", "1", "2"}, {"0", "1", "0"});
        Widget<QPushButton>(Form30, "Button1")->click();
        Widget<QPushButton>(Form30, "Button2")->click();
        for (QLineEdit* field : Form30->findChildren<QLineEdit*>())
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        Enter({"0", "1", "2"}, {"0", "1", "0"});
        Form30->hide();
        QVERIFY(Form30->PointX(0)->text().isEmpty() &&
                Widget<QLineEdit>(Form30, "Edit25")->text().isEmpty());
        QVERIFY(!Widget<QPushButton>(Form30, "Button1")->isEnabled() &&
                !Widget<QPushButton>(Form30, "Button2")->isEnabled());
        QVERIFY(!Widget<QAction>(Form30, "N2")->isEnabled());
        Form30->show();
        for (int i = 0; i < TForm30::kMaxPoints; ++i)
            QCOMPARE(Form30->PointX(i)->isVisible(), i < 2);
        QVERIFY(Form30->Segment(0)->isVisible() && Form30->Segment(0)->isEnabled());
        QVERIFY(!Form30->Segment(1)->isVisible());
    }

    // "Μενού..." leads to "Παρεμβολή", not to the splines menu.
    void splinesMenuOpensTheWindow() {
        // Form28 is started visible so that the click on its Image9 picture can be seen to swap it
        // for Form30.
        Form30->hide();
        Form28->show();
        ClickPicture(Form28, "Image9");
        QVERIFY(Form30->isVisible());
        QVERIFY(!Form28->isVisible());
    }

    // The recorder counts termination requests; closing the window must ask exactly once.
    void closeBoxEndsTheProgram() {
        TerminateRecorder terminate;
        Form30->close();
        QCOMPARE(terminate.count, 1);
    }

    // N3 ("Μενού...", key M) hides this window and opens Form17. N7 and N8 load the description
    // and usage pages into the viewer's Edit1 field, which is read directly without the viewer
    // being shown.
    void menuCommands() {
        auto* chapter = Child<QAction>(Form30, "N3");
        QCOMPARE(chapter->text(), QStringLiteral("Μενού..."));
        QCOMPARE(chapter->shortcut(), QKeySequence(Qt::Key_M));
        QCOMPARE(Child<QAction>(Form30, "N11")->text(), QStringLiteral("Κύριο μενού..."));
        QCOMPARE(Child<QAction>(Form30, "N5")->text(), QStringLiteral("Έξοδος"));
        QCOMPARE(Widget<QAction>(Form30, "N2")->shortcut(), QKeySequence(Qt::Key_F5));
        chapter->trigger();
        QWidget* interpolation = TopLevelWindow("Form17");
        QVERIFY(!Form30->isVisible() && interpolation->isVisible());
        QCOMPARE(interpolation->windowTitle(), QStringLiteral("Παρεμβολή"));
        interpolation->hide();

        QWidget* viewer = TopLevelWindow("Form26");
        auto* page = Child<QLineEdit>(viewer, "Edit1");
        Child<QAction>(Form30, "N7")->trigger();
        QCOMPARE(page->text(), QStringLiteral("description_of_piecewise_cubic_interpolation.htm"));
        Child<QAction>(Form30, "N8")->trigger();
        QCOMPARE(page->text(), QStringLiteral("usage_of_piecewise_cubic_interpolation.htm"));
        viewer->hide();
    }
};

NM_WINDOW_TEST_MAIN(CubicSplineWindowTest)
#include "cubic_spline_window_test.moc"
