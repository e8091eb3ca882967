// The bisection window: confirmation, both run modes, their messages and the window's rules.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "app/chapter_menus.h"
#include "app/window_set.h"
#include "roots/bisection_window.h"
#include "roots/equation_window.h"
#include "support/root_test_support.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// Drives the bisection window Form3 through its fields, buttons, radio buttons, check boxes and
// menu items, then checks the texts, enabled states and messages that result. Before each test,
// init clears the window and quietly accepts x² − 2, so every test starts from empty fields and a
// known equation. A typical test fills A, B, the limit and the accuracy, confirms with Button1,
// picks step or direct mode and starts with Button3. In step mode, Button6 takes the next step and
// Button7 stops. MessageRecorder objects collect the messages raised while they live, and the
// tests compare their count, texts, titles and icons.
class BisectionWindowTest : public QObject, private RootWindowDriver {
    Q_OBJECT
  public:
    // The driver is bound to the window named Form3, whose controls the helpers below find by
    // object name.
    BisectionWindowTest() : RootWindowDriver("Form3") {}

  private Q_SLOTS:
    // Form3 and the equation window EXISOSEIS must exist before init touches them.
    void initTestCase() { EnsureWindowSet(); }

    // The recorder named quiet takes any message raised by the clear or the acceptance, so the
    // test's own recorder starts empty.
    void init() {
        MessageRecorder quiet;
        Form3->Button2Click();
        // Coefficients run from the constant term up, as the ±2 note further down shows, so {-2,
        // 0, 1} is x² − 2 with roots ±√2.
        AcceptPolynomial({"-2", "0", "1"});
    }

    void layoutOfTheWindow() {
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Μέθοδος διχοτόμησης"));
        QCOMPARE(Form3->Client()->size(), QSize(825, 435));
        QCOMPARE(Button("Button3")->text(), QStringLiteral("Εκκίνηση μεθόδου "));
        QCOMPARE(Radio("RadioButton3")->text(), QStringLiteral("Βηματική εκτέλεση"));
        QCOMPARE(Radio("RadioButton4")->text(), QStringLiteral("Άμεση εκτέλεση"));
        QCOMPARE(Child<QLabel>(Form3, "Label14")->text(), QStringLiteral("Αριθμός επαναλήψεων :"));
        QCOMPARE(Child<QLabel>(Form3, "Label33")->text(), QStringLiteral("(Πρεπει να ισχύει)"));
        // The read-only fields hold results; Edit6, Edit7, Edit10 and Edit11 are the window's only
        // editable inputs.
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit8", "Edit9"})
            QVERIFY(Field(name)->isReadOnly());
        for (const char* name : {"Edit6", "Edit7", "Edit10", "Edit11"})
            QVERIFY(!Field(name)->isReadOnly());
    }

