// SPDX-License-Identifier: GPL-3.0-or-later
// The efficiency window: the method's root against the true root, as a percentage.
#include "roots/efficiency_window.h"

#include <QCloseEvent>
#include <QLineEdit>

#include "common/controls.h"
#include "common/handler_guard.h"
#include "common/message_box.h"
#include "common/numeric_field.h"
#include "roots/bisection_window.h"
#include "roots/engine/efficiency.h"
#include "roots/newton_window.h"
#include "roots/regula_falsi_window.h"
#include "roots/roots_windows.h"
#include "roots/secant_window.h"

namespace nm {

namespace {

// The root-finding windows in the order in which their extracted roots are looked at.
QList<QWidget*> RootWindows() {
    // Button1Click copies the root from the first of these windows that is visible, so when
    // several are open the earliest listed wins; null entries are skipped.
    return {Form3, Form4, Form6, Form7};
}

} // namespace

TEfficiencyForm::TEfficiencyForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("EfficiencyForm"));
    setWindowTitle(QStringLiteral("Αποδοτικότητα μεθόδου"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(353, 217);

    // Three rows of label and field, the computing button under the fields.
    GroupBox1 = nm::MakeGroup(this, "GroupBox1", QStringLiteral("Απόδοση"), {8, 4, 337, 168});
    Label1 =
        nm::MakeLabel(GroupBox1, "Label1", QStringLiteral("Πραγματική ρίζα"), {14, 30, 122, 22});
    Edit1 = nm::MakeEdit(GroupBox1, "Edit1", {140, 29, 181, 24});
    Label2 = nm::MakeLabel(GroupBox1, "Label2", QStringLiteral("Ρίζα μεθόδου"), {14, 62, 122, 22});
    Edit2 = nm::MakeEdit(GroupBox1, "Edit2", {140, 61, 181, 24}, true);
    Label3 =
        nm::MakeLabel(GroupBox1, "Label3", QStringLiteral("Αποδοτικότητα:"), {14, 94, 122, 22});
    Edit3 = nm::MakeEdit(GroupBox1, "Edit3", {140, 93, 163, 24}, true);
    Label4 = nm::MakeLabel(GroupBox1, "Label4", QStringLiteral("%"), {308, 94, 16, 22});
    Button1 = nm::MakeButton(GroupBox1, "Button1", QStringLiteral("ΑΠΟΤ"), {140, 128, 100, 30});
    BitBtn1 = nm::MakeButton(this, "BitBtn1", QStringLiteral("Εντάξει"), {250, 180, 95, 30});

    nm::ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    nm::ConnectGuarded(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TEfficiencyForm::Button1Click() {
    // The loop stops at the first visible window even if it has no Edit1 child, in which case
    // Edit2 keeps its previous text. With no visible window Edit2 is left as it was, and after a
    // close it is empty, so the check below reports it.
    for (QWidget* window : RootWindows()) {
        if (!window || !window->isVisible())
            continue;
        if (auto* root = window->findChild<QLineEdit*>(QStringLiteral("Edit1")))
            Edit2->setText(root->text());
        break;
    }
    // An empty or non-numeric field in either row shows the error and leaves the previous
    // efficiency in Edit3 untouched.
    if (Edit1->text().isEmpty() || Edit2->text().isEmpty() || !nm::FieldNumericCheck(Edit1) ||
        !nm::FieldNumericCheck(Edit2)) {
        nm::ShowMessage(QStringLiteral("Άδεια κελιά ή μη αποδεκτοί χαρακτήρες!"),
                        QStringLiteral("Προσοχή"), nm::MessageIcon::Error);
        return;
    }
    const double methodRoot = nm::FieldFloat(Edit2);
    const double trueRoot = nm::FieldFloat(Edit1);
    // For a true root of 2 and a method root of 1.9, the deviation is 0.1, which is 5% of 2, so
    // the result is about 95. A true root of 0 is a division by zero inside MethodEfficiency.
    nm::SetFieldNumber(Edit3, nm::MethodEfficiency(trueRoot, methodRoot));
}

void TEfficiencyForm::BitBtn1Click() {
    close();
}

void TEfficiencyForm::FormClose() {
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
}

// Closing is always accepted after the three fields are emptied, so the next opening starts blank.
void TEfficiencyForm::closeEvent(QCloseEvent* event) {
    nm::RunGuarded([this] { FormClose(); });
    event->accept();
}

} // namespace nm
