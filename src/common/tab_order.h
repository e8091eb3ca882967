// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a window's Tab order in the reading order of its fixed layout.
#pragma once

#include <QList>

class QWidget;

namespace nm {

// The controls of a window that Tab can reach, in the order a reader takes in the layout: bands
// from top to bottom and, where the layout falls into columns instead, columns from left to
// right, each band or column read the same way in turn. A group box or panel is read as a
// whole before the control beside or below it. Hidden and disabled controls keep their place,
// so a control that is shown or enabled later falls where it stands.
QList<QWidget*> LayoutTabOrder(QWidget* window);

// Chains the window's focus order as LayoutTabOrder gives it. The controls are placed at fixed
// positions and created in no particular order, so Qt's default (the order of creation) would
// make Tab jump about the window.
void OrderTabsByLayout(QWidget* window);

} // namespace nm
