// SPDX-License-Identifier: GPL-3.0-or-later
// The regula falsi graph: the equation over [A, B], the bounds and chord points of each step.
#include "roots/regula_falsi_graph_window.h"

namespace nm {

namespace {

RootGraphProfile RegulaFalsiProfile() {
    return {
        .objectName = "Form15",
        .caption = QStringLiteral("Γραφική παράσταση - Μέθοδος Regula Falsi"),
        .chartTitle = QStringLiteral("Μέθοδος Regula Falsi"),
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

TForm15::TForm15(nm::RootWindow* owner) : RootGraphWindow(RegulaFalsiProfile(), owner) {}

} // namespace nm
