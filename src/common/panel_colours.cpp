// SPDX-License-Identifier: GPL-3.0-or-later
// The two panel colours by which a method window with two parts marks the part in use.
#include "common/panel_colours.h"

#include <QPalette>
#include <QWidget>

namespace nm {

QColor ButtonFaceColour() {
    return QPalette().color(QPalette::Button);
}

QColor SilverColour() {
    return QColor(0xC0, 0xC0, 0xC0);
}

void SetPanelColour(QWidget* panel, const QColor& colour) {
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}

QColor PanelColour(const QWidget* panel) {
    return panel->palette().color(QPalette::Window);
}

} // namespace nm
