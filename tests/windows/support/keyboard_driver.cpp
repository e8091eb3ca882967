// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard-only driving of a window through real key events.
#include "support/keyboard_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

namespace {

// More Tab presses than any window has controls: a round longer than this never ends.
constexpr int kMaxRound = 400;

// Walks from the focus widget up through its parents until the first item view, without passing
// the top of its own window; a cell editor inside a table's viewport yields the table, so
// FocusName reports the table's objectName. With no view on the way, the widget itself is
// returned.
QWidget* NamedOwner(QWidget* widget) {
    // A grid's cell editor (and a grid's viewport) stand for the grid itself.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<QAbstractItemView*>(w))
            return w;
        // Stopping at the window keeps a view in a parent window from being taken for the owner of
        // a dialog's control.
        if (w->isWindow())
            break;
    }
    return widget;
}

} // namespace

KeyboardDriver::KeyboardDriver(QWidget* window) : window_(window) {
    if (!window_->isVisible())
        window_->show();
    window_->raise();
    window_->activateWindow();
    QApplication::setActiveWindow(window_);
    // A window that never becomes active only draws a warning: the later focus checks in At are
    // what fail the test.
    if (!QTest::qWaitForWindowActive(window_))
        qWarning("window %s did not become active", qPrintable(window_->objectName()));
    // Lets the pending activation and focus events arrive before the first key is sent.
    QCoreApplication::processEvents();
}

QWidget* KeyboardDriver::Focus() {
    return QApplication::focusWidget();
}

QString KeyboardDriver::FocusName() {
    QWidget* focus = Focus();
    return focus ? NamedOwner(focus)->objectName() : QString();
}

bool KeyboardDriver::At(const char* name) const {
    const QString wanted = QString::fromLatin1(name);
    if (FocusName() == wanted)
        return true;
    // qVerify records the failure in the running test function without returning from it, so the
    // false result is what lets the caller stop.
    QTest::qVerify(false, "focus",
                   qPrintable(QStringLiteral("focus is on '%1' in %2, not on '%3'")
                                  .arg(FocusName(), window_->objectName(), wanted)),
                   __FILE__, __LINE__);
    return false;
}

void KeyboardDriver::Key(int key, Qt::KeyboardModifiers modifiers) {
    // An open menu takes the keys while the focus stays where it was.
    QWidget* target = QApplication::activePopupWidget();
    // Without a focus widget the key goes to the window itself, so a step never sends to null.
    if (!target)
        target = Focus() ? Focus() : window_;
    // Key codes above Latin-1 but below Qt's special keys are character codes; they get their
    // lower-cased character as the event text, so a capital letter's code types its small letter.
    if (key > 0xFF && key < Qt::Key_Escape) {
        // A letter outside Latin-1 (a Greek mnemonic): Qt Test cannot spell it by itself.
        QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(key),
                            QString(QChar(key)).toLower(), modifiers);
    } else {
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
    // Processing events after each key makes a focus move caused by Tab visible to the next
    // FocusName.
    QCoreApplication::processEvents();
}

bool KeyboardDriver::Next(const char* name) {
    Key(Qt::Key_Tab);
    return At(name);
}

bool KeyboardDriver::Previous(const char* name) {
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    return At(name);
}

bool KeyboardDriver::TabTo(const char* name) {
    const QString wanted = QString::fromLatin1(name);
    // Stops either at the wanted control or after kMaxRound presses; At then reports the miss with
    // the name reached.
    for (int i = 0; i < kMaxRound && FocusName() != wanted; ++i)
        Key(Qt::Key_Tab);
    return At(name);
}

void KeyboardDriver::Type(const QString& text) {
    Key(Qt::Key_A, Qt::ControlModifier);
    QWidget* target = Focus() ? Focus() : window_;
    // Ctrl+A has selected the whole text, so Delete empties a line edit; for other widgets an
    // empty text types nothing after the selection.
    if (auto* edit = qobject_cast<QLineEdit*>(target); edit && text.isEmpty()) {
        Key(Qt::Key_Delete);
        return;
    }
    for (const QChar c : text) {
        // The focus is looked up again for every character, so each one goes wherever the previous
        // one left the focus.
        QTest::keyClicks(Focus() ? Focus() : window_, QString(c));
        QCoreApplication::processEvents();
    }
}

void KeyboardDriver::TypeCell(const QString& text) {
    // Unlike Type, nothing is selected first: the characters go into the cell as it stands.
    for (const QChar c : text) {
        QTest::keyClicks(Focus() ? Focus() : window_, QString(c));
        QCoreApplication::processEvents();
    }
    Key(Qt::Key_Tab);
}

void KeyboardDriver::TypeCells(const QList<QStringList>& rows) {
    for (const QStringList& row : rows)
        for (const QString& cell : row)
            TypeCell(cell);
}

void KeyboardDriver::Press() {
    Key(Qt::Key_Space);
}

bool KeyboardDriver::Fill(const char* name, const QString& text) {
    if (!TabTo(name))
        return false;
    Type(text);
    return true;
}

bool KeyboardDriver::Click(const char* name) {
    if (!TabTo(name))
        return false;
    Press();
    return true;
}

QList<QWidget*> KeyboardDriver::TabRound(bool* backAtStart) {
    if (backAtStart)
        *backAtStart = false;
    // The owner, not the raw focus widget, is compared throughout, so the cell editors of one grid
    // count as one control.
    QWidget* start = Focus() ? NamedOwner(Focus()) : nullptr;
    QList<QWidget*> visited;
    if (start)
        visited.append(start);
    for (int i = 0; i < kMaxRound; ++i) {
        Key(Qt::Key_Tab);
        QWidget* now = Focus() ? NamedOwner(Focus()) : nullptr;
        if (now && now == start && backAtStart)
            *backAtStart = true;
        // For example, start A, then Tab gives B, C, A: the round stops on A with [A, B, C] and
        // backAtStart true.
        if (!now || now == start)
            break;
        if (now == visited.back()) // Tab walking the cells of a grid
            continue;
        // A control seen earlier but not just before means Tab is circling without reaching the
        // start, so the round ends with backAtStart still false.
        if (visited.contains(now)) // a loop that never comes back to the start
            break;
        visited.append(now);
    }
    return visited;
}
