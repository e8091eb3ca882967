// The regula falsi window: its own captions, both run modes with their messages, the condition.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "app/window_set.h"
#include "common/message_box.h"
#include "roots/regula_falsi_window.h"
#include "support/root_test_support.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

namespace {

// The chord points of x^2 - 2 on [0, 2]: 1, 4/3, 7/5, 24/17, 41/29, 140/99.
const QStringList kChordPoints{
    "1", "1,33333333333333", "1,4", "1,41176470588235", "1,41379310344828", "1,41414141414141"};

} // namespace

// Each slot drives the regula falsi window through RootWindowDriver, which is built with the name
// Form4. Unless a test says otherwise, the equation is x^2 - 2 on [0, 2]. Decimals are written
// with a comma, as the fields show them.
class RegulaFalsiWindowTest : public QObject, private RootWindowDriver {
    Q_OBJECT
  public:
    RegulaFalsiWindowTest() : RootWindowDriver("Form4") {}

  private Q_SLOTS:
    void initTestCase() { EnsureWindowSet(); }

    // A recorder that lives only for this call swallows the messages raised while resetting. The
    // coefficients run from the constant term up, so {-2, 0, 1} is x^2 - 2.
    void init() {
        MessageRecorder quiet;
        Form4->Button2Click();
        AcceptPolynomial({"-2", "0", "1"});
    }

    void captionsOfItsOwn() {
        QCOMPARE(Form4->windowTitle(), QStringLiteral("Μέθοδος Regula falsi"));
        QCOMPARE(Form4->Client()->size(), QSize(857, 441));
        QCOMPARE(Radio("RadioButton1")->text(), QStringLiteral("Βηματική εκτέλεση"));
        QCOMPARE(Radio("RadioButton2")->text(), QStringLiteral("Άμεση εκτέλεση"));
        QCOMPARE(Radio("RadioButton1")->parentWidget()->property("title").toString(),
                 QStringLiteral("Τρόπος επίλυσης"));
        QCOMPARE(Child<QLabel>(Form4, "Label12")->text(), QStringLiteral("Συνθήκη για τα όρια"));
        QCOMPARE(Child<QLabel>(Form4, "Label16")->text(), QStringLiteral(" (Πρεπει να ισχύει)"));
        QCOMPARE(Child<QLabel>(Form4, "Label1")->text(), QStringLiteral("Εξαγόμενη ρίζα: "));
        QCOMPARE(Child<QLabel>(Form4, "Label4")->text(),
                 QStringLiteral("Όρια τελικής επανάληψης:"));
        QCOMPARE(Button("Button3")->text(), QStringLiteral("Εκκίνηση μεθόδου "));
        QCOMPARE(Child<QAction>(Form4, "N3")->text(), QStringLiteral("Γραφική παράσταση..."));
        // The result fields and the two values shown on confirmation only display output, so none
        // of them accepts typing.
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit8", "Edit9"})
            QVERIFY(Field(name)->isReadOnly());
    }

    void confirmationShowsBothValues() {
        MessageRecorder messages;
        // The fifth argument picks the run mode: false is the direct run, true is the stepped run.
        Prepare("0", "2", "100", "0,001", false);
        QCOMPARE(messages.messages.size(), 0);
        // Confirming shows f at both ends, f(0) = -2 and f(2) = 2. These have opposite signs, so
        // no message is raised.
        QCOMPARE(Text("Edit8"), QStringLiteral("-2"));
        QCOMPARE(Text("Edit9"), QStringLiteral("2"));
        QVERIFY(!Button("Button1")->isEnabled());
    }

    void directRun_data() {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("lower");
        // The gap between the fifth and sixth points, 140/99 - 41/29 ≈ 0,00035, is the first gap
        // below 0,001, so six points are counted. The lower bound ends on the root because every
        // chord point lies left of the root.
        QTest::newRow("converges after six points")
            << "100" << kConverges << "6" << kChordPoints.back() << kChordPoints.back();
        // With a limit of three, the run stops at the third point, 7/5, and reports that it did
        // not converge.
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
        Prepare("0", "2", n, "0,001", false);
        // The verdict comes before the results are written.
        QStringList shownAtVerdict;
        QList<RecordedMessage> messages;
        // The handler takes a snapshot of the fields at the moment the verdict appears. At that
        // moment Edit3 already holds the first point, 1, while Edit1 and Edit2 are still empty.
        nm::SetMessageHandler([&](const QString& text, const QString& title, nm::MessageIcon icon) {
            messages.push_back({text, title, icon});
            shownAtVerdict = {Text("Edit3"), Text("Edit1"), Text("Edit2")};
        });
        Button("Button3")->click();
        // The handler refers to this slot's local variables. Clearing it keeps it from being
        // called after they are gone.
        nm::SetMessageHandler({});
        QCOMPARE(messages.size(), 1);
        CompareMessage(messages[0], verdict, kResults, nm::MessageIcon::Information);
        QCOMPARE(shownAtVerdict, (QStringList{"1", "", ""}));
        QCOMPARE(Text("Edit3"), QStringLiteral("1"));
        QCOMPARE(Text("Edit1"), root);
        QCOMPARE(Text("Edit2"), count);
        QCOMPARE(Text("Edit4"), lower);
        // Each chord point has f below zero, so it replaces the lower bound and the upper bound
        // stays at 2.
        QCOMPARE(Text("Edit5"), QStringLiteral("2"));
        QVERIFY(!Button("Button3")->isEnabled());
        QVERIFY(Child<QAction>(Form4, "N3")->isEnabled());
    }

