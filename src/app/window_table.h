// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program once: name, chapter, kind, how it is made, the menu buttons that
// open it.
#pragma once

#include <optional>
#include <vector>

#include "common/window_lookup.h"

class QWidget;

namespace nm {

enum class WindowChapter { Shell, Roots, Linear, Direct, Fitting, Eigen, Integration };

enum class WindowKind {
    Splash,
    Menu,   // the main menu and the chapter menus
    Method, // a method window: its close box ends the program
    Graph,  // a graph window, owned by a method window
    Helper  // a window a method or the shell shows on top: entry, notice, help, About
};

// A picture button of a menu that opens a window. A chapter menu shows its entries in the order
// of their positions, with their captions; the main menu's pictures are its own.
struct MenuEntry {
    MenuWindow menu;
    int position;
    const char* button;
    const char* caption = nullptr;
    // Shows the window as this entry wants it; null: the window is shown as it is.
    void (*open)() = nullptr;
};

struct WindowRow {
    const char* name; // the window's objectName
    WindowChapter chapter;
    WindowKind kind;
    // Makes the window; every row above it has been made. Null for the splash, which the
    // start-up makes before anything else.
    void (*create)();
    // The window once made, null before.
    QWidget* (*instance)();
    // The role of a menu window.
    std::optional<MenuWindow> menuRole = std::nullopt;
    std::vector<MenuEntry> openedBy = {};
    // The help pages the window's help commands open, whatever part of it is in use.
    std::vector<const char*> helpPages = {};
};

// The rows in the order the windows are made.
const std::vector<WindowRow>& WindowTable();

// The row of a menu window.
const WindowRow& MenuRow(MenuWindow menu);

// The entries of one menu in their positions, each with the row of the window it opens.
struct MenuTarget {
    const MenuEntry* entry;
    const WindowRow* row;
};
std::vector<MenuTarget> EntriesOf(MenuWindow menu);

// Opens the entry's window over the menu, which hides. Nothing happens before the window exists.
void OpenFromMenu(const MenuTarget& target, QWidget* menu);

} // namespace nm
