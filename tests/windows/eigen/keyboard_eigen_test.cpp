// SPDX-License-Identifier: GPL-3.0-or-later
// Eigenvalues by keyboard alone: the power method and the shifted power method, one panel each,
// and the inverse power method, from the dimension to the eigenvalue and its eigenvector.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/window_set.h"
#include "common/matrix_grid.h"
#include "common/panel_colours.h"
#include "direct/direct_window.h"
#include "direct/direct_windows.h"
#include "eigen/eigen_windows.h"
#include "eigen/inverse_power_window.h"
#include "eigen/power_window.h"
#include "support/keyboard_driver.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

using namespace nm;

namespace {

bool IsActive(QGroupBox* panel) {
    return PanelColour(panel) == ButtonFaceColour();
}

const QList<QStringList> kDiagonal{{"2", "0"}, {"0", "1"}};

} // namespace

class KeyboardEigenTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { EnsureWindowSet(); }
    void init() { HideAllWindows(); }
    void cleanup() { HideAllWindows(); }

    // diag(2, 1) from (1; 1), three iterations: λ = 2 and the second component halved three
    // times. The panel's controls come in the order they stand, input before output.
    void powerMethod() {
        MessageRecorder messages;
        KeyboardDriver keys(Form22);
        QVERIFY(keys.TabTo("Edit1"));
        keys.Type(QStringLiteral("2"));
        QVERIFY(keys.Next("Button1"));
        keys.Press();
        QCOMPARE(Widget<QLabel>(Form22, "Label1")->text(), QStringLiteral("Πίνακας : 2 X 2"));
        QVERIFY(keys.Next("Edit3"));
        keys.Type(QStringLiteral("3"));
        QVERIFY(keys.Next("CheckBox1"));
        QVERIFY(keys.Next("StringGrid1"));
        keys.TypeCells(kDiagonal);
        QVERIFY(keys.At("Button4"));
        QVERIFY(keys.Next("Edit2"));
        QVERIFY(keys.Next("Button2"));
        keys.Press();
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Widget<nm::MatrixGrid>(Form22, "StringGrid1")->Text(1, 1), QStringLiteral("2"));
        QCOMPARE(Widget<QLineEdit>(Form22, "Edit2")->text(), QStringLiteral("2"));
        QCOMPARE(GridColumn(Widget<nm::MatrixGrid>(Form22, "StringGrid2")),
                 (QStringList{"1", "0,125"}));
        QVERIFY(IsActive(Widget<QGroupBox>(Form22, "GroupBox5")));
        // A finished run waits for a change; the copy to the shifted panel is there to take.
        QVERIFY(!Widget<QPushButton>(Form22, "Button2")->isEnabled());
        QVERIFY(Widget<QPushButton>(Form22, "Button4")->isEnabled());
        // The run button gave its focus back to the panel's dimension field.
        QVERIFY(keys.At("Edit1"));
    }

    // The shifted panel, reached by Tab past the basic one, run with F5: diag(2, 1) shifted by
    // 1 is diag(1, 0), whose eigenvector from (1; 1) is (1; 0) after one iteration.
    void shiftedPowerMethod() {
        MessageRecorder messages;
        KeyboardDriver keys(Form22);
        QVERIFY(keys.TabTo("Edit7"));
        // Coming in by Tab makes it the panel in use, which F5 runs.
        QVERIFY(IsActive(Widget<QGroupBox>(Form22, "GroupBox6")));
        QVERIFY(!IsActive(Widget<QGroupBox>(Form22, "GroupBox5")));
        keys.Type(QStringLiteral("2"));
        QVERIFY(keys.Next("Button6"));
        keys.Press();
        QCOMPARE(Widget<QLabel>(Form22, "Label7")->text(), QStringLiteral("Πίνακας : 2 X 2"));
        QVERIFY(keys.Next("Edit6"));
        keys.Type(QStringLiteral("1"));
        QVERIFY(keys.Next("Edit4"));
        keys.Type(QStringLiteral("1"));
        QVERIFY(keys.Next("CheckBox2"));
        QVERIFY(keys.Next("StringGrid4"));
        keys.TypeCells(kDiagonal);
        QVERIFY(keys.At("Button5"));
        keys.Key(Qt::Key_F5);
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Widget<QLineEdit>(Form22, "Edit5")->text(), QStringLiteral("0,5"));
        QCOMPARE(GridColumn(Widget<nm::MatrixGrid>(Form22, "StringGrid5")),
                 (QStringList{"1", "0"}));
        QVERIFY(!Widget<QPushButton>(Form22, "Button3")->isEnabled());
        QVERIFY(Widget<QPushButton>(Form22, "Button5")->isEnabled());
        // The basic panel was left alone.
        QVERIFY(Widget<QLineEdit>(Form22, "Edit2")->text().isEmpty());
    }

    // diag(4, 2) from (1; 1), one iteration through the direct methods: the smallest
    // eigenvalue 2, with (0,5; 1).
    void inversePowerMethod() {
        MessageRecorder messages;
        KeyboardDriver keys(Form23);
        QVERIFY(keys.At("Edit1"));
        keys.Type(QStringLiteral("2"));
        QVERIFY(keys.Next("Button1"));
        keys.Press();
        QCOMPARE(Widget<QLabel>(Form23, "Label3")->text(), QStringLiteral("Πίνακας 2 X 2"));
        QVERIFY(keys.Next("Edit2"));
        keys.Type(QStringLiteral("1"));
        QVERIFY(keys.Next("CheckBox1"));
        QVERIFY(keys.Next("StringGrid1"));
        keys.TypeCells({{"4", "0"}, {"0", "2"}});
        // The start vector (1; 1) as the dimension step wrote it: Tab walks its two cells.
        QVERIFY(keys.At("StringGrid2"));
        QCOMPARE(GridColumn(Widget<nm::MatrixGrid>(Form23, "StringGrid2")),
                 (QStringList{"1", "1"}));
        QVERIFY(keys.Next("StringGrid2"));
        QVERIFY(keys.Next("Edit4"));
        QVERIFY(keys.Next("Button2"));
        keys.Press();
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Widget<QLineEdit>(Form23, "Edit4")->text(), QStringLiteral("2"));
        QCOMPARE(GridColumn(Widget<nm::MatrixGrid>(Form23, "StringGrid2")),
                 (QStringList{"0,5", "1"}));
        // A direct run waits for a change before it runs again; the solver behind it is clear.
        QVERIFY(!Widget<QPushButton>(Form23, "Button2")->isEnabled());
        QCOMPARE(Widget<QLineEdit>(Form20, "Edit3")->text(), QStringLiteral("0"));
        QVERIFY(!Form20->isVisible());
    }
};

NM_WINDOW_TEST_MAIN(KeyboardEigenTest)
#include "keyboard_eigen_test.moc"
