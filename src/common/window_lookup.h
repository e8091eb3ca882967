// SPDX-License-Identifier: GPL-3.0-or-later
// Program-wide window names: finding a window by the name it carries, and bringing one forward.
#pragma once

class QWidget;

namespace nm {

// The top-level window with the given program-wide name ("Form3", "ASKHSEIS" ...), or null when
// this build has no such window. Windows of another chapter are reached through it, so that no
// chapter has to include another.
QWidget* ProgramWindow(const char* name);

// Shows a window that lives for the whole program on top of the others and gives it the focus.
void BringForward(QWidget* window);

} // namespace nm
