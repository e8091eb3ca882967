// SPDX-License-Identifier: GPL-3.0-or-later
// The Lagrange graph: the polynomial between the smallest and the largest x, the points on F3.
#include "fitting/lagrange_graph_window.h"

namespace nm {

namespace {

GraphSetup SetupOf(PointEntryWindow* owner) {
    // The caption's misspelt name is the window's own.
    return {.objectName = "Form36",
            .caption = QStringLiteral("Γραφική παράσταση - Παρεμβολή Langrange"),
            .chartTitle = QStringLiteral("Παρεμβολή Lagrange"),
            .owner = owner,
            .ownerGraphCommand = owner ? owner->GraphCommand() : nullptr};
}

} // namespace

TForm36::TForm36(PointEntryWindow* owner, const PolynomialSource* polynomial)
    : PolynomialGraphWindow(SetupOf(owner), owner, polynomial,
                            {.pointsItem = "N3", .showGridItem = "N4", .hideGridItem = "N5"}) {}

void OpenLagrangeGraph(PointEntryWindow* owner, const PolynomialSource* polynomial) {
    if (owner)
        ShowAndBuild(new TForm36(owner, polynomial));
}

} // namespace nm