    void steppedRun_data() {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("points");
        QTest::newRow("converges on the fifth next press") << "100" << kConverges << 6;
        QTest::newRow("limit of three") << "3" << kDiverges << 3;
    }
    void steppedRun() {
        QFETCH(QString, n);
        QFETCH(QString, verdict);
        QFETCH(int, points);
        MessageRecorder messages;
        Prepare("0", "2", n, "0,001", true);
        // A start in step mode shows only the first point, with count 1 and bounds [1, 2].
        Button("Button3")->click();
        QCOMPARE(Text("Edit3"), QStringLiteral("1"));
        QCOMPARE(Text("Edit1"), QStringLiteral("1"));
        QCOMPARE(Text("Edit4"), QStringLiteral("1"));
        QCOMPARE(Text("Edit5"), QStringLiteral("2"));
        QCOMPARE(Text("Edit2"), QStringLiteral("1"));
        QVERIFY(!Button("Button3")->isEnabled());
        QStringList shown{Text("Edit1")};
        // Each of the points - 1 presses of Button6 adds one chord point and raises the count by
        // one. The verdict comes only with the last press, so no message may appear before any
        // press.
        for (int press = 1; press < points; ++press) {
            QVERIFY(Button("Button6")->isEnabled());
            QVERIFY(Button("Button7")->isEnabled());
            QCOMPARE(messages.messages.size(), 0);
            Button("Button6")->click();
            shown << Text("Edit1");
            QCOMPARE(Text("Edit2"), QString::number(press + 1));
            // In this equation the new point always becomes the lower bound.
            QCOMPARE(Text("Edit4"), Text("Edit1"));
            QCOMPARE(Text("Edit5"), QStringLiteral("2"));
        }
        // The points collected press by press must be the same prefix as the direct run's
        // sequence.
        QCOMPARE(shown, kChordPoints.mid(0, points));
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0], verdict, kResults, nm::MessageIcon::Information);
        QVERIFY(!Button("Button6")->isEnabled());
        QVERIFY(!Button("Button7")->isEnabled());
        QCOMPARE(Text("Edit3"), QStringLiteral("1"));
    }

    void signConditionRefusedAtTheStart_data() {
        QTest::addColumn<bool>("stepMode");
        QTest::newRow("direct") << false;
        QTest::newRow("step") << true;
    }
    void signConditionRefusedAtTheStart() {
        QFETCH(bool, stepMode);
        MessageRecorder messages;
        // f(2) = 2 and f(3) = 7 share a sign, so the bracket condition fails and the start is
        // refused with an error.
        Prepare("2", "3", "100", "0,001", stepMode);
        Button("Button3")->click();
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0], QStringLiteral("Η συνθήκη πρέπει να ισχύει"),
                       QStringLiteral("Σφάλμα!"), nm::MessageIcon::Error);
        // Nothing was computed, so the graph item stays off.
        QVERIFY(!Child<QAction>(Form4, "N3")->isEnabled());
        // Only the direct run gives up its start button.
        QCOMPARE(Button("Button3")->isEnabled(), stepMode);
        QCOMPARE(Text("Edit3"), QString());
        QCOMPARE(Text("Edit1"), QString());
    }

    void startWithoutAMode() {
        MessageRecorder messages;
        Prepare("0", "2", "100", "0,001", false);
        // FormActivate leaves no run mode chosen, so the start asks for a mode instead of running.
        Form4->FormActivate();
        Button("Button3")->click();
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0], QStringLiteral("Τρόπος επίλυσης;;;"),
                       QStringLiteral("Επιλογές"), nm::MessageIcon::None);
        QCOMPARE(Text("Edit1"), QString());
    }

    void unconvertibleLimitStopsTheStart() {
        MessageRecorder messages;
        // The iteration limit must be an integer. "2,5" is rejected with the conversion's own
        // message under the application title, before any result field is written.
        Prepare("0", "2", "2,5", "0,001", false);
        Button("Button3")->click();
        QCOMPARE(messages.messages.size(), 1);
        CompareMessage(messages.messages[0], QStringLiteral("'2,5' is not a valid integer value."),
                       nm::ApplicationTitle(), nm::MessageIcon::Error);
        QCOMPARE(Text("Edit3"), QString());
    }
};

NM_WINDOW_TEST_MAIN(RegulaFalsiWindowTest)
#include "regula_falsi_window_test.moc"
