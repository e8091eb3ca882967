// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every method window: a designed client area that scrolls on a small screen and
// grows with the window, the common menu commands, closing rule.
#pragma once

#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QSize>
#include <functional>
#include <vector>

#include "common/window_lookup.h"

class QAction;
class QCloseEvent;

namespace nm {

// The "Βοήθεια" pop-up every method window has: the method's help (F1), the usage help (Ctrl+F1),
// a separator and About. The pages are asked for at the moment of the command, since some windows
// choose them by the part in use.
struct HelpMenu {
    const char* menu = nullptr;
    QString caption = QStringLiteral("Βοήθεια");
    const char* methodHelpItem = nullptr;
    QString methodHelpCaption = QStringLiteral("Βοήθεια μεθόδου...");
    const char* usageHelpItem = nullptr;
    QString usageHelpCaption = QStringLiteral("Βοήθεια χρήσης...");
    const char* separator = nullptr; // null: an unnamed separator
    const char* aboutItem = nullptr;
    std::function<QString()> descriptionPage; // F1
    std::function<QString()> usagePage;       // Ctrl+F1
};

// The two pop-ups every method window has, by their names and captions in that window:
// "Μέθοδος" (the method's own commands, then back to the chapter menu with the plain key M, a
// separator and the exit) and "Βοήθεια" (the method's help F1, the usage help Ctrl+F1, a
// separator and About).
struct StandardMenus {
    const char* methodMenu = "N1";
    QString methodCaption = QStringLiteral("&Μέθοδος");
    const char* returnItem = nullptr;
    QString returnCaption = QStringLiteral("  Επιστροφή στο μενού επιλογών");
    MenuWindow chapterMenu = MenuWindow::Main; // the menu to return to
    const char* exitSeparator = nullptr;       // null: an unnamed separator
    const char* exitItem = nullptr;
    QString exitCaption = QStringLiteral("  Έξοδος");
    // Exit by closing the window (whose close ends the program) rather than ending it at once.
    bool exitByClosing = false;

    const char* helpMenu = nullptr;
    QString helpCaption = QStringLiteral("Βοήθεια");
    const char* methodHelpItem = nullptr;
    const char* usageHelpItem = nullptr;
    const char* helpSeparator = nullptr; // null: an unnamed separator
    const char* aboutItem = nullptr;
    QString descriptionPage; // F1
    QString usagePage;       // Ctrl+F1
};

// One entry of a menu description: a command, a return to a menu window, a separator, the exit,
// a pop-up of its own entries, or commands a window adds itself. The window's menus are built
// from such a description once, so every method window's menus are read the same way.
struct MenuItem {
    enum class Kind { Command, Return, Separator, Exit, CloseWindow, Submenu, Own };
    Kind kind = Kind::Command;
    const char* name = nullptr; // the action's objectName (a separator may have none)
    QString caption;
    QKeySequence key;
    std::function<void()> handler;        // Command
    MenuWindow target = MenuWindow::Main; // Return
    std::vector<MenuItem> entries;        // Submenu
    std::function<void(QMenu*)> addOwn;   // Own
    QAction** keep = nullptr;             // where the window keeps the action made
    bool checkable = false;
    bool enabled = true;

    MenuItem Keep(QAction** action) &&;
    MenuItem Checkable() &&;
    MenuItem Disabled() &&;
};

// The items a description is made of.
namespace menu {
MenuItem Command(const char* name, const QString& caption, const QKeySequence& key,
                 std::function<void()> handler);
// Hides the window and shows the menu window.
MenuItem Return(const char* name, const QString& caption, const QKeySequence& key,
                MenuWindow target);
MenuItem Separator(const char* name = nullptr);
// Ends the program at once.
MenuItem Exit(const char* name, const QString& caption);
// Closes the window, whose close ends the program.
MenuItem CloseWindow(const char* name, const QString& caption);
MenuItem Submenu(const char* name, const QString& caption, std::vector<MenuItem> entries);
// Commands the window adds to the pop-up itself, at this place.
MenuItem OwnCommands(std::function<void(QMenu*)> add);
} // namespace menu

// One pop-up of the menu bar.
struct MenuDescription {
    const char* name = nullptr;
    QString caption;
    std::vector<MenuItem> entries;
};

class MethodWindow : public QMainWindow {
    Q_OBJECT
  public:
    // objectName is the window's program-wide name; the client area excludes the menu bar.
    MethodWindow(const char* objectName, const QString& caption, QSize clientSize,
                 QWidget* parent = nullptr);

    // The widget that holds the window's controls: of the client size at least, larger when the
    // window is enlarged (its grids then take the room gained); in a scroll area, so a screen
    // smaller than the design still reaches every control.
    QWidget* Client() const { return client_; }

    void setVisible(bool visible) override;

  protected:
    // Builds the menu bar from its description: the pop-ups in order, then the help pop-up.
    void BuildMenus(const std::vector<MenuDescription>& menus, const HelpMenu& help);
    // Builds both standard pop-ups; ownCommands adds the method's own commands at the top of
    // the "Μέθοδος" pop-up.
    void BuildStandardMenus(const StandardMenus& menus,
                            const std::function<void(QMenu* methodMenu)>& ownCommands);
    // Builds the help pop-up alone, for windows whose "Μέθοδος" pop-up is their own.
    QMenu* BuildHelpMenu(const HelpMenu& help);

    QMenu* AddMenu(const char* objectName, const QString& caption);
    void AddEntries(QMenu* menu, const std::vector<MenuItem>& entries);
    // A menu command whose handler runs inside the error guard.
    QAction* AddCommand(QMenu* menu, const char* objectName, const QString& caption,
                        const QKeySequence& key, std::function<void()> handler);
    // Hides this window and shows the target. A plain letter key acts even inside a field.
    QAction* AddReturnCommand(QMenu* menu, const char* objectName, const QString& caption,
                              const QKeySequence& key, std::function<QWidget*()> target);
    // Terminates the program at once.
    QAction* AddExitCommand(QMenu* menu, const char* objectName, const QString& caption);
    // Opens the help viewer on the page the window names at the moment of the command.
    QAction* AddHelpCommand(QMenu* menu, const char* objectName, const QString& caption,
                            const QKeySequence& key, std::function<QString()> page);
    QAction* AddAboutCommand(QMenu* menu, const char* objectName,
                             const QString& caption = QStringLiteral("Σχετικά με..."));

    // The title-bar close box of a method window ends the program.
    void closeEvent(QCloseEvent* event) override;

    // Hides this window, then shows the target.
    void ReturnTo(QWidget* target);

  private:
    QWidget* client_;
    bool sized_ = false;
};

// Lets a menu command with a plain letter key fire while an edit field of its window has the
// focus (a field would otherwise take the letter as typing).
void RegisterPlainKeyCommand(QWidget* window, QAction* action);

// Places a top-level window centred on the screen it would appear on, made to fit that screen.
void CentreOnScreen(QWidget* window);

} // namespace nm
