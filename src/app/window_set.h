// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's own window instances, and the creation of every window of the program in its order.
#pragma once

namespace nm {

class TForm1;
class TForm2;
class TForm11;
class TForm17;
class TForm21;
class TForm24;
class TForm26;
class TForm27;
class TForm28;
class TASKHSEIS;

extern TForm1* Form1;       // splash
extern TForm2* Form2;       // roots chapter menu
extern TForm11* Form11;     // linear-systems chapter menu
extern TForm17* Form17;     // interpolation chapter menu
extern TForm21* Form21;     // eigenvalue chapter menu
extern TForm24* Form24;     // integration chapter menu
extern TForm26* Form26;     // help viewer
extern TForm27* Form27;     // About
extern TForm28* Form28;     // splines chapter menu
extern TASKHSEIS* ASKHSEIS; // main menu

// Creates every window once, in the program's creation order; only the splash ends up visible.
// Calling it again does nothing. The splash's timer is started by the program's entry point
// once start-up is complete (StartSplashTimer), not here, so that a test program creating the
// window set is never interrupted by the main menu appearing on its own.
void CreateWindowSet();
void StartSplashTimer();

} // namespace nm
