// SPDX-License-Identifier: GPL-3.0-or-later
// The Gauss-Seidel method window: the Jacobi window with in-place updates and its own texts.
#pragma once

#include "linear/iterative_window.h"

namespace nm {

class TForm13 : public nm::IterativeSystemWindow {
    Q_OBJECT
  public:
    TForm13();

  protected:
    // The count is read as a real number and truncated toward zero, so 2,7 makes two sweeps.
    std::int64_t SweepCount(const QString& text) const override;
};

} // namespace nm
