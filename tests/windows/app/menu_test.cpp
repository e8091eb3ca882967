// SPDX-License-Identifier: GPL-3.0-or-later
// The menus of every window in one table: each pop-up's commands in order, with their names,
// captions, keys and check marks; and the help pages each method window's help commands open.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "app/help_viewer.h"
#include "app/window_set.h"
#include "app/window_table.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

namespace {

// One line of a window's menu bar: a pop-up (menu empty), a command or a separator ("-") of the
// pop-up named by menu.
struct MenuLine {
    const char* window;
    const char* menu;
    const char* name;
    const char* caption;
    QKeySequence key;
    bool checkable = false;
};

// clang-format off
const MenuLine kMenuLines[] = {
#include "menu_table.inc"
};
// clang-format on

QString Describe(const QString& menu, const QString& name, const QString& caption,
                 const QKeySequence& key, bool checkable) {
    return QStringLiteral("%1 / %2 \"%3\" %4%5")
        .arg(menu, name, caption, key.toString(),
             checkable ? QStringLiteral(" [check]") : QString());
}

void Walk(QMenu* menu, QStringList& lines) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            lines << Describe(menu->objectName(), a->objectName(), QStringLiteral("-"), {}, false);
            continue;
        }
        lines << Describe(menu->objectName(), a->objectName(), a->text(), a->shortcut(),
                          a->isCheckable());
        if (a->menu())
            Walk(a->menu(), lines);
    }
}

// The window's menu bar as the table writes it.
QStringList ShownLines(QMainWindow* window) {
    QStringList lines;
    for (QAction* top : window->menuBar()->actions()) {
        if (!top->menu())
            continue;
        lines << Describe(QString(), top->menu()->objectName(), top->text(), {}, false);
        Walk(top->menu(), lines);
    }
    return lines;
}

QStringList TableLines(const QString& window) {
    QStringList lines;
    for (const MenuLine& line : kMenuLines)
        if (window == QLatin1String(line.window))
            lines << Describe(QString::fromLatin1(line.menu), QString::fromLatin1(line.name),
                              QString::fromUtf8(line.caption), line.key, line.checkable);
    return lines;
}

QStringList WindowsWithMenus() {
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(window);
            main && !main->objectName().isEmpty() && main->menuWidget() &&
            !main->menuBar()->actions().isEmpty())
            names << main->objectName();
    names.sort();
    names.removeDuplicates();
    return names;
}

QAction* ActionWithKey(QWidget* window, const QKeySequence& key) {
    for (QAction* action : window->findChildren<QAction*>())
        if (action->shortcut() == key)
            return action;
    return nullptr;
}

} // namespace

class MenuTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { EnsureWindowSet(); }

    // Every window with a menu bar is in the table, and the table names no other window.
    void theTableCoversEveryWindow() {
        QStringList inTable;
        for (const MenuLine& line : kMenuLines)
            inTable << QString::fromLatin1(line.window);
        inTable.sort();
        inTable.removeDuplicates();
        QCOMPARE(WindowsWithMenus(), inTable);
    }

    void menusAsDescribed_data() {
        QTest::addColumn<QString>("window");
        for (const QString& name : WindowsWithMenus())
            QTest::newRow(qPrintable(name)) << name;
    }
    void menusAsDescribed() {
        QFETCH(QString, window);
        auto* main = qobject_cast<QMainWindow*>(TopLevelWindow(window));
        QVERIFY(main);
        const QStringList shown = ShownLines(main);
        const QStringList table = TableLines(window);
        qsizetype first = 0;
        while (first < shown.size() && first < table.size() && shown[first] == table[first])
            ++first;
        QVERIFY2(shown == table, qPrintable(QStringLiteral("line %1: shown \"%2\", table \"%3\"")
                                                .arg(first + 1)
                                                .arg(shown.value(first), table.value(first))));
    }

    // F1 and Ctrl+F1 of a method window open pages its row in the window table lists, and every
    // page listed is in the help folder.
    void helpCommandsOpenTheListedPages_data() {
        QTest::addColumn<QString>("window");
        for (const nm::WindowRow& row : nm::WindowTable())
            if (row.kind == nm::WindowKind::Method)
                QTest::newRow(row.name) << QString::fromLatin1(row.name);
    }
    void helpCommandsOpenTheListedPages() {
        QFETCH(QString, window);
        const nm::WindowRow* row = nullptr;
        for (const nm::WindowRow& r : nm::WindowTable())
            if (window == QLatin1String(r.name))
                row = &r;
        QVERIFY(row && !row->helpPages.empty());
        QStringList listed;
        for (const char* page : row->helpPages) {
            listed << QString::fromLatin1(page);
            QVERIFY2(QDir(nm::TForm26::HelpFolder()).exists(QString::fromLatin1(page)), page);
        }
        QWidget* w = TopLevelWindow(window);
        for (const QKeySequence& key :
             {QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_F1)}) {
            QAction* help = ActionWithKey(w, key);
            QVERIFY(help);
            help->trigger();
            QVERIFY2(listed.contains(Widget<QLineEdit>(nm::Form26, "Edit1")->text()),
                     qPrintable(Widget<QLineEdit>(nm::Form26, "Edit1")->text()));
            nm::Form26->hide();
        }
    }
};

NM_WINDOW_TEST_MAIN(MenuTest)
#include "menu_test.moc"
