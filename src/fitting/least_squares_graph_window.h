// SPDX-License-Identifier: GPL-3.0-or-later
// The least-squares graph: the fitted line between its crossing point and the largest x, and the
// points on request (F3).
#pragma once

#include <array>

#include "common/graph_window.h"

class QLineEdit;

namespace nm {

class TForm16;

class TForm34 : public GraphWindow {
    Q_OBJECT
  public:
    // A new graph owned by the least-squares window (null for a graph of nothing).
    explicit TForm34(TForm16* owner);

    // The table of the owner's 20 point fields, X1 … X10 then Y1 … Y10, that F3 reads.
    void FormCreate();
    // What the graph request draws: the range, the axes and the sampled line, with A
    // and B read back from the owner's texts. Throws a conversion, arithmetic or axis failure.
    void Build();
    // "Εμφάνιση σημείων...": adds the owner's n points to Series2; each use adds them again.
    void N3Click();
    void N4Click() { SetGridVisible(true); }
    void N5Click() { SetGridVisible(false); }

  private:
    TForm16* TheOwner() const;

    std::array<QLineEdit*, 20> pointFields_{};
};

// The graph request of the least-squares window: a new graph, shown, then drawn; a failure while
// drawing leaves the window open with what it drew and shows the error report.
void OpenLeastSquaresGraph(TForm16* owner);

} // namespace nm
