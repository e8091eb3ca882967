// SPDX-License-Identifier: GPL-3.0-or-later
// The bisection window: halves a bracketing interval [A, B] of the shared equation.
#include "roots/bisection_window.h"

#include "roots/engine/bisection.h"
#include "roots/root_graphs.h"

namespace nm {

namespace {

// Everything the shared root window takes from the bisection method: object and control names,
// captions, help pages, and the method tag recorded in the run history.
nm::RootWindowSetup Setup() {
    nm::RootWindowSetup s;
    s.objectName = "Form3";
    s.caption = QStringLiteral("Μέθοδος διχοτόμησης");
    s.clientSize = QSize(825, 435);
    s.stepRadioName = "RadioButton3";
    s.directRadioName = "RadioButton4";
    s.modeGroupTitle = QStringLiteral("Τρόπος Επίλυσης");
    s.startCaption = QStringLiteral("Εκκίνηση μεθόδου ");
    s.iterationsCaption = QStringLiteral("Αριθμός επαναλήψεων :");
    s.rootCaption = QStringLiteral("Εξαγόμενη ρίζα:");
    s.graphCaption = QStringLiteral("Γραφική παράσταση...");
    s.descriptionPage = QStringLiteral("description_of_bisect_method.htm");
    s.usagePage = QStringLiteral("usage_of_bisect_method.htm");
    s.historyMethod = nm::RunMethod::Bisection;
    return s;
}

// Plugs the bisection engine into BracketingWindow, whose RunDirect, RunFirstStep and RunNextStep
// call run, firstStep and nextStep. The final-bound fields sit at x 430 and 610, each 170 wide
// with a 10-pixel gap. With rootAgainAfterVerdict false, Edit1 keeps the point the step's callback
// wrote.
nm::BracketingMethod Method() {
    return {.run = nm::RunBisection,
            .firstStep = nm::BisectionFirstStep,
            .nextStep = nm::BisectionNextStep,
            .openGraph = OpenBisectionGraph,
            .conditionCaption = QStringLiteral("Συνθήκη για τα όρια "),
            .conditionNoteName = "Label33",
            .conditionNote = QStringLiteral("(Πρεπει να ισχύει)"),
            .boundsX = 430,
            .boundsWidth = 170,
            .rootAgainAfterVerdict = false};
}

} // namespace

TForm3::TForm3(QWidget* parent) : BracketingWindow(Setup(), Method(), parent) {}

} // namespace nm
