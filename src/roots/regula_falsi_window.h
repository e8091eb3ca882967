// SPDX-License-Identifier: GPL-3.0-or-later
// The regula falsi window: narrows a bracketing interval [A, B] by the chord's zero.
#pragma once

#include "roots/bracketing_window.h"

namespace nm {

class TForm4 : public nm::BracketingWindow {
    Q_OBJECT
  public:
    explicit TForm4(QWidget* parent = nullptr);
};

} // namespace nm
