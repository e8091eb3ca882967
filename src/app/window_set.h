// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's own window instances, and the creation of every window of the program in its order.
#pragma once

#include <functional>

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

// Creates every window once, in the program's creation order, at one go; only the splash ends up
// visible. Calling it again, or after StartWindowSet, does nothing. The splash's timer is not
// started here (StartSplashTimer), so that a test program creating the window set is never
// interrupted by the main menu appearing on its own.
void CreateWindowSet();

// The program's start-up: creates the splash and shows it, waits until it has been painted (then
// runs splashPainted), starts its timer, and creates the other windows in the same order, with a
// turn of the event loop after each so that the splash keeps repainting. Returns when every
// window exists; only the splash is then visible, unless it was hidden meanwhile, in which case
// the main menu has taken its place. Calling it again, or after CreateWindowSet, does nothing.
void StartWindowSet(const std::function<void()>& splashPainted = {});

// Whether every window has been created; until then hiding the splash holds the main menu back.
bool WindowSetComplete();

void StartSplashTimer();

} // namespace nm
