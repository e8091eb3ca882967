// SPDX-License-Identifier: GPL-3.0-or-later
// The bisection window: halves a bracketing interval [A, B] of the shared equation.
#pragma once

#include "roots/bracketing_window.h"

namespace nm {

class TForm3 : public nm::BracketingWindow {
    Q_OBJECT
  public:
    explicit TForm3(QWidget* parent = nullptr);
};

} // namespace nm
