// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every method window: a designed client area that scrolls on a small screen and
// grows with the window, the common menu commands, closing rule.
#include "common/method_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <vector>

#include "common/handler_guard.h"
#include "common/menu_commands.h"
#include "common/message_box.h"
#include "common/screen_fit.h"
#include "common/shell_services.h"
#include "common/window_lookup.h"

namespace nm {
namespace {

// One application-wide filter: a ShortcutOverride for a registered plain key is declined on
// behalf of the focused field, so the shortcut map triggers the window's command.
class PlainKeyFilter : public QObject {
  public:
    // Both pointers are QPointer, so an entry whose window or action has been destroyed reads as
    // null and is skipped by the filter. Entries are only ever appended, never removed.
    struct Entry {
        QPointer<QWidget> window;
        QPointer<QAction> action;
    };

    // The filter is created on first use, parented to the application object and installed as an
    // application-wide event filter exactly once. Every later registration only appends an entry
    // to this same object.
    static PlainKeyFilter& Instance() {
        static PlainKeyFilter* filter = [] {
            auto* f = new PlainKeyFilter(qApp);
            qApp->installEventFilter(f);
            return f;
        }();
        return *filter;
    }

    void Add(QWidget* window, QAction* action) { entries_.push_back({window, action}); }

  protected:
    // Only ShortcutOverride events sent to widgets are examined, and returning false passes every
    // other event on untouched. If a focused field accepted this event, it would take the key as
    // typing. Ignoring it and returning true leaves the key to the shortcut map, so the registered
    // action fires instead.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift and keypad are masked out, so Shift+M still counts as plain M. Any Ctrl, Alt or
        // Meta combination returns here, because such a key does not compete with typing.
        const auto mods = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (mods != Qt::NoModifier)
            return false;
        // An entry matches only when it belongs to the watched widget's own top-level window, so a
        // letter registered in another window is still typed here. The action's shortcut is
        // compared with a one-key sequence built from the key code alone, since modifiers were
        // already ruled out above.
        for (const Entry& e : entries_) {
            if (!e.window || !e.action || widget->window() != e.window)
                continue;
            if (e.action->shortcut() == QKeySequence(key->key())) {
                event->ignore();
                return true;
            }
        }
        return false;
    }

  private:
    using QObject::QObject;
    std::vector<Entry> entries_;
};

// The scroll area round a method window's client: it asks for the whole designed client, so the
// window opens at its designed size wherever the screen has the room.
class ClientScrollArea : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;
    // The hint is the client's minimum size, which is the designed size set in the constructor,
    // plus the frame on both sides. With the NoFrame shape set by the window, frameWidth is 0, so
    // the hint equals the designed client size.
    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        return (widget() ? widget()->minimumSize() : QSize()) + QSize(frame, frame);
    }
};

} // namespace

void RegisterPlainKeyCommand(QWidget* window, QAction* action) {
    PlainKeyFilter::Instance().Add(window, action);
}

void CentreOnScreen(QWidget* window) {
    FitOnScreen(window, true);
}

