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

#include "common/matrix_grid.h"
#include "common/picture_label.h"
#include "common/tab_order.h"
#include "common/window_lookup.h"
#include "support/keyboard_driver.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

namespace {

QWidget* Window(const char* name) {
    return TopLevelWindow(name);
}

template <class T = QWidget> T* Control(const char* window, const char* name) {
    return Child<T>(Window(window), name);
}

bool Lit(const char* menu, const char* button) {
    auto* face = Control<nm::PictureLabel>(menu, (QByteArray(button) + "Picture").constData());
    return face && face->Picture().contains(QLatin1String("_hover"));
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
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus && !qobject_cast<QRadioButton*>(w))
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
    void init() { HideAllWindows(); }
    void cleanup() {
        HideAllWindows();
        DestroyClosedWindows();
    }

    // First, while the program is as a student finds it at start.
    // Main menu, chapter menu and method window, there and back, without a mouse.
    void menusLeadToMethodsByKeyboard() {
        QWidget* main = Window("ASKHSEIS");
        main->show();
        KeyboardDriver keys(main);
        // Whoever uses the mouse sees the menu as before: the focus waits on the first chapter
        // but shows nothing, and no chapter's methods are listed.
        QVERIFY(keys.At("Image2"));
        QVERIFY(!Control<nm::PictureLabel>("ASKHSEIS", "Image2")->ShowsFocus());
        QVERIFY(!Control("ASKHSEIS", "Label8")->isVisibleTo(main));

        // The arrows walk the chapters; the focused one shows its frame and its methods.
        keys.Key(Qt::Key_Down);
        QVERIFY(keys.At("Image3"));
        QVERIFY(Control<nm::PictureLabel>("ASKHSEIS", "Image3")->ShowsFocus());
        QVERIFY(Control("ASKHSEIS", "Label13")->isVisibleTo(main));
        QVERIFY(!Control("ASKHSEIS", "Label8")->isVisibleTo(main));
        keys.Key(Qt::Key_Up);
        QVERIFY(keys.At("Image2"));
        QVERIFY(Control("ASKHSEIS", "Label8")->isVisibleTo(main));
        QVERIFY(keys.Next("Image3"));

        keys.Key(Qt::Key_Return);
        QWidget* chapter = Window("Form11");
        QVERIFY(chapter->isVisible());
        QVERIFY(!main->isVisible());
        KeyboardDriver chapterKeys(chapter);
        QVERIFY(chapterKeys.At("Image5"));
        QVERIFY(!Lit("Form11", "Image5"));
        QVERIFY(chapterKeys.Next("Image6"));
        QVERIFY(Lit("Form11", "Image6"));
        QVERIFY(!Lit("Form11", "Image5"));
        keys.Key(Qt::Key_Space);
        QWidget* method = Window("Form13");
        QVERIFY(method->isVisible());
        QVERIFY(!chapter->isVisible());

        // Back: M to the chapter menu, its return button, and Ctrl+M from a method window.
        KeyboardDriver methodKeys(method);
        methodKeys.Key(Qt::Key_M);
        QVERIFY(chapter->isVisible());
        KeyboardDriver backKeys(chapter);
        QVERIFY(backKeys.Previous("Image7"));
        backKeys.Key(Qt::Key_Enter);
        QVERIFY(main->isVisible());
        QVERIFY(!chapter->isVisible());
        // The LU chapter has a single window, opened straight from the main menu.
        KeyboardDriver mainKeys(main);
        QVERIFY(mainKeys.TabTo("Image6"));
        mainKeys.Key(Qt::Key_Return);
        QWidget* direct = Window("Form20");
        QVERIFY(direct->isVisible());
        KeyboardDriver directKeys(direct);
        directKeys.Key(Qt::Key_M, Qt::ControlModifier);
        QVERIFY(main->isVisible());
        QVERIFY(!direct->isVisible());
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
        bool backAtStart = false;
        const QStringList round = Names(keys.TabRound(&backAtStart));
        QVERIFY2(backAtStart, qPrintable(QStringLiteral("Tab never leaves: ") + round.join(' ')));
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
            if (qobject_cast<QLineEdit*>(control) &&
                !qobject_cast<QLineEdit*>(control)->isReadOnly()) {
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

    void closePictureEndsTheProgramByKeyboard() {
        TerminateRecorder terminate;
        KeyboardDriver keys(Window("ASKHSEIS"));
        QVERIFY(keys.TabTo("Image9"));
        QCOMPARE(terminate.count, 0);
        keys.Press();
        QCOMPARE(terminate.count, 1);
    }

    // Commands without a shortcut (About, the equation entry) are reached through the menu bar:
    // Alt alone puts the keyboard in the menu bar, a mnemonic opens its menu at once.
    void menuBarByKeyboard() {
        QWidget* jacobi = Window("Form12");
        KeyboardDriver keys(jacobi);
        QTest::keyClick(jacobi, Qt::Key_Alt);
        auto* bar = qobject_cast<QMainWindow*>(jacobi)->menuBar();
        QVERIFY(bar->activeAction());
        keys.Key(Qt::Key_Right);
        keys.Key(Qt::Key_Down);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QCOMPARE(popup->objectName(), QStringLiteral("N5"));
        // The last command of the help menu is About.
        QTest::keyClick(popup, Qt::Key_Up);
        QCOMPARE(popup->activeAction()->text(), QStringLiteral("Σχετικά με..."));
        QTest::keyClick(popup, Qt::Key_Return);
        QVERIFY(Window("Form27")->isVisible());
        KeyboardDriver about(Window("Form27"));
        QVERIFY(about.At("Button1"));
        about.Press();
        QVERIFY(!Window("Form27")->isVisible());

        MessageRecorder messages;
        QWidget* bisection = Window("Form3");
        KeyboardDriver rootKeys(bisection);
        rootKeys.Key(QChar(u'Μ').unicode(), Qt::AltModifier);
        popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QCOMPARE(popup->activeAction()->objectName(), QStringLiteral("N2"));
        QTest::keyClick(popup, Qt::Key_Return);
        QVERIFY(Window("EXISOSEIS")->isVisible());
    }

    // Tab types a matrix as in a spreadsheet and goes on to the next control after the last
    // cell, Shift+Tab likewise backwards; it never wraps round inside the grid.
    void gridLetsTabOut() {
        QWidget host;
        auto* before = new QLineEdit(&host);
        before->setObjectName(QStringLiteral("Before"));
        auto* grid = new nm::MatrixGrid(&host);
        grid->setObjectName(QStringLiteral("Grid"));
        grid->SetDimensions(2, 2);
        auto* after = new QLineEdit(&host);
        after->setObjectName(QStringLiteral("After"));
        KeyboardDriver keys(&host);
        before->setFocus(Qt::OtherFocusReason);
        QVERIFY(keys.Next("Grid"));
        for (const char* text : {"1", "2", "3"})
            keys.TypeCell(QString::fromLatin1(text));
        QVERIFY(keys.At("Grid"));
        keys.TypeCell(QStringLiteral("4"));
        QVERIFY(keys.At("After"));
        QCOMPARE(grid->Texts(), (std::vector<std::vector<std::string>>{{"1", "2"}, {"3", "4"}}));
        QVERIFY(keys.Previous("Grid"));
        for (int i = 0; i < 3; ++i)
            QVERIFY(keys.Previous("Grid"));
        QVERIFY(keys.Previous("Before"));
    }
};

NM_WINDOW_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
