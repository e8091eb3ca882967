// SPDX-License-Identifier: GPL-3.0-or-later
// The two panel colours by which a method window with two parts marks the part in use.
#pragma once

#include <QColor>

class QWidget;

namespace nm {

// The active part's group takes the button face, the other silver. Windows with two panels read
// the same colours back to tell which part the menu and the help commands act on.
QColor ButtonFaceColour();
QColor SilverColour();
void SetPanelColour(QWidget* panel, const QColor& colour);
QColor PanelColour(const QWidget* panel);

} // namespace nm
