// The program-wide window instances, created once in a fixed order and alive until exit.
#pragma once

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm11;
class TForm12;
class TForm13;
class TForm14;
class TForm15;
class TForm17;
class TForm21;
class TForm24;
class TForm26;
class TForm27;
class TForm28;
class TForm33;
class TASKHSEIS;
class TEXISOSEIS;
class TEfficiencyForm;

extern TForm1* Form1;         // splash
extern TForm2* Form2;         // roots chapter menu
extern TForm3* Form3;         // bisection
extern TForm4* Form4;         // regula falsi
extern TForm5* Form5;         // bisection graph (the instance made at start-up)
extern TForm6* Form6;         // secant
extern TForm7* Form7;         // Newton-Raphson
extern TForm11* Form11;       // linear-systems chapter menu
extern TForm12* Form12;       // Jacobi
extern TForm13* Form13;       // Gauss-Seidel
extern TForm14* Form14;       // secant graph
extern TForm15* Form15;       // regula falsi graph
extern TForm17* Form17;       // interpolation chapter menu
extern TForm21* Form21;       // eigenvalue chapter menu
extern TForm24* Form24;       // integration chapter menu
extern TForm26* Form26;       // help viewer
extern TForm27* Form27;       // About
extern TForm28* Form28;       // splines chapter menu
extern TForm33* Form33;       // Newton-Raphson graph
extern TASKHSEIS* ASKHSEIS;   // main menu
extern TEXISOSEIS* EXISOSEIS; // equation entry
extern TEfficiencyForm* EfficiencyForm;

// Creates every window once, in the program's creation order; only the splash ends up visible.
// Calling it again does nothing. The splash's timer is started by the program's entry point
// once start-up is complete (StartSplashTimer), not here, so that a test program creating the
// window set is never interrupted by the main menu appearing on its own.
void CreateWindowSet();
void StartSplashTimer();

class QWidget;
// The top-level window with the given program-wide name ("Form3", "ASKHSEIS" ...), or null when
// this build has no such window. Menus reach their targets through it.
QWidget* ProgramWindow(const char* name);
