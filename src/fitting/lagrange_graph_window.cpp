// SPDX-License-Identifier: GPL-3.0-or-later
// The Lagrange graph: the polynomial between the smallest and the largest x, the points on F3.
#include "fitting/lagrange_graph_window.h"

#include "fitting/lagrange_window.h"

namespace nm {

namespace {

GraphSetup SetupOf(TForm18* owner) {
    // The caption's misspelt name is the window's own.
    return {.objectName = "Form36",
            .caption = QStringLiteral("Γραφική παράσταση - Παρεμβολή Langrange"),
            .chartTitle = QStringLiteral("Παρεμβολή Lagrange"),
            .owner = owner,
            .ownerGraphCommand = owner ? owner->N12 : nullptr};
}

std::function<TermList()> PolynomialOf(TForm18* owner) {
    if (!owner)
        return {};
    return [owner] { return owner->Polynomial(); };
}

} // namespace

TForm36::TForm36(TForm18* owner)
    : PolynomialGraphWindow(SetupOf(owner), owner, PolynomialOf(owner),
                            {.pointsItem = "N3", .showGridItem = "N4", .hideGridItem = "N5"}) {}

void OpenLagrangeGraph(TForm18* owner) {
    if (owner)
        ShowAndBuild(new TForm36(owner));
}

} // namespace nm
