// SPDX-License-Identifier: GPL-3.0-or-later
// The regula falsi graph: the equation over [A, B], the bounds and chord points of each step.
#include "roots/regula_falsi_graph_window.h"

namespace nm {

TForm15::TForm15(nm::RootWindow* owner)
    : RootGraphWindow(BracketingGraphProfile(
                          "Form15", QStringLiteral("Γραφική παράσταση - Μέθοδος Regula Falsi"),
                          QStringLiteral("Μέθοδος Regula Falsi")),
                      owner) {}

} // namespace nm
