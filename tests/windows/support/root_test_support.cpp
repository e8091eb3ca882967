// Shared helpers of the root-finding window tests: the equation entry, the settings step, lookups.
#include "root_test_support.h"

#include <QCheckBox>
#include <QListWidget>
#include <QtTest>

#include "app/window_set.h"
#include "linear/linear_windows.h"
#include "roots/roots_windows.h"
#include "roots/equation_window.h"
#include "roots/roots_windows.h"

void ChooseEquationType(int row) {
    EXISOSEIS->BitBtn2Click();
    Child<QListWidget>(EXISOSEIS, "ListBox1")->setCurrentRow(row);
    EXISOSEIS->ListBox1Click();
    EXISOSEIS->Button1Click();
}

void EnterPolynomial(const QStringList& coefficients) {
    static const char* const fields[8] = {"Edit1", "Edit2", "Edit3", "Edit4",
                                          "Edit5", "Edit6", "Edit8", "Edit9"};
    ChooseEquationType(0);
    Child<QLineEdit>(EXISOSEIS, "Edit7")->setText(QString::number(coefficients.size() - 1));
    EXISOSEIS->Button2Click();
    for (int i = 0; i < coefficients.size(); ++i)
        Child<QLineEdit>(EXISOSEIS, fields[i])->setText(coefficients[i]);
    EXISOSEIS->BitBtn1Click();
}

void AcceptPolynomial(const QStringList& coefficients) {
    EnterPolynomial(coefficients);
    QVERIFY(nm::EquationReady());
}

void CompareMessage(const RecordedMessage& m, const QString& text, const QString& title,
                    nm::MessageIcon icon) {
    QCOMPARE(m.text, text);
    QCOMPARE(m.title, title);
    QCOMPARE(m.icon, icon);
}

void RootWindowDriver::TypeSettings(const QString& first, const std::optional<QString>& second,
                                    const QString& n, const QString& eps) const {
    Child<QCheckBox>(window_(), "CheckBox1")->setChecked(true);
    Child<QCheckBox>(window_(), "CheckBox2")->setChecked(true);
    Field("Edit6")->setText(first);
    if (second)
        Field("Edit7")->setText(*second);
    Field("Edit10")->setText(n);
    Field("Edit11")->setText(eps);
}

void RootWindowDriver::Prepare(const QString& first, const std::optional<QString>& second,
                               const QString& n, const QString& eps, bool stepMode) const {
    TypeSettings(first, second, n, eps);
    Radio(stepMode ? stepRadio_ : directRadio_)->click();
    Button("Button1")->click();
    QVERIFY(Button("Button3")->isEnabled());
}
