// SPDX-License-Identifier: GPL-3.0-or-later
// Which window of the program is its active form, and the handlers that run when one becomes it.
#pragma once

#include <functional>

class QWidget;

namespace nm {

// Runs handler each time window becomes the program's active form: when it is activated after
// another window of the program was, not when a message box or progress box it showed closes,
// nor when the program regains the focus from another application. While a handler runs, the
// windows it touches do not take the active form from it.
void WatchFormActivation(QWidget* window, std::function<void()> handler);

// Makes window the active form as the window system would, running its handler when it was not
// the active form: for platforms that never activate a window, and for a window the window
// system failed to activate.
void ActivateForm(QWidget* window);

// Whether window has ever been the active form.
bool EverActivated(const QWidget* window);

} // namespace nm
