// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide instances of the fitting chapter's windows, created by the window set.
#pragma once

namespace nm {

class TForm16;
class TForm34;

extern TForm16* Form16; // least-squares line
extern TForm34* Form34; // least-squares graph (the instance made at start-up)

} // namespace nm
