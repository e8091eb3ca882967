// SPDX-License-Identifier: GPL-3.0-or-later
// The common window of the two bracketing methods (bisection, regula falsi): bounds A and B,
// the sign condition f(A)*f(B) < 0, and the final bounds among the results.
#pragma once

#include "roots/root_window.h"

namespace nm {

// What a bracketing method brings to the common window: its engine, its graph and the few
// captions and names in which the two windows differ.
struct BracketingMethod {
    BracketRun (*run)(const RootFunction&, double a, double b, int n, double eps,
                      const RunObserver&);
    BracketStep (*firstStep)(const RootFunction&, double a, double b, int n, double eps,
                             const PointShown&);
    BracketStep (*nextStep)(const RootFunction&, int count, int n, double eps, double a, double b,
                            double previous, const PointShown&);
    void (*openGraph)(RootWindow* owner);
    QString conditionCaption;      // Label12
    const char* conditionNoteName; // the "(Πρεπει να ισχύει)" label
    QString conditionNote;
    int boundsX; // left of the final bounds among the results
    int boundsWidth;
    // The step that ends with a verdict writes its point to the root field again afterwards.
    bool rootAgainAfterVerdict;
};

class BracketingWindow : public RootWindow {
    Q_OBJECT
  public:
    BracketingWindow(const RootWindowSetup& setup, const BracketingMethod& method,
                     QWidget* parent = nullptr);

  protected:
    QList<QLineEdit*> SettingsFields() const override;
    void SettingsConfirmed() override;
    void RunDirect() override;
    void RunFirstStep() override;
    void RunNextStep() override;
    void OpenGraph() override;

  private:
    // Writes the bounds of a step; a zero sign product leaves both fields as they were.
    void ShowBounds(BoundChange change, double lower, double upper);

    BracketingMethod method_;
};

} // namespace nm
