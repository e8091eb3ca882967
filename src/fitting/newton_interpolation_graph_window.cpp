// SPDX-License-Identifier: GPL-3.0-or-later
// The Newton interpolation graph: the polynomial between the smallest and the largest x, the
// points on F3.
#include "fitting/newton_interpolation_graph_window.h"

#include "fitting/newton_interpolation_window.h"

namespace nm {

namespace {

GraphSetup SetupOf(TForm19* owner) {
    return {.objectName = "Form37",
            .caption = QStringLiteral("Γραφική παράσταση - Παρεμβολή Newton"),
            .chartTitle = QStringLiteral("Παρεμβολή Newton"),
            .owner = owner,
            .ownerGraphCommand = owner ? owner->N13 : nullptr};
}

std::function<TermList()> PolynomialOf(TForm19* owner) {
    if (!owner)
        return {};
    return [owner] { return owner->Polynomial(); };
}

} // namespace

TForm37::TForm37(TForm19* owner)
    : PolynomialGraphWindow(SetupOf(owner), owner, PolynomialOf(owner),
                            {.pointsItem = "N5", .showGridItem = "N3", .hideGridItem = "N4"}) {}

void OpenNewtonInterpolationGraph(TForm19* owner) {
    if (owner)
        ShowAndBuild(new TForm37(owner));
}

} // namespace nm
