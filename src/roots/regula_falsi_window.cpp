// SPDX-License-Identifier: GPL-3.0-or-later
// The regula falsi window: narrows a bracketing interval [A, B] by the chord's zero.
#include "roots/regula_falsi_window.h"

#include "roots/engine/regula_falsi.h"
#include "roots/root_graphs.h"

namespace nm {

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
    s.historyMethod = nm::RunMethod::RegulaFalsi;
    return s;
}

// Hands the regula falsi engine's whole-run, first-step and next-step functions and its graph
// opener to the shared bracketing window as plain function values, along with the condition note's
// name and text and the horizontal position and width of the bounds fields.
nm::BracketingMethod Method() {
    return {.run = nm::RunRegulaFalsi,
            .firstStep = nm::RegulaFalsiFirstStep,
            .nextStep = nm::RegulaFalsiNextStep,
            .openGraph = OpenRegulaFalsiGraph,
            .conditionCaption = QStringLiteral("Συνθήκη για τα όρια"),
            .conditionNoteName = "Label16",
            .conditionNote = QStringLiteral(" (Πρεπει να ισχύει)"),
            .boundsX = 440,
            .boundsWidth = 180,
            .rootAgainAfterVerdict = true};
}

} // namespace

// Everything this window does comes from the two descriptions above; the class adds no behaviour
// of its own.
TForm4::TForm4(QWidget* parent) : BracketingWindow(Setup(), Method(), parent) {}

} // namespace nm
