// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide instances of the fitting chapter's windows, created by the window set.
#pragma once

namespace nm {

class TForm16;
class TForm18;
class TForm19;
class TForm29;
class TForm30;
class TForm34;
class TForm36;
class TForm37;
class TForm38;

extern TForm16* Form16; // least-squares line
extern TForm18* Form18; // Lagrange interpolation
extern TForm19* Form19; // Newton interpolation
extern TForm29* Form29; // piecewise linear interpolation
extern TForm30* Form30; // cubic splines
extern TForm34* Form34; // least-squares graph (the instance made at start-up)
extern TForm36* Form36; // Lagrange graph (the instance made at start-up)
extern TForm37* Form37; // Newton interpolation graph (the instance made at start-up)
extern TForm38* Form38; // piecewise linear graph (the instance made at start-up)

} // namespace nm
