// SPDX-License-Identifier: GPL-3.0-or-later
// The piecewise linear graph: the points in red, joined by straight red lines in increasing x.
#pragma once

#include "common/graph_window.h"

namespace nm {

class PointEntryWindow;

class TForm38 : public GraphWindow {
    Q_OBJECT
  public:
    // A new graph owned by the piecewise linear window (null for a graph of nothing).
    explicit TForm38(PointEntryWindow* owner);

    // What the graph request draws: the owner's n points, and the polyline through
    // them. Throws a conversion failure of a count or point text.
    void Build();
    void N2Click() { SetGridVisible(true); }
    void N3Click() { SetGridVisible(false); }

  protected:
    void ChartBuilt() override;

  private:
    PointEntryWindow* TheOwner() const;
};

// The graph request of the piecewise linear window: a new graph, shown, then drawn; a failure
// while drawing leaves the window open with what it drew and shows the error report.
void OpenPiecewiseLinearGraph(PointEntryWindow* owner);

} // namespace nm
