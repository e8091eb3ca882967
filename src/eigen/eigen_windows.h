// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide instances of the eigenvalue windows, created by the window set.
#pragma once

namespace nm {

class TForm23;

extern TForm23* Form23; // the inverse power method

} // namespace nm
