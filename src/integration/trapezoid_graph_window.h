// SPDX-License-Identifier: GPL-3.0-or-later
// The trapezoid graph: the integrand of the last trapezoid run and its trapezoids.
#pragma once

#include "common/graph_window.h"
#include "integration/engine/integrands.h"

class QLineSeries;

namespace nm {

// What the graph draws: the last trapezoid run of the trapezoid/Simpson window.
struct TrapezoidPlot {
    int k = 1;
    IntegrandParameters parameters;
    double lower = 0.0;
    double upper = 0.0;
    double h = 0.0;
};

class TForm35 : public GraphWindow {
    Q_OBJECT
  public:
    // A new graph owned by the trapezoid/Simpson window; closing it disables that window's
    // graph command.
    TForm35(QWidget* owner, QAction* ownerGraphCommand);

    // The graph builder: the curve every 0,001 from X_α to X_β, a vertical line from the axis
    // to each node, and the line that joins the tops of the nodes, all within the vertical
    // range the chart starts with. False when the student stopped a long curve.
    bool Plot(const TrapezoidPlot& plot);

    void N2Click() { SetGridVisible(true); }
    void N3Click() { SetGridVisible(false); }

    QLineSeries* Series1() { return Curve(); }
    QLineSeries* Series2();
    QLineSeries* Series3();

  protected:
    void ChartBuilt() override;

  private:
    QLineSeries* series2_ = nullptr;
    QLineSeries* series3_ = nullptr;
};

} // namespace nm
