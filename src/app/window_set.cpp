// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide window instances, created once in a fixed order and alive until exit.
#include "app/window_set.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "app/about_window.h"
#include "app/app_style.h"
#include "app/first_paint.h"
#include "app/help_viewer.h"
#include "app/splash_window.h"
#include "app/window_table.h"
#include "common/screen_fit.h"
#include "common/shell_services.h"
#include "common/tab_order.h"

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
    // The method windows return to the menus through this.
    nm::SetMenuWindowLookup([](MenuWindow menu) { return MenuRow(menu).instance(); });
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
    InstallScreenFit();
    CreateSplash();
    Form1->show();
    for (const WindowRow& row : WindowTable())
        if (row.create)
            row.create();
    MarkComplete();
}

void StartWindowSet(const std::function<void()>& splashPainted) {
    if (started)
        return;
    started = true;
    InstallScreenFit();
    CreateSplash();
    // Nothing else is created before the splash is on the screen: the student sees the program
    // answer at once, and the other windows are built behind it.
    if (ShowAndWaitForFirstPaint(Form1, kFirstPaintWaitMs) && splashPainted)
        splashPainted();
    // The splash's 3000 ms count from the moment it is seen.
    StartSplashTimer();
    for (const WindowRow& row : WindowTable()) {
        if (!row.create)
            continue;
        row.create();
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
