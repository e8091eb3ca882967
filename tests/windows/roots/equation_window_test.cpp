// SPDX-License-Identifier: GPL-3.0-or-later
// The equation entry window: type, order, coefficients, acceptance, cancel, the ready notice.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cmath>

#include "app/window_set.h"
#include "common/engine/number_text.h"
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

// Finds line edits of the equation entry window by object name.
QLineEdit* Field(const char* name) {
    return Child<QLineEdit>(EXISOSEIS, name);
}
QLabel* Label(const char* name) {
    return Child<QLabel>(EXISOSEIS, name);
}
// Finds the window's timer by its object name. The blink tests below drive and inspect it
// directly.
QTimer* Timer() {
    return EXISOSEIS->findChild<QTimer*>(QStringLiteral("Timer1"));
}

} // namespace

class EquationWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { EnsureWindowSet(); }

    // Cancel and hide give every case the same starting state. The recorder takes any message the
    // cancel may raise.
    void init() {
        // Start every case from a cancelled, hidden entry window.
        MessageRecorder quiet;
        EXISOSEIS->BitBtn2Click();
        EXISOSEIS->hide();
    }

    // After a cancel, every coefficient row from α0 up to kMaxOrder is hidden, along with Edit10
    // and the ready notice. The notice still keeps its text for later use.
    void startsWithEverythingHidden() {
        QCOMPARE(EXISOSEIS->windowTitle(), QStringLiteral("Εισαγωγή Εξίσωσης"));
        QCOMPARE(EXISOSEIS->size(), QSize(729, 408));
        for (int i = 0; i <= kMaxOrder; ++i)
            QVERIFY(CoefficientField(i)->isHidden());
        QVERIFY(Field("Edit10")->isHidden());
        QVERIFY(Label("StaticText1")->isHidden());
        QCOMPARE(Label("StaticText1")->text(), QStringLiteral("Αριθμοί Έτοιμοι !"));
        QVERIFY(!nm::EquationReady());
    }

    // A newly constructed window is checked separately from the shared one. It hides the formulas,
    // fields and the order button and keeps Button1 disabled, yet leaves the headings Label3 and
    // Label10 visible.
    void creationHidesTheFormulasButNotTheHeadings() {
        // A window just made, before any type was chosen or cancelled.
        TEXISOSEIS fresh;
        fresh.show();
        for (const char* name : {"Label1", "Label2", "Label13", "Label18", "Label4", "Label19"})
            QVERIFY2(Child<QLabel>(&fresh, name)->isHidden(), name);
        for (const char* name : {"Edit1", "Edit7", "Edit10"})
            QVERIFY2(Child<QLineEdit>(&fresh, name)->isHidden(), name);
        QVERIFY(Child<QPushButton>(&fresh, "Button2")->isHidden());
        QVERIFY(!Child<QPushButton>(&fresh, "Button1")->isEnabled());
        for (const char* name : {"Label3", "Label10"})
            QVERIFY2(!Child<QLabel>(&fresh, name)->isHidden(), name);
    }

    // Applying the polynomial type shows its formula and an order field preset to 1. Coefficient
    // rows stay hidden until an order is applied with Button2.
    void polynomialTypeShowsTheOrderFieldOnly() {
        EXISOSEIS->show();
        ApplyEquationType(EquationKind::Polynomial);
        QVERIFY(!Label("Label1")->isHidden());
        QCOMPARE(Label("Label1")->text(), QStringLiteral("y = α0 + α1*χ "));
        QCOMPARE(Field("Edit7")->text(), QStringLiteral("1"));
        QVERIFY(!Field("Edit7")->isHidden());
        QVERIFY(!Child<QPushButton>(EXISOSEIS, "Button2")->isHidden());
        QVERIFY(!Child<QPushButton>(EXISOSEIS, "Button1")->isEnabled());
        QVERIFY(Field("Edit1")->isHidden()); // rows wait for an applied order
    }

    void orderShowsItsRowsAndTerms_data() {
        QTest::addColumn<int>("order");
        QTest::newRow("line") << 1;
        QTest::newRow("cubic") << 3;
        QTest::newRow("seventh") << 7;
    }
    // Order n shows rows α0 to αn. Label13 to Label18 belong to the powers 2 to 7, so label i is
    // shown only when i + 2 <= n. For example, order 3 shows four rows plus Label13 and Label14.
    void orderShowsItsRowsAndTerms() {
        QFETCH(int, order);
        EXISOSEIS->show();
        ApplyEquationType(EquationKind::Polynomial);
        ApplyEquationOrder(QString::number(order));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(!CoefficientField(i)->isHidden(), i <= order);
        const char* const terms[6] = {"Label13", "Label14", "Label15",
                                      "Label16", "Label17", "Label18"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(!Label(terms[i])->isHidden(), i + 2 <= order);
        QVERIFY(Field("Edit10")->isHidden());
    }

    // Only an order above seven gets the range warning. Zero and negative orders expect an empty
    // last message. A non-integer gets the integer conversion report.
    void orderOutsideTheRange_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("message");
        QTest::newRow("above seven") << "8"
                                     << "Προσοχή υπολογίζονται εξισώσεις μέχρι 7ης τάξης";
        QTest::newRow("zero") << "0"
                              << "";
        QTest::newRow("negative") << "-2"
                                  << "";
        QTest::newRow("no integer") << "2,5"
                                    << "'2,5' is not a valid integer value.";
    }
    // Order 2 is applied first so the test can confirm that a rejected order leaves it in place:
    // Edit3 stays shown, Edit4 stays hidden, and the model's order is still 2.
    void orderOutsideTheRange() {
        QFETCH(QString, order);
        QFETCH(QString, message);
        EXISOSEIS->show();
        ApplyEquationType(EquationKind::Polynomial);
        ApplyEquationOrder(QStringLiteral("2"));
        MessageRecorder messages;
        Field("Edit7")->setText(order);
        Child<QPushButton>(EXISOSEIS, "Button2")->click();
        QCOMPARE(messages.Last(), message);
        // Nothing changes: the order 2 rows stay.
        QVERIFY(!Field("Edit3")->isHidden());
        QVERIFY(Field("Edit4")->isHidden());
        QCOMPARE(nm::CurrentEquation().Order(), 2);
    }

    // Coefficients are listed from α0 upward, so the order is the list size minus one. For
    // example, {-2, 0, 1} at x = 3 gives −2 + 9 = 7.
    void acceptedEquationEvaluates_data() {
        QTest::addColumn<QStringList>("coefficients");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("value");
        QTest::newRow("fourth power") << QStringList{"0", "0", "0", "0", "1"} << 2.0 << 16.0;
        QTest::newRow("seventh power")
            << QStringList{"0", "0", "0", "0", "0", "0", "0", "1"} << 2.0 << 128.0;
        QTest::newRow("x squared minus two") << QStringList{"-2", "0", "1"} << 3.0 << 7.0;
        QTest::newRow("comma decimals") << QStringList{"0,5", "1,5"} << 2.0 << 3.5;
    }
    // A successful acceptance raises no message, hides the window and marks the equation ready.
    void acceptedEquationEvaluates() {
        QFETCH(QStringList, coefficients);
        QFETCH(double, x);
        QFETCH(double, value);
        MessageRecorder messages;
        EnterPolynomial(coefficients, EntryWindow::Shown);
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(EXISOSEIS->isHidden());
        QVERIFY(nm::EquationReady());
        QCOMPARE(nm::EvaluateEquation(x), value);
    }

    void derivativeOfThePolynomial() {
        EnterPolynomial({"1", "2", "3", "4"}, EntryWindow::Shown); // 1 + 2x + 3x² + 4x³
        // The derivative of 1 + 2x + 3x² + 4x³ is 2 + 6x + 12x², which gives 2 + 12 + 48 = 62 at x
        // = 2.
        QCOMPARE(nm::EvaluateDerivative(2.0), 2.0 + 12.0 + 48.0);
    }

    // The trigonometric type hides the polynomial rows and enables Edit10.
    void trigonometricForm() {
        MessageRecorder messages;
        EXISOSEIS->show();
        ApplyEquationType(EquationKind::Trigonometric);
        QVERIFY(!Label("Label2")->isHidden());
        QVERIFY(Field("Edit3")->isHidden());
        QVERIFY(!Field("Edit10")->isHidden());
        QVERIFY(Field("Edit10")->isEnabled());
        Field("Edit1")->setText("1");
        Field("Edit2")->setText("0");
        Field("Edit10")->setText("1");
        Field("Edit11")->setText("1");
        EXISOSEIS->BitBtn1Click();
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(nm::EquationReady());
        const double cosine = nm::EvaluateEquation(90.0);
        // At 90 the value must be a nonzero residue below 1e-15, which is what the cosine of 90
        // degrees comes to in double arithmetic, so an exact zero would fail.
        QVERIFY(cosine != 0.0 && std::fabs(cosine) < 1e-15);
        Field("Edit1")->setText("0");
        Field("Edit2")->setText("1");
        // The fields are changed without pressing OK again, yet the value changes. The evaluation
        // therefore reads the field text each time it is called.
        QCOMPARE(nm::EvaluateEquation(90.0), 1.0);
    }

    // The last row applies no order, so every row is hidden and empty when OK is pressed.
    void okRefusesIncompleteEquations_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("coefficients");
        QTest::newRow("empty alpha2") << 2 << QStringList{"1", "2", ""};
        QTest::newRow("letter") << 1 << QStringList{"1", "2a"};
        QTest::newRow("blank between digits") << 1 << QStringList{"1 2", "1"};
        QTest::newRow("no order applied: rows hidden and empty") << 0 << QStringList{};
    }
    // A refusal leaves the window open under the title "Σφάλμα", and the equation is not made
    // ready.
    void okRefusesIncompleteEquations() {
        QFETCH(int, order);
        QFETCH(QStringList, coefficients);
        MessageRecorder messages;
        EXISOSEIS->show();
        ApplyEquationType(EquationKind::Polynomial);
        if (order > 0)
            ApplyEquationOrder(QString::number(order));
        for (int i = 0; i < coefficients.size(); ++i)
            CoefficientField(i)->setText(coefficients[i]);
        Child<QPushButton>(EXISOSEIS, "BitBtn1")->click();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.Last(),
                 QStringLiteral("Μη Επιλεγμένη Συνάρτηση Ή Μη Αποδεκτοί Χαρακτήρες!"));
        QCOMPARE(messages.messages.back().title, QStringLiteral("Σφάλμα"));
        QCOMPARE(messages.messages.back().icon, nm::MessageIcon::Error);
        QVERIFY(EXISOSEIS->isVisible());
        QVERIFY(!nm::EquationReady());
    }

    // Choosing a type in the list without applying it with Button1 leaves nothing to accept.
    void okWithoutAnAppliedType() {
        MessageRecorder messages;
        EXISOSEIS->show();
        auto* list = Child<QListWidget>(EXISOSEIS, "ListBox1");
        list->setCurrentRow(0);
        EXISOSEIS->ListBox1Click(); // chosen, not applied
        EXISOSEIS->BitBtn1Click();
        QCOMPARE(messages.Last(),
                 QStringLiteral("Μη Επιλεγμένη Συνάρτηση Ή Μη Αποδεκτοί Χαρακτήρες!"));
    }

    // "-" passes the check when OK is pressed. The failure only comes at evaluation, as a
    // ConversionError.
    void checkPassesWhatConversionRefuses() {
        MessageRecorder messages;
        EnterPolynomial({"-", "1"}, EntryWindow::Shown);
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(nm::EquationReady());
        bool refused = false;
        try {
            nm::EvaluateEquation(1.0);
        } catch (const nm::ConversionError&) {
            refused = true;
        }
        QVERIFY(refused);
    }

    // Text typed into the order field has no effect until Button2 applies it. The equation stays
    // x² − 2, which gives 2 at x = 2.
    void unappliedOrderTextChangesNothing() {
        EnterPolynomial({"-2", "0", "1"}, EntryWindow::Shown);
        Field("Edit7")->setText("3");
        QCOMPARE(nm::CurrentEquation().Order(), 2);
        QCOMPARE(nm::EvaluateEquation(2.0), 2.0);
    }

    // Clicking the list after acceptance withdraws the equation, hides its rows and formula, and
    // enables Button1 again.
    void listClickWithdrawsTheEquation() {
        EnterPolynomial({"-2", "0", "1"}, EntryWindow::Shown);
        EXISOSEIS->show();
        EXISOSEIS->ListBox1Click();
        QVERIFY(!nm::EquationReady());
        QVERIFY(Child<QPushButton>(EXISOSEIS, "Button1")->isEnabled());
        QVERIFY(Field("Edit1")->isHidden());
        QVERIFY(Label("Label1")->isHidden());
    }

    // Cancel undoes everything an acceptance left behind, including the blink timer.
    void cancelEmptiesAndHides() {
        EnterPolynomial({"-2", "0", "1"}, EntryWindow::Shown);
        EXISOSEIS->show();
        Child<QPushButton>(EXISOSEIS, "BitBtn2")->click();
        QVERIFY(EXISOSEIS->isHidden());
        QVERIFY(!nm::EquationReady());
        for (int i = 0; i <= kMaxOrder; ++i) {
            QCOMPARE(CoefficientField(i)->text(), QString());
            QVERIFY(CoefficientField(i)->isHidden());
        }
        QVERIFY(Field("Edit7")->isHidden());
        QVERIFY(Label("Label1")->isHidden());
        QVERIFY(!Child<QPushButton>(EXISOSEIS, "Button1")->isEnabled());
        QVERIFY(!Timer()->isActive());
    }

    // The selection is cleared first so that the single selected item must come from the cancel,
    // which reacts to the open Newton window. Form7 is hidden at the end because init does not
    // hide it.
    void cancelSelectsThePolynomialForAnOpenMethod() {
        auto* list = Child<QListWidget>(EXISOSEIS, "ListBox1");
        list->clearSelection();
        QWidget* method = Form7;
        method->show();
        EXISOSEIS->show();
        EXISOSEIS->BitBtn2Click();
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems().first()->text(), QStringLiteral("Πολυωνυμική Εξίσωση"));
        method->hide();
    }

    // Showing the window over a ready equation starts a 500 ms blink. Each tick flips the ready
    // state: the first withdraws it and the second restores it. The third tick leaves it withdrawn
    // before α2 is typed into.
    void reopeningOverAReadyEquationBlinks() {
        EnterPolynomial({"-2", "0", "1"}, EntryWindow::Shown);
        QVERIFY(!Timer()->isActive());
        EXISOSEIS->show();
        QVERIFY(Timer()->isActive());
        QCOMPARE(Timer()->interval(), 500);
        QCOMPARE(Label("StaticText1")->width(), 140);
        EXISOSEIS->Timer1Timer();
        QVERIFY(!nm::EquationReady());
        EXISOSEIS->Timer1Timer();
        QVERIFY(nm::EquationReady());
        // Typing into α0 … α2 stops the blink in whichever phase it is.
        EXISOSEIS->Timer1Timer();
        Field("Edit3")->setText("2");
        QVERIFY(!Timer()->isActive());
        QVERIFY(!nm::EquationReady());
    }

    // Accepting while the blink runs hides the window but leaves the timer going, and a later tick
    // still withdraws the equation. The timer is stopped by hand so it cannot tick into the next
    // case.
    void okOverABlinkingEquationKeepsItBlinking() {
        EnterPolynomial({"-2", "0", "1"}, EntryWindow::Shown);
        EXISOSEIS->show();
        QVERIFY(Timer()->isActive());
        EXISOSEIS->BitBtn1Click();
        QVERIFY(EXISOSEIS->isHidden());
        QVERIFY(Timer()->isActive());
        EXISOSEIS->Timer1Timer();
        QVERIFY(!nm::EquationReady());
        Timer()->stop();
    }

    // With the Newton window open, moving from order 2 down to 1 is refused with its own message.
    // Order 2 and its α2 row stay.
    void straightLineRefusedWhileNewtonIsOpen() {
        MessageRecorder messages;
        QWidget* method = Form7;
        method->show();
        EXISOSEIS->show();
        ApplyEquationType(EquationKind::Polynomial);
        ApplyEquationOrder(QStringLiteral("2"));
        ApplyEquationOrder(QStringLiteral("1"));
        QCOMPARE(messages.Last(),
                 QStringLiteral("Η εξίσωση ευθείας δεν είναι αποδεκτή στη Newton!"));
        QCOMPARE(messages.messages.back().title, QStringLiteral("Σφάλμα"));
        QCOMPARE(nm::CurrentEquation().Order(), 2);
        QVERIFY(!Field("Edit3")->isHidden());
        method->hide();
    }

    // With the Newton window open, the trigonometric fields are shown but disabled, so OK refuses.
    // Applying a polynomial order after Form7 is hidden enables the rows again.
    void trigonometricLockedWhileNewtonIsOpen() {
        MessageRecorder messages;
        QWidget* method = Form7;
        method->show();
        EXISOSEIS->show();
        ApplyEquationType(EquationKind::Trigonometric);
        for (const char* name : {"Edit1", "Edit2", "Edit10", "Edit11"}) {
            QVERIFY(!Field(name)->isHidden());
            QVERIFY(!Field(name)->isEnabled());
        }
        QVERIFY(!Label("Label2")->isEnabled());
        EXISOSEIS->BitBtn1Click();
        QCOMPARE(messages.Last(),
                 QStringLiteral("Μη Επιλεγμένη Συνάρτηση Ή Μη Αποδεκτοί Χαρακτήρες!"));
        method->hide();
        // Applying the polynomial order enables the rows again.
        ApplyEquationType(EquationKind::Polynomial);
        ApplyEquationOrder(QStringLiteral("2"));
        QVERIFY(Field("Edit1")->isEnabled());
    }

    // The close box hides the window and does not end the program.
    void closeBoxOnlyHides() {
        TerminateRecorder terminate;
        EXISOSEIS->show();
        EXISOSEIS->close();
        QVERIFY(EXISOSEIS->isHidden());
        QCOMPARE(terminate.count, 0);
    }
};

NM_WINDOW_TEST_MAIN(EquationWindowTest)
#include "equation_window_test.moc"
