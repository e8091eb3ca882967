// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide instances of the direct methods' windows, created by the window set.
#pragma once

namespace nm {

class TForm20;
class TForm31;
class TForm32;

extern TForm20* Form20; // direct methods: Gauss, Doolittle, Cholesky, tridiagonal
extern TForm31* Form31; // the result of partial pivoting
extern TForm32* Form32; // the notice that the tridiagonal method applies

} // namespace nm
