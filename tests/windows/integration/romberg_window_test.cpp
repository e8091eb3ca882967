// SPDX-License-Identifier: GPL-3.0-or-later
// The Romberg window: integrand choice, stopping fields, refusals, the table, a stopped deep run.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "app/chapter_menus.h"
#include "app/help_viewer.h"
#include "app/window_set.h"
#include "common/engine/number_text.h"
#include "common/message_box.h"
#include "common/string_grid.h"
#include "common/window_lookup.h"
#include "integration/integrand_panel.h"
#include "integration/integration_windows.h"
#include "integration/romberg_window.h"
#include "support/entry_test_support.h"
#include "support/modal_watchdog.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

using namespace nm;

namespace {

// Exercises the Romberg integration window Form39 through its widgets and checks the table it
// builds, the messages it raises and when its run commands are on. Helpers find fields, actions
// and the StringGrid by object name, step the integrand spin button, tick the stopping check boxes
// before typing their fields, and read whole table rows. init leaves through the chapter-menu
// command N5, which clears the window, reselects integrand 1 and shows the window again; cleanup
// hides each window a test can reach. Expected numbers are written with FormatGeneral and read
// back with ParseFloat, so they can be compared exactly with cell text.
const QString kFieldsWrongText = QStringLiteral("Μη σωστά ορισμένα πεδία");
const QString kLimitsWrongText = QStringLiteral("Εσφαλμένη εισαγωγή ορίων ολοκληρώματος");
const QString kTableWrongText = QStringLiteral("Εσφαλμένη εισαγωγή δεδομένων");
const QString kErrorTitle = QStringLiteral("Σφάλμα");
// π to double precision, used to build expected values.
const double kPiValue = 3.141592653589793;

QLineEdit* Field(const char* name) {
    return Child<QLineEdit>(Form39, name);
}
QAction* Item(const char* name) {
    return Child<QAction>(Form39, name);
}
StringGrid* Grid() {
    return Widget<nm::StringGrid>(Form39, "StringGrid1");
}

// Steps the spin button from integrand 1 to k, as a student does.
void ChooseIntegrand(int k) {
    ::ChooseIntegrand(
        Form39, [] { return Form39->Panel()->Selected(); }, k);
}

// The stopping fields as a student fills them: each check box ticked, then its field typed.
void TypeStopping(const QString& iterations, const QString& accuracy) {
    // Each box is ticked before its field is typed; the window clears a field whenever its box is
    // unticked.
    Widget<QCheckBox>(Form39, "CheckBox1")->setChecked(true);
    Field("Edit5")->setText(iterations);
    Widget<QCheckBox>(Form39, "CheckBox2")->setChecked(true);
    Field("Edit6")->setText(accuracy);
}

// Collects the text of every cell in one row, including the label in column 0.
QStringList Row(int row) {
    QStringList texts;
    for (int c = 0; c < Grid()->columnCount(); ++c)
        texts << Grid()->Text(row, c);
    return texts;
}

// Formats a value with the engine's general number format, giving the text a cell should hold for
// it.
QString Text(double value) {
    return QString::fromStdString(FormatGeneral(value));
}

} // namespace

class RombergWindowTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        EnsureWindowSet();
        QVERIFY(Form39);
        QCOMPARE(TopLevelWindow("Form39"), static_cast<QWidget*>(Form39));
    }

    // Every test starts from the window as a return to the chapter menu leaves it, integrand 1.
    void init() {
        Form39->show();
        // N5 returns to the chapter menu, which clears the fields and hides this window, hence the
        // second show.
        Item("N5")->trigger();
        ChooseIntegrand(1);
        Form39->show();
    }
    void cleanup() {
        // Besides this window: the chapter menu Form24, the main menu ASKHSEIS and the help window
        // Form26.
        for (const char* name : {"Form39", "Form24", "ASKHSEIS", "Form26"})
            if (QWidget* window = TopLevelWindow(name))
                window->hide();
    }

    // The first test function: the label has not been changed yet and keeps its first form.
    void startsWithTheFirstIntegrandAndNoTable() {
        // The counter label's first form has no space before the colon; after any change of
        // integrand it reads "Συνάρτηση : k/5".
        QCOMPARE(Form39->windowTitle(), QStringLiteral("Μέθοδος Romberg"));
        QCOMPARE(Child<QLabel>(Form39, "Label15")->text(), QStringLiteral("Συνάρτηση: 1/5"));
        QVERIFY(Child<QLabel>(Form39, "Image1")->isVisible());
        QVERIFY(!Child<QLabel>(Form39, "Image2")->isVisible());
        // The stopping fields and their labels stay disabled until their boxes are ticked.
        QVERIFY(!Field("Edit5")->isEnabled());
        QVERIFY(!Field("Edit6")->isEnabled());
        QVERIFY(!Child<QLabel>(Form39, "Label9")->isEnabled());
        QVERIFY(!Child<QLabel>(Form39, "Label10")->isEnabled());
        // Before any run the grid is disabled and holds a single cell.
        QVERIFY(!Grid()->isEnabled());
        QCOMPARE(Grid()->columnCount(), 1);
        QCOMPARE(Grid()->rowCount(), 1);
        QVERIFY(Widget<QPushButton>(Form39, "Button1")->isEnabled());
        QVERIFY(Item("N3")->isEnabled());
    }

    void helpCommandsOpenTheRombergPages_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("page");
        QTest::newRow("F1") << "N9"
                            << "description_of_romberg_method.htm";
        QTest::newRow("Ctrl+F1") << "N10"
                                 << "usage_of_romberg_method.htm";
    }
    void helpCommandsOpenTheRombergPages() {
        QFETCH(QString, item);
        QFETCH(QString, page);
        Item(item.toLatin1().constData())->trigger();
        QVERIFY(Form26->isVisible());
        QCOMPARE(Widget<QLineEdit>(Form26, "Edit1")->text(), page);
    }

    void eachIntegrandShowsItsFields_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("piForm");
        QTest::addColumn<int>("parameters");
        // Columns: the counter label, whether the π form of the limits shows (Edit2, Edit4 and
        // Label4 to Label7), and how many of Edit7 to Edit9 show for the integrand's parameters.
        QTest::newRow("sin²x") << 1 << "Συνάρτηση : 1/5" << true << 0;
        QTest::newRow("x·sin x / (1 − 2α·cos x + α²)") << 2 << "Συνάρτηση : 2/5" << true << 1;
        QTest::newRow("exponential") << 3 << "Συνάρτηση : 3/5" << false << 3;
        QTest::newRow("ln(1 + x)/x") << 4 << "Συνάρτηση : 4/5" << false << 0;
        QTest::newRow("x·ln(sin x)") << 5 << "Συνάρτηση : 5/5" << true << 0;
    }
    void eachIntegrandShowsItsFields() {
        QFETCH(int, k);
        QFETCH(QString, label);
        QFETCH(bool, piForm);
        QFETCH(int, parameters);
        // Stepping up to 2 first shows the label's later form also for the first integrand.
        ChooseIntegrand(2);
        ChooseIntegrand(k);
        QCOMPARE(Child<QLabel>(Form39, "Label15")->text(), label);
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(
                Child<QLabel>(Form39, qPrintable(QStringLiteral("Image%1").arg(i)))->isVisible(),
                i == k);
        QVERIFY(Field("Edit1")->isVisible());
        QVERIFY(Field("Edit3")->isVisible());
        for (const char* name : {"Edit2", "Edit4"})
            QCOMPARE(Field(name)->isVisible(), piForm);
        for (const char* name : {"Label4", "Label5", "Label6", "Label7"})
            QCOMPARE(Child<QLabel>(Form39, name)->isVisible(), piForm);
        QCOMPARE(Child<QLabel>(Form39, "Label14")->isVisible(), parameters > 0);
        const char* fields[] = {"Edit7", "Edit8", "Edit9"};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Field(fields[i])->isVisible(), i < parameters);
    }

    // Integrand 3 with a limit, a parameter and both stopping fields filled; stepping up to
    // integrand 2 clears all of these and unticks the boxes.
    void changingTheIntegrandClearsTheWindow() {
        ChooseIntegrand(3);
        Field("Edit1")->setText(QStringLiteral("1"));
        Field("Edit7")->setText(QStringLiteral("2"));
        TypeStopping(QStringLiteral("3"), QStringLiteral("0,1"));
        Child<QToolButton>(Form39, "CSpinButton1Up")->click();
        QCOMPARE(Form39->Panel()->Selected(), 2);
        for (const char* name : {"Edit1", "Edit5", "Edit6", "Edit7"})
            QCOMPARE(Field(name)->text(), QString());
        QVERIFY(!Widget<QCheckBox>(Form39, "CheckBox1")->isChecked());
        QVERIFY(!Field("Edit5")->isEnabled());
    }

    // Each box enables only its own field and label; unticking clears the field's text and
    // disables it again.
    void tickingACheckBoxEnablesItsField() {
        Widget<QCheckBox>(Form39, "CheckBox2")->setChecked(true);
        QVERIFY(Field("Edit6")->isEnabled());
        QVERIFY(Child<QLabel>(Form39, "Label10")->isEnabled());
        QVERIFY(!Field("Edit5")->isEnabled());
        Field("Edit6")->setText(QStringLiteral("0,5"));
        Widget<QCheckBox>(Form39, "CheckBox2")->setChecked(false);
        QCOMPARE(Field("Edit6")->text(), QString());
        QVERIFY(!Field("Edit6")->isEnabled());
    }

    // The smallest table: rows 0 … 4, headers over the first four columns, labels down column 0.
    void sineSquaredOverZeroToPiBuildsFourRowsAtLeast() {
        MessageRecorder messages;
        Field("Edit1")->setText(QStringLiteral("0"));
        Field("Edit2")->setText(QStringLiteral("1"));
        Field("Edit3")->setText(QStringLiteral("1"));
        Field("Edit4")->setText(QStringLiteral("1"));
        // One iteration and an accuracy of 1, the loosest stopping, still build rows 0 to 4, so
        // the grid is 6 × 6 with its fixed row and column.
        TypeStopping(QStringLiteral("1"), QStringLiteral("1"));
        Widget<QPushButton>(Form39, "Button1")->click();
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(Grid()->isEnabled());
        QCOMPARE(Grid()->rowCount(), 6);
        QCOMPARE(Grid()->columnCount(), 6);
        QCOMPARE(Grid()->FixedRows(), 1);
        QCOMPARE(Grid()->FixedColumns(), 1);
        // Only the first four headers are checked: the J column and the trapezoid, Simpson and
        // Boole columns.
        QCOMPARE(Row(0).mid(0, 4), (QStringList{"J", "Τραπεζίου", "Simpson", "Boole"}));
        for (int r = 0; r <= 4; ++r)
            QCOMPARE(Grid()->Text(r + 1, 0), QString::number(r));
        // The trapezoid column is exact from row 1 on; the first extrapolation reads it back
        // from its text, and the diagonal, which starts from the poor R(0,0), tends to π/2.
        const QString halfPi = Text(kPiValue / 2);
        for (int r = 1; r <= 4; ++r)
            QCOMPARE(Grid()->Text(r + 1, 1), halfPi);
        // The expected value is parsed back from the displayed half-π text, as the window does.
        const double shown = ParseFloat(halfPi.toStdString());
        // sin² is 0 up to rounding at both ends, so R(0,0) ≈ 0 and R(1,1) = R(1,0) + (R(1,0) −
        // R(0,0))/3 = shown + shown/3.
        QCOMPARE(Grid()->Text(2, 2), Text(shown + shown / 3));
        const double diagonal = ParseFloat(Grid()->Text(5, 5).toStdString());
        QVERIFY(qAbs(diagonal - kPiValue / 2) < 1e-5);
        QVERIFY(Grid()->Text(5, 6).isEmpty());
        // A finished run leaves the run commands off until a reset or an unticked box.
        QVERIFY(!Widget<QPushButton>(Form39, "Button1")->isEnabled());
        QVERIFY(!Item("N3")->isEnabled());
        // Unticking either box turns the run commands back on.
        Widget<QCheckBox>(Form39, "CheckBox1")->setChecked(false);
        QVERIFY(Widget<QPushButton>(Form39, "Button1")->isEnabled());
        QVERIFY(Item("N3")->isEnabled());
    }

    void refusals_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("limits"); // Edit1 … Edit4
        QTest::addColumn<QString>("iterations"); // empty: the box stays unticked
        QTest::addColumn<QString>("accuracy");
        QTest::addColumn<QString>("message");
        // The π form reads the lower limit as Edit1 over Edit2 times π and the upper as Edit3 over
        // Edit4 times π, so these fields give 0 to π.
        const QStringList zeroToPi{"0", "1", "1", "1"};
        // An empty iterations or accuracy value leaves its box unticked. A single ticked box,
        // iterations that are not a positive whole number, an accuracy of 0, or a point in a limit
        // give the fields-wrong message; reversed limits give the limits message.
        QTest::newRow("only the iterations ticked") << 1 << zeroToPi << "3"
                                                    << "" << kFieldsWrongText;
        QTest::newRow("only the accuracy ticked") << 1 << zeroToPi << ""
                                                  << "0,1" << kFieldsWrongText;
        QTest::newRow("iterations 2,5") << 1 << zeroToPi << "2,5"
                                        << "0,1" << kFieldsWrongText;
        QTest::newRow("iterations with a trailing comma") << 1 << zeroToPi << "5,"
                                                          << "0,1" << kFieldsWrongText;
        QTest::newRow("iterations 0") << 1 << zeroToPi << "0"
                                      << "0,1" << kFieldsWrongText;
        QTest::newRow("accuracy 0") << 1 << zeroToPi << "3"
                                    << "0" << kFieldsWrongText;
        QTest::newRow("a point in a limit") << 1 << QStringList{"0.5", "1", "1", "1"} << "3"
                                            << "0,1" << kFieldsWrongText;
        QTest::newRow("reversed π limits") << 1 << QStringList{"1", "1", "0", "1"} << "3"
                                           << "0,1" << kLimitsWrongText;
        // Integrand 4 takes plain limits from Edit1 and Edit3 only: from 1 to 0,5 is reversed.
        QTest::newRow("reversed plain limits") << 4 << QStringList{"1", "", "0,5", ""} << "3"
                                               << "0,1" << kLimitsWrongText;
    }
    void refusals() {
        QFETCH(int, k);
        QFETCH(QStringList, limits);
        QFETCH(QString, iterations);
        QFETCH(QString, accuracy);
        QFETCH(QString, message);
        ChooseIntegrand(k);
        MessageRecorder messages;
        const char* names[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
        for (int i = 0; i < 4; ++i)
            Field(names[i])->setText(limits[i]);
        if (!iterations.isEmpty()) {
            Widget<QCheckBox>(Form39, "CheckBox1")->setChecked(true);
            Field("Edit5")->setText(iterations);
        }
        if (!accuracy.isEmpty()) {
            Widget<QCheckBox>(Form39, "CheckBox2")->setChecked(true);
            Field("Edit6")->setText(accuracy);
        }
        Widget<QPushButton>(Form39, "Button1")->click();
        // Exactly one box, with the expected text, the error title and the error icon.
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].text, message);
        QCOMPARE(messages.messages[0].title, kErrorTitle);
        QCOMPARE(messages.messages[0].icon, MessageIcon::Error);
        // A refused run builds nothing and may be tried again at once.
        QVERIFY(!Grid()->isEnabled());
        QVERIFY(Widget<QPushButton>(Form39, "Button1")->isEnabled());
    }

    // Equal limits are no reversed limits: every entry is 0 and the four rows are built.
    void equalLimitsGiveTheSmallestTableOfZeros() {
        MessageRecorder messages;
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4"})
            Field(name)->setText(QStringLiteral("1"));
        TypeStopping(QStringLiteral("1"), QStringLiteral("1"));
        Widget<QPushButton>(Form39, "Button1")->click();
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Grid()->rowCount(), 6);
        // mid(1) skips the row label; all five entries of the last row read 0.
        QCOMPARE(Row(5).mid(1), QStringList(5, QStringLiteral("0")));
    }

    // A lone minus passes the field check and fails its conversion: in a limit before any
    // table, in a parameter when the table first evaluates the integrand.
    void aLoneMinusFailsItsConversion_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("tableStarted");
        // A '-' in a limit fails before the table starts: the conversion's own message under the
        // application title, the grid still disabled and the button on. A '-' in α fails only once
        // the integrand is evaluated, after the grid is enabled, with the table's message and the
        // button off.
        QTest::newRow("limit") << "Edit3"
                               << "'-' is not a valid floating point value." << ApplicationTitle()
                               << false;
        QTest::newRow("α") << "Edit7" << kTableWrongText << kErrorTitle << true;
    }
    void aLoneMinusFailsItsConversion() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(bool, tableStarted);
        ChooseIntegrand(2);
        MessageRecorder messages;
        Field("Edit1")->setText(QStringLiteral("0"));
        Field("Edit2")->setText(QStringLiteral("1"));
        Field("Edit3")->setText(QStringLiteral("1"));
        Field("Edit4")->setText(QStringLiteral("1"));
        Field("Edit7")->setText(QStringLiteral("0,5"));
        // Only the named field is overwritten with '-', after all the valid values, so it is the
        // only bad entry.
        Field(field.toLatin1().constData())->setText(QStringLiteral("-"));
        TypeStopping(QStringLiteral("3"), QStringLiteral("0,1"));
        Widget<QPushButton>(Form39, "Button1")->click();
        QCOMPARE(messages.Texts(), QStringList{text});
        QCOMPARE(messages.messages[0].title, title);
        QCOMPARE(Grid()->isEnabled(), tableStarted);
        // The button stays on exactly when the table never started.
        QCOMPARE(Widget<QPushButton>(Form39, "Button1")->isEnabled(), !tableStarted);
    }

    // ln(1 + x)/x cannot be evaluated at 0: the table stops with its own message.
    void aFaultWhileBuildingKeepsTheTableStarted() {
        // Integrand 4 in plain form, from 0 to 1: the first evaluation at 0 fails.
        ChooseIntegrand(4);
        MessageRecorder messages;
        Field("Edit1")->setText(QStringLiteral("0"));
        Field("Edit3")->setText(QStringLiteral("1"));
        TypeStopping(QStringLiteral("3"), QStringLiteral("0,1"));
        Widget<QPushButton>(Form39, "Button1")->click();
        QCOMPARE(messages.Texts(), QStringList{kTableWrongText});
        QCOMPARE(messages.messages[0].title, kErrorTitle);
        // The header is already written, so the table had started when the fault stopped it.
        QCOMPARE(Grid()->Text(0, 1), QStringLiteral("Τραπεζίου"));
        QVERIFY(!Widget<QPushButton>(Form39, "Button1")->isEnabled());
    }

    // x·ln(sin x) has a logarithmic end at π, so the diagonal never settles to 1E-15 and every
    // row doubles the work: the student stops the run, and the rows already built stay.
    void aDeepRunCanBeStoppedKeepingItsRows() {
        ChooseIntegrand(5);
        MessageRecorder messages;
        Field("Edit1")->setText(QStringLiteral("1"));
        Field("Edit2")->setText(QStringLiteral("100"));
        Field("Edit3")->setText(QStringLiteral("1"));
        Field("Edit4")->setText(QStringLiteral("1"));
        // 60 iterations and an accuracy of 10⁻¹⁵ keep the run going for many rows.
        TypeStopping(QStringLiteral("60"), QStringLiteral("0,000000000000001"));
        const ExpectModal progressIsCancelledHere;
        bool sawProgress = false;
        // A zero-delay timer fires only once the run lets events be processed, so it finds the
        // progress dialog while the run is underway, records whether it is visible and cancels it.
        QTimer::singleShot(0, Form39, [&] {
            if (auto* progress =
                    Form39->findChild<QProgressDialog*>(QStringLiteral("RombergProgress"))) {
                sawProgress = progress->isVisible();
                progress->cancel();
            }
        });
        Widget<QPushButton>(Form39, "Button1")->click();
        QVERIFY(sawProgress);
        // Cancelling raises no message, and the dialog is gone once the click returns.
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(!Form39->findChild<QProgressDialog*>(QStringLiteral("RombergProgress")));
        // More rows than the smallest table and fewer than 62: the run was stopped early.
        QVERIFY(Grid()->rowCount() > 6);
        QVERIFY(Grid()->rowCount() < 62);
        // Row 4 keeps its label and its trapezoid value after the stop.
        QCOMPARE(Grid()->Text(5, 0), QStringLiteral("4"));
        QVERIFY(!Grid()->Text(5, 1).isEmpty());
        QVERIFY(!Widget<QPushButton>(Form39, "Button1")->isEnabled());
    }

    void returnsClearTheWindow_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("target");
        // N5 returns to the chapter menu Form24, N6 to the main menu ASKHSEIS; both clear the
        // fields.
        QTest::newRow("menu") << "N5"
                              << "Form24";
        QTest::newRow("main menu") << "N6"
                                   << "ASKHSEIS";
    }
    void returnsClearTheWindow() {
        QFETCH(QString, item);
        QFETCH(QString, target);
        ChooseIntegrand(2);
        Field("Edit1")->setText(QStringLiteral("1"));
        Field("Edit7")->setText(QStringLiteral("0,5"));
        TypeStopping(QStringLiteral("3"), QStringLiteral("0,1"));
        Item(item.toLatin1().constData())->trigger();
        QVERIFY(Form39->isHidden());
        QVERIFY(TopLevelWindow(target)->isVisible());
        for (const char* name : {"Edit1", "Edit5", "Edit6", "Edit7"})
            QCOMPARE(Field(name)->text(), QString());
        // The integrand stays chosen, with its parameter field on show.
        QCOMPARE(Form39->Panel()->Selected(), 2);
        QVERIFY(!Field("Edit7")->isHidden());
    }

    // The picture Image13 on the chapter menu opens Form39 and hides the chapter menu.
    void theChapterMenuOpensThisWindow() {
        Form39->hide();
        Form24->show();
        ClickPicture(Form24, "Image13");
        QVERIFY(Form39->isVisible());
        QVERIFY(Form24->isHidden());
    }
};

// Defines main for this test class; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
NM_WINDOW_TEST_MAIN(RombergWindowTest)
#include "romberg_window_test.moc"
