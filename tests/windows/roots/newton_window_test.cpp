// SPDX-License-Identifier: GPL-3.0-or-later
// What only the Newton-Raphson window does: its start values, its refusals of lines and
// trigonometric equations, direct and stepped runs, "Τυχαία" and its graph refusal.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/window_set.h"
#include "linear/linear_windows.h"
#include "roots/equation_model.h"
#include "roots/equation_window.h"
#include "roots/newton_window.h"
#include "roots/roots_windows.h"
#include "support/root_test_support.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

// Looks a line edit up by object name in EXISOSEIS, the window whose state confirmationRefusals
// calls the entry window, so a test can set or read its fields directly.
QLineEdit* EntryField(const char* name) {
    return Child<QLineEdit>(EXISOSEIS, name);
}

// Message texts are compared whole. kRefused is expected for the bare zero start, kNoFunction when
// a trigonometric equation is withdrawn, and kLine for each way a first-order equation reaches
// confirmation.
const QString kRefused = QStringLiteral("Μη αποδεκτές τιμές ή άδεια κελιά");
const QString kNoFunction = QStringLiteral("Μη Επιλεγμένη Συνάρτηση Ή Μη Αποδεκτοί Χαρακτήρες!");
const QString kLine = QStringLiteral("Η εξίσωση ευθείας δεν είναι αποδεκτή στη Newton!");

} // namespace

// Inherits RootWindowDriver privately, so its helpers act on the window named Form7 without
// becoming part of the test object's slots or interface.
class NewtonWindowTest : public QObject, private RootWindowDriver {
    Q_OBJECT
  public:
    // The driver finds its window by this object name; every Button, Text and Field call below is
    // resolved inside Form7.
    NewtonWindowTest() : RootWindowDriver("Form7") {}

  private:
    // One starting value: Edit7 shows -X0 and is never typed.
    void TypeSettings(const QString& x0, const QString& n, const QString& eps) const {
        // std::nullopt tells the base driver that there is no second starting value to type.
        RootWindowDriver::TypeSettings(x0, std::nullopt, n, eps);
    }
    void Prepare(const QString& x0, const QString& n, const QString& eps, bool stepMode) const {
        // Narrows Prepare in the same way; the run mode flag is passed through unchanged.
        RootWindowDriver::Prepare(x0, std::nullopt, n, eps, stepMode);
    }

  private Q_SLOTS:
    // Builds the program's window set once for the whole case; every test below needs Form7 and
    // EXISOSEIS to exist.
    void initTestCase() { EnsureWindowSet(); }

    // Each test starts from Button2's handler and the accepted equation x^2 - 2, with coefficients
    // given from α0 up.
    void init() {
        // The recorder is never read, so any message raised while resetting and accepting the
        // equation is swallowed and not counted by the test that follows.
        MessageRecorder quiet;
        Form7->Button2Click();
        AcceptPolynomial({"-2", "0", "1"});
    }

    // The captions every root-finding window has are in root_window_test.cpp.
    void controlsOfItsOwn() {
        QCOMPARE(Button("Button4")->text(), QStringLiteral("Τυχαία"));
        QCOMPARE(Child<QLabel>(Form7, "Label10")->text(), QStringLiteral("-X0"));
        QCOMPARE(Child<QLabel>(Form7, "Label11")->text(), QStringLiteral("F(-X0)"));
    }

