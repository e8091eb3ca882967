// SPDX-License-Identifier: GPL-3.0-or-later
// What only the secant window does: its controls, the kept pair in both run modes, and its faults.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/window_set.h"
#include "common/message_box.h"
#include "linear/linear_windows.h"
#include "roots/roots_windows.h"
#include "roots/secant_window.h"
#include "support/root_test_support.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

// 4/3, 10/7, 41/29, 816/577 and 58/41 as the fields show them.
const QString k4_3 = QStringLiteral("1,33333333333333");
// For x^2 - 2, the secant through a and b gives (ab + 2)/(a + b). So 1 and 2 give 4/3, 1 and 4/3
// give 10/7, 4/3 and 10/7 give 41/29, and 10/7 and 41/29 give 816/577.
const QString k10_7 = QStringLiteral("1,42857142857143");
const QString k41_29 = QStringLiteral("1,41379310344828");
// From 0 and 2, the points are 1, 2, 4/3, 7/5, 58/41 and 816/577, which makes six points with
// 58/41 before the root.
const QString k58_41 = QStringLiteral("1,41463414634146");
const QString k816_577 = QStringLiteral("1,41421143847487");

} // namespace

// Inheriting the driver privately for Form6 lets Prepare, Button, Text and Field be called without
// qualification.
class SecantWindowTest : public QObject, private RootWindowDriver {
    Q_OBJECT
  public:
    SecantWindowTest() : RootWindowDriver("Form6") {}

  private Q_SLOTS:
    void initTestCase() { EnsureWindowSet(); }

    // Before each case, the window is cleared and x^2 - 2 is accepted again.
    void init() {
        MessageRecorder quiet;
        Form6->Button2Click();
        AcceptPolynomial({"-2", "0", "1"});
    }

    // The starting values, their condition and the previous root; the captions every
    // root-finding window has are in root_window_test.cpp.
    void controlsOfItsOwn() {
        QCOMPARE(Child<QLabel>(Form6, "Label7")->text(), QStringLiteral("Αρχικές ρίζες μεθόδου"));
        QCOMPARE(Child<QLabel>(Form6, "Label8")->text(), QStringLiteral("Χ0"));
        QCOMPARE(Child<QLabel>(Form6, "Label9")->text(), QStringLiteral("Χ1"));
        QCOMPARE(Child<QLabel>(Form6, "Label12")->text(), QStringLiteral("Συνθήκη για τις ρίζες "));
        QCOMPARE(Child<QLabel>(Form6, "Label16")->text(), QStringLiteral("(Πρεπει να ισχύει)"));
        QCOMPARE(Child<QLabel>(Form6, "Label10")->text(), QStringLiteral("F(Χ0)"));
        QCOMPARE(Child<QLabel>(Form6, "Label11")->text(), QStringLiteral("F(Χ1)"));
        QCOMPARE(Child<QLabel>(Form6, "Label4")->text(), QStringLiteral("Προηγούμενη ριζα:"));
        // No final bounds: the previous root takes their place.
        QVERIFY(!Form6->findChild<QLineEdit*>(QStringLiteral("Edit5")));
    }

    void directRun_data() {
        QTest::addColumn<QString>("x0");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("previous");
        QTest::newRow("from 1 and 2") << "1"
                                      << "100" << kConverges << "4" << k4_3 << k816_577 << k41_29;
        QTest::newRow("from 0 and 2") << "0"
                                      << "100" << kConverges << "6"
                                      << "1" << k816_577 << k58_41;
        QTest::newRow("one point shows X0 as previous")
            << "1,0"
            << "1" << kDiverges << "1" << k4_3 << k4_3 << "1";
    }
    void directRun() {
        QFETCH(QString, x0);
        QFETCH(QString, n);
        QFETCH(QString, verdict);
        QFETCH(QString, count);
        QFETCH(QString, first);
        QFETCH(QString, root);
        QFETCH(QString, previous);
        Prepare(x0, "2", n, "0,001", false);
        // The previous point is written before the verdict, the count and the root after it.
        QStringList shownAtVerdict;
        QList<RecordedMessage> messages;
        // The handler records the message and takes a snapshot of the fields at the moment the
        // verdict is shown.
        nm::SetMessageHandler([&](const QString& text, const QString& title, nm::MessageIcon icon) {
            messages.push_back({text, title, icon});
            shownAtVerdict = {Text("Edit3"), Text("Edit4"), Text("Edit2"), Text("Edit1")};
        });
        Button("Button3")->click();
        // The empty handler undoes the one set above before the checks.
        nm::SetMessageHandler({});
        QCOMPARE(messages.size(), 1);
        CompareMessage(messages[0], verdict, kResults, nm::MessageIcon::Information);
        // At the verdict, the first and previous points are written, while the count and the root
        // are still empty.
        QCOMPARE(shownAtVerdict, (QStringList{first, previous, "", ""}));
        QCOMPARE(Text("Edit3"), first);
        QCOMPARE(Text("Edit4"), previous);
        QCOMPARE(Text("Edit2"), count);
        QCOMPARE(Text("Edit1"), root);
        QVERIFY(!Button("Button3")->isEnabled());
        QVERIFY(Child<QAction>(Form6, "N3")->isEnabled());
    }

