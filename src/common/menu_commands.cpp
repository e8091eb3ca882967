// SPDX-License-Identifier: GPL-3.0-or-later
// Menus and guarded menu commands of the program's main windows (method and graph windows).
#include "common/menu_commands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "common/handler_guard.h"

namespace nm {

QMenu* AddWindowMenu(QMainWindow* window, const char* objectName, const QString& caption) {
    QMenu* menu = window->menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(objectName));
    return menu;
}

QAction* AddWindowCommand(QMainWindow* window, QMenu* menu, const char* objectName,
                          const QString& caption, const QKeySequence& key,
                          std::function<void()> handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(objectName));
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    ConnectGuarded(action, &QAction::triggered, window, std::move(handler));
    // Actions in a menu bar are found by the shortcut map through the window as well.
    window->addAction(action);
    return action;
}

} // namespace nm
