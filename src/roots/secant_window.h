// SPDX-License-Identifier: GPL-3.0-or-later
// The secant window: follows secants from two starting values X0 and X1.
#pragma once

#include "roots/root_window.h"

namespace nm {

class TForm6 : public nm::RootWindow {
    Q_OBJECT
  public:
    explicit TForm6(QWidget* parent = nullptr);

  protected:
    QList<QLineEdit*> SettingsFields() const override;
    void SettingsConfirmed() override;
    void RunDirect() override;
    void RunFirstStep() override;
    void RunNextStep() override;
    void OpenGraph() override;
};

} // namespace nm
