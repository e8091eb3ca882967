// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide instances of the eigenvalue chapter's windows, created by the window set.
#include "eigen/eigen_windows.h"

namespace nm {

TForm22* Form22 = nullptr;
TForm23* Form23 = nullptr;

} // namespace nm
