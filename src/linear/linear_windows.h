// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide instances of the linear-systems chapter's windows, created by the window set.
#pragma once

namespace nm {

class TForm12;
class TForm13;

extern TForm12* Form12; // Jacobi
extern TForm13* Form13; // Gauss-Seidel

} // namespace nm
