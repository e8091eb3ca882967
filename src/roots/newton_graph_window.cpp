// SPDX-License-Identifier: GPL-3.0-or-later
// The Newton-Raphson graph: the equation over [-X0, X0], the iterates of each step.
#include "roots/newton_graph_window.h"

namespace nm {

namespace {

RootGraphProfile NewtonProfile() {
    // The "Προβολή" pop-up comes first in this graph's names, so its F3 command is N3.
    return {
        .objectName = "Form33",
        .caption = QStringLiteral("Γραφική Παράσταση - Μέθοδος Newton"),
        .chartTitle = QStringLiteral("Μέθοδος Newton"),
        .methodMenu = "N2",
        .solveItem = "N3",
        .viewMenu = "N1",
        .resultFields = {1, 2, 3, 5, 7},
        .lowerField = 6,
        .upperField = 6,
        .symmetric = true,
        .lowerMark = {.prefix = QStringLiteral("-x0: "), .field = 6, .colour = kBoundMarkColour},
        .upperMark = {.prefix = QStringLiteral("x0: "), .field = 6, .colour = kBoundMarkColour},
        .stepMarks = {{.prefix = QStringLiteral("x1: "), .field = 3, .colour = kBoundMarkColour},
                      {.prefix = QStringLiteral("Ρίζα: "), .field = 1, .colour = kRootMarkColour}}};
}

} // namespace

TForm33::TForm33(nm::RootWindow* owner) : RootGraphWindow(NewtonProfile(), owner) {}

} // namespace nm
