// SPDX-License-Identifier: GPL-3.0-or-later
// The secant window: follows secants from two starting values X0 and X1.
#include "roots/secant_window.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/controls.h"
#include "common/numeric_field.h"
#include "roots/engine/secant.h"
#include "roots/equation_model.h"
#include "roots/root_graphs.h"

namespace nm {

namespace {

// Collects what RootWindow needs to build the shared controls: captions, the two help pages, the
// names of the two mode radio buttons and the method tag under which runs are recorded.
nm::RootWindowSetup Setup() {
    nm::RootWindowSetup s;
    s.objectName = "Form6";
    s.caption = QStringLiteral("Μέθοδος τέμνουσας");
    s.clientSize = QSize(857, 433);
    s.stepRadioName = "RadioButton1";
    s.directRadioName = "RadioButton2";
    s.modeGroupTitle = QStringLiteral("Τρόπος Επίλυσης");
    s.startCaption = QStringLiteral("Εκκίνηση μεθόδου");
    s.iterationsCaption = QStringLiteral("Αριθμός επαναλήψεων:");
    s.rootCaption = QStringLiteral("Εξαγόμενη ρίζα: ");
    s.graphCaption = QStringLiteral("Γραφική Παράσταση...");
    s.descriptionPage = QStringLiteral("description_of_secant_method.htm");
    s.usagePage = QStringLiteral("usage_of_secant_method.htm");
    s.historyMethod = nm::RunMethod::Secant;
    return s;
}

} // namespace

// Lays out the secant-specific options: X0 and X1 as fields 6 and 7, watched so that editing them
// affects the settings, and F(X0) and F(X1) as fields 8 and 9. Fields 8 and 9 show the sign
// condition F(X0)·F(X1) < 0 that a run checks.
TForm6::TForm6(QWidget* parent) : RootWindow(Setup(), parent) {
    QWidget* o = OptionsGroup();
    QLabel* heading =
        nm::MakeLabel(o, "Label7", QStringLiteral("Αρχικές ρίζες μεθόδου"), QRect(12, 22, 280, 20));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    nm::MakeLabel(o, "Label8", QStringLiteral("Χ0"), QRect(14, 52, 24, 20));
    WatchSettingsField(AddEdit(o, 6, QRect(40, 50, 104, 24), false));
    nm::MakeLabel(o, "Label9", QStringLiteral("Χ1"), QRect(156, 52, 24, 20));
    WatchSettingsField(AddEdit(o, 7, QRect(182, 50, 108, 24), false));

    // The label is created with zero width and sized after the bold font is set, so that the next
    // label can start two pixels past the measured bold text.
    QLabel* condition =
        nm::MakeLabel(o, "Label12", QStringLiteral("Συνθήκη για τις ρίζες "), QRect(12, 92, 0, 20));
    condition->setFont(bold);
    condition->adjustSize();
    nm::MakeLabel(o, "Label16", QStringLiteral("(Πρεπει να ισχύει)"),
                  QRect(condition->x() + condition->width() + 2, 92, 140, 20));
    nm::MakeLabel(o, "Label10", QStringLiteral("F(Χ0)"), QRect(14, 120, 60, 20));
    AddEdit(o, 8, QRect(12, 142, 118, 24), true);
    nm::MakeLabel(o, "Label5", QStringLiteral("*"), QRect(135, 144, 10, 20));
    nm::MakeLabel(o, "Label11", QStringLiteral("F(Χ1)"), QRect(150, 120, 60, 20));
    AddEdit(o, 9, QRect(148, 142, 118, 24), true);
    nm::MakeLabel(o, "Label6", QStringLiteral("< 0"), QRect(271, 144, 28, 20));

    // Field 4 holds the previous point; stepping also reads its state back from this field, so it
    // must exist before any run.
    AddResultRow("Label4", QStringLiteral("Προηγούμενη ριζα:"), 4, 440, nm::kResultRow0, 150, 190);
}

// Iterations (10) and tolerance (11) come from the common controls; fields 8 and 9 are left out
// because they are computed here, not typed.
QList<QLineEdit*> TForm6::SettingsFields() const {
    return {Edit(6), Edit(7), Edit(10), Edit(11)};
}

// Fills F(X0) and F(X1) by evaluating the equation at the confirmed starting values, so the sign
// condition shown matches what a run will test.
void TForm6::SettingsConfirmed() {
    nm::SetFieldNumber(Edit(8), nm::EvaluateEquation(nm::FieldFloat(Edit(6))));
    nm::SetFieldNumber(Edit(9), nm::EvaluateEquation(nm::FieldFloat(Edit(7))));
}

// Runs the whole method at once. The observer fires with the first step's point, which enables N3
// and fills field 3 before the run ends. A failed sign condition returns early with Button3 still
// enabled. An abandoned run writes no results, but Button3 is still disabled.
void TForm6::RunDirect() {
    const double x0 = nm::FieldFloat(Edit(6));
    const double x1 = nm::FieldFloat(Edit(7));
    const int n = nm::FieldInt(Edit(10));
    const double eps = nm::FieldFloat(Edit(11));
    const nm::SecantRun run =
        nm::RunSecant(Function(), x0, x1, n, eps, DirectRunObserver([this](double first) {
                          N3->setEnabled(true);
                          nm::SetFieldNumber(Edit(3), first);
                      }));
    if (run.conditionFailed) {
        ReportConditionFailure(true);
        return;
    }
    if (!run.abandoned) {
        // The point before the last is shown before the verdict, the rest after it.
        nm::SetFieldNumber(Edit(4), run.previous);
        ShowVerdict(run.verdict);
        nm::SetFieldCount(Edit(2), run.count);
        nm::SetFieldNumber(Edit(1), run.last);
    }
    Button3->setEnabled(false);
}

// Performs only the first secant step. The step is recorded even when the sign condition fails.
void TForm6::RunFirstStep() {
    const double x0 = nm::FieldFloat(Edit(6));
    const double x1 = nm::FieldFloat(Edit(7));
    const int n = nm::FieldInt(Edit(10));
    const double eps = nm::FieldFloat(Edit(11));
    const nm::SecantStep step = nm::SecantFirstStep(Function(), x0, x1, n, eps);
    RecordStep(step.iteration);
    if (step.conditionFailed) {
        ReportConditionFailure(false);
        return;
    }
    // All fields are written before any fault is rethrown, so the error is raised with the partial
    // state on screen.
    N3->setEnabled(true);
    Button3->setEnabled(false);
    nm::SetFieldNumber(Edit(4), step.previous);
    nm::SetFieldNumber(Edit(3), step.point);
    nm::SetFieldNumber(Edit(1), step.point);
    nm::SetFieldCount(Edit(2), step.count);
    if (step.fault)
        std::rethrow_exception(step.fault);
    // With no verdict yet, stepping begins and later presses go to RunNextStep.
    if (step.verdict)
        ShowVerdict(*step.verdict);
    else
        BeginStepping();
}

// Each step takes its state only from the text of fields 11, 4, 1, 2 and 10. Editing those fields
// between steps therefore changes how the run continues.
void TForm6::RunNextStep() {
    // Stepping carries its state in the fields, read back in this order.
    const double eps = nm::FieldFloat(Edit(11));
    const double previous = nm::FieldFloat(Edit(4));
    const double last = nm::FieldFloat(Edit(1));
    const int count = nm::FieldInt(Edit(2));
    const int n = nm::FieldInt(Edit(10));
    const nm::SecantStep step = nm::SecantNextStep(Function(), count, n, eps, previous, last);
    RecordStep(step.iteration);
    // As in the first step, the new state is written before a fault is rethrown.
    nm::SetFieldNumber(Edit(4), step.previous);
    nm::SetFieldNumber(Edit(1), step.point);
    nm::SetFieldCount(Edit(2), step.count);
    if (step.fault)
        std::rethrow_exception(step.fault);
    // Stepping ends only once a verdict exists; otherwise the next press continues from the fields
    // just written.
    if (step.verdict) {
        ShowVerdict(*step.verdict);
        EndStepping();
    }
}

// The graph is opened with this window as its owner.
void TForm6::OpenGraph() {
    OpenSecantGraph(this);
}

} // namespace nm
