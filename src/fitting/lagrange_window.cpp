// SPDX-License-Identifier: GPL-3.0-or-later
// The Lagrange interpolation window: the polynomial through 2 to 8 points in powers of x, its
// value at a typed x, and its graph.
#include "fitting/lagrange_window.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "common/activation_tracker.h"
#include "common/controls.h"
#include "common/handler_guard.h"
#include "common/message_box.h"
#include "common/numeric_field.h"
#include "fitting/engine/lagrange.h"
#include "fitting/lagrange_graph_window.h"

namespace nm {

namespace {

constexpr QSize kClientSize(860, 418);
// 860 − 224 = 636. The evaluation group placed at left 216 with this width ends at 852, inside the
// 860-wide client.
constexpr int kResultGroupWidth = 860 - 224;

PointRowsProfile Profile() {
    return {.objectName = "Form18",
            .caption = QStringLiteral("Παρεμβολή Lagrange"),
            .clientSize = kClientSize,
            .resultGroupTitle = QStringLiteral("  Εξαγωγή πολυωνύμου  "),
            .resultGroupHeight = 340,
            .runButtonTop = 300,
            .runCaption = QStringLiteral("  Εκτέλεση"),
            .chapterCaption = QStringLiteral("  Μενού..."),
            .mainCaption = QStringLiteral("  Κύριο μενού..."),
            .exitCaption = QStringLiteral("   Έξοδος"),
            .descriptionPage =
                QStringLiteral("descritpion_of_lagrange_interpolation_polynominals.htm"),
            .usagePage = QStringLiteral("usage_of_lagrange_interpolation_polynominals.htm")};
}

} // namespace

TForm18::TForm18() : PointRowsWindow(Profile()) {
    Label4 = MakeLabel(GroupBox3, "Label4", QStringLiteral("P(x) ="), QRect(12, 32, 50, 17));
    // The field runs from 62 to 62 + 560 = 622 within the result group.
    Edit26 = MakeEdit(GroupBox3, "Edit26", QRect(62, 30, kResultGroupWidth - 76, 21), true);
    PolynomialView =
        MakePolynomialView(GroupBox3, QRect(12, 64, kResultGroupWidth - 26, 222), Edit26);

    const EvaluationGroup evaluation =
        MakeEvaluationGroup(Client(), {.geometry = QRect(216, 352, kResultGroupWidth, 58)});
    GroupBox4 = evaluation.group;
    Label5 = evaluation.xLabel;
    Edit28 = evaluation.x;
    Label6 = evaluation.valueLabel;
    Edit29 = evaluation.value;
    Button3 = evaluation.button;
    // These controls stay disabled until a count is accepted (Label4) or a polynomial is built
    // (the evaluation controls).
    for (QWidget* control :
         std::initializer_list<QWidget*>{Label4, Label5, Label6, Edit28, Edit29, Button3})
        control->setEnabled(false);

    BuildPointMenus([this](QMenu* method) {
        N12 = AddCommand(method, "N12", QStringLiteral("Γραφική παράσταση..."),
                         QKeySequence(Qt::CTRL | Qt::Key_G), [this] { N12Click(); });
        // The graph command is enabled only after a build in Button1Click.
        N12->setEnabled(false);
    });

    ConnectGuarded(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ConnectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // Each activation of the window disables the graph command again, through FormActivate.
    WatchFormActivation(this, [this] { FormActivate(); });
}

void TForm18::ForgetPolynomial() {
    // Polynomial() hands this list to graph windows, so once it is cleared they see an empty list.
    polynomial_.clear();
    // A graph of a polynomial no longer shown would draw nothing the window can tell of.
    N12->setEnabled(false);
}

void TForm18::BitBtn1Click() {
    const CountCheck count = CheckLagrangeCount(ToStd(Edit25->text()), CountStep::Accept);
    if (!count.accepted) {
        // A refused count may carry no message. In that case nothing is shown and the window stays
        // as it was.
        if (count.refusal)
            ShowMessage(*count.refusal);
        return;
    }
    // The rows are emptied, and the polynomial built from them goes with its text.
    ForgetPolynomial();
    for (QLineEdit* field : {Edit26, Edit28, Edit29})
        field->clear();
    OpenRows(count.n, true);
    // Only the first two point fields are enabled here, matching the smallest count of 2.
    for (QWidget* control : std::initializer_list<QWidget*>{
             Label1, Label2, Label4, PointX(0), PointX(1), PointY(0), PointY(1), Edit26, Button1,
             Button2, GroupBox1, GroupBox3, GroupBox4})
        control->setEnabled(true);
    N2->setEnabled(true);
    PointX(0)->setFocus();
}

void TForm18::Button1Click() {
    // The count is read from Edit25 again, so a count changed after it was accepted is the one
    // this run checks. Every message is shown, in order, before the result is looked at.
    const InterpolationRun run = RunLagrange(ToStd(Edit25->text()), Fields());
    for (const Message& message : run.messages)
        ShowMessage(message);
    if (!run.Built())
        return;
    // The list is kept, so evaluation and graphs use this run's polynomial even if the point
    // fields change afterwards.
    polynomial_ = run.polynomial;
    Edit26->setText(FromStd(run.text));
    // A text longer than its field is read from its highest power.
    Edit26->setCursorPosition(0);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Label5, Label6, Edit28, Edit29, Button3})
        control->setEnabled(true);
    N12->setEnabled(true);
}

void TForm18::N2Click() {
    // Clicking the button emits its clicked signal, so the same connected handler runs as for a
    // mouse click.
    Button1->click();
}

void TForm18::Button3Click() {
    // The value comes from the stored polynomial, not from the point fields.
    const EvaluationRun value = EvaluatePolynomialAt(polynomial_, ToStd(Edit28->text()));
    if (value.refusal) {
        ShowMessage(*value.refusal);
        return;
    }
    Edit29->setText(FromStd(value.valueText));
}

void TForm18::Button2Click() {
    // The count stays: the same rows are typed again.
    ForgetPolynomial();
    EmptyRows();
    for (QLineEdit* field : {Edit26, Edit28, Edit29})
        field->clear();
    // Label4, Edit26 and the point rows stay enabled, so the same rows can be filled and run
    // again.
    for (QWidget* control :
         std::initializer_list<QWidget*>{Label5, Label6, Edit28, Edit29, Button3})
        control->setEnabled(false);
}

void TForm18::N12Click() {
    // The window is both the owner of the graph and the source of its polynomial, and each call
    // opens a new graph window.
    OpenLagrangeGraph(this, this);
}

void TForm18::FormShow() {
    ForgetPolynomial();
    EmptyRows();
    // Unlike the clearing button, this also empties the count field, so a new count must be
    // accepted.
    for (QLineEdit* field : {Edit26, Edit28, Edit29, Edit25})
        field->clear();
    // The rows keep the visibility of the last count; the groups wait for a new one.
    for (QWidget* control :
         std::initializer_list<QWidget*>{Label5, Label6, Edit28, Edit29, Button3, Button2,
                                         GroupBox1, GroupBox4, GroupBox3, Button1})
        control->setEnabled(false);
    // Without an accepted count, the menu's run command stays off.
    N2->setEnabled(false);
}

void TForm18::FormActivate() {
    // Only the graph command is touched here; the stored polynomial and the evaluation group keep
    // their state.
    N12->setEnabled(false);
}

} // namespace nm
