// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide instances of the roots chapter's windows, created by the window set.
#include "roots/roots_windows.h"

namespace nm {

TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;
TForm7* Form7 = nullptr;
TForm14* Form14 = nullptr;
TForm15* Form15 = nullptr;
TForm33* Form33 = nullptr;
TEXISOSEIS* EXISOSEIS = nullptr;
TEfficiencyForm* EfficiencyForm = nullptr;

} // namespace nm
