// SPDX-License-Identifier: GPL-3.0-or-later
// The two panel colours by which a method window with two parts marks the part in use.
#pragma once

#include <QColor>
#include <functional>

class QWidget;

namespace nm {

// The active part's group takes the button face, the other silver. Windows with two panels read
// the same colours back to tell which part the menu and the help commands act on.
QColor ButtonFaceColour();
QColor SilverColour();
void SetPanelColour(QWidget* panel, const QColor& colour);
QColor PanelColour(const QWidget* panel);

// A press anywhere on a panel, or the focus moved into it by the student (mouse, Tab, a shortcut),
// makes it the part in use: activate runs, inside the error guard. The panel and the controls it
// holds when this is called are watched. The focus a window gives back when it is activated is
// not a choice of the student, so it activates nothing: the chapter menu decides the part a
// window opens with.
void WatchPanelUse(QWidget* panel, std::function<void()> activate);

} // namespace nm
