// SPDX-License-Identifier: GPL-3.0-or-later
// The direct methods (Gauss, Doolittle, Cholesky, tridiagonal) run by keyboard alone, with the
// pivoting and tridiagonal-notice windows they open.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/matrix_grid.h"
#include "direct/direct_window.h"
#include "direct/direct_windows.h"
#include "direct/pivoting_window.h"
#include "direct/tridiagonal_notice_window.h"
#include "support/keyboard_driver.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

using namespace nm;

namespace {

using Rows = QList<QStringList>;

// Types the size, confirms it and types the matrix cell by cell, row by row.
void EnterMatrix(KeyboardDriver& keys, const Rows& a) {
    QVERIFY(keys.TabTo("Edit1"));
    keys.Type(QString::number(a.size()));
    QVERIFY(keys.Next("Button1"));
    keys.Press();
    QCOMPARE(Widget<nm::MatrixGrid>(Form20, "StringGrid1")->DataRows(), a.size());
    QVERIFY(keys.TabTo("StringGrid1"));
    keys.TypeCells(a);
    QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid1")), a);
}

// With no method chosen Tab stops at the first one, Gauss; with none chosen the arrows only
// move the focus across the 2×2 block of methods, and the space bar chooses.
void ChooseMethod(KeyboardDriver& keys, const QList<int>& arrows, const char* method) {
    QVERIFY(keys.TabTo("RadioButton1"));
    for (int arrow : arrows)
        keys.Key(arrow);
    QVERIFY(keys.At(method));
    keys.Press();
    QVERIFY(Child<QRadioButton>(Form20, method)->isChecked());
}

const Rows kUnitLower{{"1", "0", "0"}, {"2", "1", "0"}, {"4", "3", "1"}};
const Rows kUpper{{"2", "1", "1"}, {"0", "1", "1"}, {"0", "0", "2"}};

} // namespace

class KeyboardDirectTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MessageRecorder> messages_;

  private Q_SLOTS:
    void initTestCase() { EnsureWindowSet(); }
    void init() {
        HideAllWindows();
        messages_ = std::make_unique<MessageRecorder>();
    }
    void cleanup() {
        QCoreApplication::processEvents();
        messages_.reset();
        HideAllWindows();
    }

    // Gauss with partial pivoting: the pivoting window shows A' and P, its OK hands A' back,
    // and Gauss factorises A'.
    void gaussWithPivoting() {
        KeyboardDriver keys(Form20);
        EnterMatrix(keys, {{"0", "1"}, {"1", "1"}});
        ChooseMethod(keys, {}, "RadioButton1");
        QVERIFY(keys.Next("CheckBox2"));
        QVERIFY(keys.Next("CheckBox1"));
        keys.Press();
        QVERIFY(Widget<QAction>(Form20, "Pivoting1")->isChecked());
        QVERIFY(keys.Next("Button2"));
        keys.Press();
        QVERIFY(Form31->isVisible());
        const Rows exchanged{{"1", "1"}, {"0", "1"}};
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form31, "StringGrid1")), exchanged);
        {
            KeyboardDriver pivoting(Form31);
            QVERIFY(pivoting.TabTo("BitBtn1"));
            pivoting.Press();
        }
        QVERIFY(!Form31->isVisible());
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid1")), exchanged);

        KeyboardDriver again(Form20);
        ChooseMethod(again, {}, "RadioButton1");
        QVERIFY(again.TabTo("Button2"));
        again.Press();
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit2")->text(), QStringLiteral("1"));
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid3")), exchanged);
        QVERIFY(messages_->messages.isEmpty());
        // Next: the system, the fractions, a new matrix; not the same run again.
        QVERIFY(Widget<QGroupBox>(Form20, "GroupBox4")->isEnabled());
        QVERIFY(Widget<QPushButton>(Form20, "Button4")->isEnabled());
        QVERIFY(!Widget<QPushButton>(Form20, "Button2")->isEnabled());
    }

    // Doolittle by steps: the button makes the first step, F5 the others.
    void doolittleByStepsWithF5() {
        KeyboardDriver keys(Form20);
        EnterMatrix(keys, {{"2", "1", "1"}, {"4", "3", "3"}, {"8", "7", "9"}});
        ChooseMethod(keys, {Qt::Key_Right}, "RadioButton2");
        QVERIFY(keys.Next("CheckBox2"));
        keys.Press();
        QVERIFY(Widget<QAction>(Form20, "N15")->isChecked());
        QVERIFY(keys.TabTo("Button2"));
        QCOMPARE(Widget<QPushButton>(Form20, "Button2")->text(), QStringLiteral("0/3 Επόμενο ->"));
        keys.Press();
        QCOMPARE(Widget<QPushButton>(Form20, "Button2")->text(), QStringLiteral("1/3 Επόμενο ->"));
        keys.Key(Qt::Key_F5);
        QCOMPARE(Widget<QPushButton>(Form20, "Button2")->text(), QStringLiteral("2/3 Επόμενο ->"));
        QVERIFY(Widget<QLineEdit>(Form20, "Edit2")->text().isEmpty());
        keys.Key(Qt::Key_F5);
        QCOMPARE(Widget<QPushButton>(Form20, "Button2")->text(), QStringLiteral("3/3 Επόμενο ->"));
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid2")), kUnitLower);
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid3")), kUpper);
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit2")->text(), QStringLiteral("4"));
        QVERIFY(messages_->messages.isEmpty());
        QVERIFY(Widget<QCheckBox>(Form20, "CheckBox2")->isEnabled());
        QVERIFY(Widget<QGroupBox>(Form20, "GroupBox4")->isEnabled());
    }

    // Cholesky of a symmetric positive definite matrix, run whole with F5.
    void choleskyWithF5() {
        KeyboardDriver keys(Form20);
        EnterMatrix(keys, {{"4", "2", "2"}, {"2", "5", "3"}, {"2", "3", "6"}});
        QVERIFY(Widget<QRadioButton>(Form20, "RadioButton3")->isEnabled());
        ChooseMethod(keys, {Qt::Key_Down}, "RadioButton3");
        keys.Key(Qt::Key_F5);
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid2")),
                 (Rows{{"2", "0", "0"}, {"1", "2", "0"}, {"1", "1", "2"}}));
        QCOMPARE(GridRows(Widget<nm::MatrixGrid>(Form20, "StringGrid3")),
                 (Rows{{"2", "1", "1"}, {"0", "2", "1"}, {"0", "0", "2"}}));
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit2")->text(), QStringLiteral("64"));
        QVERIFY(messages_->messages.isEmpty());
        QVERIFY(Widget<QGroupBox>(Form20, "GroupBox4")->isEnabled());

        // A new matrix is typed from its first cell, though the last one was left at its end;
        // Cholesky cannot take it, and with the method focused last switched off Tab still
        // finds the methods, at Gauss.
        EnterMatrix(keys, {{"2", "1"}, {"4", "4"}});
        QVERIFY(!Widget<QRadioButton>(Form20, "RadioButton3")->isEnabled());
        QVERIFY(keys.TabTo("RadioButton1"));
    }

    // A tridiagonal matrix brings the notice; after its OK the tridiagonal method factorises
    // and the system with b = (3, 5, 3) is solved.
    void tridiagonalAndItsSystem() {
        KeyboardDriver keys(Form20);
        EnterMatrix(keys, {{"2", "1", "0"}, {"1", "3", "1"}, {"0", "1", "2"}});
        QVERIFY(Form32->isVisible());
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form32));
        {
            KeyboardDriver notice(Form32);
            QVERIFY(notice.TabTo("BitBtn1"));
            notice.Press();
        }
        QVERIFY(!Form32->isVisible());

        KeyboardDriver back(Form20);
        ChooseMethod(back, {Qt::Key_Right, Qt::Key_Down}, "RadioButton4");
        QVERIFY(!Widget<QCheckBox>(Form20, "CheckBox2")->isEnabled());
        QVERIFY(back.TabTo("Button2"));
        back.Press();
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit2")->text(), QStringLiteral("8"));
        QVERIFY(Widget<QGroupBox>(Form20, "GroupBox4")->isEnabled());
        QVERIFY(back.TabTo("StringGrid4"));
        for (const char* b : {"3", "5", "3"})
            back.TypeCell(QString::fromLatin1(b));
        QVERIFY(back.TabTo("Button3"));
        back.Press();
        QCOMPARE(GridColumn(Widget<nm::MatrixGrid>(Form20, "StringGrid5")),
                 (QStringList{"1", "1", "1"}));
        QVERIFY(messages_->messages.isEmpty());
    }

    // The result grids (L, U, x, the inverse) are one Tab stop each, passed without a box; in
    // one of them the arrows move to a cell and show it whole, as a click does.
    void resultGridsAreSingleTabStops() {
        KeyboardDriver keys(Form20);
        EnterMatrix(keys, {{"2", "1"}, {"4", "4"}});
        ChooseMethod(keys, {}, "RadioButton1");
        QVERIFY(keys.TabTo("Button2"));
        keys.Press();
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit2")->text(), QStringLiteral("4"));
        QVERIFY(keys.TabTo("StringGrid5"));
        QVERIFY(keys.Next("Button3"));
        QVERIFY(keys.Next("StringGrid2"));
        QVERIFY(keys.Next("StringGrid3"));
        QVERIFY(keys.Next("StringGrid6"));
        QCoreApplication::processEvents();
        QVERIFY(messages_->messages.isEmpty());
        keys.Key(Qt::Key_Right);
        QTRY_COMPARE(messages_->messages.size(), 1);
        QCOMPARE(messages_->messages[0].title, QStringLiteral("Inv(A) (1 , 2)      "));
        QCOMPARE(messages_->messages[0].text, QStringLiteral("-0,25"));
    }
};

NM_WINDOW_TEST_MAIN(KeyboardDirectTest)
#include "keyboard_direct_test.moc"
