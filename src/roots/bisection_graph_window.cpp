// SPDX-License-Identifier: GPL-3.0-or-later
// The bisection graph: the equation over [A, B], the bounds and midpoints of each step.
#include "roots/bisection_graph_window.h"

namespace nm {

TForm5::TForm5(nm::RootWindow* owner)
    : RootGraphWindow(
          BracketingGraphProfile("Form5", QStringLiteral("Γραφική παράσταση - Μέθοδος διχοτόμησης"),
                                 QStringLiteral("Μέθοδος διχοτόμησης")),
          owner) {}

} // namespace nm
