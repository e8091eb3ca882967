// SPDX-License-Identifier: GPL-3.0-or-later
// The efficiency window: the percentage, its refusals and faults, the copied root, closing.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/window_set.h"
#include "linear/linear_windows.h"
#include "roots/bisection_window.h"
#include "roots/efficiency_window.h"
#include "roots/newton_window.h"
#include "roots/regula_falsi_window.h"
#include "roots/roots_windows.h"
#include "roots/secant_window.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

// Looks up the efficiency window's line edits by object name: the tests use Edit1 for the true
// root, Edit2 for the method's root and Edit3 for the percentage.
QLineEdit* Field(const char* name) {
    return Child<QLineEdit>(EfficiencyForm, name);
}
QPushButton* Button(const char* name) {
    return Child<QPushButton>(EfficiencyForm, name);
}

// The percentage defaults to empty. The refusal and fault tests pass "50" instead, so they can
// prove that a failed computation leaves Edit3 as it was.
void Fill(const QString& trueRoot, const QString& methodRoot, const QString& efficiency = {}) {
    Field("Edit1")->setText(trueRoot);
    Field("Edit2")->setText(methodRoot);
    Field("Edit3")->setText(efficiency);
}

// The root-finding windows by name, each showing its number as its extracted root.
QWidget* ShowRootWindow(const QString& name) {
    // Only the four root-finding windows are known here. Any other name returns null, so a
    // caller's QVERIFY fails instead of showing some unrelated window.
    QWidget* window = nullptr;
    if (name == "Form3")
        window = Form3;
    else if (name == "Form4")
        window = Form4;
    else if (name == "Form6")
        window = Form6;
    else if (name == "Form7")
        window = Form7;
    if (!window)
        return nullptr;
    window->show();
    // mid(4) drops the "Form" prefix, so "Form6" writes "6" into that window's Edit1. This lets
    // each test tell from Edit2 which window's root the efficiency window copied.
    Child<QLineEdit>(window, "Edit1")->setText(name.mid(4));
    return window;
}

} // namespace

class EfficiencyWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The windows are created once for the whole run; every later test relies on the global
    // EfficiencyForm being set.
    void initTestCase() {
        EnsureWindowSet();
        QVERIFY(EfficiencyForm);
    }

    // Hiding every top-level widget first means a root window shown by an earlier case cannot be
    // copied from in the next one. Fill also clears the percentage, because its third argument
    // defaults to empty.
    void init() {
        // No root-finding window is on screen unless a test shows one.
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        EfficiencyForm->show();
        Fill({}, {});
    }

    // Only the true root is typed by hand: the method's root and the percentage are read-only
    // outputs.
    void layout() {
        QCOMPARE(EfficiencyForm->windowTitle(), QStringLiteral("Αποδοτικότητα μεθόδου"));
        QCOMPARE(EfficiencyForm->size(), QSize(353, 217));
        QCOMPARE(Button("Button1")->text(), QStringLiteral("ΑΠΟΤ"));
        QCOMPARE(Button("BitBtn1")->text(), QStringLiteral("Εντάξει"));
        QVERIFY(Field("Edit2")->isReadOnly());
        QVERIFY(Field("Edit3")->isReadOnly());
        QVERIFY(!Field("Edit1")->isReadOnly());
    }

    // Every row fits 100·(1 − |true − method| / true). For example, 2 against 1,9 gives 100·(1 −
    // 0,1/2) = 95, and 1 against 3 gives 100·(1 − 2) = −100. Decimals are written with a comma.
    void computes_data() {
        QTest::addColumn<QString>("trueRoot");
        QTest::addColumn<QString>("methodRoot");
        QTest::addColumn<QString>("efficiency");
        QTest::newRow("one tenth off two") << "2"
                                           << "1,9"
                                           << "95";
        QTest::newRow("beyond the true root") << "1"
                                              << "3"
                                              << "-100";
        QTest::newRow("exact") << "-0,5"
                               << "-0,5"
                               << "100";
        QTest::newRow("small roots") << "0,00001"
                                     << "0,000011"
                                     << "90";
    }
    // No root window is visible after init, so the typed method root is used and must come back
    // unchanged in Edit2.
    void computes() {
        QFETCH(QString, trueRoot);
        QFETCH(QString, methodRoot);
        QFETCH(QString, efficiency);
        MessageRecorder messages;
        Fill(trueRoot, methodRoot);
        Button("Button1")->click();
        QCOMPARE(messages.messages.size(), 0);
        QCOMPARE(Field("Edit3")->text(), efficiency);
        QCOMPARE(Field("Edit2")->text(), methodRoot);
    }

    // These inputs are stopped by the window's own character check before any conversion. This
    // includes "1e5", which carries a letter, and a blank between digits.
    void refuses_data() {
        QTest::addColumn<QString>("trueRoot");
        QTest::addColumn<QString>("methodRoot");
        QTest::newRow("empty true root") << ""
                                         << "1";
        QTest::newRow("empty method root") << "1"
                                           << "";
        QTest::newRow("letter") << "1e5"
                                << "1";
        QTest::newRow("blank between digits") << "1 2"
                                              << "1";
        QTest::newRow("Greek letter") << "2"
                                      << "α";
    }
    // A refusal shows exactly one message, under the title "Προσοχή" with an error icon, and does
    // not touch the preset percentage.
    void refuses() {
        QFETCH(QString, trueRoot);
        QFETCH(QString, methodRoot);
        MessageRecorder messages;
        Fill(trueRoot, methodRoot, QStringLiteral("50"));
        Button("Button1")->click();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.Last(), QStringLiteral("Άδεια κελιά ή μη αποδεκτοί χαρακτήρες!"));
        QCOMPARE(messages.messages.back().title, QStringLiteral("Προσοχή"));
        QCOMPARE(messages.messages.back().icon, nm::MessageIcon::Error);
        QCOMPARE(Field("Edit3")->text(), QStringLiteral("50"));
    }

    // These inputs pass the character check but fail later, in arithmetic or in text conversion.
    // "1.5" passes because a point is an allowed character, yet conversion expects a comma. A zero
    // true root divides by zero, and zero against zero is an invalid operation.
    void faults_data() {
        QTest::addColumn<QString>("trueRoot");
        QTest::addColumn<QString>("methodRoot");
        QTest::addColumn<QString>("report");
        QTest::newRow("zero true root") << "0"
                                        << "1"
                                        << "Floating point division by zero.";
        QTest::newRow("both zero") << "0,0"
                                   << "-0"
                                   << "Invalid floating point operation.";
        QTest::newRow("point passes the check only")
            << "1.5"
            << "1"
            << "'1.5' is not a valid floating point value.";
        // The method's root is converted before the true root.
        QTest::newRow("method root converted first") << "1.5"
                                                     << "-"
                                                     << "'-' is not a valid floating point value.";
    }
    // Faults are reported under the application title, unlike the check's own title. The
    // percentage still keeps its preset value.
    void faults() {
        QFETCH(QString, trueRoot);
        QFETCH(QString, methodRoot);
        QFETCH(QString, report);
        MessageRecorder messages;
        Fill(trueRoot, methodRoot, QStringLiteral("50"));
        Button("Button1")->click();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.Last(), report);
        QCOMPARE(messages.messages.back().title, nm::ApplicationTitle());
        QCOMPARE(messages.messages.back().icon, nm::MessageIcon::Error);
        QCOMPARE(Field("Edit3")->text(), QStringLiteral("50"));
    }

    // Without a visible root window, the typed "1,9" is kept and gives 95 against 2.
    void methodRootStaysWithoutAVisibleRootWindow() {
        MessageRecorder messages;
        Fill(QStringLiteral("2"), QStringLiteral("1,9"));
        Button("Button1")->click();
        QCOMPARE(Field("Edit2")->text(), QStringLiteral("1,9"));
        QCOMPARE(Field("Edit3")->text(), QStringLiteral("95"));
    }

    // Each window contributes its own number. When two are shown, the order of showing does not
    // matter: Form3 wins over Form4, Form4 over Form6, and Form6 over Form7.
    void copiesTheFirstVisibleRoot_data() {
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QString>("copied");
        QTest::newRow("bisection") << QStringList{"Form3"} << "3";
        QTest::newRow("regula falsi") << QStringList{"Form4"} << "4";
        QTest::newRow("secant") << QStringList{"Form6"} << "6";
        QTest::newRow("Newton") << QStringList{"Form7"} << "7";
        QTest::newRow("bisection before regula falsi") << QStringList{"Form4", "Form3"} << "3";
        QTest::newRow("regula falsi before secant") << QStringList{"Form6", "Form4"} << "4";
        QTest::newRow("secant before Newton") << QStringList{"Form7", "Form6"} << "6";
    }
    void copiesTheFirstVisibleRoot() {
        QFETCH(QStringList, visible);
        QFETCH(QString, copied);
        MessageRecorder messages;
        for (const QString& name : visible)
            QVERIFY(ShowRootWindow(name));
        Fill(QStringLiteral("8"), QStringLiteral("1"));
        Button("Button1")->click();
        QCOMPARE(messages.messages.size(), 0);
        QCOMPARE(Field("Edit2")->text(), copied);
        // The true root 8 against 3, 4, 6 or 7.
        const QMap<QString, QString> efficiency{
            {"3", "37,5"}, {"4", "50"}, {"6", "75"}, {"7", "87,5"}};
        // For example, the root 3 against the true root 8 gives 100·(1 − 5/8) = 37,5.
        QCOMPARE(Field("Edit3")->text(), efficiency.value(copied));
    }

    // The copy happens before the check. Form4's "4" lands in Edit2 even though the empty true
    // root makes the check refuse.
    void copyStaysWhenTheCheckFails() {
        MessageRecorder messages;
        QVERIFY(ShowRootWindow(QStringLiteral("Form4")));
        Fill(QString(), QString());
        Button("Button1")->click();
        QCOMPARE(messages.Last(), QStringLiteral("Άδεια κελιά ή μη αποδεκτοί χαρακτήρες!"));
        QCOMPARE(Field("Edit2")->text(), QStringLiteral("4"));
    }

    // The first click copies Form6's 6 and computes 100·(1 − 1/5) = 80 against 5. After Form6 is
    // hidden, the second click keeps the copied 6 rather than clearing it. Neither click raises a
    // message.
    void hiddenRootWindowLeavesTheCopy() {
        MessageRecorder messages;
        QWidget* window = ShowRootWindow(QStringLiteral("Form6"));
        QVERIFY(window);
        Fill(QStringLiteral("5"), QString());
        Button("Button1")->click();
        QCOMPARE(Field("Edit2")->text(), QStringLiteral("6"));
        window->hide();
        Button("Button1")->click();
        QCOMPARE(messages.messages.size(), 0);
        QCOMPARE(Field("Edit2")->text(), QStringLiteral("6"));
        QCOMPARE(Field("Edit3")->text(), QStringLiteral("80"));
    }

    void closingClearsAndOnlyHides_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Εντάξει") << true;
        QTest::newRow("close box") << false;
    }
    // The OK button and the close box behave alike: both hide the window without ending the
    // program and both empty all three fields. The fields are still empty when the window is shown
    // again.
    void closingClearsAndOnlyHides() {
        QFETCH(bool, byButton);
        TerminateRecorder terminate;
        Fill(QStringLiteral("2"), QStringLiteral("1,9"), QStringLiteral("95"));
        if (byButton)
            Button("BitBtn1")->click();
        else
            EfficiencyForm->close();
        QVERIFY(EfficiencyForm->isHidden());
        QCOMPARE(terminate.count, 0);
        QCOMPARE(Field("Edit1")->text(), QString());
        QCOMPARE(Field("Edit2")->text(), QString());
        QCOMPARE(Field("Edit3")->text(), QString());
        EfficiencyForm->show();
        QCOMPARE(Field("Edit1")->text(), QString());
    }
};

NM_WINDOW_TEST_MAIN(EfficiencyWindowTest)
#include "efficiency_window_test.moc"
