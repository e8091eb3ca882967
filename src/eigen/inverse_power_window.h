// SPDX-License-Identifier: GPL-3.0-or-later
// The inverse power method window: the smallest eigenvalue, solved through the direct methods.
#pragma once

#include <optional>

#include "common/method_window.h"
#include "eigen/engine/inverse_power.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QHideEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace nm {

class IterationHistoryWindow;
class MatrixGrid;

class TForm23 : public MethodWindow {
    Q_OBJECT
  public:
    TForm23();

    // Handlers, named after control and event.
    void Button1Click();                           // the dimension step
    void Button2Click();                           // the run (also N2, F5, while disabled)
    void CheckBox1Click();                         // step mode
    void N8Click();                                // step mode from the menu
    void Edit2Change();                            // the iterations edited
    void StringGrid1SetEditText(int row, int col); // a matrix cell edited
    void StringGrid2SetEditText(int row, int col); // a vector cell edited
    void FormHide();

    // Steps made in the step run in progress; 0 between runs.
    int StepCount() const { return k_; }

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit1 = nullptr; // the dimension
    QLineEdit* Edit2 = nullptr; // the iterations
    QLineEdit* Edit3 = nullptr; // hidden: μ = m / x_p
    QLineEdit* Edit4 = nullptr; // λ = x_p / m
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    MatrixGrid* StringGrid1 = nullptr; // A
    MatrixGrid* StringGrid2 = nullptr; // the eigenvector
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* N6 = nullptr;
    QAction* N8 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void BuildControls();
    void BuildMenu();
    // Empties the matrix, the results and the iterations, and offers a fresh direct run.
    void Reset();

    // The window's controls as the engine reads them, and back.
    InversePanel ReadPanel() const;
    void WritePanel(const InversePanel& panel);

    // The direct-methods window as this method's linear solver.
    static LinearSolver Solver();

    int k_ = 0;
    bool placed_ = false;
    // The steps of the last run, shown in the history window.
    PowerHistory powerHistory_;
    IterationHistoryWindow* history_ = nullptr;

  public:
    IterationHistoryWindow* History() const { return history_; }
};

} // namespace nm
