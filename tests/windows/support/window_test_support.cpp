// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the window tests: recorded message boxes, terminate requests, lookups.
#include "window_test_support.h"

#include <QApplication>

#include "app/window_set.h"
#include "common/picture_label.h"
#include "linear/linear_windows.h"
#include "roots/roots_windows.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

// Records message boxes and terminate requests instead of acting on them, and looks up the
// program's top-level windows and grid cells for the tests. Each recorder installs a handler that
// captures this recorder in its constructor and clears it in its destructor, so a recorder must
// outlive the code it watches. Grid helpers read cells from index 1 up to DataRows and
// DataColumns.
MessageRecorder::MessageRecorder() {
    nm::SetMessageHandler([this](const QString& text, const QString& title, nm::MessageIcon icon) {
        messages.push_back({text, title, icon});
    });
}

MessageRecorder::~MessageRecorder() {
    // The handler captures this; clearing it stops later messages from writing into a destroyed
    // recorder.
    nm::SetMessageHandler({});
}

QStringList MessageRecorder::Texts() const {
    QStringList texts;
    for (const auto& m : messages)
        texts << m.text;
    return texts;
}

TerminateRecorder::TerminateRecorder() {
    nm::SetTerminateHandler([this] { ++count; });
}

TerminateRecorder::~TerminateRecorder() {
    nm::SetTerminateHandler({});
}

void EnsureWindowSet() {
    // Without this, closing the last visible window in a test would quit the application.
    QApplication::setQuitOnLastWindowClosed(false);
    CreateWindowSet();
}

QList<QStringList> GridRows(const nm::MatrixGrid* grid) {
    QList<QStringList> rows;
    // For example, two data rows and three data columns give two lists of three texts, read from
    // (1,1) to (2,3).
    for (int r = 1; r <= grid->DataRows(); ++r) {
        QStringList row;
        for (int c = 1; c <= grid->DataColumns(); ++c)
            row << grid->Text(r, c);
        rows << row;
    }
    return rows;
}

QStringList GridColumn(const nm::MatrixGrid* grid, int column) {
    QStringList texts;
    for (int r = 1; r <= grid->DataRows(); ++r)
        texts << grid->Text(r, column);
    return texts;
}

QWidget* TopLevelWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

void ClickPicture(QWidget* menu, const char* name) {
    auto* picture = Child<nm::PictureLabel>(menu, name);
    // On a missing picture QVERIFY fails the test and returns before the signal is emitted.
    QVERIFY(picture);
    Q_EMIT picture->clicked();
}

QStringList VisibleWindowNames() {
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            names << window->objectName();
    // Sorting makes the result independent of the order in which topLevelWidgets lists the
    // windows.
    names.sort();
    return names;
}

void HideAllWindows() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->hide();
}

void DestroyClosedWindows() {
    // Windows set for later deletion are deleted only when their deferred-delete events are
    // processed, and this processes them without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
