// SPDX-License-Identifier: GPL-3.0-or-later
// The Romberg window: the integrand, the two stopping conditions and the whole Romberg table.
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

class TForm39 : public TableRunWindow {
    Q_OBJECT
  public:
    TForm39();

    void Button1Click();
    void CheckBox1Click();
    void CheckBox2Click();
    // Clears the window for a new table; the selected integrand and its field set stay.
    void Reset() override;

    IntegrandPanel* Panel() const { return panel_; }

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QPushButton* Button1 = nullptr;
    StringGrid* StringGrid1 = nullptr;
    QAction* N3 = nullptr;

  private:
    void BuildControls();
    void BuildMenu();
    void SetRunEnabled(bool enabled);

    IntegrandPanel* panel_ = nullptr;
};

} // namespace nm
