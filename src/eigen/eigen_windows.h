// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide instances of the eigenvalue chapter's windows, created by the window set.
#pragma once

namespace nm {

class TForm22;

extern TForm22* Form22; // power method and shifted power method

} // namespace nm