    void steppedRunKeepsThePair() {
        MessageRecorder messages;
        // The stepped run starts from X0 = 1 and X1 = 2.
        Prepare("1", "2", "100", "0,001", true);
        Button("Button3")->click();
        QCOMPARE(Text("Edit4"), QStringLiteral("1"));
        QCOMPARE(Text("Edit3"), k4_3);
        QCOMPARE(Text("Edit1"), k4_3);
        QCOMPARE(Text("Edit2"), QStringLiteral("1"));
        QVERIFY(Button("Button6")->isEnabled());
        QVERIFY(Button("Button7")->isEnabled());
        // The second point comes from X0 = 1 and 4/3, not from X1 = 2.
        const QList<QStringList> presses{
            {k4_3, k10_7, "2"}, {k10_7, k41_29, "3"}, {k41_29, k816_577, "4"}};
        for (const QStringList& press : presses) {
            // No message appears before the fourth point, 816/577, reaches the accuracy of 0,001.
            QCOMPARE(messages.messages.size(), 0);
            Button("Button6")->click();
            QCOMPARE(Text("Edit4"), press[0]);
            QCOMPARE(Text("Edit1"), press[1]);
            QCOMPARE(Text("Edit2"), press[2]);
        }
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0], kConverges, kResults, nm::MessageIcon::Information);
        QVERIFY(!Button("Button6")->isEnabled());
        QVERIFY(!Button("Button7")->isEnabled());
        QCOMPARE(Text("Edit3"), k4_3);
    }

    void equalPointsEndTheDirectRunWithTheFault() {
        // Without an accuracy the run goes on until a point repeats; the secant through one
        // point twice is 0/0. The first point stays written, nothing after it is.
        MessageRecorder messages;
        // An accuracy of 0 means the run stops only on the limit or a fault.
        Prepare("1", "2", "100", "0", false);
        Button("Button3")->click();
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0], QStringLiteral("Invalid floating point operation."),
                       nm::ApplicationTitle(), nm::MessageIcon::Error);
        QCOMPARE(Text("Edit3"), k4_3);
        QCOMPARE(Text("Edit4"), QString());
        QCOMPARE(Text("Edit2"), QString());
        QCOMPARE(Text("Edit1"), QString());
    }

    void equalValuesEndTheStepWithTheFault() {
        MessageRecorder messages;
        Prepare("1", "2", "100", "0,001", true);
        Button("Button3")->click();
        // f(-1) = f(1): the next secant is horizontal.
        Field("Edit4")->setText(QStringLiteral("-1"));
        Field("Edit1")->setText(QStringLiteral("1"));
        Button("Button6")->click();
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0], QStringLiteral("Floating point division by zero."),
                       nm::ApplicationTitle(), nm::MessageIcon::Error);
        // The failed step leaves both points and the count of 1 unchanged, and Button6 stays
        // available.
        QCOMPARE(Text("Edit4"), QStringLiteral("-1"));
        QCOMPARE(Text("Edit1"), QStringLiteral("1"));
        QCOMPARE(Text("Edit2"), QStringLiteral("1"));
        QVERIFY(Button("Button6")->isEnabled());
    }
};

NM_WINDOW_TEST_MAIN(SecantWindowTest)
#include "secant_window_test.moc"
