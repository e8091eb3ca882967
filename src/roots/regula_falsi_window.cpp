// The regula falsi window: narrows a bracketing interval [A, B] by the chord's zero.
#include "roots/regula_falsi_window.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/controls.h"
#include "common/numeric_field.h"
#include "roots/engine/regula_falsi.h"
#include "roots/equation_window.h"
#include "roots/root_graphs.h"

namespace {

nm::RootWindowSetup Setup() {
    nm::RootWindowSetup s;
    s.objectName = "Form4";
    s.caption = QStringLiteral("Μέθοδος Regula falsi");
    s.clientSize = QSize(857, 441);
    s.stepRadioName = "RadioButton1";
    s.directRadioName = "RadioButton2";
    s.modeGroupTitle = QStringLiteral("Τρόπος επίλυσης");
    s.startCaption = QStringLiteral("Εκκίνηση μεθόδου ");
    s.iterationsCaption = QStringLiteral("Αριθμός επαναλήψεων :");
    s.rootCaption = QStringLiteral("Εξαγόμενη ρίζα: ");
    s.graphCaption = QStringLiteral("Γραφική παράσταση...");
    s.descriptionPage = QStringLiteral("description_of_regula_falsi_method.htm");
    s.usagePage = QStringLiteral("usage_of_regula_falsi_method.htm");
    return s;
}

} // namespace

TForm4::TForm4(QWidget* parent) : RootWindow(Setup(), parent) {
    QWidget* o = OptionsGroup();
    QLabel* heading =
        nm::MakeLabel(o, "Label7", QStringLiteral("Όρια ριζών μεθόδου"), QRect(12, 22, 280, 20));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    nm::MakeLabel(o, "Label8", QStringLiteral("Α"), QRect(14, 52, 18, 20));
    WatchSettingsField(AddEdit(o, 6, QRect(34, 50, 110, 24), false));
    nm::MakeLabel(o, "Label9", QStringLiteral("Β"), QRect(160, 52, 18, 20));
    WatchSettingsField(AddEdit(o, 7, QRect(180, 50, 110, 24), false));

    QLabel* condition =
        nm::MakeLabel(o, "Label12", QStringLiteral("Συνθήκη για τα όρια"), QRect(12, 92, 0, 20));
    condition->setFont(bold);
    condition->adjustSize();
    nm::MakeLabel(o, "Label16", QStringLiteral(" (Πρεπει να ισχύει)"),
                  QRect(condition->x() + condition->width() + 2, 92, 140, 20));
    nm::MakeLabel(o, "Label10", QStringLiteral("F(α)"), QRect(14, 120, 60, 20));
    AddEdit(o, 8, QRect(12, 142, 118, 24), true);
    nm::MakeLabel(o, "Label5", QStringLiteral("*"), QRect(135, 144, 10, 20));
    nm::MakeLabel(o, "Label11", QStringLiteral("F(β)"), QRect(150, 120, 60, 20));
    AddEdit(o, 9, QRect(148, 142, 118, 24), true);
    nm::MakeLabel(o, "Label6", QStringLiteral("< 0"), QRect(271, 144, 28, 20));

    QWidget* r = ResultsGroup();
    nm::MakeLabel(r, "Label4", QStringLiteral("Όρια τελικής επανάληψης:"),
                  QRect(440, nm::kResultRow0 + 2, 300, 20));
    AddEdit(r, 4, QRect(440, nm::kResultRow1, 180, 24), true);
    AddEdit(r, 5, QRect(630, nm::kResultRow1, 180, 24), true);
}

QList<QLineEdit*> TForm4::SettingsFields() const {
    return {Edit(6), Edit(7), Edit(10), Edit(11)};
}

void TForm4::SettingsConfirmed() {
    nm::SetFieldNumber(Edit(8), EvaluateEquation(nm::FieldFloat(Edit(6))));
    nm::SetFieldNumber(Edit(9), EvaluateEquation(nm::FieldFloat(Edit(7))));
}

void TForm4::ShowBounds(nm::BoundChange change, double lower, double upper) {
    if (change == nm::BoundChange::Unchanged)
        return;
    nm::SetFieldNumber(Edit(4), lower);
    nm::SetFieldNumber(Edit(5), upper);
}

void TForm4::RunDirect() {
    const double a = nm::FieldFloat(Edit(6));
    const double b = nm::FieldFloat(Edit(7));
    const int n = nm::FieldInt(Edit(10));
    const double eps = nm::FieldFloat(Edit(11));
    const nm::BracketRun run =
        nm::RunRegulaFalsi(Function(), a, b, n, eps, DirectRunObserver([this](double first) {
                               N3->setEnabled(true);
                               nm::SetFieldNumber(Edit(3), first);
                           }));
    if (run.conditionFailed) {
        ReportConditionFailure(true);
        return;
    }
    if (!run.abandoned) {
        ShowVerdict(run.verdict);
        nm::SetFieldNumber(Edit(1), run.last);
        nm::SetFieldCount(Edit(2), run.count);
        nm::SetFieldNumber(Edit(4), run.lower);
        nm::SetFieldNumber(Edit(5), run.upper);
    }
    Button3->setEnabled(false);
}

void TForm4::RunFirstStep() {
    const double a = nm::FieldFloat(Edit(6));
    const double b = nm::FieldFloat(Edit(7));
    const int n = nm::FieldInt(Edit(10));
    const double eps = nm::FieldFloat(Edit(11));
    const nm::BracketStep step =
        nm::RegulaFalsiFirstStep(Function(), a, b, n, eps, [this](double r) {
            N3->setEnabled(true);
            Button3->setEnabled(false);
            nm::SetFieldNumber(Edit(3), r);
            nm::SetFieldNumber(Edit(1), r);
        });
    if (step.conditionFailed) {
        ReportConditionFailure(false);
        return;
    }
    ShowBounds(step.change, step.lower, step.upper);
    nm::SetFieldCount(Edit(2), step.count);
    if (step.fault)
        std::rethrow_exception(step.fault);
    if (step.verdict)
        ShowVerdict(*step.verdict);
    else
        BeginStepping();
}

void TForm4::RunNextStep() {
    // Stepping carries its state in the fields, read back in this order.
    const int count = nm::FieldInt(Edit(2));
    const int n = nm::FieldInt(Edit(10));
    const double eps = nm::FieldFloat(Edit(11));
    const double a = nm::FieldFloat(Edit(4));
    const double b = nm::FieldFloat(Edit(5));
    const double previous = nm::FieldFloat(Edit(1));
    const nm::BracketStep step =
        nm::RegulaFalsiNextStep(Function(), count, n, eps, a, b, previous,
                                [this](double r) { nm::SetFieldNumber(Edit(1), r); });
    ShowBounds(step.change, step.lower, step.upper);
    nm::SetFieldCount(Edit(2), step.count);
    if (step.fault)
        std::rethrow_exception(step.fault);
    if (step.verdict) {
        ShowVerdict(*step.verdict);
        nm::SetFieldNumber(Edit(1), step.point);
        EndStepping();
    }
}

void TForm4::OpenGraph() {
    OpenRegulaFalsiGraph(this);
}
