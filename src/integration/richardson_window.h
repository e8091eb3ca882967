// SPDX-License-Identifier: GPL-3.0-or-later
// The Richardson extrapolation window: the function, the point, two accuracies and the table.
#pragma once

#include "integration/engine/richardson.h"
#include "integration/table_run_window.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nm {

class FunctionSelector;
class StringGrid;

class TForm41 : public TableRunWindow {
    Q_OBJECT
  public:
    TForm41();

    void Button1Click();
    void N8Click();
    // Clears the fields and the table for the selected function and shows its fields.
    void Reset() override;

    FunctionSelector* Selector() const { return selector_; }

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* Button1 = nullptr;
    StringGrid* StringGrid1 = nullptr;
    QAction* N7 = nullptr;

  private:
    void BuildControls();
    void BuildMenu();
    void ShowTable(const RichardsonRows& rows);

    FunctionSelector* selector_ = nullptr;
};

} // namespace nm
