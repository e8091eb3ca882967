// SPDX-License-Identifier: GPL-3.0-or-later
// Menus and guarded menu commands of the program's main windows (method and graph windows).
#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;

namespace nm {

// A pop-up of the window's menu bar, named for tests.
QMenu* AddWindowMenu(QMainWindow* window, const char* objectName, const QString& caption);

// A command whose handler runs inside the error guard; its key works anywhere in the window.
QAction* AddWindowCommand(QMainWindow* window, QMenu* menu, const char* objectName,
                          const QString& caption, const QKeySequence& key,
                          std::function<void()> handler);

} // namespace nm
