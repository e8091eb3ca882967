// SPDX-License-Identifier: GPL-3.0-or-later
// The Jacobi method window.
#pragma once

#include "linear/iterative_window.h"

namespace nm {

class TForm12 : public nm::IterativeSystemWindow {
    Q_OBJECT
  public:
    TForm12();
};

} // namespace nm
