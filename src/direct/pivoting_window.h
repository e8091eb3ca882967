// SPDX-License-Identifier: GPL-3.0-or-later
// The pivoting window: the exchanged matrix A' and the permutation P, handed back on "Εντάξει".
#pragma once

#include <QDialog>

#include "direct/engine/direct_methods.h"

class QLabel;
class QPushButton;
class QShowEvent;

namespace nm {

class MatrixGrid;

class TForm31 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm31(QWidget* parent = nullptr);

    // Shows A' and P of size n on top of the direct methods window.
    void ShowPivoting(const PivotResult& pivoted, int n);
    // Hides this window and gives A' and P to the direct methods window.
    void BitBtn1Click();

    QLabel* Label1 = nullptr;
    MatrixGrid* StringGrid1 = nullptr; // A'
    MatrixGrid* StringGrid2 = nullptr; // P
    QPushButton* BitBtn1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FitGrids();
};

} // namespace nm
