// SPDX-License-Identifier: GPL-3.0-or-later
// The iterative methods for linear systems (Jacobi, Gauss-Seidel) run by keyboard alone.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "common/window_lookup.h"
#include "support/keyboard_driver.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

namespace {

QString Text(QWidget* window, const QString& name) {
    return Child<QLineEdit>(window, name.toLatin1().constData())->text();
}

} // namespace

class KeyboardLinearTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { EnsureWindowSet(); }
    void init() { HideAllWindows(); }
    void cleanup() { HideAllWindows(); }

    // The dominant system 4x + y = 1, 2x + 5y = 2 from x0 = (0, 0), two sweeps: Jacobi gives
    // (1/4, 2/5) and then (3/20, 3/10); Gauss-Seidel (1/4, 3/10) and then (7/40, 33/100).
    void twoSweepsOfASmallSystem_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("solution");
        QTest::newRow("Jacobi") << "Form12" << QStringList{"0,15", "0,3"};
        QTest::newRow("Gauss-Seidel") << "Form13" << QStringList{"0,175", "0,33"};
    }
    void twoSweepsOfASmallSystem() {
        QFETCH(QString, window);
        QFETCH(QStringList, solution);
        MessageRecorder messages;
        QWidget* w = TopLevelWindow(window);
        QVERIFY(w);
        KeyboardDriver keys(w);
        QVERIFY(keys.TabTo("Edit1"));
        keys.Type(QStringLiteral("2"));
        // The read-only copy of the size stands between the size and its button.
        QVERIFY(keys.Next("Edit2"));
        QVERIFY(keys.Next("BitBtn1"));
        keys.Press();
        QCOMPARE(Text(w, "Edit2"), QStringLiteral("2"));
        QVERIFY(keys.Next("Edit3"));
        keys.Type(QStringLiteral("2"));
        QVERIFY(keys.Next("Edit4"));
        // The matrix row by row, then x0 and b: the fields beyond the size stay closed, so Tab
        // goes from the end of one row straight to the start of the next.
        const QList<QPair<const char*, const char*>> inputs{
            {"A11", "4"}, {"A12", "1"}, {"A21", "2"}, {"A22", "5"},
            {"X1", "0"},  {"X2", "0"},  {"B1", "1"},  {"B2", "2"}};
        for (const auto& [field, value] : inputs) {
            QVERIFY(keys.Next(field));
            keys.Type(QString::fromLatin1(value));
        }
        QVERIFY(keys.Next("BitBtn2"));
        keys.Press();
        QCOMPARE(messages.Texts(),
                 QStringList{QStringLiteral("Ο πίνακας είναι κυρίαρχος διαγώνιος!")});
        QCOMPARE((QStringList{Text(w, "FX1"), Text(w, "FX2"), Text(w, "FX3")}),
                 solution + QStringList{QString()});
        // The start stays on and keeps the focus, ready for another count of sweeps.
        QVERIFY(keys.At("BitBtn2"));
        QVERIFY(Child<QPushButton>(w, "BitBtn2")->isEnabled());
    }
};

NM_WINDOW_TEST_MAIN(KeyboardLinearTest)
#include "keyboard_linear_test.moc"
