// SPDX-License-Identifier: GPL-3.0-or-later
// The recursive trapezoid window: the integrand, the number of levels and the list T_0 … T_N.
#pragma once

#include "integration/table_run_window.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nm {

class IntegrandPanel;
class StringGrid;

class TForm40 : public TableRunWindow {
    Q_OBJECT
  public:
    TForm40();

    void Button1Click();
    void Button4Click();
    void CheckBox1Click();
    // Runs whenever the window becomes the active one: a fresh start after every visit to
    // another window, the help viewer and About included.
    void FormActivate();
    // Clears the window for a new list; the selected integrand and its field set stay.
    void Reset() override;

    IntegrandPanel* Panel() const { return panel_; }

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button4 = nullptr;
    StringGrid* StringGrid1 = nullptr;
    QAction* N3 = nullptr;

  private:
    void BuildControls();
    void BuildMenu();

    IntegrandPanel* panel_ = nullptr;
};

} // namespace nm
