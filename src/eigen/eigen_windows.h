// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide instances of the eigenvalue chapter's windows, created by the window set.
#pragma once

namespace nm {

class TForm22;
class TForm23;

extern TForm22* Form22; // power method and shifted power method
extern TForm23* Form23; // the inverse power method

} // namespace nm
