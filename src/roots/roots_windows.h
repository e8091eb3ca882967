// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide instances of the roots chapter's windows, created by the window set.
#pragma once

namespace nm {

class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm14;
class TForm15;
class TForm33;
class TEXISOSEIS;
class TEfficiencyForm;

extern TForm3* Form3;         // bisection
extern TForm4* Form4;         // regula falsi
extern TForm5* Form5;         // bisection graph (the instance made at start-up)
extern TForm6* Form6;         // secant
extern TForm7* Form7;         // Newton-Raphson
extern TForm14* Form14;       // secant graph
extern TForm15* Form15;       // regula falsi graph
extern TForm33* Form33;       // Newton-Raphson graph
extern TEXISOSEIS* EXISOSEIS; // equation entry
extern TEfficiencyForm* EfficiencyForm;

} // namespace nm