// The client is created without a parent and handed to the scroll area by setWidget. Its minimum
// size makes scroll bars appear when the window is smaller than the design, and the resizable
// setting lets the client stretch past that minimum when the window grows.
MethodWindow::MethodWindow(const char* objectName, const QString& caption, QSize clientSize,
                           QWidget* parent)
    : QMainWindow(parent), client_(new QWidget) {
    InstallScreenFit();
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // The client keeps its designed size as a minimum: a smaller window scrolls it, a larger one
    // gives the room gained to its grids.
    auto* scroll = new ClientScrollArea(this);
    scroll->setObjectName(QStringLiteral("clientScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // With no focus of its own, the scroll area never becomes a Tab stop between the client's
    // controls.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    client_->setObjectName(QStringLiteral("client"));
    client_->setMinimumSize(clientSize);
    client_->resize(clientSize);
    scroll->setWidget(client_);
    setCentralWidget(scroll);
    new ElasticLayout(client_, clientSize);
    // A non-native menu bar stays inside the window on every platform, so its height is part of
    // the window's size hint when the designed size is applied.
    menuBar()->setNativeMenuBar(false);
}

// sized_ makes the resize happen only on the first show, so later shows keep whatever size the
// student gave the window. QMainWindow's hint combines the menu bar with ClientScrollArea's hint.
void MethodWindow::setVisible(bool visible) {
    // The menu bar is complete only once the window is built, so the designed size is set at
    // the first show.
    if (visible && !sized_) {
        sized_ = true;
        resize(sizeHint());
    }
    QMainWindow::setVisible(visible);
}

QMenu* MethodWindow::AddMenu(const char* objectName, const QString& caption) {
    return AddWindowMenu(this, objectName, caption);
}

QAction* MethodWindow::AddCommand(QMenu* menu, const char* objectName, const QString& caption,
                                  const QKeySequence& key, std::function<void()> handler) {
    // Only a one-chord sequence whose modifiers are none or Shift, and whose key lies from A to Z,
    // is registered. For example, QKeySequence(Qt::Key_M) registers, while Ctrl+M or F1 do not.
    QAction* action = AddWindowCommand(this, menu, objectName, caption, key, std::move(handler));
    if (key.count() == 1 && (key[0].keyboardModifiers() & ~Qt::ShiftModifier) == Qt::NoModifier &&
        key[0].key() >= Qt::Key_A && key[0].key() <= Qt::Key_Z)
        RegisterPlainKeyCommand(this, action);
    return action;
}

QAction* MethodWindow::AddReturnCommand(QMenu* menu, const char* objectName, const QString& caption,
                                        const QKeySequence& key, std::function<QWidget*()> target) {
    // The target is asked for each time the command runs, not when the menu is built.
    return AddCommand(menu, objectName, caption, key,
                      [this, target = std::move(target)] { ReturnTo(target()); });
}

QAction* MethodWindow::AddExitCommand(QMenu* menu, const char* objectName, const QString& caption) {
    // The empty key sequence means the exit command has no shortcut and is never registered as a
    // plain key.
    return AddCommand(menu, objectName, caption, {}, [] { TerminateApplication(); });
}

QAction* MethodWindow::AddHelpCommand(QMenu* menu, const char* objectName, const QString& caption,
                                      const QKeySequence& key, std::function<QString()> page) {
    return AddCommand(menu, objectName, caption, key,
                      [page = std::move(page)] { RequestHelpPage(page()); });
}

QAction* MethodWindow::AddAboutCommand(QMenu* menu, const char* objectName,
                                       const QString& caption) {
    return AddCommand(menu, objectName, caption, {}, [] { RequestAboutWindow(); });
}

// These rvalue-qualified modifiers chain on a temporary and move it on. An example is
// menu::Command(...).Keep(&action).Disabled().
MenuItem MenuItem::Keep(QAction** action) && {
    keep = action;
    return std::move(*this);
}

MenuItem MenuItem::Checkable() && {
    checkable = true;
    return std::move(*this);
}

MenuItem MenuItem::Disabled() && {
    enabled = false;
    return std::move(*this);
}

namespace menu {

MenuItem Command(const char* name, const QString& caption, const QKeySequence& key,
                 std::function<void()> handler) {
    MenuItem item;
    item.name = name;
    item.caption = caption;
    item.key = key;
    item.handler = std::move(handler);
    return item;
}

MenuItem Return(const char* name, const QString& caption, const QKeySequence& key,
                MenuWindow target) {
    MenuItem item;
    item.kind = MenuItem::Kind::Return;
    item.name = name;
    item.caption = caption;
    item.key = key;
    item.target = target;
    return item;
}

MenuItem Separator(const char* name) {
    MenuItem item;
    item.kind = MenuItem::Kind::Separator;
    item.name = name;
    return item;
}

MenuItem Exit(const char* name, const QString& caption) {
    MenuItem item;
    item.kind = MenuItem::Kind::Exit;
    item.name = name;
    item.caption = caption;
    return item;
}

MenuItem CloseWindow(const char* name, const QString& caption) {
    MenuItem item;
    item.kind = MenuItem::Kind::CloseWindow;
    item.name = name;
    item.caption = caption;
    return item;
}

MenuItem Submenu(const char* name, const QString& caption, std::vector<MenuItem> entries) {
    MenuItem item;
    item.kind = MenuItem::Kind::Submenu;
    item.name = name;
    item.caption = caption;
    item.entries = std::move(entries);
    return item;
}

MenuItem OwnCommands(std::function<void(QMenu*)> add) {
    MenuItem item;
    item.kind = MenuItem::Kind::Own;
    item.addOwn = std::move(add);
    return item;
}

} // namespace menu

// Each kind makes one action, and the shared flags and the kept pointer are then applied to it.
// The Own kind adds its commands itself and leaves by continue, so its checkable, enabled and keep
// fields have no effect. A Submenu recurses, and both its QMenu and its menu action take the
// item's name. A separator with a null name stays unnamed.
void MethodWindow::AddEntries(QMenu* menu, const std::vector<MenuItem>& entries) {
    for (const MenuItem& e : entries) {
        QAction* action = nullptr;
        switch (e.kind) {
        case MenuItem::Kind::Command:
            action = AddCommand(menu, e.name, e.caption, e.key, e.handler);
            break;
        case MenuItem::Kind::Return:
            action = AddReturnCommand(menu, e.name, e.caption, e.key,
                                      [target = e.target] { return ProgramWindow(target); });
            break;
        case MenuItem::Kind::Separator:
            action = menu->addSeparator();
            if (e.name)
                action->setObjectName(QString::fromLatin1(e.name));
            break;
        case MenuItem::Kind::Exit:
            action = AddExitCommand(menu, e.name, e.caption);
            break;
        case MenuItem::Kind::CloseWindow:
            // Closing goes through close() and thus closeEvent, which requests termination.
            action = AddCommand(menu, e.name, e.caption, e.key, [this] { close(); });
            break;
        case MenuItem::Kind::Submenu: {
            QMenu* sub = menu->addMenu(e.caption);
            sub->setObjectName(QString::fromLatin1(e.name));
            action = sub->menuAction();
            action->setObjectName(QString::fromLatin1(e.name));
            AddEntries(sub, e.entries);
            break;
        }
        case MenuItem::Kind::Own:
            if (e.addOwn)
                e.addOwn(menu);
            continue;
        }
        action->setCheckable(e.checkable);
        action->setEnabled(e.enabled);
        if (e.keep)
            *e.keep = action;
    }
}

void MethodWindow::BuildMenus(const std::vector<MenuDescription>& menus, const HelpMenu& help) {
    for (const MenuDescription& m : menus)
        AddEntries(AddMenu(m.name, m.caption), m.entries);
    BuildHelpMenu(help);
}

// The method pop-up is built from the own commands first, then the return on plain M (registered
// as a plain key by AddCommand), a separator and the exit. The fixed page strings are wrapped in
// lambdas returning their captured copies, because HelpMenu asks for its pages at command time.
void MethodWindow::BuildStandardMenus(const StandardMenus& m,
                                      const std::function<void(QMenu*)>& ownCommands) {
    std::vector<MenuItem> entries;
    entries.push_back(menu::OwnCommands(ownCommands));
    entries.push_back(
        menu::Return(m.returnItem, m.returnCaption, QKeySequence(Qt::Key_M), m.chapterMenu));
    entries.push_back(menu::Separator(m.exitSeparator));
    entries.push_back(m.exitByClosing ? menu::CloseWindow(m.exitItem, m.exitCaption)
                                      : menu::Exit(m.exitItem, m.exitCaption));
    BuildMenus({{m.methodMenu, m.methodCaption, std::move(entries)}},
               {.menu = m.helpMenu,
                .caption = m.helpCaption,
                .methodHelpItem = m.methodHelpItem,
                .usageHelpItem = m.usageHelpItem,
                .separator = m.helpSeparator,
                .aboutItem = m.aboutItem,
                .descriptionPage = [page = m.descriptionPage] { return page; },
                .usagePage = [page = m.usagePage] { return page; }});
}

// F1 and Ctrl+F1 are not plain letters, so they are never registered with the plain-key filter.
// Every help and About command goes through AddCommand and so runs inside the error guard.
QMenu* MethodWindow::BuildHelpMenu(const HelpMenu& h) {
    QMenu* help = AddMenu(h.menu, h.caption);
    AddHelpCommand(help, h.methodHelpItem, h.methodHelpCaption, QKeySequence(Qt::Key_F1),
                   h.descriptionPage);
    AddHelpCommand(help, h.usageHelpItem, h.usageHelpCaption, QKeySequence(Qt::CTRL | Qt::Key_F1),
                   h.usagePage);
    QAction* separator = help->addSeparator();
    if (h.separator)
        separator->setObjectName(QString::fromLatin1(h.separator));
    AddAboutCommand(help, h.aboutItem);
    return help;
}

// The close is accepted before termination is requested, so the window closes even when a test has
// replaced the termination handler to only observe the request.
void MethodWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    TerminateApplication();
}

// The window is hidden before the target is shown. A null target only hides this window.
void MethodWindow::ReturnTo(QWidget* target) {
    hide();
    if (target)
        target->show();
}

} // namespace nm
