// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide instances of the linear-systems chapter's windows, created by the window set.
#include "linear/linear_windows.h"

namespace nm {

TForm12* Form12 = nullptr;
TForm13* Form13 = nullptr;

} // namespace nm