    // Captions are compared exactly, leading spaces included; an empty QKeySequence means the item
    // must have no shortcut at all.
    void menuItems_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("equation") << "N2"
                                  << "Εισαγωγή συνάρτησης..." << QKeySequence();
        QTest::newRow("graph") << "N3"
                               << "Γραφική παράσταση..." << QKeySequence(Qt::CTRL | Qt::Key_G);
        QTest::newRow("efficiency") << "N7"
                                    << "  Αποδοτικότητα μεθόδου..." << QKeySequence();
        QTest::newRow("back") << "N8"
                              << "  Επιστροφή στο μενού επιλογών" << QKeySequence(Qt::Key_M);
        QTest::newRow("exit") << "N4"
                              << "  Έξοδος" << QKeySequence();
        QTest::newRow("method help") << "N10"
                                     << "Βοήθεια μεθόδου..." << QKeySequence(Qt::Key_F1);
        QTest::newRow("usage help") << "N11"
                                    << "Βοήθεια χρήσης..." << QKeySequence(Qt::CTRL | Qt::Key_F1);
        QTest::newRow("about") << "N5"
                               << "Σχετικά με..." << QKeySequence();
    }
    void menuItems() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, key);
        // Item takes a C string; the names are plain ASCII, so the Latin-1 conversion loses
        // nothing.
        QAction* item = Item(name.toLatin1().constData());
        QVERIFY(item);
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->shortcut(), key);
    }

    void directRun_data() {
        QTest::addColumn<QStringList>("equation");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("eps");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        // Halving [0, 2] k times leaves a width of 2/2^k; 2^-10 ≈ 0.000977 is the first width
        // below 0.001, reached at k = 11. The root column equals the upper bound, which is the
        // last midpoint.
        const QStringList x2m2{"-2", "0", "1"};
        // 181/128 and 181/128 + 2^-10.
        QTest::newRow("converges after 11") << x2m2 << "0"
                                            << "2"
                                            << "100"
                                            << "0,001" << kConverges << "11"
                                            << "1"
                                            << "1,4150390625"
                                            << "1,4140625"
                                            << "1,4150390625";
        // Midpoints 1, 1.5, 1.25, 1.375 and 1.4375 give f = −1, 0.25, −0.4375, −0.109 and 0.066.
        // The fifth midpoint is the shown root, and the limit ends the run with the diverges
        // verdict.
        QTest::newRow("limit 5") << x2m2 << "0"
                                 << "2"
                                 << "5"
                                 << "0,001" << kDiverges << "5"
                                 << "1"
                                 << "1,4375"
                                 << "1,375"
                                 << "1,4375";
        // For x² − 1 the first midpoint, 1, is an exact root. The run converges with a count of 2,
        // and the bounds still read 0 and 2.
        QTest::newRow("exact root midpoint") << QStringList{"-1", "0", "1"} << "0"
                                             << "2"
                                             << "100"
                                             << "0,001" << kConverges << "2"
                                             << "1"
                                             << "1"
                                             << "0"
                                             << "2";
        // An accuracy of 0 is never met, so the run ends at the limit of 20 with the diverges
        // verdict; here the shown root equals the lower bound.
        QTest::newRow("zero accuracy runs to the limit") << x2m2 << "0"
                                                         << "2"
                                                         << "20"
                                                         << "0" << kDiverges << "20"
                                                         << "1"
                                                         << "1,41421318054199"
                                                         << "1,41421318054199"
                                                         << "1,41421508789062";
        // A limit of 0 still yields one step, [0, 2] → [1, 2], and it gives the converges verdict.
        QTest::newRow("limit zero stops after one") << x2m2 << "0"
                                                    << "2"
                                                    << "0"
                                                    << "0,001" << kConverges << "1"
                                                    << "1"
                                                    << "1"
                                                    << "1"
                                                    << "2";
        // With A = 2 and B = 0 the count and root match the 0..2 case, but Edit4 and Edit5 swap
        // their values, so the bounds follow A and B rather than sorted order.
        QTest::newRow("reversed interval") << x2m2 << "2"
                                           << "0"
                                           << "100"
                                           << "0,001" << kConverges << "11"
                                           << "1"
                                           << "1,4150390625"
                                           << "1,4150390625"
                                           << "1,4140625";
    }
    void directRun() {
        QFETCH(QStringList, equation);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, n);
        QFETCH(QString, eps);
        QFETCH(QString, verdict);
        QFETCH(QString, count);
        QFETCH(QString, first);
        QFETCH(QString, root);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        // init already accepted x² − 2; accepting the row's equation again lets the exact-root row
        // use x² − 1.
        AcceptPolynomial(equation);
        MessageRecorder messages;
        Prepare(a, b, n, eps, false);
        // Prepare confirms the settings, so the confirmation button must be disabled before the
        // run.
        QVERIFY(!Button("Button1")->isEnabled());
        Button("Button3")->click();
        QCOMPARE(messages.messages.size(), 1);
        // A whole direct run raises exactly one message: the verdict, titled kResults, with the
        // information icon.
        CompareMessage(messages.messages[0], verdict, kResults, nm::MessageIcon::Information);
        QCOMPARE(Text("Edit2"), count);
        QCOMPARE(Text("Edit3"), first);
        QCOMPARE(Text("Edit1"), root);
        QCOMPARE(Text("Edit4"), lower);
        QCOMPARE(Text("Edit5"), upper);
        // After a direct run the start button stays disabled, and the graph item N3 becomes
        // available.
        QVERIFY(!Button("Button3")->isEnabled());
        QVERIFY(Item("N3")->isEnabled());
    }

    // f(0) = −2 and f(2) = 2 for x² − 2 appear in Edit8 and Edit9. A good confirmation raises no
    // message, enables start and disables itself.
    void confirmationShowsBothValues() {
        MessageRecorder messages;
        TypeSettings("0", "2", "100", "0,001");
        Button("Button1")->click();
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Text("Edit8"), QStringLiteral("-2"));
        QCOMPARE(Text("Edit9"), QStringLiteral("2"));
        QVERIFY(Button("Button3")->isEnabled());
        QVERIFY(!Button("Button1")->isEnabled());
    }

    void confirmationRefusals_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("eps");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QStringList>("texts");
        const QString refused = QStringLiteral("Μη αποδεκτές τιμές ή άδεια κελιά");
        const QString noEquation = QStringLiteral("Δεν υπάρχει συνάρτηση!");
        // Both the empty field and the exponent form "1e5" are refused by the confirmation's check
        // of the characters.
        QTest::newRow("empty field") << ""
                                     << "0,001" << true << QStringList{refused};
        QTest::newRow("letter") << "1e5"
                                << "0,001" << true << QStringList{refused};
        QTest::newRow("no equation") << "0"
                                     << "0,001" << false << QStringList{noEquation, refused};
        QTest::newRow("no equation and empty") << "0"
                                               << "" << false << QStringList{noEquation, refused};
    }
    void confirmationRefusals() {
        QFETCH(QString, a);
        QFETCH(QString, eps);
        QFETCH(bool, ready);
        QFETCH(QStringList, texts);
        // Pressing BitBtn2 of the equation window under a quiet recorder leaves Form3 without an
        // equation. Those rows expect the missing-equation message first, then the refusal, even
        // when every field holds a valid value.
        if (!ready) {
            MessageRecorder quiet;
            EXISOSEIS->BitBtn2Click();
        }
        MessageRecorder messages;
        TypeSettings(a, "2", "100", eps);
        Button("Button1")->click();
        QCOMPARE(messages.Texts(), texts);
        for (const RecordedMessage& m : messages.messages) {
            QCOMPARE(m.title, QStringLiteral("Προσοχή!"));
            QCOMPARE(m.icon, nm::MessageIcon::Error);
        }
        // A refusal leaves start disabled and confirmation enabled, and it writes no f(A).
        QVERIFY(!Button("Button3")->isEnabled());
        QVERIFY(Button("Button1")->isEnabled());
        QCOMPARE(Text("Edit8"), QString());
    }

    void signConditionRefusedAtTheStart_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("stepMode");
        QTest::newRow("equal bounds, direct") << "1"
                                              << "1" << false;
        QTest::newRow("root at A, direct") << "2"
                                           << "0" << false;
        QTest::newRow("same signs, step") << "3"
                                          << "4" << true;
    }
    void signConditionRefusedAtTheStart() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, stepMode);
        // f(1)·f(1) = 9 > 0; f(2) = 0 at A makes the product zero; f(3) = 5 and f(4) = 12 share a
        // sign. Each case fails the sign condition.
        AcceptPolynomial({"-4", "0", "1"}); // roots ±2
        MessageRecorder messages;
        Prepare(a, b, "100", "0,001", stepMode);
        // N3 is enabled beforehand, so the check below sees the refusal disable it.
        Item("N3")->setEnabled(true);
        Button("Button3")->click();
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0], QStringLiteral("Η συνθήκη πρέπει να ισχύει"),
                       QStringLiteral("Σφάλμα!"), nm::MessageIcon::Error);
        QVERIFY(!Item("N3")->isEnabled());
        // After the refusal, the start button stays enabled only in step mode; Edit3 stays empty
        // because no step is taken.
        QCOMPARE(Button("Button3")->isEnabled(), stepMode);
        QCOMPARE(Text("Edit3"), QString());
    }

    void startWithoutAMode() {
        MessageRecorder messages;
        Prepare("0", "2", "100", "0,001", false);
        // FormActivate clears both radio buttons, so start finds no mode, asks for one with a
        // single message without an icon, and takes no step.
        Form3->FormActivate();
        QVERIFY(!Radio("RadioButton3")->isChecked());
        QVERIFY(!Radio("RadioButton4")->isChecked());
        Button("Button3")->click();
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0], QStringLiteral("Τρόπος επίλυσης;;;"),
                       QStringLiteral("Επιλογές"), nm::MessageIcon::None);
        QCOMPARE(Text("Edit3"), QString());
    }

    void steppingMatchesTheDirectRun_data() {
        QTest::addColumn<QString>("n");
        // The first step comes from Button3, so 4 presses make 5 steps and 10 make 11, matching
        // the direct runs' counts.
        QTest::addColumn<int>("presses"); // of "Επόμενη επανάληψη" up to the verdict
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::newRow("limit 5") << "5" << 4 << kDiverges << "1,4375"
                                 << "1,375"
                                 << "1,4375";
        QTest::newRow("converges after 11") << "100" << 10 << kConverges << "1,4150390625"
                                            << "1,4140625"
                                            << "1,4150390625";
    }
    void steppingMatchesTheDirectRun() {
        QFETCH(QString, n);
        QFETCH(int, presses);
        QFETCH(QString, verdict);
        QFETCH(QString, root);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        MessageRecorder messages;
        Prepare("0", "2", n, "0,001", true);
        // First step on [0, 2]: midpoint 1, f(1) = −1 < 0, so the bounds become [1, 2]; Edit3
        // keeps this first midpoint to the end.
        Button("Button3")->click();
        QCOMPARE(Text("Edit3"), QStringLiteral("1"));
        QCOMPARE(Text("Edit1"), QStringLiteral("1"));
        QCOMPARE(Text("Edit4"), QStringLiteral("1"));
        QCOMPARE(Text("Edit5"), QStringLiteral("2"));
        QCOMPARE(Text("Edit2"), QStringLiteral("1"));
        QVERIFY(!Button("Button3")->isEnabled());
        QVERIFY(Item("N3")->isEnabled());
        // No verdict may appear before the last press, and each press raises the count in Edit2 by
        // one.
        for (int i = 1; i <= presses; ++i) {
            QVERIFY(messages.messages.isEmpty());
            QVERIFY(Button("Button6")->isEnabled());
            QVERIFY(Button("Button7")->isEnabled());
            Button("Button6")->click();
            QCOMPARE(Text("Edit2"), QString::number(i + 1));
        }
        // The verdict arrives with the last press and disables both step buttons.
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0], verdict, kResults, nm::MessageIcon::Information);
        QCOMPARE(Text("Edit1"), root);
        QCOMPARE(Text("Edit4"), lower);
        QCOMPARE(Text("Edit5"), upper);
        QCOMPARE(Text("Edit3"), QStringLiteral("1"));
        QVERIFY(!Button("Button6")->isEnabled());
        QVERIFY(!Button("Button7")->isEnabled());
    }

    void firstStepMayAlreadyDecide() {
        MessageRecorder messages;
        // With a limit of 1 the first step already reaches the limit, so the diverges verdict
        // comes from Button3 itself.
        Prepare("0", "2", "1", "0,001", true);
        Button("Button3")->click();
        QCOMPARE(messages.Last(), kDiverges);
        QVERIFY(!Button("Button6")->isEnabled());
        QCOMPARE(Text("Edit2"), QStringLiteral("1"));
    }

    void stopKeepsTheLastStep() {
        MessageRecorder messages;
        Prepare("0", "2", "100", "0,001", true);
        Button("Button3")->click();
        // Two steps give midpoints 1 and 1,5; Button7 then stops the run without a verdict and
        // keeps the count and midpoint of the second step.
        Button("Button6")->click();
        Button("Button7")->click();
        QVERIFY(!Button("Button6")->isEnabled());
        QVERIFY(!Button("Button7")->isEnabled());
        QCOMPARE(Text("Edit1"), QStringLiteral("1,5"));
        QCOMPARE(Text("Edit2"), QStringLiteral("2"));
        QVERIFY(messages.messages.isEmpty());
    }

    void stepContinuesFromTheShownTexts() {
        MessageRecorder messages;
        Prepare("0", "2", "100", "0,001", true);
        Button("Button3")->click();
        // Whatever the fields hold is where the next step starts.
        Field("Edit4")->setText("1,25");
        Field("Edit5")->setText("1,5");
        Button("Button6")->click();
        QCOMPARE(Text("Edit1"), QStringLiteral("1,375"));
        QCOMPARE(Text("Edit4"), QStringLiteral("1,375"));
        QCOMPARE(Text("Edit5"), QStringLiteral("1,5"));
    }

    void exactRootStepWritesNoBoundsAndTheNextStepFails() {
        AcceptPolynomial({"-1", "0", "1"});
        MessageRecorder messages;
        Prepare("0", "2", "100", "0,001", true);
        Button("Button3")->click();
        // The first midpoint is the exact root of x² − 1, and Button6 still stays enabled.
        QCOMPARE(Text("Edit1"), QStringLiteral("1"));
        QCOMPARE(Text("Edit4"), QString()); // emptied by the clear, not written by the step
        QCOMPARE(Text("Edit5"), QString());
        QVERIFY(Button("Button6")->isEnabled());
        // The next step converts the empty bound field, fails with the conversion text under the
        // application's title, and leaves the count at 1.
        Button("Button6")->click();
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0],
                       QStringLiteral("'' is not a valid floating point value."),
                       nm::ApplicationTitle(), nm::MessageIcon::Error);
        QCOMPARE(Text("Edit2"), QStringLiteral("1"));
    }

    void conversionFailureStopsTheHandlerHalfway_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("report");
        // "2,5" is not an integer limit, and "0.5" fails because these fields take the comma as
        // the decimal separator.
        QTest::newRow("limit 2,5") << "0"
                                   << "2,5"
                                   << "'2,5' is not a valid integer value.";
        QTest::newRow("point as separator") << "0.5"
                                            << "100"
                                            << "'0.5' is not a valid floating point value.";
    }
    void conversionFailureStopsTheHandlerHalfway() {
        QFETCH(QString, a);
        QFETCH(QString, n);
        QFETCH(QString, report);
        MessageRecorder messages;
        TypeSettings(a, "2", n, "0,001");
        Radio("RadioButton4")->click();
        // The confirmation passes the character check, switches the buttons, then converts A.
        Button("Button1")->click();
        // The buttons switch even when A then fails to convert, since the switch comes before the
        // conversion.
        QVERIFY(Button("Button3")->isEnabled());
        QVERIFY(!Button("Button1")->isEnabled());
        // A point in A fails at the confirmation itself, so f(A) is never written and the test
        // ends there.
        if (a.contains(QLatin1Char('.'))) {
            QCOMPARE(messages.Texts(), QStringList{report});
            QCOMPARE(Text("Edit8"), QString());
            return;
        }
        // The limit is converted only at start: one error, no step, and the start button stays
        // enabled for another try.
        QVERIFY(messages.messages.isEmpty());
        Button("Button3")->click();
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0], report, nm::ApplicationTitle(),
                       nm::MessageIcon::Error);
        QCOMPARE(Text("Edit3"), QString());
        QVERIFY(Button("Button3")->isEnabled());
    }

    void settingsChangeRules() {
        MessageRecorder messages;
        Prepare("0", "2", "100", "0,001", true);
        Button("Button3")->click();
        QVERIFY(Button("Button6")->isEnabled());
        // Changing the accuracy mid-run requires a new confirmation: confirmation is enabled
        // again, and start and both step buttons are disabled.
        Field("Edit11")->setText("0,0001");
        QVERIFY(Button("Button1")->isEnabled());
        QVERIFY(!Button("Button3")->isEnabled());
        QVERIFY(!Button("Button6")->isEnabled());
        QVERIFY(!Button("Button7")->isEnabled());
    }

    void radioRules() {
        MessageRecorder messages;
        Prepare("0", "2", "100", "0,001", true);
        Button("Button3")->click();
        Button("Button1")->setEnabled(false);
        // Clicking the already-checked step mode re-enables confirmation but keeps the next-step
        // button enabled; switching to direct disables start and both step buttons.
        Radio("RadioButton3")->click(); // the checked one: still a click
        QVERIFY(Button("Button1")->isEnabled());
        QVERIFY(Button("Button6")->isEnabled());
        Radio("RadioButton4")->click();
        QVERIFY(!Button("Button6")->isEnabled());
        QVERIFY(!Button("Button7")->isEnabled());
        QVERIFY(!Button("Button3")->isEnabled());
    }

    void checkBoxesGovernTheirFields() {
        auto* box = Child<QCheckBox>(Form3, "CheckBox1");
        // CheckBox1 enables the limit field Edit10 together with its label; unchecking it disables
        // them but keeps the typed text.
        box->setChecked(true);
        QVERIFY(Field("Edit10")->isEnabled());
        QVERIFY(Child<QLabel>(Form3, "Label14")->isEnabled());
        Field("Edit10")->setText("7");
        box->setChecked(false);
        QVERIFY(!Field("Edit10")->isEnabled());
        QVERIFY(!Child<QLabel>(Form3, "Label14")->isEnabled());
        QCOMPARE(Text("Edit10"), QStringLiteral("7"));
        // init left CheckBox2 unchecked, so the click checks it and enables the accuracy field
        // Edit11.
        Child<QCheckBox>(Form3, "CheckBox2")->click();
        QVERIFY(Field("Edit11")->isEnabled());
    }

    void clearEmptiesEverything() {
        MessageRecorder messages;
        Prepare("0", "2", "100", "0,001", false);
        Button("Button3")->click();
        // Button2, pressed after a direct run, empties all eleven fields, unchecks both boxes and
        // both modes, and enables confirmation again.
        Button("Button2")->click();
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7",
                                 "Edit8", "Edit9", "Edit10", "Edit11"})
            QCOMPARE(Text(name), QString());
        QVERIFY(!Child<QCheckBox>(Form3, "CheckBox1")->isChecked());
        QVERIFY(!Child<QCheckBox>(Form3, "CheckBox2")->isChecked());
        QVERIFY(!Field("Edit10")->isEnabled());
        QVERIFY(!Radio("RadioButton3")->isChecked());
        QVERIFY(!Radio("RadioButton4")->isChecked());
        QVERIFY(Button("Button1")->isEnabled());
    }

    void equationEntryOpensOnTop() {
        // The equation window is hidden first, so its visibility can only come from triggering N2.
        EXISOSEIS->hide();
        Item("N2")->trigger();
        QVERIFY(EXISOSEIS->isVisible());
        EXISOSEIS->hide();
    }

    void plainMInsideAFieldReturnsAndClears() {
        MessageRecorder messages;
        Form3->show();
        // The shortcut of N8 is plain M, and it reaches the window only when the window is exposed
        // and active with the focus in a field.
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
        Prepare("0", "2", "100", "0,001", false);
        Button("Button3")->click();
        Form3->activateWindow();
        Field("Edit6")->setFocus();
        QTest::keyClick(Field("Edit6"), Qt::Key_M);
        QVERIFY(Form3->isHidden());
        // Returning hides Form3 and shows Form2; Form2 is hidden at the end so later tests find it
        // hidden.
        QVERIFY(Form2->isVisible());
        QCOMPARE(Text("Edit6"), QString()); // no "M" typed, and the hide cleared the window
        QCOMPARE(Text("Edit1"), QString());
        QVERIFY(!Child<QCheckBox>(Form3, "CheckBox1")->isChecked());
        QVERIFY(!Field("Edit10")->isEnabled());
        QVERIFY(!Field("Edit11")->isEnabled());
        Form2->hide();
    }

    void activationClearsTheModesButAMessageBoxDoesNot() {
        // Activations arrive as window-system events; each one is handled before going on.
        const auto activate = [](QWidget* window) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QCoreApplication::processEvents();
        };
        // Pending events are handled first, so no earlier activation reaches Form3 after the mode
        // is chosen.
        QCoreApplication::processEvents();
        Form3->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
        activate(Form3);
        Radio("RadioButton3")->click();
        // A message box comes and goes: the mode stays chosen.
        auto* box =
            new QMessageBox(QMessageBox::Information, kResults, kConverges, QMessageBox::Ok);
        box->show();
        activate(box);
        box->close();
        // The box is deleted only after it closes and before Form3 is activated again, so the next
        // activation follows the box.
        delete box;
        activate(Form3);
        QVERIFY(Radio("RadioButton3")->isChecked());
        // Another window of the program in between: a fresh activation clears the modes.
        EXISOSEIS->show();
        activate(EXISOSEIS);
        activate(Form3);
        QVERIFY(!Radio("RadioButton3")->isChecked());
        QVERIFY(!Radio("RadioButton4")->isChecked());
        EXISOSEIS->hide();
        Form3->hide();
        QCoreApplication::processEvents();
    }

    void closeBoxTerminates() {
        // The recorder counts terminations: closing the window and triggering N4 each add exactly
        // one.
        TerminateRecorder terminate;
        Form3->show();
        Form3->close();
        QCOMPARE(terminate.count, 1);
        Item("N4")->trigger();
        QCOMPARE(terminate.count, 2);
    }
};

NM_WINDOW_TEST_MAIN(BisectionWindowTest)
#include "bisection_window_test.moc"
