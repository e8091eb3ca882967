// The regula falsi window: narrows a bracketing interval [A, B] by the chord's zero.
#pragma once

#include "roots/root_window.h"

class TForm4 : public nm::RootWindow {
    Q_OBJECT
  public:
    explicit TForm4(QWidget* parent = nullptr);

  protected:
    QList<QLineEdit*> SettingsFields() const override;
    void SettingsConfirmed() override;
    void RunDirect() override;
    void RunFirstStep() override;
    void RunNextStep() override;
    void OpenGraph() override;

  private:
    // Writes the bounds of a step; a zero sign product leaves both fields as they were.
    void ShowBounds(nm::BoundChange change, double lower, double upper);
};
