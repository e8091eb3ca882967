// SPDX-License-Identifier: GPL-3.0-or-later
// The Newton interpolation graph: the polynomial between the smallest and the largest x, the
// points on F3.
#include "fitting/newton_interpolation_graph_window.h"

namespace nm {

namespace {

GraphSetup SetupOf(PointEntryWindow* owner) {
    return {.objectName = "Form37",
            .caption = QStringLiteral("Γραφική παράσταση - Παρεμβολή Newton"),
            .chartTitle = QStringLiteral("Παρεμβολή Newton"),
            .owner = owner,
            .ownerGraphCommand = owner ? owner->GraphCommand() : nullptr};
}

} // namespace

TForm37::TForm37(PointEntryWindow* owner, const PolynomialSource* polynomial)
    : PolynomialGraphWindow(SetupOf(owner), owner, polynomial,
                            {.pointsItem = "N5", .showGridItem = "N3", .hideGridItem = "N4"}) {}

void OpenNewtonInterpolationGraph(PointEntryWindow* owner, const PolynomialSource* polynomial) {
    if (owner)
        ShowAndBuild(new TForm37(owner, polynomial));
}

} // namespace nm
