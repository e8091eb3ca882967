// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide instances of the fitting chapter's windows, created by the window set.
#include "fitting/fitting_windows.h"

namespace nm {

TForm16* Form16 = nullptr;
TForm18* Form18 = nullptr;
TForm19* Form19 = nullptr;
TForm29* Form29 = nullptr;
TForm30* Form30 = nullptr;
TForm34* Form34 = nullptr;
TForm36* Form36 = nullptr;
TForm37* Form37 = nullptr;
TForm38* Form38 = nullptr;

} // namespace nm
