// SPDX-License-Identifier: GPL-3.0-or-later
// Works a window by keyboard alone, as a student without a mouse would.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// Every key goes to the widget that has the focus, through the application, so window
// shortcuts, Tab handling and grid editors behave as they do for real key presses. Each step
// reports a failure through QTest (QVERIFY-style) and returns false, so a test can stop with
//     if (!driver.Next("Edit2")) return;
// or wrap a chain of steps in QVERIFY.
class KeyboardDriver {
  public:
    // Shows the window (when hidden), activates it and waits until it has the focus.
    explicit KeyboardDriver(QWidget* window);

    QWidget* Window() const { return window_; }
    // The widget that has the keyboard focus now, or null.
    static QWidget* Focus();
    // The objectName of the focus widget, or of the grid whose cell editor has the focus.
    static QString FocusName();

    // Expects the focus on the named control.
    bool At(const char* name) const;
    // One Tab (Shift+Tab backwards); the focus must land on the named control.
    bool Next(const char* name);
    bool Previous(const char* name);
    // Tab until the focus reaches the named control, at most once round the window.
    bool TabTo(const char* name);

    // Replaces the text of the focused field by typing: select all, then the characters.
    void Type(const QString& text);
    // Types one cell of the focused grid and goes on to the next cell with Tab.
    void TypeCell(const QString& text);
    // Types a whole matrix into the focused grid, row by row with TypeCell; after the last
    // cell Tab has left the grid.
    void TypeCells(const QList<QStringList>& rows);
    // Presses the space bar on the focused button, check box or radio button.
    void Press();
    // Sends one key (with modifiers) to the focus widget, or to the menu that is open. Greek
    // letters are sent as their capital's key code with the small letter's text.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Tab to the named field and type into it.
    bool Fill(const char* name, const QString& text);
    // Tab to the named button and press it.
    bool Click(const char* name);

    // The controls one full round of Tab visits, starting from the focus now. `backAtStart`
    // tells whether Tab came back to where it started; a loop that never does traps the user.
    QList<QWidget*> TabRound(bool* backAtStart = nullptr);

  private:
    QWidget* window_;
};
