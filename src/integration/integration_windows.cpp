// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide instances of the integration and differentiation windows.
#include "integration/integration_windows.h"

namespace nm {

TForm25* Form25 = nullptr;
TForm35* Form35 = nullptr;
TForm39* Form39 = nullptr;
TForm40* Form40 = nullptr;
TForm41* Form41 = nullptr;

} // namespace nm
