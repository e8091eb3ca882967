// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program by keyboard: Tab reaches every control of every window in the order of its
// layout and never gets stuck, every menu shortcut acts, and the menus open without a mouse.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "common/picture_label.h"
#include "common/tab_order.h"
#include "common/window_lookup.h"
#include "support/keyboard_driver.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

namespace {

QWidget* Window(const char* name) {
    return nm::ProgramWindow(name);
}

void HideAll() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->hide();
}

// The program's windows with at least one control Tab can reach.
QStringList WindowsWithControls() {
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!qobject_cast<QMenu*>(window) && !window->objectName().isEmpty() &&
            !nm::LayoutTabOrder(window).isEmpty())
            names << window->objectName();
    names.sort();
    names.removeDuplicates();
    return names;
}

// What one round of Tab must visit: every control that is shown, enabled and takes Tab, in
// layout order. Of a set of radio buttons Tab visits one, the checked one or else the first
// (the arrow keys move between them), as everywhere on the desktop.
QList<QWidget*> ExpectedRound(QWidget* window) {
    QList<QWidget*> expected;
    for (QWidget* w : nm::LayoutTabOrder(window)) {
        if (!w->isVisibleTo(window) || !w->isEnabled())
            continue;
        if (auto* radio = qobject_cast<QRadioButton*>(w); radio && radio->autoExclusive()) {
            QRadioButton* stop = nullptr;
            for (QWidget* other : nm::LayoutTabOrder(window)) {
                auto* r = qobject_cast<QRadioButton*>(other);
                if (!r || r->parentWidget() != radio->parentWidget() || !r->isEnabled() ||
                    !r->isVisibleTo(window))
                    continue;
                if (!stop || r->isChecked())
                    stop = r;
                if (r->isChecked())
                    break;
            }
            if (stop != radio)
                continue;
        }
        expected.append(w);
    }
    return expected;
}

QStringList Names(const QList<QWidget*>& widgets) {
    QStringList names;
    for (QWidget* w : widgets)
        names << w->objectName();
    return names;
}

// Rotates a round so that it starts where the expected one does.
QStringList FromFirst(QStringList round, const QString& first) {
    const qsizetype at = round.indexOf(first);
    if (at > 0)
        round = round.mid(at) + round.mid(0, at);
    return round;
}

QList<QAction*> ShortcutActions(QMainWindow* window) {
    QList<QAction*> actions;
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (!action->shortcut().isEmpty() && !actions.contains(action))
                actions.append(action);
    return actions;
}

QStringList MethodWindows() {
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(window);
            main && main->menuWidget() && !ShortcutActions(main).isEmpty())
            names << window->objectName();
    names.sort();
    names.removeDuplicates();
    return names;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { EnsureWindowSet(); }
    void init() { HideAll(); }
    void cleanup() {
        HideAll();
        DestroyClosedWindows();
    }

    void tabReachesEveryControlInLayoutOrder_data() {
        QTest::addColumn<QString>("window");
        for (const QString& name : WindowsWithControls())
            QTest::newRow(qPrintable(name)) << name;
    }
    void tabReachesEveryControlInLayoutOrder() {
        QFETCH(QString, window);
        MessageRecorder messages;
        QWidget* w = Window(window.toLatin1().constData());
        QVERIFY(w);
        KeyboardDriver keys(w);
        const QStringList expected = Names(ExpectedRound(w));
        if (expected.isEmpty())
            QSKIP("nothing enabled to reach in this state");
        if (!KeyboardDriver::Focus() || KeyboardDriver::Focus()->window() != w)
            ExpectedRound(w).front()->setFocus(Qt::OtherFocusReason);
        const QStringList round = Names(keys.TabRound());
        QCOMPARE(FromFirst(round, expected.front()).join(QLatin1Char(' ')),
                 expected.join(QLatin1Char(' ')));
    }

    void everyMenuShortcutActs_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("key");
        for (const QString& name : MethodWindows()) {
            auto* main = qobject_cast<QMainWindow*>(Window(name.toLatin1().constData()));
            for (QAction* action : ShortcutActions(main)) {
                const QString key = action->shortcut().toString();
                QTest::addRow("%s %s", qPrintable(name), qPrintable(key)) << name << key;
            }
        }
    }
    void everyMenuShortcutActs() {
        QFETCH(QString, window);
        QFETCH(QString, key);
        MessageRecorder messages;
        TerminateRecorder terminate;
        auto* w = qobject_cast<QMainWindow*>(Window(window.toLatin1().constData()));
        QVERIFY(w);
        QAction* action = nullptr;
        for (QAction* a : ShortcutActions(w))
            if (a->shortcut().toString() == key)
                action = a;
        QVERIFY(action);
        KeyboardDriver keys(w);
        // Commands a window enables only after a run are enabled here: what counts is that
        // the key reaches them.
        action->setEnabled(true);
        // From inside a number field where the window has one: the plain letter M must act
        // there too, not be typed into the field.
        for (QWidget* control : ExpectedRound(w))
            if (qobject_cast<QLineEdit*>(control) && !qobject_cast<QLineEdit*>(control)->isReadOnly()) {
                control->setFocus(Qt::TabFocusReason);
                break;
            }
        QWidget* focus = KeyboardDriver::Focus();
        const QString textBefore =
            qobject_cast<QLineEdit*>(focus) ? qobject_cast<QLineEdit*>(focus)->text() : QString();
        QSignalSpy triggered(action, &QAction::triggered);
        const QKeySequence sequence(key);
        keys.Key(sequence[0].key(), sequence[0].keyboardModifiers());
        QCOMPARE(triggered.count(), 1);
        if (auto* edit = qobject_cast<QLineEdit*>(focus))
            QCOMPARE(edit->text(), textBefore);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != w && top->inherits("nm::GraphWindow"))
                top->close();
    }
};

NM_WINDOW_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
