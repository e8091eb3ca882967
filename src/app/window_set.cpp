// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide window instances, created once in a fixed order and alive until exit.
#include "app/window_set.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "app/about_window.h"
#include "app/app_style.h"
#include "app/chapter_menus.h"
#include "app/first_paint.h"
#include "app/help_viewer.h"
#include "app/main_menu.h"
#include "app/splash_window.h"
#include "common/shell_services.h"
#include "common/tab_order.h"
#include "direct/direct_window.h"
#include "direct/direct_windows.h"
#include "direct/pivoting_window.h"
#include "direct/tridiagonal_notice_window.h"
#include "eigen/eigen_windows.h"
#include "eigen/inverse_power_window.h"
#include "eigen/power_window.h"
#include "fitting/cubic_spline_window.h"
#include "fitting/fitting_windows.h"
#include "fitting/lagrange_graph_window.h"
#include "fitting/lagrange_window.h"
#include "fitting/least_squares_graph_window.h"
#include "fitting/least_squares_window.h"
#include "fitting/newton_interpolation_graph_window.h"
#include "fitting/newton_interpolation_window.h"
#include "fitting/piecewise_linear_graph_window.h"
#include "fitting/piecewise_linear_window.h"
#include "integration/integration_windows.h"
#include "integration/recursive_trapezoid_window.h"
#include "integration/richardson_window.h"
#include "integration/romberg_window.h"
#include "integration/trapezoid_graph_window.h"
#include "integration/trapezoid_simpson_window.h"
#include "linear/gauss_seidel_window.h"
#include "linear/jacobi_window.h"
#include "linear/linear_windows.h"
#include "roots/bisection_graph_window.h"
#include "roots/bisection_window.h"
#include "roots/efficiency_window.h"
#include "roots/equation_window.h"
#include "roots/newton_graph_window.h"
#include "roots/newton_window.h"
#include "roots/regula_falsi_graph_window.h"
#include "roots/regula_falsi_window.h"
#include "roots/roots_windows.h"
#include "roots/secant_graph_window.h"
#include "roots/secant_window.h"

namespace nm {

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm11* Form11 = nullptr;
TForm17* Form17 = nullptr;
TForm21* Form21 = nullptr;
TForm24* Form24 = nullptr;
TForm26* Form26 = nullptr;
TForm27* Form27 = nullptr;
TForm28* Form28 = nullptr;
TASKHSEIS* ASKHSEIS = nullptr;

namespace {

// The windows after the splash, one step each, in the program's creation order.
using CreationStep = void (*)();
const CreationStep kCreationSteps[] = {
    [] { Form18 = new TForm18; },
    [] { Form19 = new TForm19; },
    [] { Form20 = new TForm20; },
    [] { Form2 = new TForm2; },
    [] { Form3 = new TForm3; },
    [] { Form4 = new TForm4; },
    [] { Form6 = new TForm6; },
    [] { Form7 = new TForm7; },
    [] { EfficiencyForm = new TEfficiencyForm; },
    [] { ASKHSEIS = new TASKHSEIS; },
    [] { Form17 = new TForm17; },
    [] { Form16 = new TForm16; },
    [] { Form11 = new TForm11; },
    [] { Form12 = new TForm12; },
    [] { Form13 = new TForm13; },
    [] { Form25 = new TForm25; },
    [] { Form21 = new TForm21; },
    [] { Form22 = new TForm22; },
    [] { Form23 = new TForm23; },
    [] { Form24 = new TForm24; },
    [] { Form28 = new TForm28; },
    [] { Form32 = new TForm32(Form20, Form20); },
    [] { Form29 = new TForm29; },
    [] { Form30 = new TForm30; },
    [] { Form31 = new TForm31(Form20, Form20); },
    [] { Form26 = new TForm26; },
    [] { Form27 = new TForm27; },
    [] { EXISOSEIS = new TEXISOSEIS; },
    [] { Form5 = new TForm5(Form3); },
    [] { Form14 = new TForm14(Form6); },
    [] { Form15 = new TForm15(Form4); },
    [] { Form33 = new TForm33(Form7); },
    [] { Form34 = new TForm34(Form16); },
    [] { Form35 = new TForm35(Form25, Form25->N14); },
    [] { Form36 = new TForm36(Form18, Form18); },
    [] { Form37 = new TForm37(Form19, Form19); },
    [] { Form38 = new TForm38(Form29); },
    [] { Form39 = new TForm39; },
    [] { Form40 = new TForm40; },
    [] { Form41 = new TForm41; },
};

// A platform that never exposes the splash must not hold the start-up back for longer.
constexpr int kFirstPaintWaitMs = 2000;

bool started = false;
bool complete = false;

// Whatever the windows need before the first of them, then the splash itself.
void CreateSplash() {
    RegisterFontSubstitutes();
    // The shared window pieces reach the help viewer and the About window through this.
    nm::SetShellServices({.openHelpPage = [](const QString& page) { OpenHelpPage(page); },
                          .showAbout = [] { ShowAboutWindow(); }});
    Form1 = new TForm1;
}

void MarkComplete() {
    // Tab follows each window's layout, not the order its controls happened to be made in.
    for (QWidget* window : QApplication::topLevelWidgets())
        nm::OrderTabsByLayout(window);
    complete = true;
    // The splash was hidden while windows were still being created (its timer, or the window
    // manager closing it): the main menu it held back can appear now.
    if (Form1->isHidden())
        Form1->FormHide();
}

} // namespace

void CreateWindowSet() {
    if (started)
        return;
    started = true;
    CreateSplash();
    Form1->show();
    for (CreationStep step : kCreationSteps)
        step();
    MarkComplete();
}

void StartWindowSet(const std::function<void()>& splashPainted) {
    if (started)
        return;
    started = true;
    CreateSplash();
    // Nothing else is created before the splash is on the screen: the student sees the program
    // answer at once, and the other windows are built behind it.
    if (ShowAndWaitForFirstPaint(Form1, kFirstPaintWaitMs) && splashPainted)
        splashPainted();
    // The splash's 3000 ms count from the moment it is seen.
    StartSplashTimer();
    for (CreationStep step : kCreationSteps) {
        step();
        // A turn of the event loop after each window, so that the splash repaints when
        // uncovered; user input waits until every window exists.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    MarkComplete();
}

bool WindowSetComplete() {
    return complete;
}

void StartSplashTimer() {
    if (Form1)
        Form1->Timer1->start();
}

} // namespace nm
