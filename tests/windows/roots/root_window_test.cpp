// SPDX-License-Identifier: GPL-3.0-or-later
// What the four root-finding windows share, tested once per window: the common captions, the
// menu, confirmation, start, stepping, clearing, check boxes, activation and hiding.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <optional>

#include "app/chapter_menus.h"
#include "app/window_set.h"
#include "linear/linear_windows.h"
#include "roots/equation_window.h"
#include "roots/root_window.h"
#include "roots/roots_windows.h"
#include "support/modal_watchdog.h"
#include "support/root_test_support.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

// One root-finding window: the texts in which the common controls differ, and where the shared
// cases start and end on x^2 - 2.
struct WindowRow {
    const char* name;
    QString title;
    QSize clientSize;
    // Captions are compared exactly, so the leading and trailing spaces in kWindows are part of
    // what each window must show.
    QString startCaption;      // Button3
    QString modeGroupTitle;    // the group of the run-mode radio buttons
    QString iterationsCaption; // Label14
    QString rootCaption;       // Label1
    QString graphCaption;      // N3
    // Together with editable, this is the set of fields that clearEmptiesEveryField expects to be
    // empty after the clear button.
    QStringList readOnly;      // the fields that show results
    QStringList editable;      // the fields the user types into
    // A start from which the method converges; the second value only where there is one.
    QString first;
    // For Form7 this is an empty QString. The value is never used there, because Second() drops it
    // for any window whose driver does not take two values.
    QString second;
    // The root shown after the first step and one "Επόμενη επανάληψη".
    QString afterOneNext;
    // The values the confirmation of first (and second) shows.
    QStringList confirmedFields;
    // This list pairs index by index with confirmedFields, so both lists must have the same
    // length. For Form3 and Form4, f(0) = -2 and f(2) = 2. For Form6, f(1) = -1 and f(2) = 2.
    QStringList confirmedTexts;
    // Whether a settings change also ends stepping.
    bool settingsChangeEndsStepping;
};

const QStringList kBracketingFields{"Edit1", "Edit2", "Edit3", "Edit4",  "Edit5", "Edit6",
                                    "Edit7", "Edit8", "Edit9", "Edit10", "Edit11"};

