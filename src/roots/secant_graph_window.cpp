// SPDX-License-Identifier: GPL-3.0-or-later
// The secant graph: the equation between X0 and X1, the points of each step.
#include "roots/secant_graph_window.h"

namespace nm {

namespace {

// Builds the description RootGraphWindow draws from, keyed to the secant window's numbered fields:
// 6 and 7 are X0 and X1 and bound the plot, 3 holds the first step's root, 4 the point before the
// last and 1 the extracted root. The three step marks use those same fields, so renumbering a
// field in TForm6 must be matched here.
RootGraphProfile SecantProfile() {
    return {
        .objectName = "Form14",
        .caption = QStringLiteral("Γραφική παράσταση - Μέθοδος Τέμνουσας"),
        .chartTitle = QStringLiteral("Μέθοδος Τέμνουσας"),
        .methodMenu = "N1",
        .solveItem = "N2",
        .viewMenu = "N3",
        .resultFields = {1, 2, 3, 4},
        .lowerField = 6,
        .upperField = 7,
        .symmetric = false,
        .lowerMark = {.prefix = QStringLiteral("x0: "), .field = 6, .colour = kBoundMarkColour},
        .upperMark = {.prefix = QStringLiteral("x1: "), .field = 7, .colour = kBoundMarkColour},
        .stepMarks = {
            {.prefix = QStringLiteral("Ρίζα 1ης επανάληψης: "),
             .field = 3,
             .colour = kRootMarkColour},
            {.prefix = QStringLiteral("x: "), .field = 4, .colour = kBoundMarkColour},
            {.prefix = QStringLiteral("Εξαγόμενη Ρίζα: "), .field = 1, .colour = kRootMarkColour}}};
}

} // namespace

// The profile is built afresh for each graph, and the owner is the secant window whose fields the
// profile's numbers refer to.
TForm14::TForm14(nm::RootWindow* owner) : RootGraphWindow(SecantProfile(), owner) {}

} // namespace nm
