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

// The window that takes the pivoted matrices back on "Εντάξει".
class PivotingOwner {
  public:
    // A := A', U := A', L := P; the method is to be chosen again.
    virtual void TakePivotedMatrix(const TextGrid& exchanged, const TextGrid& permutation) = 0;

  protected:
    ~PivotingOwner() = default;
};

class TForm31 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm31(PivotingOwner* owner, QWidget* parent = nullptr);

    // Shows A' and P of size n on top of the direct methods window.
    void ShowPivoting(const PivotResult& pivoted, int n);
    // Hides this window and gives A' and P to its owner.
    void BitBtn1Click();

    QLabel* Label1 = nullptr;
    MatrixGrid* StringGrid1 = nullptr; // A'
    MatrixGrid* StringGrid2 = nullptr; // P
    QPushButton* BitBtn1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FitGrids();

    PivotingOwner* owner_;
};

} // namespace nm
