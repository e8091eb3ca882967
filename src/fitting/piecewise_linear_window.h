// SPDX-License-Identifier: GPL-3.0-or-later
// The piecewise linear interpolation window: segment formulas, evaluation at a point, graph.
#pragma once

#include <array>

#include "fitting/point_rows_window.h"

namespace nm {

class TForm29 : public PointRowsWindow {
    Q_OBJECT
  public:
    TForm29();

    // The count's "Εντάξει": opens the rows and segment rows of the count.
    void BitBtn1Click();
    // "Εκτέλεση": the checks, then the segment formulas S0(x) … ; the evaluation group and the
    // graph command open whether or not the checks passed.
    void Button1Click();
    void N2Click();
    // The evaluation group's "Εντάξει": the value at the typed x.
    void Button3Click();
    void Button2Click() override;
    // A new graph window of the points joined by straight lines.
    void N12Click();
    void FormHide() override;

    QLabel* SegmentLabel(int i) const { return labels_[static_cast<std::size_t>(i)]; }

    QGroupBox* GroupBox4 = nullptr; // the evaluation group
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Edit28 = nullptr;
    QLineEdit* Edit29 = nullptr;
    QPushButton* Button3 = nullptr;
    QAction* N12 = nullptr;

    QAction* GraphCommand() const override { return N12; }

  private:
    std::array<QLabel*, kMaxSegments> labels_{};
};

} // namespace nm
