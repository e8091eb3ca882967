// SPDX-License-Identifier: GPL-3.0-or-later
// The recursive trapezoid window: refusals, the list, the reset at every activation, the menu.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "app/chapter_menus.h"
#include "app/help_viewer.h"
#include "app/window_set.h"
#include "common/engine/number_text.h"
#include "common/string_grid.h"
#include "common/window_lookup.h"
#include "integration/integrand_panel.h"
#include "integration/integration_windows.h"
#include "integration/recursive_trapezoid_window.h"
#include "support/entry_test_support.h"
#include "support/modal_watchdog.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

using namespace nm;

namespace {

// Exact texts of the two refusals: a general field error and an error in the integral limits.
const QString kFieldsWrongText = QStringLiteral("Μη σωστά ορισμένα πεδία");
const QString kLimitsWrongText = QStringLiteral("Εσφαλμένη εισαγωγή ορίων ολοκληρώματος");
// π to double precision, so Text(kPiValue / 2) is formatted the same way as the window's own
// results.
const double kPiValue = 3.141592653589793;

// Field, Item and Grid look up a line edit, a menu action and the result grid of Form40 by object
// name.
QLineEdit* Field(const char* name) {
    return Child<QLineEdit>(Form40, name);
}
QAction* Item(const char* name) {
    return Child<QAction>(Form40, name);
}
StringGrid* Grid() {
    return Widget<nm::StringGrid>(Form40, "StringGrid1");
}

// Selects integrand k on Form40 through the global helper, which is given a callback that reads
// the panel's current selection.
void ChooseIntegrand(int k) {
    ::ChooseIntegrand(
        Form40, [] { return Form40->Panel()->Selected(); }, k);
}

// The window activation arrives as a window-system event; it is handled before going on.
void Activate(QWidget* window) {
    // activateWindow only asks the window system; the wait blocks until activation is reported,
    // and processEvents then runs the window's activation handling. A QVERIFY failure here returns
    // from this helper only, not from the calling test.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCoreApplication::processEvents();
}

// Lower limit p/q, upper limit p/q (the π form) and the levels, with the box ticked.
void TypePiRun(const QString& lowerP, const QString& lowerQ, const QString& upperP,
               const QString& upperQ, const QString& levels) {
    // Edit1/Edit7 take p/q of the lower limit and Edit2/Edit8 those of the upper. The levels go
    // into Edit3, which the box enables.
    Field("Edit1")->setText(lowerP);
    Field("Edit7")->setText(lowerQ);
    Field("Edit2")->setText(upperP);
    Field("Edit8")->setText(upperQ);
    Widget<QCheckBox>(Form40, "CheckBox1")->setChecked(true);
    Field("Edit3")->setText(levels);
}

QString Text(double value) {
    return QString::fromStdString(FormatGeneral(value));
}

} // namespace

class RecursiveTrapezoidWindowTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Checks that Form40 exists and is the top-level window found under its own name.
    void initTestCase() {
        EnsureWindowSet();
        QVERIFY(Form40);
        QCOMPARE(TopLevelWindow("Form40"), static_cast<QWidget*>(Form40));
    }

    // Every test reaches the window as a student does, from the chapter menu; the activation
    // clears what the test before left.
    void init() {
        // Opens Form40 from the chapter window Form24 through Image14, activating each in turn.
        // Activating Form40 clears it, and the first integrand is then chosen.
        Form24->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form24));
        Activate(Form24);
        ClickPicture(Form24, "Image14");
        QVERIFY(QTest::qWaitForWindowExposed(Form40));
        Activate(Form40);
        ChooseIntegrand(1);
    }
    void cleanup() {
        // TopLevelWindow may find nothing, so each window is hidden only if it was found.
        for (const char* name : {"Form40", "Form24", "ASKHSEIS", "Form26"})
            if (QWidget* window = TopLevelWindow(name))
                window->hide();
    }

    // Rows are named after the shortcuts of N9 and N10. Each command must show Form26 with its own
    // page name in Edit1.
    void helpCommandsOpenTheirPages_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("page");
        QTest::newRow("F1") << "N9"
                            << "description_of_recursive_trapezoid_rule.htm";
        QTest::newRow("Ctrl+F1") << "N10"
                                 << "usage_of_recursive_trapezoid_rule.htm";
    }
    void helpCommandsOpenTheirPages() {
        QFETCH(QString, item);
        QFETCH(QString, page);
        Item(item.toLatin1().constData())->trigger();
        QVERIFY(Form26->isVisible());
        QCOMPARE(Widget<QLineEdit>(Form26, "Edit1")->text(), page);
    }

    // In the cleared state the levels field Edit3 and Label5 are off because CheckBox1 is
    // unticked. The grid is disabled and has a single column.
    void startsClearedWithTheRunButtonOn() {
        QCOMPARE(Form40->windowTitle(), QStringLiteral("Αναδρομικός τύπος Τραπεζίου"));
        QVERIFY(!Widget<QCheckBox>(Form40, "CheckBox1")->isChecked());
        QVERIFY(!Field("Edit3")->isEnabled());
        QVERIFY(!Child<QLabel>(Form40, "Label5")->isEnabled());
        QCOMPARE(Child<QLabel>(Form40, "Label14")->text(), QStringLiteral("Π"));
        QVERIFY(Widget<QPushButton>(Form40, "Button1")->isEnabled());
        QVERIFY(!Widget<QPushButton>(Form40, "Button4")->isEnabled());
        QVERIFY(!Grid()->isEnabled());
        QCOMPARE(Grid()->columnCount(), 1);
    }

    // T_0 = 0 (up to sin²π), T_1 = T_2 = π/2, in row 1 from column 1.
    void sineSquaredListFillsRowOne() {
        // Limits 0·π and 1·π with 2 levels give 4 columns, T₀..T₂ after the fixed column. With h =
        // π/2, T₁ = h(0/2+1+≈0/2) = π/2. With h = π/4, T₂ = π/4·(0+½+1+½+0) = π/2. A run turns
        // Button1 and N3 off and Button4 and the grid on.
        MessageRecorder messages;
        TypePiRun("0", "1", "1", "1", "2");
        Widget<QPushButton>(Form40, "Button1")->click();
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Grid()->columnCount(), 4);
        QCOMPARE(Grid()->rowCount(), 2);
        QCOMPARE(Grid()->FixedRows(), 1);
        QCOMPARE(Grid()->FixedColumns(), 1);
        QCOMPARE(Grid()->Text(1, 2), Text(kPiValue / 2));
        QCOMPARE(Grid()->Text(1, 3), Text(kPiValue / 2));
        QCOMPARE(Grid()->Text(0, 0), QString());
        QVERIFY(!Widget<QPushButton>(Form40, "Button1")->isEnabled());
        QVERIFY(!Item("N3")->isEnabled());
        QVERIFY(Widget<QPushButton>(Form40, "Button4")->isEnabled());
        QVERIFY(Grid()->isEnabled());
    }

    // Rows with the box unticked, 2,5, "5,", 0 levels and a zero denominator give the field text.
    // Limits reversed to 1·π..0·π give the limits text. Rows 4 and 5 pick other integrands; row 4
    // leaves the q fields blank.
    void refusals_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("limits"); // Edit1, Edit7, Edit2, Edit8
        QTest::addColumn<QString>("levels");     // empty: the box stays unticked
        QTest::addColumn<QString>("message");
        const QStringList zeroToPi{"0", "1", "1", "1"};
        QTest::newRow("box unticked") << 1 << zeroToPi << "" << kFieldsWrongText;
        QTest::newRow("levels 2,5") << 1 << zeroToPi << "2,5" << kFieldsWrongText;
        QTest::newRow("levels 5 and a comma") << 1 << zeroToPi << "5," << kFieldsWrongText;
        QTest::newRow("levels 0") << 1 << zeroToPi << "0" << kFieldsWrongText;
        QTest::newRow("denominator 0")
            << 1 << QStringList{"0", "0", "1", "1"} << "2" << kFieldsWrongText;
        QTest::newRow("reversed limits")
            << 1 << QStringList{"1", "1", "0", "1"} << "2" << kLimitsWrongText;
        // The midpoint rule needs X_α ≠ 0 for ln(1 + x)/x.
        QTest::newRow("ln(1 + x)/x from 0")
            << 4 << QStringList{"0", "", "1", ""} << "2" << kFieldsWrongText;
        // Only midpoints are tested; sin x < 0 at the midpoint 3π/2 of [π, 2π].
        QTest::newRow("x·ln(sin x) where sin x < 0")
            << 5 << QStringList{"1", "1", "2", "1"} << "1" << kFieldsWrongText;
    }
    void refusals() {
        QFETCH(int, k);
        QFETCH(QStringList, limits);
        QFETCH(QString, levels);
        QFETCH(QString, message);
        ChooseIntegrand(k);
        MessageRecorder messages;
        Field("Edit1")->setText(limits[0]);
        Field("Edit7")->setText(limits[1]);
        Field("Edit2")->setText(limits[2]);
        Field("Edit8")->setText(limits[3]);
        // An empty levels value leaves the box unticked.
        if (!levels.isEmpty()) {
            Widget<QCheckBox>(Form40, "CheckBox1")->setChecked(true);
            Field("Edit3")->setText(levels);
        }
        Widget<QPushButton>(Form40, "Button1")->click();
        QCOMPARE(messages.Texts(), QStringList{message});
        QCOMPARE(messages.messages[0].title, QStringLiteral("Σφάλμα"));
        QCOMPARE(messages.messages[0].icon, MessageIcon::Error);
        // After any refusal Button1 stays on and the grid stays disabled.
        QVERIFY(Widget<QPushButton>(Form40, "Button1")->isEnabled());
        QVERIFY(!Grid()->isEnabled());
    }

    // The student looks at the help page and comes back: the window starts afresh.
    void comingBackFromTheHelpWindowClearsEverything() {
        // Integrand 3 takes the parameters Edit4..Edit6. After the run, N10 opens Form26, and
        // activating Form26 and then Form40 must reset the fields, the box, the buttons and the
        // grid, but not the integrand.
        ChooseIntegrand(3);
        MessageRecorder messages;
        Field("Edit1")->setText(QStringLiteral("0"));
        Field("Edit2")->setText(QStringLiteral("1"));
        for (const char* name : {"Edit4", "Edit5", "Edit6"})
            Field(name)->setText(QStringLiteral("1"));
        Widget<QCheckBox>(Form40, "CheckBox1")->setChecked(true);
        Field("Edit3")->setText(QStringLiteral("3"));
        Widget<QPushButton>(Form40, "Button1")->click();
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(!Widget<QPushButton>(Form40, "Button1")->isEnabled());
        Item("N10")->trigger();
        Activate(Form26);
        Activate(Form40);
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"})
            QCOMPARE(Field(name)->text(), QString());
        QVERIFY(!Widget<QCheckBox>(Form40, "CheckBox1")->isChecked());
        QVERIFY(Widget<QPushButton>(Form40, "Button1")->isEnabled());
        QVERIFY(Item("N3")->isEnabled());
        QVERIFY(!Widget<QPushButton>(Form40, "Button4")->isEnabled());
        QVERIFY(!Grid()->isEnabled());
        QCOMPARE(Grid()->columnCount(), 1);
        QCOMPARE(Grid()->Text(0, 0), QString());
        // The integrand stays, with its parameters on show.
        QCOMPARE(Form40->Panel()->Selected(), 3);
        QVERIFY(!Field("Edit6")->isHidden());
    }

    // Forty levels are a trillion evaluations: the student stops the run; the window is not
    // cleared by the progress box closing, and only the clearing button is left on.
    void aDeepListCanBeStopped() {
        // ExpectModal marks a modal loop as expected. The zero-delay timer fires inside the
        // progress dialog's loop, records whether the dialog is visible and cancels it. Afterwards
        // Edit3 keeps 40, cell (1,1) stays empty, and only Button4 is on.
        ChooseIntegrand(3);
        MessageRecorder messages;
        Field("Edit1")->setText(QStringLiteral("0"));
        Field("Edit2")->setText(QStringLiteral("1"));
        for (const char* name : {"Edit4", "Edit5", "Edit6"})
            Field(name)->setText(QStringLiteral("1"));
        Widget<QCheckBox>(Form40, "CheckBox1")->setChecked(true);
        Field("Edit3")->setText(QStringLiteral("40"));
        const ExpectModal progressIsCancelledHere;
        bool sawProgress = false;
        QTimer::singleShot(0, Form40, [&] {
            if (auto* progress =
                    Form40->findChild<QProgressDialog*>(QStringLiteral("RecursiveProgress"))) {
                sawProgress = progress->isVisible();
                progress->cancel();
            }
        });
        Widget<QPushButton>(Form40, "Button1")->click();
        QCoreApplication::processEvents();
        QVERIFY(sawProgress);
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Field("Edit3")->text(), QStringLiteral("40"));
        QVERIFY(!Widget<QPushButton>(Form40, "Button1")->isEnabled());
        QVERIFY(Widget<QPushButton>(Form40, "Button4")->isEnabled());
        QCOMPARE(Grid()->Text(1, 1), QString());
    }

    void clearingButtonResetsAfterARun() {
        MessageRecorder messages;
        // Upper limit 1/2 with 1 level. Button4 then empties the fields, turns Button1 back on,
        // turns itself off and leaves the grid one column wide.
        TypePiRun("0", "1", "1", "2", "1");
        Widget<QPushButton>(Form40, "Button1")->click();
        QVERIFY(Widget<QPushButton>(Form40, "Button4")->isEnabled());
        Widget<QPushButton>(Form40, "Button4")->click();
        QCOMPARE(Field("Edit1")->text(), QString());
        QCOMPARE(Field("Edit8")->text(), QString());
        QVERIFY(Widget<QPushButton>(Form40, "Button1")->isEnabled());
        QVERIFY(!Widget<QPushButton>(Form40, "Button4")->isEnabled());
        QCOMPARE(Grid()->columnCount(), 1);
    }

    void upArrowAtTheFirstIntegrandChangesNothing() {
        // At integrand 1 of 5 the up arrow keeps the selection, the typed Edit1 text and the label
        // unchanged.
        Field("Edit1")->setText(QStringLiteral("1"));
        const QString label = Child<QLabel>(Form40, "Label11")->text();
        QVERIFY(label.endsWith(QStringLiteral("1/5")));
        Child<QToolButton>(Form40, "CSpinButton1Up")->click();
        QCOMPARE(Form40->Panel()->Selected(), 1);
        QCOMPARE(Field("Edit1")->text(), QStringLiteral("1"));
        QCOMPARE(Child<QLabel>(Form40, "Label11")->text(), label);
    }

    void theLetterMInAFieldReturnsToTheChapterMenu() {
        // The M key in a field hides Form40 and shows Form24. The "1" typed before it is gone, so
        // leaving also clears the fields.
        Field("Edit1")->setFocus();
        QTest::keyClicks(Field("Edit1"), QStringLiteral("1"));
        QTest::keyClick(Field("Edit1"), Qt::Key_M);
        QVERIFY(Form40->isHidden());
        QVERIFY(Form24->isVisible());
        QCOMPARE(Field("Edit1")->text(), QString());
    }

    void theChapterMenuOpensThisWindow() {
        // Image14 on Form24 swaps the chapter window for Form40 when started with Form40 hidden.
        Form40->hide();
        Form24->show();
        ClickPicture(Form24, "Image14");
        QVERIFY(Form40->isVisible());
        QVERIFY(Form24->isHidden());
    }
};

NM_WINDOW_TEST_MAIN(RecursiveTrapezoidWindowTest)
#include "recursive_trapezoid_window_test.moc"
