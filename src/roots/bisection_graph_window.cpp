// SPDX-License-Identifier: GPL-3.0-or-later
// The bisection graph: the equation over [A, B], the bounds and midpoints of each step.
#include "roots/bisection_graph_window.h"

namespace nm {

namespace {

RootGraphProfile BisectionProfile() {
    return {
        .objectName = "Form5",
        .caption = QStringLiteral("Γραφική παράσταση - Μέθοδος διχοτόμησης"),
        .chartTitle = QStringLiteral("Μέθοδος διχοτόμησης"),
        .methodMenu = "N1",
        .solveItem = "N2",
        .viewMenu = "N3",
        .resultFields = {1, 2, 3, 4, 5},
        .lowerField = 6,
        .upperField = 7,
        .symmetric = false,
        .lowerMark = {.prefix = QStringLiteral("x1: "), .field = 6, .colour = kBoundMarkColour},
        .upperMark = {.prefix = QStringLiteral("x2: "), .field = 7, .colour = kBoundMarkColour},
        .stepMarks = {{.prefix = QStringLiteral("x1: "), .field = 4, .colour = kBoundMarkColour},
                      {.prefix = QStringLiteral("x2: "), .field = 5, .colour = kBoundMarkColour},
                      {.prefix = QStringLiteral("Ρίζα: "), .field = 1, .colour = kRootMarkColour}}};
}

} // namespace

TForm5::TForm5(nm::RootWindow* owner) : RootGraphWindow(BisectionProfile(), owner) {}

} // namespace nm
