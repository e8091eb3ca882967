// SPDX-License-Identifier: GPL-3.0-or-later
// The trapezoid and Simpson window: two panels, each with its integrand, limits, n and result.
#pragma once

#include <array>
#include <optional>

#include "common/method_window.h"
#include "integration/engine/newton_cotes.h"
#include "integration/trapezoid_graph_window.h"

class QAction;
class QGroupBox;
class QHideEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nm {

class IntegrandPanel;

class TForm25 : public MethodWindow {
    Q_OBJECT
  public:
    TForm25();

    // The panels by their place: the trapezoid part above, the Simpson part below.
    enum Part { Trapezoid = 0, Simpson = 1 };

    void Button5Click();
    void Button6Click();
    void CSpinButton1UpClick();
    void CSpinButton1DownClick();
    void CSpinButton2UpClick();
    void CSpinButton2DownClick();
    void N2Click();
    void N14Click();
    void FormHide();

    // The part whose group box has the button-face colour; the menu and help act on it.
    Part ActivePart() const;
    // Shows the window as the chapter menu opens it on one rule: that part marked as in use.
    void OpenOnPart(Part part);
    // Marks a part as the one in use, as a click anywhere on it does.
    void ActivatePart(Part part);

    IntegrandPanel* Panel(Part part) const { return parts_[part].integrand; }

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QLineEdit* Edit16 = nullptr;
    QLineEdit* Edit17 = nullptr;
    QLineEdit* Edit18 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QAction* N2 = nullptr;
    QAction* N14 = nullptr;

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    struct PartControls {
        QGroupBox* group = nullptr;
        IntegrandPanel* integrand = nullptr;
        QLineEdit* subintervals = nullptr;
        QLineEdit* result = nullptr;
        QPushButton* run = nullptr;
    };
    void BuildPart(Part part);
    void BuildMenu();
    void StepIntegrand(Part part, int delta);
    void RunPart(Part part);

    std::array<PartControls, 2> parts_{};
    // The last successful trapezoid run, for its graph.
    std::optional<TrapezoidPlot> lastTrapezoid_;
};

} // namespace nm
