// SPDX-License-Identifier: GPL-3.0-or-later
// The Richardson extrapolation window: function choice, refusals, the table, run and reset.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include "app/help_viewer.h"
#include "app/main_menu.h"
#include "app/window_set.h"
#include "common/message_box.h"
#include "common/string_grid.h"
#include "common/window_lookup.h"
#include "integration/function_selector.h"
#include "integration/integration_windows.h"
#include "integration/richardson_window.h"
#include "support/entry_test_support.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

using namespace nm;

namespace {

// Drives the Richardson extrapolation window Form41 through its widgets as a student would, and
// checks what it shows and which messages it raises. Small helpers find its fields, menu actions
// and table by object name, and Type fills the point, q and the two accuracy fields in one call.
// init selects function 1 again so every test starts from empty fields and an enabled Button1, and
// cleanup hides each window a test can reach. A MessageRecorder made before a click collects the
// boxes the window raises, so tests compare their text, title and icon.
const QString kFieldsWrongText = QStringLiteral("Μη σωστά ορισμένα πεδία");

// Looks up a line edit of Form41 by its object name.
QLineEdit* Field(const char* name) {
    return Child<QLineEdit>(Form41, name);
}
QAction* Item(const char* name) {
    return Child<QAction>(Form41, name);
}
StringGrid* Grid() {
    return Widget<nm::StringGrid>(Form41, "StringGrid1");
}
// Clicks the upper half of the spin button, which steps the chosen function.
void Up() {
    Child<QToolButton>(Form41, "CSpinButton1Up")->click();
}
void Down() {
    Child<QToolButton>(Form41, "CSpinButton1Down")->click();
}
// Steps the spin button to function k; the lambda reports the selector's current choice to the
// shared helper.
void ChooseFunction(int k) {
    ChooseIntegrand(
        Form41, [] { return Form41->Selector()->Selected(); }, k);
}

// x (or p), q, ε_a, ε_r.
void Type(const QString& x, const QString& q, const QString& errorAccuracy,
          const QString& relativeAccuracy) {
    Field("Edit1")->setText(x);
    Field("Edit4")->setText(q);
    Field("Edit2")->setText(errorAccuracy);
    Field("Edit3")->setText(relativeAccuracy);
}

// The last diagonal entry, the method's best estimate, read as a number.
double Estimate() {
    // The table is square after a run, so (last, last) is the bottom-right diagonal cell.
    const int last = Grid()->rowCount() - 1;
    return Grid()->Text(last, last).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

class RichardsonWindowTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Builds the window set once and checks that Form41 is the top-level window listed under its
    // own name, which cleanup's lookups rely on.
    void initTestCase() {
        EnsureWindowSet();
        QVERIFY(Form41);
        QCOMPARE(TopLevelWindow("Form41"), static_cast<QWidget*>(Form41));
    }

    // Every test starts from function 1 just chosen again: fields empty, button on.
    void init() {
        // Going to 2 first makes the choice of 1 a real change of function, the step that clears
        // the fields and turns Button1 back on.
        ChooseFunction(2);
        ChooseFunction(1);
        // cleanup hid the window after the previous test.
        Form41->show();
    }
    void cleanup() {
        // Hides this window, the main menu reached by N8 and the help window opened by the help
        // commands; a window not yet made gives null and is skipped.
        for (const char* name : {"Form41", "ASKHSEIS", "Form26"})
            if (QWidget* window = TopLevelWindow(name))
                window->hide();
    }

    void helpCommandsOpenTheirPages_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("page");
        // Each row pairs a menu action's object name with the page that Form26 should show in its
        // Edit1; the row name gives the key.
        QTest::newRow("F1") << "N3"
                            << "description_of_richardson_extrapolation.htm";
        QTest::newRow("Ctrl+F1") << "N4"
                                 << "usage_of_richardson_extrapolation.htm";
    }
    void helpCommandsOpenTheirPages() {
        QFETCH(QString, item);
        QFETCH(QString, page);
        // Child takes a const char*; the temporary QByteArray lives to the end of the statement,
        // so constData stays valid for the call.
        Item(item.toLatin1().constData())->trigger();
        QVERIFY(Form26->isVisible());
        QCOMPARE(Widget<QLineEdit>(Form26, "Edit1")->text(), page);
    }

