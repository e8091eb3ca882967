// SPDX-License-Identifier: GPL-3.0-or-later
// The piecewise linear interpolation window: segment formulas, evaluation at a point, graph.
#include "fitting/piecewise_linear_window.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <exception>

#include "common/controls.h"
#include "common/handler_guard.h"
#include "common/message_box.h"
#include "common/numeric_field.h"
#include "fitting/engine/piecewise_linear.h"
#include "fitting/piecewise_linear_graph_window.h"

namespace nm {

namespace {

// Runs the piecewise linear interpolation window, going from count to rows to segment formulas to
// evaluation and graph. The constructor adds the S0(x) … S6(x) labels beside the segment fields,
// the evaluation group and the graph command N12, and leaves them closed. BitBtn1Click opens n
// rows and n−1 segment rows. Button1Click and Button3Click each read the count text from Edit25
// again and pass every row's text to the engine, so the count that counts is whatever Edit25 holds
// at that moment. FormHide puts everything back into the closed state the constructor set up.
PointRowsProfile Profile() {
    return {.objectName = "Form29",
            .caption = QStringLiteral("Τμηματικά γραμμική παρεμβολή"),
            .clientSize = QSize(644, 418),
            .resultGroupTitle = QStringLiteral("  Εξαγωγή γραμμικού spline  "),
            .segmentLeft = 90,
            .segmentWidth = 314,
            .runCaption = QStringLiteral("  Εκτέλεση"),
            .chapterCaption = QStringLiteral("  Μενού..."),
            .mainCaption = QStringLiteral("  Κύριο μενού..."),
            .exitCaption = QStringLiteral("  Έξοδος"),
            .descriptionPage = QStringLiteral("description_of_piecewise_linear_interpolation.htm"),
            .usagePage = QStringLiteral("usage_of_piecewise_linear_interpolation.htm")};
}

} // namespace

// Label i is named Label(7+i) and sits 2 pixels below segment row i; for example i=3 gives
// Label10, "S3(x)    =" at top 38+3·32+2 = 136. Only S0 is visible before a count is accepted, and
// none is enabled.
TForm29::TForm29() : PointRowsWindow(Profile()) {
    for (int i = 0; i < kMaxSegments; ++i) {
        const QByteArray name = QStringLiteral("Label%1").arg(7 + i).toLatin1();
        labels_[static_cast<std::size_t>(i)] =
            MakeLabel(GroupBox3, name.constData(), QStringLiteral("S%1(x)    =").arg(i),
                      QRect(12, SegmentRowTop(i) + 2, 76, 17));
        labels_[static_cast<std::size_t>(i)]->setVisible(i == 0);
        labels_[static_cast<std::size_t>(i)]->setEnabled(false);
    }

    // The evaluation group is kept in this window's own fields so that Button3Click, Button2Click
    // and FormHide can reach it. The group stays disabled until a run.
    const EvaluationGroup evaluation =
        MakeEvaluationGroup(Client(), {.geometry = QRect(216, 352, 420, 58)});
    GroupBox4 = evaluation.group;
    Label5 = evaluation.xLabel;
    Edit28 = evaluation.x;
    Label6 = evaluation.valueLabel;
    Edit29 = evaluation.value;
    Button3 = evaluation.button;
    GroupBox4->setEnabled(false);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Label5, Label6, Edit28, Edit29, Button3})
        control->setEnabled(false);

    // N12 follows the run command in the Method menu and stays disabled until Button1Click enables
    // it.
    BuildPointMenus([this](QMenu* method) {
        N12 = AddCommand(method, "N12", QStringLiteral("Γραφική παράσταση..."),
                         QKeySequence(Qt::CTRL | Qt::Key_G), [this] { N12Click(); });
        N12->setEnabled(false);
    });

    ConnectGuarded(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ConnectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void TForm29::BitBtn1Click() {
    const CountCheck count = CheckSegmentCount(ToStd(Edit25->text()), CountStep::Accept);
    // A refused count without a refusal message returns silently, and nothing is opened.
    if (!count.accepted) {
        if (count.refusal)
            ShowMessage(*count.refusal);
        return;
    }
    for (QLineEdit* field : {Segment(0), Edit28, Edit29})
        field->clear();
    // A count of 4, for example, opens rows 0–3, segment fields 0–2 and labels S0–S2, and hides
    // the rest.
    OpenRows(count.n, true);
    OpenSegments(count.n - 1);
    for (int i = 0; i < kMaxSegments; ++i) {
        SegmentLabel(i)->setVisible(i < count.n - 1);
        SegmentLabel(i)->setEnabled(i < count.n - 1);
    }
    // This re-enables the groups and controls that the constructor and FormHide disabled.
    for (QWidget* control : std::initializer_list<QWidget*>{
             Label1, Label2, SegmentLabel(0), PointX(0), PointX(1), PointY(0), Segment(0),
             PointY(1), Button1, Button2, GroupBox1, GroupBox3, GroupBox4})
        control->setEnabled(true);
    N2->setEnabled(true);
    PointX(0)->setFocus();
}

void TForm29::Button1Click() {
    // The engine gets all eight rows and the count text, and it decides itself how many rows to
    // use.
    const PiecewiseRun run = RunPiecewiseLinear(ToStd(Edit25->text()), Fields());
    for (const Message& message : run.messages)
        ShowMessage(message);
    // Segment texts are written only when the run produced no message. At most kMaxSegments of
    // them are written, whatever the engine returns.
    if (run.messages.empty())
        for (std::size_t i = 0; i < run.segmentTexts.size() && i < kMaxSegments; ++i)
            Segment(static_cast<int>(i))->setText(FromStd(run.segmentTexts[i]));
    // These open even after a failed check, so evaluation and the graph can follow a run that
    // showed messages.
    for (QWidget* control :
         std::initializer_list<QWidget*>{Label6, Label5, Edit28, Edit29, Button3})
        control->setEnabled(true);
    N12->setEnabled(true);
}

void TForm29::N2Click() {
    // The menu's run command goes through the same path as pressing "Εκτέλεση".
    Button1->click();
}

void TForm29::Button3Click() {
    const PiecewiseValue value =
        EvaluatePiecewise(ToStd(Edit25->text()), Fields(), ToStd(Edit28->text()));
    // The value is shown first, so a value the engine produced stays visible even when a fault or
    // refusal follows. A fault is rethrown out of this handler before any refusal is shown.
    if (value.valueText)
        Edit29->setText(FromStd(*value.valueText));
    if (value.fault)
        std::rethrow_exception(value.fault);
    if (value.refusal)
        ShowMessage(*value.refusal);
}

void TForm29::Button2Click() {
    // The base empties the rows, the segments and the count; the evaluation fields are emptied
    // here.
    PointRowsWindow::Button2Click();
    Edit28->clear();
    Edit29->clear();
}

void TForm29::N12Click() {
    OpenPiecewiseLinearGraph(this);
}

void TForm29::FormHide() {
    // This calls the override, so the evaluation fields are emptied too. After that the window
    // returns to the constructor's state: two empty rows, one segment field and S0 visible, and
    // everything but the count disabled.
    Button2Click();
    for (QWidget* control : std::initializer_list<QWidget*>{Button3, Button2, Button1})
        control->setEnabled(false);
    N2->setEnabled(false);
    OpenRows(2, false);
    OpenSegments(1);
    for (int i = 0; i < kMaxSegments; ++i) {
        SegmentLabel(i)->setVisible(i == 0);
        SegmentLabel(i)->setEnabled(false);
    }
    Segment(0)->setEnabled(false);
    for (QWidget* control : std::initializer_list<QWidget*>{Label5, Label6, Edit28, Edit29})
        control->setEnabled(false);
}

} // namespace nm