// Each entry gives one data row to every test built with AddWindowRows, so a new entry adds a case
// to each of them. The afterOneNext values trace x^2 - 2 as follows. Bisection goes from [0,2] to
// 1, then to 1.5. Regula falsi goes to 1, then from [1,2] to 4/3. The secant goes from 1 and 2 to
// 4/3, then from 1 and 4/3 to 10/7. Newton goes from 1 to 1.5, then to 1.41666.
const WindowRow kWindows[] = {
    {"Form3",
     QStringLiteral("Μέθοδος διχοτόμησης"),
     QSize(825, 435),
     QStringLiteral("Εκκίνηση μεθόδου "),
     QStringLiteral("Τρόπος Επίλυσης"),
     QStringLiteral("Αριθμός επαναλήψεων :"),
     QStringLiteral("Εξαγόμενη ρίζα:"),
     QStringLiteral("Γραφική παράσταση..."),
     {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit8", "Edit9"},
     {"Edit6", "Edit7", "Edit10", "Edit11"},
     "0",
     "2",
     "1,5",
     {"Edit8", "Edit9"},
     {"-2", "2"},
     true},
    {"Form4",
     QStringLiteral("Μέθοδος Regula falsi"),
     QSize(857, 441),
     QStringLiteral("Εκκίνηση μεθόδου "),
     QStringLiteral("Τρόπος επίλυσης"),
     QStringLiteral("Αριθμός επαναλήψεων :"),
     QStringLiteral("Εξαγόμενη ρίζα: "),
     QStringLiteral("Γραφική παράσταση..."),
     {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit8", "Edit9"},
     {"Edit6", "Edit7", "Edit10", "Edit11"},
     "0",
     "2",
     "1,33333333333333",
     {"Edit8", "Edit9"},
     {"-2", "2"},
     true},
    {"Form6",
     QStringLiteral("Μέθοδος τέμνουσας"),
     QSize(857, 433),
     QStringLiteral("Εκκίνηση μεθόδου"),
     QStringLiteral("Τρόπος Επίλυσης"),
     QStringLiteral("Αριθμός επαναλήψεων:"),
     QStringLiteral("Εξαγόμενη ρίζα: "),
     QStringLiteral("Γραφική Παράσταση..."),
     {"Edit1", "Edit2", "Edit3", "Edit4", "Edit8", "Edit9"},
     {"Edit6", "Edit7", "Edit10", "Edit11"},
     "1",
     "2",
     "1,42857142857143",
     {"Edit8", "Edit9"},
     {"-1", "2"},
     true},
    // One starting value: Edit7 shows -X0 and is never typed.
    {"Form7",
     QStringLiteral("Μέθοδος Newton"),
     QSize(857, 441),
     QStringLiteral("  Εκκίνηση μεθόδου "),
     QStringLiteral("Τρόπος Επίλυσης"),
     QStringLiteral("Αριθμός επαναλήψεων:"),
     QStringLiteral("Εξαγόμενη ρίζα: "),
     QStringLiteral("Γραφική παράσταση..."),
     {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit7", "Edit8"},
     {"Edit6", "Edit10", "Edit11"},
     "1",
     QString(),
     "1,41666666666667",
     {"Edit7", "Edit5", "Edit4", "Edit8"},
     {"-1", "-1", "2", "-1"},
     false},
};

// kRefused is the text every refused confirmation shows. kNoEquation comes before it when no
// equation is accepted.
const QString kRefused = QStringLiteral("Μη αποδεκτές τιμές ή άδεια κελιά");
const QString kNoEquation = QStringLiteral("Δεν υπάρχει συνάρτηση!");

// This is a linear search on the window name. An unknown name ends the whole run through qFatal
// instead of returning.
const WindowRow& RowNamed(const QString& name) {
    for (const WindowRow& row : kWindows)
        if (name == QLatin1String(row.name))
            return row;
    qFatal("no row for the window %s", qPrintable(name));
}

// The second starting value of the row, for the driver's settings.
std::optional<QString> Second(const WindowRow& row, const QString& value) {
    // A temporary driver for the row's window decides. For a window that takes one value, the
    // given value is dropped, even if it is non-empty.
    if (!RootWindowDriver(row.name).TakesTwoValues())
        return std::nullopt;
    // The value is returned unchanged, including an empty one, so refusal cases can pass ""
    // through.
    return value;
}
// This overload uses the row's own second starting value.
std::optional<QString> Second(const WindowRow& row) {
    return Second(row, row.second);
}

// The column every case starts with.
void AddWindowColumn() {
    // Every _data function must add this column first, because Begin() reads "window" with QFETCH.
    QTest::addColumn<QString>("window");
}

// One row per window, tagged with its name.
void AddWindowRows() {
    AddWindowColumn();
    // The tags are the window names, so a single window's cases can be picked by tag.
    for (const WindowRow& row : kWindows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name);
}

// The row's window, emptied by its clear button, with x^2 - 2 accepted; every case starts here.
const WindowRow& Begin() {
    // QFETCH only works inside a test function whose data table has the "window" column.
    QFETCH(QString, window);
    const WindowRow& row = RowNamed(window);
    // This recorder is held only while the window is cleared and the equation accepted, before
    // each case makes its own recorder.
    MessageRecorder quiet;
    RootWindowDriver(row.name).Window()->Button2Click();
    // The coefficients run from the constant term up: -2 + 0·x + 1·x^2.
    AcceptPolynomial({"-2", "0", "1"});
    return row;
}

} // namespace

class RootWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // This runs once, before the first case, so that every window in the program exists.
    void initTestCase() { EnsureWindowSet(); }

    void commonCaptions_data() { AddWindowRows(); }
    void commonCaptions() {
        const WindowRow& row = Begin();
        const RootWindowDriver d(row.name);
        QCOMPARE(d.Window()->windowTitle(), row.title);
        QCOMPARE(d.Window()->Client()->size(), row.clientSize);
        QCOMPARE(d.Button("Button3")->text(), row.startCaption);
        QCOMPARE(d.Radio(d.StepRadioName())->text(), QStringLiteral("Βηματική εκτέλεση"));
        QCOMPARE(d.Radio(d.DirectRadioName())->text(), QStringLiteral("Άμεση εκτέλεση"));
        // The group's caption is read through the "title" property of the radio button's parent,
        // so the check does not depend on the parent's widget type.
        QCOMPARE(d.Radio(d.StepRadioName())->parentWidget()->property("title").toString(),
                 row.modeGroupTitle);
        // Both radio buttons share one parent, so they form one group.
        QCOMPARE(d.Radio(d.DirectRadioName())->parentWidget(),
                 d.Radio(d.StepRadioName())->parentWidget());
        QCOMPARE(Child<QLabel>(d.Window(), "Label14")->text(), row.iterationsCaption);
        QCOMPARE(Child<QLabel>(d.Window(), "Label1")->text(), row.rootCaption);
        // QVERIFY2 reports the failing field's name.
        for (const QString& name : row.readOnly)
            QVERIFY2(d.Field(qPrintable(name))->isReadOnly(), qPrintable(name));
        for (const QString& name : row.editable)
            QVERIFY2(!d.Field(qPrintable(name))->isReadOnly(), qPrintable(name));
    }

    void confirmationShowsTheStartValues_data() { AddWindowRows(); }
    // A confirmation through Button1 is accepted when it shows no message, writes the start
    // values, enables the start button and disables itself.
    void confirmationShowsTheStartValues() {
        const WindowRow& row = Begin();
        const RootWindowDriver d(row.name);
        MessageRecorder messages;
        d.TypeSettings(row.first, Second(row), "100", "0,001");
        d.Button("Button1")->click();
        QVERIFY(messages.messages.isEmpty());
        for (int i = 0; i < row.confirmedFields.size(); ++i)
            QCOMPARE(d.Text(qPrintable(row.confirmedFields[i])), row.confirmedTexts[i]);
        QVERIFY(d.Button("Button3")->isEnabled());
        QVERIFY(!d.Button("Button1")->isEnabled());
    }

    // Each window gets five rows, tagged with the window name followed by the refusal's
    // description.
    void confirmationRefusals_data() {
        AddWindowColumn();
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("eps");
        QTest::addColumn<bool>("ready"); // whether the equation stays accepted
        QTest::addColumn<QStringList>("texts");
        for (const WindowRow& row : kWindows) {
            const QString w = QString::fromLatin1(row.name);
            const auto add = [&](const char* what, const QString& first, const QString& eps,
                                 bool ready, const QStringList& texts) {
                QTest::newRow(qPrintable(w + QLatin1Char(' ') + QLatin1String(what)))
                    << w << first << eps << ready << texts;
            };
            // Even a single empty field refuses the confirmation.
            add("empty field", "", "0,001", true, {kRefused});
            add("letter", "x", "0,001", true, {kRefused});
            // A value that is numeric in exponent form is still refused by the confirmation's
            // check.
            add("exponent form", "1e5", "0,001", true, {kRefused});
            // With no equation, two messages appear in this order, and the confirmation stays
            // available.
            add("no equation", "1", "0,001", false, {kNoEquation, kRefused});
            add("no equation and empty", "1", "", false, {kNoEquation, kRefused});
        }
    }
    void confirmationRefusals() {
        const WindowRow& row = Begin();
        const RootWindowDriver d(row.name);
        QFETCH(QString, first);
        QFETCH(QString, eps);
        QFETCH(bool, ready);
        QFETCH(QStringList, texts);
        // For rows that are not ready, the equation window's BitBtn2 handler runs first, outside
        // the recorder below, so only the confirmation's messages are counted.
        if (!ready) {
            MessageRecorder quiet;
            EXISOSEIS->BitBtn2Click();
        }
        MessageRecorder messages;
        // The second value is fixed at 2, so only the first value and the accuracy vary between
        // rows.
        d.TypeSettings(first, Second(row, "2"), "100", eps);
        d.Button("Button1")->click();
        QCOMPARE(messages.Texts(), texts);
        // Every refusal message has the same warning title and the error icon.
        for (const RecordedMessage& m : messages.messages) {
            QCOMPARE(m.title, QStringLiteral("Προσοχή!"));
            QCOMPARE(m.icon, nm::MessageIcon::Error);
        }
        // A refused confirmation leaves the start button off, keeps itself on and writes nothing
        // into Edit8.
        QVERIFY(!d.Button("Button3")->isEnabled());
        QVERIFY(d.Button("Button1")->isEnabled());
        QCOMPARE(d.Text("Edit8"), QString());
    }

    // A limit below one would run one iteration and call it convergence: refused like an empty
    // field, before anything is shown.
    void limitBelowOneRefused_data() {
        AddWindowColumn();
        QTest::addColumn<QString>("limit");
        for (const WindowRow& row : kWindows) {
            const QString w = QString::fromLatin1(row.name);
            // The rows include the signed-zero spelling and the smallest 32-bit int, alongside 0
            // and -3; each is below one.
            for (const char* limit : {"0", "-0", "-3", "-2147483648"})
                QTest::newRow(qPrintable(w + QLatin1Char(' ') + QLatin1String(limit)))
                    << w << QString::fromLatin1(limit);
        }
    }
    void limitBelowOneRefused() {
        const WindowRow& row = Begin();
        const RootWindowDriver d(row.name);
        QFETCH(QString, limit);
        MessageRecorder messages;
        d.TypeSettings(row.first, Second(row), limit, "0,001");
        d.Radio(d.DirectRadioName())->click();
        d.Button("Button1")->click();
        QCOMPARE(messages.Texts(), QStringList{kRefused});
        // CompareMessage checks the text, the title and the icon of the single message.
        CompareMessage(messages.messages[0], kRefused, QStringLiteral("Προσοχή!"),
                       nm::MessageIcon::Error);
        QVERIFY(!d.Button("Button3")->isEnabled());
        QVERIFY(d.Button("Button1")->isEnabled());
        // The refusal comes before anything is written.
        QCOMPARE(d.Text("Edit8"), QString());
    }

    // The confirmation passes the character check, switches the buttons, then converts.
    void pointAsSeparatorStopsTheConfirmationHalfway_data() { AddWindowRows(); }
    void pointAsSeparatorStopsTheConfirmationHalfway() {
        const WindowRow& row = Begin();
        const RootWindowDriver d(row.name);
        MessageRecorder messages;
        // A point passes the character check but fails the conversion, which expects a comma as
        // the decimal separator.
        d.TypeSettings("0.5", Second(row, "2"), "100", "0,001");
        d.Radio(d.DirectRadioName())->click();
        d.Button("Button1")->click();
        // The buttons have already switched when the conversion fails, so the window is left ready
        // to start with nothing shown.
        QVERIFY(d.Button("Button3")->isEnabled());
        QVERIFY(!d.Button("Button1")->isEnabled());
        QCOMPARE(messages.Texts(), QStringList{"'0.5' is not a valid floating point value."});
        QCOMPARE(d.Text("Edit8"), QString());
    }

    void unconvertibleLimitStopsTheStart_data() { AddWindowRows(); }
    void unconvertibleLimitStopsTheStart() {
        const WindowRow& row = Begin();
        const RootWindowDriver d(row.name);
        MessageRecorder messages;
        // A limit of 2,5 gets through the confirmation; only the integer conversion at the start
        // fails.
        d.Prepare(row.first, Second(row), "2,5", "0,001", false);
        QVERIFY(!d.Button("Button1")->isEnabled());
        QVERIFY(messages.messages.isEmpty());
        d.Button("Button3")->click();
        // This message carries the application's title, not the confirmation's warning title.
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0], QStringLiteral("'2,5' is not a valid integer value."),
                       nm::ApplicationTitle(), nm::MessageIcon::Error);
        QCOMPARE(d.Text("Edit3"), QString());
        // The start button stays on after the failed conversion, and no iteration count is
        // written.
        QVERIFY(d.Button("Button3")->isEnabled());
    }

    // Newton-Raphson has no condition on its start.
    void signConditionRefusedAtTheStart_data() {
        AddWindowColumn();
        QTest::addColumn<QStringList>("equation");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("stepMode");
        const QStringList roots2{"-4", "0", "1"}; // roots ±2
        const QStringList x2m2{"-2", "0", "1"};
        // Equal bounds give f(a)·f(b) = f(1)^2 > 0 for x^2 - 4, here 9.
        QTest::newRow("Form3 equal bounds, direct") << "Form3" << roots2 << "1"
                                                    << "1" << false;
        // f(2) = 0 for x^2 - 4, so the product of the signs is 0.
        QTest::newRow("Form3 root at A, direct") << "Form3" << roots2 << "2"
                                                 << "0" << false;
        // f(3) = 5 and f(4) = 12 have the same sign.
        QTest::newRow("Form3 same signs, step") << "Form3" << roots2 << "3"
                                                << "4" << true;
        for (const char* w : {"Form4", "Form6"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 direct").arg(QLatin1String(w))))
                << w << x2m2 << "2"
                << "3" << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 step").arg(QLatin1String(w))))
                << w << x2m2 << "2"
                << "3" << true;
        }
    }
    void signConditionRefusedAtTheStart() {
        const WindowRow& row = Begin();
        const RootWindowDriver d(row.name);
        QFETCH(QStringList, equation);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, stepMode);
        // This replaces the x^2 - 2 that Begin() accepted.
        AcceptPolynomial(equation);
        MessageRecorder messages;
        d.Prepare(a, b, "100", "0,001", stepMode);
        // N3 is turned on by hand, so the check below shows that the refusal turns it off.
        d.Item("N3")->setEnabled(true);
        d.Button("Button3")->click();
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0], QStringLiteral("Η συνθήκη πρέπει να ισχύει"),
                       QStringLiteral("Σφάλμα!"), nm::MessageIcon::Error);
        QVERIFY(!d.Item("N3")->isEnabled());
        // Only the direct run gives up its start button.
        QCOMPARE(d.Button("Button3")->isEnabled(), stepMode);
        // The refusal writes none of the result fields.
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4"})
            QCOMPARE(d.Text(name), QString());
    }

    void startWithoutAMode_data() { AddWindowRows(); }
    void startWithoutAMode() {
        const WindowRow& row = Begin();
        const RootWindowDriver d(row.name);
        MessageRecorder messages;
        d.Prepare(row.first, Second(row), "100", "0,001", false);
        // The activation handler is called directly. It clears both run modes, as the two checks
        // below confirm.
        d.Window()->FormActivate();
        QVERIFY(!d.Radio(d.StepRadioName())->isChecked());
        QVERIFY(!d.Radio(d.DirectRadioName())->isChecked());
        d.Button("Button3")->click();
        QCOMPARE(messages.messages.size(), 1);
        // The missing-mode message has its own title and no icon.
        CompareMessage(messages.messages[0], QStringLiteral("Τρόπος επίλυσης;;;"),
                       QStringLiteral("Επιλογές"), nm::MessageIcon::None);
        QCOMPARE(d.Text("Edit3"), QString());
        QCOMPARE(d.Text("Edit1"), QString());
    }

    void firstStepAtTheLimitDecidesAtOnce_data() { AddWindowRows(); }
    void firstStepAtTheLimitDecidesAtOnce() {
        const WindowRow& row = Begin();
        const RootWindowDriver d(row.name);
        MessageRecorder messages;
        // With a limit of 1 in step mode, the first step already uses the whole limit.
        d.Prepare(row.first, Second(row), "1", "0,001", true);
        d.Button("Button3")->click();
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0], kDiverges, kResults, nm::MessageIcon::Information);
        QVERIFY(!d.Button("Button6")->isEnabled());
        QVERIFY(!d.Button("Button7")->isEnabled());
        QVERIFY(!d.Button("Button3")->isEnabled());
        // Edit2 holds the iteration count, 1 here.
        QCOMPARE(d.Text("Edit2"), QStringLiteral("1"));
    }

    void stopKeepsTheLastStep_data() { AddWindowRows(); }
    void stopKeepsTheLastStep() {
        const WindowRow& row = Begin();
        const RootWindowDriver d(row.name);
        MessageRecorder messages;
        d.Prepare(row.first, Second(row), "100", "0,001", true);
        d.Button("Button3")->click();
        // One "next" (Button6) followed by "stop" (Button7) ends the stepping and keeps what the
        // last step showed.
        d.Button("Button6")->click();
        d.Button("Button7")->click();
        QVERIFY(!d.Button("Button6")->isEnabled());
        QVERIFY(!d.Button("Button7")->isEnabled());
        QCOMPARE(d.Text("Edit1"), row.afterOneNext);
        // Two iterations are shown, well below the limit of 100, and the run has not converged, so
        // no message appears.
        QCOMPARE(d.Text("Edit2"), QStringLiteral("2"));
        QVERIFY(messages.messages.isEmpty());
    }

    // Newton-Raphson keeps stepping through a settings change; the others end it.
    void settingsChangeRules_data() { AddWindowRows(); }
    void settingsChangeRules() {
        const WindowRow& row = Begin();
        const RootWindowDriver d(row.name);
        MessageRecorder messages;
        d.Prepare(row.first, Second(row), "100", "0,001", true);
        d.Button("Button3")->click();
        QVERIFY(d.Button("Button6")->isEnabled());
        // Changing the accuracy field is the settings change. It re-enables the confirmation and
        // takes away the start button in every window.
        d.Field("Edit11")->setText("0,0001");
        QVERIFY(d.Button("Button1")->isEnabled());
        QVERIFY(!d.Button("Button3")->isEnabled());
        QCOMPARE(d.Button("Button6")->isEnabled(), !row.settingsChangeEndsStepping);
        QCOMPARE(d.Button("Button7")->isEnabled(), !row.settingsChangeEndsStepping);
        // Choosing direct mode ends stepping in every window, Newton's included.
        d.Radio(d.DirectRadioName())->click();
        QVERIFY(!d.Button("Button6")->isEnabled());
        QVERIFY(!d.Button("Button7")->isEnabled());
    }

    void radioRules_data() { AddWindowRows(); }
    void radioRules() {
        const WindowRow& row = Begin();
        const RootWindowDriver d(row.name);
        MessageRecorder messages;
        d.Prepare(row.first, Second(row), "100", "0,001", true);
        d.Button("Button3")->click();
        // Button1 is disabled by hand so that the click below can be seen to re-enable it.
        d.Button("Button1")->setEnabled(false);
        d.Radio(d.StepRadioName())->click(); // the checked one: still a click
        QVERIFY(d.Button("Button1")->isEnabled());
        QVERIFY(d.Button("Button6")->isEnabled());
        // Switching to direct mode ends the stepping and also disables the start button.
        d.Radio(d.DirectRadioName())->click();
        QVERIFY(!d.Button("Button6")->isEnabled());
        QVERIFY(!d.Button("Button7")->isEnabled());
        QVERIFY(!d.Button("Button3")->isEnabled());
    }

    void checkBoxesGovernTheirFields_data() { AddWindowRows(); }
    void checkBoxesGovernTheirFields() {
        const WindowRow& row = Begin();
        const RootWindowDriver d(row.name);
        auto* box = Child<QCheckBox>(d.Window(), "CheckBox1");
        // setChecked emits no clicked signal, so the fields react to the box's state and not only
        // to a click.
        box->setChecked(true);
        QVERIFY(d.Field("Edit10")->isEnabled());
        QVERIFY(Child<QLabel>(d.Window(), "Label14")->isEnabled());
        d.Field("Edit10")->setText("7");
        box->setChecked(false);
        QVERIFY(!d.Field("Edit10")->isEnabled());
        QVERIFY(!Child<QLabel>(d.Window(), "Label14")->isEnabled());
        // Unchecking disables the field but keeps the text typed into it.
        QCOMPARE(d.Text("Edit10"), QStringLiteral("7"));
        // CheckBox2 governs Edit11 and Label15 in the same way, checked here through a real click.
        Child<QCheckBox>(d.Window(), "CheckBox2")->click();
        QVERIFY(d.Field("Edit11")->isEnabled());
        QVERIFY(Child<QLabel>(d.Window(), "Label15")->isEnabled());
    }

    void clearEmptiesEveryField_data() { AddWindowRows(); }
    void clearEmptiesEveryField() {
        const WindowRow& row = Begin();
        const RootWindowDriver d(row.name);
        MessageRecorder messages;
        // A direct run first fills the result fields, so the clear has something to empty.
        d.Prepare(row.first, Second(row), "100", "0,001", false);
        d.Button("Button3")->click();
        QVERIFY(!d.Text("Edit1").isEmpty());
        d.Button("Button2")->click();
        for (const QString& name : row.readOnly + row.editable)
            QVERIFY2(d.Text(qPrintable(name)).isEmpty(), qPrintable(name));
        QVERIFY(!Child<QCheckBox>(d.Window(), "CheckBox1")->isChecked());
        QVERIFY(!Child<QCheckBox>(d.Window(), "CheckBox2")->isChecked());
        QVERIFY(!d.Field("Edit10")->isEnabled());
        QVERIFY(!d.Radio(d.StepRadioName())->isChecked());
        QVERIFY(!d.Radio(d.DirectRadioName())->isChecked());
        QVERIFY(d.Button("Button1")->isEnabled());
    }

    void equationEntryOpensOnTop_data() { AddWindowRows(); }
    void equationEntryOpensOnTop() {
        const WindowRow& row = Begin();
        // The equation window is hidden first, so the visibility check shows that the N2 action
        // opened it.
        EXISOSEIS->hide();
        RootWindowDriver(row.name).Item("N2")->trigger();
        QVERIFY(EXISOSEIS->isVisible());
        // It is hidden again so the next cases start with it closed.
        EXISOSEIS->hide();
    }

    void plainMInsideAFieldReturnsAndClears_data() { AddWindowRows(); }
    void plainMInsideAFieldReturnsAndClears() {
        const WindowRow& row = Begin();
        const RootWindowDriver d(row.name);
        QWidget* w = d.Window();
        MessageRecorder messages;
        // The key press needs the window shown and exposed.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        d.Prepare(row.first, Second(row), "100", "0,001", false);
        d.Button("Button3")->click();
        w->activateWindow();
        d.Field("Edit6")->setFocus();
        // A plain M in Edit6 hides this window, shows Form2 and is not typed into the field.
        QTest::keyClick(d.Field("Edit6"), Qt::Key_M);
        QVERIFY(w->isHidden());
        QVERIFY(Form2->isVisible());
        QCOMPARE(d.Text("Edit6"), QString()); // no "M" typed, and the hide cleared the window
        QCOMPARE(d.Text("Edit1"), QString());
        QVERIFY(!Child<QCheckBox>(w, "CheckBox1")->isChecked());
        QVERIFY(!d.Field("Edit10")->isEnabled());
        QVERIFY(!d.Field("Edit11")->isEnabled());
        // Form2 is hidden again so the later cases start without it.
        Form2->hide();
    }

    void activationClearsTheModesButAMessageBoxDoesNot_data() { AddWindowRows(); }
    void activationClearsTheModesButAMessageBoxDoesNot() {
        const WindowRow& row = Begin();
        const RootWindowDriver d(row.name);
        QWidget* w = d.Window();
        // Activations arrive as window-system events; each one is handled before going on.
        const auto activate = [](QWidget* window) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QCoreApplication::processEvents();
        };
        // Events left from earlier cases are handled before this window is shown.
        QCoreApplication::processEvents();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        activate(w);
        d.Radio(d.StepRadioName())->click();
        {
            // A message box comes and goes: the mode stays chosen.
            const ExpectModal closedByTheTest;
            auto* box =
                new QMessageBox(QMessageBox::Information, kResults, kConverges, QMessageBox::Ok);
            box->show();
            activate(box);
            box->close();
            delete box;
        }
        activate(w);
        // The box's activation and closing leave the chosen mode in place.
        QVERIFY(d.Radio(d.StepRadioName())->isChecked());
        // Another window of the program in between: a fresh activation clears the modes.
        EXISOSEIS->show();
        activate(EXISOSEIS);
        activate(w);
        QVERIFY(!d.Radio(d.StepRadioName())->isChecked());
        QVERIFY(!d.Radio(d.DirectRadioName())->isChecked());
        EXISOSEIS->hide();
        // Both windows are hidden and the events handled, so the next case starts with no window
        // shown.
        w->hide();
        QCoreApplication::processEvents();
    }

    void closeBoxTerminates_data() { AddWindowRows(); }
    void closeBoxTerminates() {
        const WindowRow& row = Begin();
        const RootWindowDriver d(row.name);
        // The recorder counts terminations, so the close box and the N4 item can each be seen to
        // terminate once.
        TerminateRecorder terminate;
        d.Window()->show();
        d.Window()->close();
        QCOMPARE(terminate.count, 1);
        d.Item("N4")->trigger();
        QCOMPARE(terminate.count, 2);
        d.Window()->hide();
    }
};

NM_WINDOW_TEST_MAIN(RootWindowTest)
#include "root_window_test.moc"
