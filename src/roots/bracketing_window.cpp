// SPDX-License-Identifier: GPL-3.0-or-later
// The common window of the two bracketing methods (bisection, regula falsi): bounds A and B,
// the sign condition f(A)*f(B) < 0, and the final bounds among the results.
#include "roots/bracketing_window.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/controls.h"
#include "common/numeric_field.h"
#include "roots/equation_model.h"

namespace nm {

BracketingWindow::BracketingWindow(const RootWindowSetup& setup, const BracketingMethod& method,
                                   QWidget* parent)
    : RootWindow(setup, parent), method_(method) {
    QWidget* o = OptionsGroup();
    QLabel* heading =
        MakeLabel(o, "Label7", QStringLiteral("Όρια ριζών μεθόδου"), QRect(12, 22, 280, 20));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    MakeLabel(o, "Label8", QStringLiteral("Α"), QRect(14, 52, 18, 20));
    // A and B are fields 6 and 7, read by both run modes.
    WatchSettingsField(AddEdit(o, 6, QRect(34, 50, 110, 24), false));
    MakeLabel(o, "Label9", QStringLiteral("Β"), QRect(160, 52, 18, 20));
    WatchSettingsField(AddEdit(o, 7, QRect(180, 50, 110, 24), false));

    // Made with zero width and then sized to its text, so the note can be placed 2 pixels after
    // the caption's actual width.
    QLabel* condition = MakeLabel(o, "Label12", method.conditionCaption, QRect(12, 92, 0, 20));
    condition->setFont(bold);
    condition->adjustSize();
    MakeLabel(o, method.conditionNoteName, method.conditionNote,
              QRect(condition->x() + condition->width() + 2, 92, 140, 20));
    MakeLabel(o, "Label10", QStringLiteral("F(α)"), QRect(14, 120, 60, 20));
    // Fields 8 and 9 are read-only; SettingsConfirmed fills them with f(A) and f(B).
    AddEdit(o, 8, QRect(12, 142, 118, 24), true);
    MakeLabel(o, "Label5", QStringLiteral("*"), QRect(135, 144, 10, 20));
    MakeLabel(o, "Label11", QStringLiteral("F(β)"), QRect(150, 120, 60, 20));
    AddEdit(o, 9, QRect(148, 142, 118, 24), true);
    MakeLabel(o, "Label6", QStringLiteral("< 0"), QRect(271, 144, 28, 20));

    QWidget* r = ResultsGroup();
    const int x = method.boundsX, w = method.boundsWidth;
    MakeLabel(r, "Label4", QStringLiteral("Όρια τελικής επανάληψης:"),
              QRect(x, kResultRow0 + 2, 300, 20));
    AddEdit(r, 4, QRect(x, kResultRow1, w, 24), true);
    AddEdit(r, 5, QRect(x + w + 10, kResultRow1, w, 24), true);
}

QList<QLineEdit*> BracketingWindow::SettingsFields() const {
    // A and B, plus fields 10 and 11, which the runs read as the iteration limit n and the
    // tolerance eps.
    return {Edit(6), Edit(7), Edit(10), Edit(11)};
}

void BracketingWindow::SettingsConfirmed() {
    // Shows f(A) and f(B), so the student can see whether their product is below zero before a
    // run.
    SetFieldNumber(Edit(8), EvaluateEquation(FieldFloat(Edit(6))));
    SetFieldNumber(Edit(9), EvaluateEquation(FieldFloat(Edit(7))));
}

void BracketingWindow::ShowBounds(BoundChange change, double lower, double upper) {
    if (change == BoundChange::Unchanged)
        return;
    SetFieldNumber(Edit(4), lower);
    SetFieldNumber(Edit(5), upper);
}

void BracketingWindow::RunDirect() {
    const double a = FieldFloat(Edit(6));
    const double b = FieldFloat(Edit(7));
    const int n = FieldInt(Edit(10));
    const double eps = FieldFloat(Edit(11));
    // The callback runs once a first point exists: it enables N3 and shows the point in field 3.
    const BracketRun run =
        method_.run(Function(), a, b, n, eps, DirectRunObserver([this](double first) {
                        N3->setEnabled(true);
                        SetFieldNumber(Edit(3), first);
                    }));
    // A failed sign condition returns before Button3 is touched. An abandoned run shows no results
    // but still disables Button3.
    if (run.conditionFailed) {
        ReportConditionFailure(true);
        return;
    }
    if (!run.abandoned) {
        ShowVerdict(run.verdict);
        SetFieldNumber(Edit(1), run.last);
        SetFieldCount(Edit(2), run.count);
        SetFieldNumber(Edit(4), run.lower);
        SetFieldNumber(Edit(5), run.upper);
    }
    Button3->setEnabled(false);
}

void BracketingWindow::RunFirstStep() {
    const double a = FieldFloat(Edit(6));
    const double b = FieldFloat(Edit(7));
    const int n = FieldInt(Edit(10));
    const double eps = FieldFloat(Edit(11));
    const BracketStep step = method_.firstStep(Function(), a, b, n, eps, [this](double point) {
        N3->setEnabled(true);
        Button3->setEnabled(false);
        SetFieldNumber(Edit(3), point);
        SetFieldNumber(Edit(1), point);
    });
    // The step is recorded before the condition is tested, so the history also gets a step that
    // failed its condition.
    RecordStep(step.iteration);
    if (step.conditionFailed) {
        ReportConditionFailure(false);
        return;
    }
    ShowBounds(step.change, step.lower, step.upper);
    SetFieldCount(Edit(2), step.count);
    // A fault is rethrown only after the bounds and count of the step are shown.
    if (step.fault)
        std::rethrow_exception(step.fault);
    if (step.verdict)
        ShowVerdict(*step.verdict);
    else
        BeginStepping();
}

void BracketingWindow::RunNextStep() {
    // Stepping carries its state in the fields, read back in this order.
    const int count = FieldInt(Edit(2));
    const int n = FieldInt(Edit(10));
    const double eps = FieldFloat(Edit(11));
    const double a = FieldFloat(Edit(4));
    const double b = FieldFloat(Edit(5));
    const double previous = FieldFloat(Edit(1));
    const BracketStep step =
        method_.nextStep(Function(), count, n, eps, a, b, previous,
                         [this](double point) { SetFieldNumber(Edit(1), point); });
    RecordStep(step.iteration);
    // ShowBounds leaves fields 4 and 5 alone when the step reports no change to the bounds.
    ShowBounds(step.change, step.lower, step.upper);
    SetFieldCount(Edit(2), step.count);
    if (step.fault)
        std::rethrow_exception(step.fault);
    if (step.verdict) {
        ShowVerdict(*step.verdict);
        // When set, the root field is rewritten with the step's point after the verdict, replacing
        // what the callback wrote.
        if (method_.rootAgainAfterVerdict)
            SetFieldNumber(Edit(1), step.point);
        EndStepping();
    }
}

void BracketingWindow::OpenGraph() {
    method_.openGraph(this);
}

} // namespace nm
