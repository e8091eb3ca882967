// SPDX-License-Identifier: GPL-3.0-or-later
// What only the regula falsi window does: its captions, and the chord points in both run modes.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/window_set.h"
#include "common/message_box.h"
#include "linear/linear_windows.h"
#include "roots/regula_falsi_window.h"
#include "roots/roots_windows.h"
#include "support/root_test_support.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

// The chord points of x^2 - 2 on [0, 2]: 1, 4/3, 7/5, 24/17, 41/29, 140/99.
const QStringList kChordPoints{
    "1", "1,33333333333333", "1,4", "1,41176470588235", "1,41379310344828", "1,41414141414141"};

} // namespace

// Drives the regula falsi window, Form4, through the same private RootWindowDriver helpers.
class RegulaFalsiWindowTest : public QObject, private RootWindowDriver {
    Q_OBJECT
  public:
    RegulaFalsiWindowTest() : RootWindowDriver("Form4") {}

  private Q_SLOTS:
    void initTestCase() { EnsureWindowSet(); }

    // Every test starts from Button2's handler and x^2 - 2 accepted, with any messages from that
    // swallowed.
    void init() {
        MessageRecorder quiet;
        Form4->Button2Click();
        AcceptPolynomial({"-2", "0", "1"});
    }

    // The condition and the final bounds; the captions every root-finding window has are in
    // root_window_test.cpp.
    void captionsOfItsOwn() {
        QCOMPARE(Child<QLabel>(Form4, "Label12")->text(), QStringLiteral("Συνθήκη για τα όρια"));
        QCOMPARE(Child<QLabel>(Form4, "Label16")->text(), QStringLiteral(" (Πρεπει να ισχύει)"));
        QCOMPARE(Child<QLabel>(Form4, "Label4")->text(),
                 QStringLiteral("Όρια τελικής επανάληψης:"));
    }

    void directRun_data() {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("lower");
        QTest::newRow("converges after six points")
            << "100" << kConverges << "6" << kChordPoints.back() << kChordPoints.back();
        // N = 3 stops at the third point, 7/5 = 1,4, which is also the final lower bound.
        QTest::newRow("limit of three") << "3" << kDiverges << "3"
                                        << "1,4"
                                        << "1,4";
    }
    void directRun() {
        QFETCH(QString, n);
        QFETCH(QString, verdict);
        QFETCH(QString, count);
        QFETCH(QString, root);
        QFETCH(QString, lower);
        // Both bounds come from the interval [0, 2]; false chooses the direct run.
        Prepare("0", "2", n, "0,001", false);
        // The verdict comes before the results are written.
        QStringList shownAtVerdict;
        QList<RecordedMessage> messages;
        // The handler records each message and snapshots Edit3, Edit1 and Edit2 at the moment it
        // is raised; it captures locals by reference.
        nm::SetMessageHandler([&](const QString& text, const QString& title, nm::MessageIcon icon) {
            messages.push_back({text, title, icon});
            shownAtVerdict = {Text("Edit3"), Text("Edit1"), Text("Edit2")};
        });
        Button("Button3")->click();
        // The handler is removed before any check, so a failing comparison cannot leave it
        // installed with references to this frame.
        nm::SetMessageHandler({});
        QCOMPARE(messages.size(), 1);
        CompareMessage(messages[0], verdict, kResults, nm::MessageIcon::Information);
        // When the verdict appears only the first chord point is in Edit3; the root and the count
        // are written after it.
        QCOMPARE(shownAtVerdict, (QStringList{"1", "", ""}));
        QCOMPARE(Text("Edit3"), QStringLiteral("1"));
        QCOMPARE(Text("Edit1"), root);
        QCOMPARE(Text("Edit2"), count);
        QCOMPARE(Text("Edit4"), lower);
        // The upper bound stays 2 because F is negative at every chord point, so only the lower
        // bound moves.
        QCOMPARE(Text("Edit5"), QStringLiteral("2"));
        QVERIFY(!Button("Button3")->isEnabled());
        // A finished run leaves the graph item enabled.
        QVERIFY(Child<QAction>(Form4, "N3")->isEnabled());
    }

    void steppedRun_data() {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("points");
        // The start shows the first point, so five more presses give the six points that converge.
        QTest::newRow("converges on the fifth next press") << "100" << kConverges << 6;
        QTest::newRow("limit of three") << "3" << kDiverges << 3;
    }
    void steppedRun() {
        QFETCH(QString, n);
        QFETCH(QString, verdict);
        QFETCH(int, points);
        MessageRecorder messages;
        // true chooses step mode; the first Button3 click shows only the first chord point.
        Prepare("0", "2", n, "0,001", true);
        Button("Button3")->click();
        QCOMPARE(Text("Edit3"), QStringLiteral("1"));
        QCOMPARE(Text("Edit1"), QStringLiteral("1"));
        // Edit4 and Edit5 already hold the bounds after the first point, 1 and 2.
        QCOMPARE(Text("Edit4"), QStringLiteral("1"));
        QCOMPARE(Text("Edit5"), QStringLiteral("2"));
        QCOMPARE(Text("Edit2"), QStringLiteral("1"));
        QVERIFY(!Button("Button3")->isEnabled());
        QStringList shown{Text("Edit1")};
        // Presses points - 1 times, each one adding one chord point and one to the count.
        for (int press = 1; press < points; ++press) {
            QVERIFY(Button("Button6")->isEnabled());
            QVERIFY(Button("Button7")->isEnabled());
            // No verdict appears before the press that reaches the last point.
            QCOMPARE(messages.messages.size(), 0);
            Button("Button6")->click();
            shown << Text("Edit1");
            QCOMPARE(Text("Edit2"), QString::number(press + 1));
            // The lower bound always follows the newest point, for the reason given in
            // directRun_data.
            QCOMPARE(Text("Edit4"), Text("Edit1"));
            QCOMPARE(Text("Edit5"), QStringLiteral("2"));
        }
        // The points shown in step mode are the first points of the same chord sequence the direct
        // run uses.
        QCOMPARE(shown, kChordPoints.mid(0, points));
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0], verdict, kResults, nm::MessageIcon::Information);
        // After the verdict both stepping buttons are disabled, and Edit3 still shows the first
        // point.
        QVERIFY(!Button("Button6")->isEnabled());
        QVERIFY(!Button("Button7")->isEnabled());
        QCOMPARE(Text("Edit3"), QStringLiteral("1"));
    }
};

NM_WINDOW_TEST_MAIN(RegulaFalsiWindowTest)
#include "regula_falsi_window_test.moc"