    // -X0, F(-X0), F'(X0) and F(X0); on an even function F(-X0) = F(X0), so a second equation
    // tells the two apart.
    void confirmationShowsTheStartValuesAndOffersTheGraph_data() {
        QTest::addColumn<QStringList>("equation");
        QTest::addColumn<QStringList>("shown"); // Edit7, Edit5, Edit4, Edit8
        // x^2 - 2 from X0 = 3: -X0 = -3, F(-3) = 9 - 2 = 7, F'(3) = 2·3 = 6, F(3) = 7.
        QTest::newRow("x^2 - 2 from 3")
            << QStringList{"-2", "0", "1"} << QStringList{"-3", "7", "6", "7"};
        // x^2 + x - 2 from 3: F(-3) = 9 - 3 - 2 = 4, F'(3) = 2·3 + 1 = 7, F(3) = 9 + 3 - 2 = 10,
        // so Edit5 and Edit8 differ.
        QTest::newRow("x^2 + x - 2 from 3: X0 and -X0 apart")
            << QStringList{"-2", "1", "1"} << QStringList{"-3", "4", "7", "10"};
    }
    void confirmationShowsTheStartValuesAndOffersTheGraph() {
        QFETCH(QStringList, equation);
        QFETCH(QStringList, shown);
        AcceptPolynomial(equation);
        // N3 is disabled first so that finding it enabled afterwards proves the confirmation
        // enabled it.
        Child<QAction>(Form7, "N3")->setEnabled(false);
        MessageRecorder messages;
        // Decimals are typed with a comma, as in every setting in these tests.
        TypeSettings("3", "100", "0,001");
        Button("Button1")->click();
        // A successful confirmation raises no message at all.
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE((QStringList{Text("Edit7"), Text("Edit5"), Text("Edit4"), Text("Edit8")}), shown);
        QVERIFY(Child<QAction>(Form7, "N3")->isEnabled());
        // Once confirmed, Button1 stays disabled until a setting changes, as
        // randomStartIsAWholeNumberUpToTen relies on.
        QVERIFY(!Button("Button1")->isEnabled());
    }

    void confirmationRefusals_data() {
        QTest::addColumn<QString>("equation"); // how the entry window is left
        QTest::addColumn<QString>("x0");
        QTest::addColumn<QStringList>("texts");
        // The entry window really holds x - 2, a first-order polynomial.
        QTest::newRow("straight line") << "line"
                                       << "1" << QStringList{kLine};
        // The equation in force is x - 2; only the order text in Edit7 of the entry window is
        // changed to 3 afterwards, and the refusal still follows the line.
        QTest::newRow("line in force, order text changed") << "line, text 3"
                                                           << "1" << QStringList{kLine};
        // The accepted equation stays x^2 - 2 while the entry window's order text reads 1; this
        // row expects the line refusal as well.
        QTest::newRow("order text 1 not applied") << "quadratic, text 1"
                                                  << "1" << QStringList{kLine};
        // A start typed as a bare 0 is refused before any equation check; directRun writes the
        // same start as 0,0 to get past this refusal.
        QTest::newRow("bare zero") << "quadratic"
                                   << "0" << QStringList{kRefused};
    }
    void confirmationRefusals() {
        QFETCH(QString, equation);
        QFETCH(QString, x0);
        QFETCH(QStringList, texts);
        {
            // Setting up the entry window may raise its own messages, so they go to a throw-away
            // recorder scoped to this block.
            MessageRecorder quiet;
            // startsWith covers both line rows; EnterPolynomial({"-2", "1"}) gives x - 2.
            if (equation.startsWith(QStringLiteral("line")))
                EnterPolynomial({"-2", "1"});
            if (equation == QStringLiteral("line, text 3"))
                EntryField("Edit7")->setText("3");
            if (equation == QStringLiteral("quadratic, text 1"))
                EntryField("Edit7")->setText("1");
        }
        // A fresh recorder sees only what confirmation reports.
        MessageRecorder messages;
        TypeSettings(x0, "100", "0,001");
        Button("Button1")->click();
        QCOMPARE(messages.Texts(), texts);
        // After any refusal the run cannot be started and F(X0) is not filled in.
        QVERIFY(!Button("Button3")->isEnabled());
        QCOMPARE(Text("Edit8"), QString());
    }

