// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's menus as the method windows reach them, and bringing a window forward.
#pragma once

#include <functional>

class QWidget;

namespace nm {

// The menus a method window returns to: the main menu and the chapter menus.
enum class MenuWindow { Main, Roots, Linear, Interpolation, Splines, Eigen, Integration };

// The menu's window, or null before the window set has made it. The menus live in app/, which
// no chapter includes: app/ tells this lookup where they are (SetMenuWindowLookup).
QWidget* ProgramWindow(MenuWindow which);
void SetMenuWindowLookup(std::function<QWidget*(MenuWindow)> lookup);

// Shows a window that lives for the whole program on top of the others and gives it the focus.
void BringForward(QWidget* window);

} // namespace nm
