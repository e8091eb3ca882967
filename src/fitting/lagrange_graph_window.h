// SPDX-License-Identifier: GPL-3.0-or-later
// The Lagrange graph: the polynomial between the smallest and the largest x, the points on F3.
#pragma once

#include "fitting/polynomial_graph_window.h"

namespace nm {

class TForm36 : public PolynomialGraphWindow {
    Q_OBJECT
  public:
    // A new graph owned by the Lagrange window (null for a graph of nothing).
    TForm36(PointEntryWindow* owner, const PolynomialSource* polynomial);

    void N3Click() { ShowPoints(); }
    void N4Click() { SetGridVisible(true); }
    void N5Click() { SetGridVisible(false); }
};

// The graph request of the Lagrange window.
void OpenLagrangeGraph(PointEntryWindow* owner, const PolynomialSource* polynomial);

} // namespace nm
