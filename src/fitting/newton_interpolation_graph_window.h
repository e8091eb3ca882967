// SPDX-License-Identifier: GPL-3.0-or-later
// The Newton interpolation graph: the polynomial between the smallest and the largest x, the
// points on F3.
#pragma once

#include "fitting/polynomial_graph_window.h"

namespace nm {

class TForm37 : public PolynomialGraphWindow {
    Q_OBJECT
  public:
    // A new graph owned by the Newton interpolation window (null for a graph of nothing).
    TForm37(PointEntryWindow* owner, const PolynomialSource* polynomial);

    void N5Click() { ShowPoints(); }
    void N3Click() { SetGridVisible(true); }
    void N4Click() { SetGridVisible(false); }
};

// The graph request of the Newton interpolation window.
void OpenNewtonInterpolationGraph(PointEntryWindow* owner, const PolynomialSource* polynomial);

} // namespace nm
