// SPDX-License-Identifier: GPL-3.0-or-later
// The Newton-Raphson window: iterates x - f(x)/f'(x) on the shared polynomial from one X0.
#include "roots/newton_window.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/controls.h"
#include "common/handler_guard.h"
#include "common/message_box.h"
#include "common/numeric_field.h"
#include "roots/engine/newton.h"
#include "roots/equation_model.h"
#include "roots/root_graphs.h"

namespace nm {

namespace {

nm::RootWindowSetup Setup() {
    nm::RootWindowSetup s;
    s.objectName = "Form7";
    s.caption = QStringLiteral("Μέθοδος Newton");
    s.clientSize = QSize(857, 441);
    s.stepRadioName = "RadioButton1";
    s.directRadioName = "RadioButton2";
    s.modeGroupTitle = QStringLiteral("Τρόπος Επίλυσης");
    s.startCaption = QStringLiteral("  Εκκίνηση μεθόδου ");
    s.iterationsCaption = QStringLiteral("Αριθμός επαναλήψεων:");
    s.rootCaption = QStringLiteral("Εξαγόμενη ρίζα: ");
    s.graphCaption = QStringLiteral("Γραφική παράσταση...");
    s.descriptionPage = QStringLiteral("description_of_newton_raphson_method.htm");
    s.usagePage = QStringLiteral("usage_of_newton_raphson_method.htm");
    s.needsDerivative = true;
    s.historyMethod = nm::RunMethod::NewtonRaphson;
    return s;
}

const QString kErrorTitle = QStringLiteral("Σφάλμα");

} // namespace

TForm7::TForm7(QWidget* parent) : RootWindow(Setup(), parent), random_(std::random_device{}()) {
    QWidget* o = OptionsGroup();
    QLabel* heading =
        nm::MakeLabel(o, "Label7", QStringLiteral("Αρχική ρίζα μεθόδου"), QRect(12, 22, 280, 20));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    nm::MakeLabel(o, "Label8", QStringLiteral("Χ0"), QRect(14, 52, 24, 20));
    WatchSettingsField(AddEdit(o, 6, QRect(42, 50, 130, 24), false));
    QPushButton* random =
        nm::MakeButton(o, "Button4", QStringLiteral("Τυχαία"), QRect(184, 48, 106, 28));

    nm::MakeLabel(o, "Label6", QStringLiteral("Συνάρτηση"), QRect(12, 88, 130, 20))->setFont(bold);
    nm::MakeLabel(o, "Label9", QStringLiteral("F(X)"), QRect(14, 112, 44, 20));
    AddEdit(o, 8, QRect(62, 110, 228, 24), true);
    nm::MakeLabel(o, "Label5", QStringLiteral("Παράγωγος"), QRect(12, 144, 130, 20))->setFont(bold);
    nm::MakeLabel(o, "Label4", QStringLiteral("F'(X)"), QRect(14, 168, 44, 20));
    AddEdit(o, 4, QRect(62, 166, 228, 24), true);

    AddResultRow("Label10", QStringLiteral("-X0"), 7, 430, nm::kResultRow0, 70);
    AddResultRow("Label11", QStringLiteral("F(-X0)"), 5, 430, nm::kResultRow1, 70);

    nm::ConnectGuarded(random, &QPushButton::clicked, this, [this] { Button4Click(); });
}

void TForm7::Button4Click() {
    // The change of the text enables the confirmation like any other settings change.
    nm::SetFieldCount(Edit(6), static_cast<long long>(random_() % 11));
}

QList<QLineEdit*> TForm7::SettingsFields() const {
    return {Edit(6), Edit(10), Edit(11)};
}

bool TForm7::ConfirmPrecheck() {
    nm::EquationEntry* entry = nm::TheEquationEntry();
    if (!entry)
        return true;
    if (entry->HoldsTrigonometric()) {
        // The trigonometric form has no derivative here: withdraw it so nothing can be typed.
        entry->LockTrigonometricEntry();
        nm::ShowMessage(QStringLiteral("Μη Επιλεγμένη Συνάρτηση Ή Μη Αποδεκτοί Χαρακτήρες!"),
                        kErrorTitle, nm::MessageIcon::Error);
        return false;
    }
    // A straight line has no Newton step worth the name; it is refused whether its order is
    // the one in force or only typed into the order field.
    const nm::Equation& equation = nm::CurrentEquation();
    const bool lineInForce =
        equation.Type() == nm::EquationType::Polynomial && equation.Order() == 1;
    if (entry->OrderText() == QStringLiteral("1") || lineInForce) {
        nm::ShowMessage(QStringLiteral("Η εξίσωση ευθείας δεν είναι αποδεκτή στη Newton!"),
                        kErrorTitle, nm::MessageIcon::Error);
        return false;
    }
    return true;
}

bool TForm7::RefusesSettings() const {
    // X0 typed as the bare "0" (not "0,0") is refused once an equation has been applied.
    const nm::EquationEntry* entry = nm::TheEquationEntry();
    return entry && entry->FirstRowShown() && Edit(6)->text() == QStringLiteral("0");
}

void TForm7::ShowStartValues(double x0) {
    nm::SetFieldNumber(Edit(7), -x0);
    nm::SetFieldNumber(Edit(5), nm::EvaluateEquation(-x0));
    nm::SetFieldNumber(Edit(4), nm::EvaluateDerivative(x0));
    nm::SetFieldNumber(Edit(8), nm::EvaluateEquation(x0));
}

void TForm7::SettingsConfirmed() {
    ShowStartValues(nm::FieldFloat(Edit(6)));
    N3->setEnabled(true);
}

void TForm7::BeforeStart() {
    x0_ = nm::FieldFloat(Edit(6));
    ShowStartValues(x0_);
    limit_ = nm::FieldInt(Edit(10));
    eps_ = nm::FieldFloat(Edit(11));
}

void TForm7::RunDirect() {
    const nm::NewtonRun run = nm::RunNewton(
        Function(), Derivative(), x0_, limit_, eps_,
        DirectRunObserver([this](double first) { nm::SetFieldNumber(Edit(3), first); }));
    if (!run.abandoned) {
        ShowVerdict(run.verdict);
        // A zero derivative at X0 leaves no iterate: the root field shows where it stopped.
        nm::SetFieldNumber(Edit(1), run.last.value_or(x0_));
        nm::SetFieldCount(Edit(2), run.count);
    }
    Button3->setEnabled(false);
}

void TForm7::RunFirstStep() {
    Button3->setEnabled(false);
    const nm::NewtonStep step = nm::NewtonFirstStep(Function(), Derivative(), x0_, limit_, eps_);
    RecordStep(step.iteration);
    if (step.point) {
        nm::SetFieldNumber(Edit(3), *step.point);
        nm::SetFieldNumber(Edit(1), *step.point);
        nm::SetFieldCount(Edit(2), step.count);
    }
    if (step.fault)
        std::rethrow_exception(step.fault);
    if (!step.verdict) {
        BeginStepping();
        return;
    }
    ShowVerdict(*step.verdict);
    nm::SetFieldNumber(Edit(1), step.point.value_or(x0_));
    nm::SetFieldCount(Edit(2), step.count);
}

void TForm7::RunNextStep() {
    // Stepping carries its state in the fields, read back in this order.
    const double x = nm::FieldFloat(Edit(1));
    const int count = nm::FieldInt(Edit(2));
    const double eps = nm::FieldFloat(Edit(11));
    const int limit = nm::FieldInt(Edit(10));
    const nm::NewtonStep step = nm::NewtonNextStep(Function(), Derivative(), count, limit, eps, x);
    RecordStep(step.iteration);
    if (step.point) {
        nm::SetFieldNumber(Edit(1), *step.point);
        nm::SetFieldCount(Edit(2), step.count);
    }
    if (step.fault)
        std::rethrow_exception(step.fault);
    if (!step.verdict)
        return;
    ShowVerdict(*step.verdict);
    nm::SetFieldNumber(Edit(1), step.point.value_or(x));
    nm::SetFieldCount(Edit(2), step.count);
    EndStepping();
}

void TForm7::OpenGraph() {
    // Any failure while the graph is built gets this window's own message instead of the
    // general error report.
    try {
        OpenNewtonGraph(this);
    } catch (const std::exception&) {
        nm::ShowMessage(QStringLiteral("Αδύνατον η εμφάνιση της γραφικής παράστασης"), kErrorTitle,
                        nm::MessageIcon::Error);
    }
}

} // namespace nm
