// SPDX-License-Identifier: GPL-3.0-or-later
// What only the bisection window does: its condition note, the halving in both run modes, and a
// step that starts from what the fields show.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "app/window_set.h"
#include "linear/linear_windows.h"
#include "roots/bisection_window.h"
#include "roots/equation_model.h"
#include "roots/equation_window.h"
#include "roots/roots_windows.h"
#include "support/root_test_support.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

// Tests of the bisection window Form3, driven through RootWindowDriver. Edit1 holds the root,
// Edit2 the count and Edit3 the first midpoint; Edit4 and Edit5 hold the final bounds.
class BisectionWindowTest : public QObject, private RootWindowDriver {
    Q_OBJECT
  public:
    BisectionWindowTest() : RootWindowDriver("Form3") {}

  private Q_SLOTS:
    void initTestCase() { EnsureWindowSet(); }

    // Each test starts from a reset window and x^2 - 2. The recorder swallows any messages raised
    // by the reset.
    void init() {
        MessageRecorder quiet;
        Form3->Button2Click();
        AcceptPolynomial({"-2", "0", "1"});
    }

    // The captions every root-finding window has are in root_window_test.cpp.
    void conditionNoteOfItsOwn() {
        // Unlike the regula falsi note in Label16, this text has no leading space.
        QCOMPARE(Child<QLabel>(Form3, "Label33")->text(), QStringLiteral("(Πρεπει να ισχύει)"));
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
        // The fourth midpoint, 1,375, has f < 0 and leaves [1,375; 1,5]. The fifth, 1,4375, has f
        // > 0 and becomes the upper bound, and the limit of 5 stops the run there.
        QTest::newRow("limit 5") << x2m2 << "0"
                                 << "2"
                                 << "5"
                                 << "0,001" << kDiverges << "5"
                                 << "1"
                                 << "1,4375"
                                 << "1,375"
                                 << "1,4375";
        // For x^2 - 1 the first midpoint, 1, is the exact root. The bounds stay at 0 and 2, and
        // the count reads 2.
        QTest::newRow("exact root midpoint") << QStringList{"-1", "0", "1"} << "0"
                                             << "2"
                                             << "100"
                                             << "0,001" << kConverges << "2"
                                             << "1"
                                             << "1"
                                             << "0"
                                             << "2";
        // With zero accuracy the width never falls below the tolerance, so all 20 midpoints run.
        // The final bracket is 2/2^20 ≈ 0,0000019 wide, and results show up to 15 significant
        // digits.
        QTest::newRow("zero accuracy runs to the limit") << x2m2 << "0"
                                                         << "2"
                                                         << "20"
                                                         << "0" << kDiverges << "20"
                                                         << "1"
                                                         << "1,41421318054199"
                                                         << "1,41421318054199"
                                                         << "1,41421508789062";
        // With a = 2 and b = 0 the same root and count come out, but Edit4 and Edit5 are swapped.
        // The two fields follow the a and b sides, not the lower and upper bounds.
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
        AcceptPolynomial(equation);
        MessageRecorder messages;
        Prepare(a, b, n, eps, false);
        // Confirming the input turns Button1 off before the start.
        QVERIFY(!Button("Button1")->isEnabled());
        Button("Button3")->click();
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0], verdict, kResults, nm::MessageIcon::Information);
        QCOMPARE(Text("Edit2"), count);
        QCOMPARE(Text("Edit3"), first);
        QCOMPARE(Text("Edit1"), root);
        QCOMPARE(Text("Edit4"), lower);
        QCOMPARE(Text("Edit5"), upper);
        QVERIFY(!Button("Button3")->isEnabled());
        QVERIFY(Item("N3")->isEnabled());
    }

    // The number of presses is one less than the count, because the start itself shows the first
    // midpoint.
    void steppingMatchesTheDirectRun_data() {
        QTest::addColumn<QString>("n");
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
        Button("Button3")->click();
        QCOMPARE(Text("Edit3"), QStringLiteral("1"));
        QCOMPARE(Text("Edit1"), QStringLiteral("1"));
        QCOMPARE(Text("Edit4"), QStringLiteral("1"));
        QCOMPARE(Text("Edit5"), QStringLiteral("2"));
        QCOMPARE(Text("Edit2"), QStringLiteral("1"));
        QVERIFY(!Button("Button3")->isEnabled());
        QVERIFY(Item("N3")->isEnabled());
        // Each press raises the count by one. No verdict may appear before the final press.
        for (int i = 1; i <= presses; ++i) {
            QVERIFY(messages.messages.isEmpty());
            QVERIFY(Button("Button6")->isEnabled());
            QVERIFY(Button("Button7")->isEnabled());
            Button("Button6")->click();
            QCOMPARE(Text("Edit2"), QString::number(i + 1));
        }
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0], verdict, kResults, nm::MessageIcon::Information);
        QCOMPARE(Text("Edit1"), root);
        QCOMPARE(Text("Edit4"), lower);
        QCOMPARE(Text("Edit5"), upper);
        QCOMPARE(Text("Edit3"), QStringLiteral("1"));
        // After the verdict, neither step button can be pressed again.
        QVERIFY(!Button("Button6")->isEnabled());
        QVERIFY(!Button("Button7")->isEnabled());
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
        // With x^2 - 1, the first step lands on the root 1 and writes neither bound.
        Button("Button3")->click();
        QCOMPARE(Text("Edit1"), QStringLiteral("1"));
        QCOMPARE(Text("Edit4"), QString()); // emptied by the clear, not written by the step
        QCOMPARE(Text("Edit5"), QString());
        QVERIFY(Button("Button6")->isEnabled());
        // The next step reads the empty Edit4, and converting it fails. The count therefore stays
        // at 1.
        Button("Button6")->click();
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0],
                       QStringLiteral("'' is not a valid floating point value."),
                       nm::ApplicationTitle(), nm::MessageIcon::Error);
        QCOMPARE(Text("Edit2"), QStringLiteral("1"));
    }

    // A click in the entry window's list withdraws the ready notice but not the equation in
    // force: a run in progress goes on with the type last applied, never with "no equation".
    void listClickKeepsTheEquationInForce() {
        MessageRecorder messages;
        Prepare("0", "2", "100", "0,001", true);
        Button("Button3")->click();
        QCOMPARE(Text("Edit1"), QStringLiteral("1"));
        EXISOSEIS->show();
        Child<QListWidget>(EXISOSEIS, "ListBox1")->setCurrentRow(0);
        // This click only withdraws the ready notice. The run already in progress keeps its
        // equation.
        EXISOSEIS->ListBox1Click();
        EXISOSEIS->hide();
        QVERIFY(!nm::EquationReady());
        // From [1, 2] the two steps give 1,5 (f > 0, the new upper bound) and then 1,25 (f < 0,
        // the new lower bound), which are the values x^2 - 2 produces.
        Button("Button6")->click();
        Button("Button6")->click();
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Text("Edit1"), QStringLiteral("1,25"));
        QCOMPARE(Text("Edit4"), QStringLiteral("1,25"));
        QCOMPARE(Text("Edit5"), QStringLiteral("1,5"));
        // x^2 - 2 at 2 is 2, so the equation in force is still the one accepted in init.
        QCOMPARE(nm::EvaluateEquation(2.0), 2.0);
    }
};

NM_WINDOW_TEST_MAIN(BisectionWindowTest)
#include "bisection_window_test.moc"
