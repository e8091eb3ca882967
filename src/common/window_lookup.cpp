// SPDX-License-Identifier: GPL-3.0-or-later
// Program-wide window names: finding a window by the name it carries, and bringing one forward.
#include "common/window_lookup.h"

#include <QApplication>
#include <QWidget>

namespace nm {

QWidget* ProgramWindow(const char* name) {
    const QString wanted = QString::fromLatin1(name);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == wanted)
            return window;
    return nullptr;
}

void BringForward(QWidget* window) {
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace nm
