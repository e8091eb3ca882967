// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the root-finding window tests: the equation entry, the settings step, lookups.
#include "root_test_support.h"

#include <QCheckBox>
#include <QListWidget>
#include <QtTest>

#include "app/window_set.h"
#include "linear/linear_windows.h"
#include "roots/equation_model.h"
#include "roots/equation_window.h"
#include "roots/root_window.h"
#include "roots/roots_windows.h"

namespace {

// Entry i is the field of αi; Edit7 is skipped because it holds the order (see
// ApplyEquationOrder).
const char* const kCoefficientFields[kMaxOrder + 1] = {"Edit1", "Edit2", "Edit3", "Edit4",
                                                       "Edit5", "Edit6", "Edit8", "Edit9"};
// α0, α1, k0, k1 of a trigonometric equation.
const char* const kTrigonometricFields[4] = {"Edit1", "Edit2", "Edit10", "Edit11"};

} // namespace

// i is not checked: it must lie in 0 … kMaxOrder.
QLineEdit* CoefficientField(int i) {
    return Child<QLineEdit>(nm::EXISOSEIS, kCoefficientFields[i]);
}

void ApplyEquationType(EquationKind kind) {
    // The enum values are the list rows, so Trigonometric selects row 1.
    const int row = static_cast<int>(kind);
    auto* list = Child<QListWidget>(nm::EXISOSEIS, "ListBox1");
    list->setCurrentRow(row);
    list->item(row)->setSelected(true);
    // The slots are called directly, as the row click and the button click would call them, after
    // the row has been made current and selected.
    nm::EXISOSEIS->ListBox1Click();
    nm::EXISOSEIS->Button1Click();
}

void ApplyEquationOrder(const QString& order) {
    Child<QLineEdit>(nm::EXISOSEIS, "Edit7")->setText(order);
    nm::EXISOSEIS->Button2Click();
}

void EnterEquation(EquationKind kind, const QStringList& values, EntryWindow window) {
    // Cancelling first clears what an earlier test left in the entry window.
    nm::EXISOSEIS->BitBtn2Click();
    if (window == EntryWindow::Shown)
        nm::EXISOSEIS->show();
    ApplyEquationType(kind);
    if (kind == EquationKind::Polynomial) {
        // A failed QVERIFY returns from this function before OK is pressed. For example, values
        // {"1", "0", "-2"} apply order 2 and fill Edit1, Edit2, Edit3.
        QVERIFY(values.size() >= 2 && values.size() <= kMaxOrder + 1);
        ApplyEquationOrder(QString::number(values.size() - 1));
        for (int i = 0; i < values.size(); ++i)
            CoefficientField(i)->setText(values[i]);
    } else {
        // A trigonometric equation takes exactly four values, in the order of
        // kTrigonometricFields.
        QCOMPARE(values.size(), 4);
        for (int i = 0; i < 4; ++i)
            Child<QLineEdit>(nm::EXISOSEIS, kTrigonometricFields[i])->setText(values[i]);
    }
    nm::EXISOSEIS->BitBtn1Click();
}

void EnterPolynomial(const QStringList& coefficients, EntryWindow window) {
    EnterEquation(EquationKind::Polynomial, coefficients, window);
}

void AcceptPolynomial(const QStringList& coefficients, EntryWindow window) {
    EnterPolynomial(coefficients, window);
    QVERIFY(nm::EquationReady());
}

void CompareMessage(const RecordedMessage& m, const QString& text, const QString& title,
                    nm::MessageIcon icon) {
    QCOMPARE(m.text, text);
    QCOMPARE(m.title, title);
    QCOMPARE(m.icon, icon);
}

namespace {

// The object names of one root-finding window: its name, its two run-mode radio buttons, and
// whether Edit7 takes a second value.
struct RootWindowNames {
    const char* window;
    const char* stepRadio;
    const char* directRadio;
    bool twoValues;
};

const RootWindowNames kRootWindows[] = {
    {"Form3", "RadioButton3", "RadioButton4", true},
    {"Form4", "RadioButton1", "RadioButton2", true},
    {"Form6", "RadioButton1", "RadioButton2", true},
    {"Form7", "RadioButton1", "RadioButton2", false},
};

} // namespace

// Searches the table by name; an unknown name leaves stepRadio_ null and ends the program with
// qFatal.
RootWindowDriver::RootWindowDriver(const char* windowName) : windowName_(windowName) {
    for (const RootWindowNames& names : kRootWindows) {
        if (qstrcmp(names.window, windowName) == 0) {
            stepRadio_ = names.stepRadio;
            directRadio_ = names.directRadio;
            twoValues_ = names.twoValues;
        }
    }
    if (!stepRadio_)
        qFatal("no root-finding window named %s", windowName);
}

nm::RootWindow* RootWindowDriver::Window() const {
    // TopLevelWindow is asked on every call; a window that is missing or is not a RootWindow ends
    // the program.
    auto* window = qobject_cast<nm::RootWindow*>(TopLevelWindow(QString::fromLatin1(windowName_)));
    if (!window)
        qFatal("the window set has no root-finding window %s", windowName_);
    return window;
}

QLineEdit* RootWindowDriver::Field(const char* name) const {
    return Child<QLineEdit>(Window(), name);
}
QPushButton* RootWindowDriver::Button(const char* name) const {
    return Child<QPushButton>(Window(), name);
}
QRadioButton* RootWindowDriver::Radio(const char* name) const {
    return Child<QRadioButton>(Window(), name);
}
QAction* RootWindowDriver::Item(const char* name) const {
    return Child<QAction>(Window(), name);
}

void RootWindowDriver::TypeSettings(const QString& first, const std::optional<QString>& second,
                                    const QString& n, const QString& eps) const {
    Child<QCheckBox>(Window(), "CheckBox1")->setChecked(true);
    Child<QCheckBox>(Window(), "CheckBox2")->setChecked(true);
    Field("Edit6")->setText(first);
    if (second)
        Field("Edit7")->setText(*second);
    Field("Edit10")->setText(n);
    Field("Edit11")->setText(eps);
}

void RootWindowDriver::Prepare(const QString& first, const std::optional<QString>& second,
                               const QString& n, const QString& eps, bool stepMode) const {
    TypeSettings(first, second, n, eps);
    // The radio button is clicked rather than set with setChecked, so its click handlers run.
    Radio(stepMode ? stepRadio_ : directRadio_)->click();
    Button("Button1")->click();
    // Button3 being enabled is taken as the sign that Button1 accepted the settings. A failed
    // QVERIFY returns only from Prepare; the caller goes on unless it checks for the failure
    // itself.
    QVERIFY(Button("Button3")->isEnabled());
}
