// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide instances of the direct methods' windows, created by the window set.
#include "direct/direct_windows.h"

namespace nm {

TForm20* Form20 = nullptr;
TForm31* Form31 = nullptr;
TForm32* Form32 = nullptr;

} // namespace nm