    void onlyTheThirdFunctionTakesAFraction_data() {
        QTest::addColumn<int>("k");
        QTest::newRow("exp(x^-2)") << 1;
        QTest::newRow("1/(1 + x²)") << 2;
        QTest::newRow("cos²x") << 3;
    }
    // For each function: the counter label reads k/3, only that function's formula picture is
    // shown, and the q field with Label4 and Label5 appears only for function 3.
    void onlyTheThirdFunctionTakesAFraction() {
        QFETCH(int, k);
        ChooseFunction(k);
        QCOMPARE(Child<QLabel>(Form41, "Label6")->text(),
                 QStringLiteral("Συνάρτηση : %1/3").arg(k));
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(
                Child<QLabel>(Form41, qPrintable(QStringLiteral("Image%1").arg(i)))->isVisible(),
                i == k);
        for (const char* name : {"Edit1", "Edit2", "Edit3"})
            QVERIFY(Field(name)->isVisible());
        QCOMPARE(Field("Edit4")->isVisible(), k == 3);
        QCOMPARE(Child<QLabel>(Form41, "Label4")->isVisible(), k == 3);
        QCOMPARE(Child<QLabel>(Form41, "Label5")->isVisible(), k == 3);
    }

    // 1/(1 + x²) at 1: row 1 is −0,4 from f(2) = 0,2 and f(0) = 1; the diagonal tends to −0,5.
    void derivativeOfTheSecondFunctionAtOne() {
        ChooseFunction(2);
        MessageRecorder messages;
        // q stays empty because function 2 shows no q field; both accuracies are 10⁻⁶.
        Type("1", "", "0,000001", "0,000001");
        Widget<QPushButton>(Form41, "Button1")->click();
        QVERIFY(messages.messages.isEmpty());
        // Cell (1, 1) is the first cell past the fixed row and column.
        QCOMPARE(Grid()->Text(1, 1), QStringLiteral("-0,4"));
        QCOMPARE(Grid()->FixedRows(), 1);
        QCOMPARE(Grid()->FixedColumns(), 1);
        QCOMPARE(Grid()->Text(0, 0), QString());
        QCOMPARE(Grid()->rowCount(), Grid()->columnCount());
        // The row count is bounded, not pinned: the run stops once the accuracies are met, between
        // 3 and 12 rows.
        QVERIFY(Grid()->rowCount() >= 3);
        QVERIFY(Grid()->rowCount() <= 12);
        QVERIFY(qAbs(Estimate() + 0.5) < 1e-6);
        // After a finished run Button1 and the menu action N7 stay off until the function changes.
        QVERIFY(!Widget<QPushButton>(Form41, "Button1")->isEnabled());
        QVERIFY(!Item("N7")->isEnabled());
    }

    // cos²x at π/4: the derivative −sin 2x is −1.
    void derivativeOfTheThirdFunctionAtAQuarterPi() {
        ChooseFunction(3);
        MessageRecorder messages;
        // p = 1 and q = 4 put the point at π/4.
        Type("1", "4", "0,000001", "0,000001");
        Widget<QPushButton>(Form41, "Button1")->click();
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(qAbs(Estimate() + 1) < 1e-6);
    }

    // The best value is in view after a run, clear of the fixed row and column, however wide
    // the table: the student does not have to scroll to find the result.
    void theBestValueIsInViewAfterARun() {
        ChooseFunction(3);
        MessageRecorder messages;
        // With accuracies of 10⁻⁷ the table grows wider than its view, which the first check below
        // requires.
        Type("1", "4", "0,0000001", "0,0000001");
        Widget<QPushButton>(Form41, "Button1")->click();
        QVERIFY(messages.messages.isEmpty());
        const int last = Grid()->rowCount() - 1;
        // Wider than its view: without scrolling the last column would be out of sight.
        QVERIFY(Grid()->horizontalScrollBar()->maximum() > 0);
        // The cell's rectangle is compared with the viewport's own rectangle, so it must lie
        // inside the visible area.
        const QRect cell = Grid()->CellRect(last, last);
        const QRect view = Grid()->viewport()->rect();
        QVERIFY(view.contains(cell));
        // A left edge past column 0's width keeps the cell clear of the fixed label column.
        QVERIFY(cell.left() >= Grid()->columnWidth(0));
    }

