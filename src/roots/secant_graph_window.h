// SPDX-License-Identifier: GPL-3.0-or-later
// The secant graph: the equation over the starting interval, stepped from the graph with F3.
#pragma once

#include "roots/root_graph_window.h"

namespace nm {

class TForm14 : public RootGraphWindow {
    Q_OBJECT
  public:
    // A new graph owned by its method window; its creation handler acts on the owner at once.
    explicit TForm14(nm::RootWindow* owner);

    void N2Click() { SolveClick(); }
    void N4Click() { ShowGridClick(); }
    void N5Click() { HideGridClick(); }
};

} // namespace nm
