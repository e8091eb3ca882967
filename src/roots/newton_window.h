// SPDX-License-Identifier: GPL-3.0-or-later
// The Newton-Raphson window: iterates x - f(x)/f'(x) on the shared polynomial from one X0.
#pragma once

#include <random>

#include "roots/root_window.h"

namespace nm {

class TForm7 : public nm::RootWindow {
    Q_OBJECT
  public:
    explicit TForm7(QWidget* parent = nullptr);

    // "Τυχαία": a whole starting value from 0 to 10.
    void Button4Click();

  protected:
    QList<QLineEdit*> SettingsFields() const override;
    bool ConfirmPrecheck() override;
    bool RefusesSettings() const override;
    void SettingsConfirmed() override;
    void BeforeStart() override;
    void RunDirect() override;
    void RunFirstStep() override;
    void RunNextStep() override;
    bool SettingsChangeEndsStepping() const override { return false; }
    void OpenGraph() override;

  private:
    // -X0 and f(-X0), then f'(X0) and f(X0).
    void ShowStartValues(double x0);

    // The settings as the start read them.
    double x0_ = 0.0;
    int limit_ = 0;
    double eps_ = 0.0;
    std::mt19937 random_;
};

} // namespace nm