    void refusals_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("fields"); // x, q, ε_a, ε_r
        // Refused: an accuracy of 1,5, an empty point, a point where a decimal comma is expected,
        // and a q of zero or below.
        QTest::newRow("accuracy 1,5") << 2 << QStringList{"1", "", "1,5", "0,1"};
        QTest::newRow("relative accuracy 1,5") << 2 << QStringList{"1", "", "0,1", "1,5"};
        QTest::newRow("empty point") << 2 << QStringList{"", "", "0,1", "0,1"};
        QTest::newRow("a point for the comma") << 1 << QStringList{"1.5", "", "0,1", "0,1"};
        QTest::newRow("q = 0") << 3 << QStringList{"1", "0", "0,1", "0,1"};
        QTest::newRow("q < 0") << 3 << QStringList{"1", "-2", "0,1", "0,1"};
    }
    void refusals() {
        QFETCH(int, k);
        QFETCH(QStringList, fields);
        ChooseFunction(k);
        MessageRecorder messages;
        Type(fields[0], fields[1], fields[2], fields[3]);
        Widget<QPushButton>(Form41, "Button1")->click();
        // Exactly one box, the fields-wrong message; the button stays on and the grid keeps its
        // single column, so nothing was built.
        QCOMPARE(messages.Texts(), QStringList{kFieldsWrongText});
        QCOMPARE(messages.messages[0].title, QStringLiteral("Σφάλμα"));
        QCOMPARE(messages.messages[0].icon, MessageIcon::Error);
        QVERIFY(Widget<QPushButton>(Form41, "Button1")->isEnabled());
        QCOMPARE(Grid()->columnCount(), 1);
    }

    // At the pole of the first function the table leaves the cells of no finite value empty,
    // and says why in a warning titled as one.
    void aTableAtThePoleIsExplained() {
        ChooseFunction(1);
        MessageRecorder messages;
        Type("1", "", "0,000001", "0,000001");
        Widget<QPushButton>(Form41, "Button1")->click();
        // The first difference has no finite value here, so its cell stays empty.
        QCOMPARE(Grid()->Text(1, 1), QString());
        // The expected warning text comes from kNoFiniteValue, stored as UTF-8.
        QCOMPARE(messages.Texts(), QStringList{QString::fromUtf8(kNoFiniteValue.text)});
        QCOMPARE(messages.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(messages.messages[0].title, QStringLiteral("Προσοχή"));
        // Even with the warning, the run counts as finished and the button is off.
        QVERIFY(!Widget<QPushButton>(Form41, "Button1")->isEnabled());
    }

    // A lone minus passes the check and fails its conversion: the standard error report, and
    // the run commands stay on.
    void aLoneMinusFailsItsConversion() {
        ChooseFunction(2);
        MessageRecorder messages;
        Type("-", "", "0,1", "0,1");
        Widget<QPushButton>(Form41, "Button1")->click();
        QCOMPARE(messages.Texts(),
                 QStringList{QStringLiteral("'-' is not a valid floating point value.")});
        // The title is the application title, not the field check's title, which tells a
        // conversion failure apart from a refusal.
        QCOMPARE(messages.messages[0].title, ApplicationTitle());
        QCOMPARE(messages.messages[0].icon, MessageIcon::Error);
        QVERIFY(Widget<QPushButton>(Form41, "Button1")->isEnabled());
        QCOMPARE(Grid()->columnCount(), 1);
    }

    // A second run of the same function is reached by stepping away and back.
    void afterARunStepDownAndUpGivesAFreshStart() {
        // Runs function 1, as init left it, at x = 2.
        MessageRecorder messages;
        Type("2", "", "0,001", "0,001");
        Widget<QPushButton>(Form41, "Button1")->click();
        QVERIFY(!Widget<QPushButton>(Form41, "Button1")->isEnabled());
        // Down and then Up land back on function 1, a change of function that resets the window.
        Down();
        Up();
        QCOMPARE(Form41->Selector()->Selected(), 1);
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4"})
            QCOMPARE(Field(name)->text(), QString());
        QVERIFY(Widget<QPushButton>(Form41, "Button1")->isEnabled());
        QVERIFY(Item("N7")->isEnabled());
        QCOMPARE(Grid()->columnCount(), 1);
        QCOMPARE(Grid()->Text(0, 0), QString());
    }

    // Leaving through the main menu and coming back does not reset the window, unlike a change of
    // function.
    void theMainMenuCommandKeepsTheTable() {
        MessageRecorder messages;
        Type("2", "", "0,001", "0,001");
        Widget<QPushButton>(Form41, "Button1")->click();
        const QString first = Grid()->Text(1, 1);
        // N8 hides Form41 and shows the main menu ASKHSEIS, whose picture Image10 opens Form41
        // again.
        Item("N8")->trigger();
        QVERIFY(Form41->isHidden());
        QVERIFY(ASKHSEIS->isVisible());
        ClickPicture(ASKHSEIS, "Image10");
        QVERIFY(Form41->isVisible());
        QCOMPARE(Field("Edit1")->text(), QStringLiteral("2"));
        QCOMPARE(Grid()->Text(1, 1), first);
        // A non-empty first cell keeps the equality above from passing on two empty cells.
        QVERIFY(!first.isEmpty());
    }
};

// Defines main for this test class; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
NM_WINDOW_TEST_MAIN(RichardsonWindowTest)
#include "richardson_window_test.moc"