    void trigonometricEquationIsWithdrawn() {
        {
            MessageRecorder quiet;
            // Four coefficients for a trigonometric equation; EquationReady must be true here so
            // that the withdrawal seen later is caused by confirmation.
            EnterEquation(EquationKind::Trigonometric, {"1", "1", "1", "1"});
            QVERIFY(nm::EquationReady());
        }
        MessageRecorder messages;
        TypeSettings("1", "100", "0,001");
        Button("Button1")->click();
        // Exactly one error box is raised, with the Σφάλμα title.
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.Last(), kNoFunction);
        QCOMPARE(messages.messages[0].title, QStringLiteral("Σφάλμα"));
        QCOMPARE(messages.messages[0].icon, nm::MessageIcon::Error);
        // Confirmation withdraws the equation itself: it is no longer ready, and the entry
        // window's result and setting fields are emptied and disabled along with Label2.
        QVERIFY(!nm::EquationReady());
        for (const char* name : {"Edit1", "Edit2", "Edit10", "Edit11"}) {
            QCOMPARE(EntryField(name)->text(), QString());
            QVERIFY(!EntryField(name)->isEnabled());
        }
        QVERIFY(!Child<QLabel>(EXISOSEIS, "Label2")->isEnabled());
    }

    void directRun_data() {
        QTest::addColumn<QString>("x0");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("root");
        QTest::newRow("converges after 4") << "1"
                                           << "100" << kConverges << "4"
                                           << "1,41421356237469";
        QTest::newRow("limit 4") << "1"
                                 << "4" << kDiverges << "4"
                                 << "1,41421356237469";
        QTest::newRow("limit 3") << "1"
                                 << "3" << kDiverges << "3"
                                 << "1,41421568627451";
        QTest::newRow("zero derivative at X0") << "0,0"
                                               << "100" << kDiverges << "0"
                                               << "0";
    }
    void directRun() {
        QFETCH(QString, x0);
        QFETCH(QString, n);
        QFETCH(QString, verdict);
        QFETCH(QString, count);
        QFETCH(QString, root);
        MessageRecorder messages;
        Prepare(x0, n, "0,001", false);
        Button("Button3")->click();
        // A direct run raises exactly one message, the verdict, with the results title and the
        // information icon.
        QCOMPARE(messages.Texts(), QStringList{verdict});
        QCOMPARE(messages.messages[0].title, QStringLiteral("Αποτελέσματα μεθόδου"));
        QCOMPARE(messages.messages[0].icon, nm::MessageIcon::Information);
        QCOMPARE(Text("Edit2"), count);
        QCOMPARE(Text("Edit1"), root);
        // Edit3 holds the first iterate, x1 = 1,5, except when a zero derivative stopped the run
        // before any step.
        QCOMPARE(Text("Edit3"), count == QStringLiteral("0") ? QString() : QStringLiteral("1,5"));
        QVERIFY(!Button("Button3")->isEnabled());
    }

    void stepRun() {
        MessageRecorder messages;
        Prepare("1", "100", "0,001", true);
        Button("Button3")->click();
        // Starting in step mode takes the first step only: x1 = 1,5 with count 1, and it raises no
        // verdict yet.
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Text("Edit3"), QStringLiteral("1,5"));
        QCOMPARE(Text("Edit1"), QStringLiteral("1,5"));
        QCOMPARE(Text("Edit2"), QStringLiteral("1"));
        QVERIFY(!Button("Button3")->isEnabled());
        // Each Button6 press shows the next Newton iterate from the worked example in
        // directRun_data; the third press reaches x4 and converges.
        const QStringList iterates{"1,41666666666667", "1,41421568627451", "1,41421356237469"};
        for (const QString& expected : iterates) {
            QVERIFY(Button("Button6")->isEnabled());
            Button("Button6")->click();
            QCOMPARE(Text("Edit1"), expected);
        }
        QCOMPARE(messages.Texts(), QStringList{kConverges});
        QCOMPARE(Text("Edit2"), QStringLiteral("4"));
        // Edit3 keeps the first iterate through all the steps.
        QCOMPARE(Text("Edit3"), QStringLiteral("1,5"));
        // After the verdict neither stepping button stays enabled.
        QVERIFY(!Button("Button6")->isEnabled());
        QVERIFY(!Button("Button7")->isEnabled());
    }

    void zeroDerivativeInAStep() {
        MessageRecorder messages;
        // 0,0 passes confirmation, but F'(0) = 0 ends the run at its start.
        Prepare("0,0", "100", "0,001", true);
        Button("Button3")->click();
        // Even in step mode the verdict is reported at once, count 0, and no next step is offered.
        QCOMPARE(messages.Texts(), QStringList{kDiverges});
        QCOMPARE(Text("Edit1"), QStringLiteral("0"));
        QCOMPARE(Text("Edit2"), QStringLiteral("0"));
        QVERIFY(!Button("Button6")->isEnabled());
    }

    void startFillsTheValuesBeforeLookingAtTheMode() {
        MessageRecorder messages;
        Prepare("2", "100", "0,001", false);
        // The window's own activation clears the chosen run mode, and Edit8 is emptied to show
        // what the start writes back.
        Form7->FormActivate();
        Field("Edit8")->clear();
        Button("Button3")->click();
        // With no mode chosen the start asks for one, with the Επιλογές title and no icon.
        QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Τρόπος επίλυσης;;;")});
        QCOMPARE(messages.messages[0].title, QStringLiteral("Επιλογές"));
        QCOMPARE(messages.messages[0].icon, nm::MessageIcon::None);
        // F(2) = 4 - 2 = 2 and -X0 = -2 are written before the mode question, so the start fills
        // the values first.
        QCOMPARE(Text("Edit8"), QStringLiteral("2"));
        QCOMPARE(Text("Edit7"), QStringLiteral("-2"));
    }

    void randomStartIsAWholeNumberUpToTen() {
        // Fifty draws give the random start many chances to leave the range 0..10.
        for (int i = 0; i < 50; ++i) {
            // 99 lies outside the range, so a click that left the old text in place would fail the
            // range check.
            Field("Edit6")->setText("99");
            // Button1 is disabled before each click, so finding it enabled proves the new value
            // re-enabled confirmation.
            Button("Button1")->setEnabled(false);
            Button("Button4")->click();
            bool whole = false;
            const int value = Text("Edit6").toInt(&whole);
            QVERIFY(whole);
            QVERIFY(value >= 0 && value <= 10);
            QVERIFY(Button("Button1")->isEnabled()); // the new text is a settings change
        }
    }

    void graphOfAReversedRangeIsRefusedInItsOwnWords() {
        MessageRecorder messages;
        // X0 = -2 gives a range from -X0 = 2 to X0 = -2, which is reversed.
        Prepare("-2", "100", "0,001", false);
        Child<QAction>(Form7, "N3")->trigger();
        QVERIFY(messages.Texts().contains(
            QStringLiteral("Αδύνατον η εμφάνιση της γραφικής παράστασης")));
        // No message may carry the application title; Newton's own title and text replace the
        // generic graph-range report seen in root_graph_test.cpp.
        for (const RecordedMessage& m : messages.messages)
            QVERIFY(m.title != nm::ApplicationTitle());
        // The graph windows stay open until closed; closing them ends nothing.
        TerminateRecorder terminate;
        // Graph windows are children of Form7 but are windows of their own, so visible child
        // windows are the graphs opened above.
        for (QWidget* w : Form7->findChildren<QWidget*>())
            if (w->isWindow() && w->isVisible())
                w->close();
        QCOMPARE(terminate.count, 0);
    }
};

// Runs the test object with the application set-up used by every window test.
NM_WINDOW_TEST_MAIN(NewtonWindowTest)
#include "newton_window_test.moc"
