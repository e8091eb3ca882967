// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide instances of the integration and differentiation windows.
#pragma once

namespace nm {

class TForm25;
class TForm35;
class TForm39;
class TForm40;
class TForm41;

extern TForm25* Form25; // trapezoid and Simpson
extern TForm35* Form35; // trapezoid graph, the instance of the start-up
extern TForm39* Form39; // Romberg
extern TForm40* Form40; // recursive trapezoid
extern TForm41* Form41; // Richardson extrapolation

} // namespace nm
