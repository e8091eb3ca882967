// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the window tests: recorded message boxes, terminate requests, lookups.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <QtTest>
#include <type_traits>

#include "common/matrix_grid.h"
#include "common/message_box.h"

struct RecordedMessage {
    QString text;
    QString title;
    nm::MessageIcon icon;
};

// Records every message box instead of showing it, for the lifetime of the recorder.
class MessageRecorder {
  public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QList<RecordedMessage> messages;
    void Clear() { messages.clear(); }
    QStringList Texts() const;
    // The last message's text, or an empty text when none was shown.
    QString Last() const { return messages.isEmpty() ? QString() : messages.back().text; }
};

// Counts terminate requests instead of ending the test program.
class TerminateRecorder {
  public:
    TerminateRecorder();
    ~TerminateRecorder();
    int count = 0;
};

// Creates the program's window set once per test executable.
void EnsureWindowSet();

// The named child of a window; fails the test when it is missing.
template <class T> T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qWarning("missing control %s in %s", name, qPrintable(window->objectName()));
    return child;
}

// The control of a window with this objectName, found by name among the window's own controls
// (not those of a graph or another window it owns), so that a window's widgets need not be its
// public interface. A missing control ends the test program with its name, since every caller
// would dereference it.
template <class T> T* Widget(QWidget* window, const char* name) {
    for (T* child : window->findChildren<T*>(QString::fromLatin1(name))) {
        QWidget* owner = nullptr;
        if constexpr (std::is_base_of_v<QWidget, T>)
            owner = child->window();
        else
            for (QObject* o = child->parent(); o && !owner; o = o->parent())
                if (auto* w = qobject_cast<QWidget*>(o);
                    w && w->isWindow() && !w->inherits("QMenu"))
                    owner = w;
        if (owner == window)
            return child;
    }
    qFatal("missing control %s in %s", name, qPrintable(window->objectName()));
}

// A matrix grid's data cells as rows of texts, and one of its columns (1-based).
QList<QStringList> GridRows(const nm::MatrixGrid* grid);
QStringList GridColumn(const nm::MatrixGrid* grid, int column = 1);

// The top-level window of the program with this objectName, or null.
QWidget* TopLevelWindow(const QString& name);

// A click on a menu's picture button, as the mouse gives it.
void ClickPicture(QWidget* menu, const char* name);

// The objectNames of the windows on the screen, sorted.
QStringList VisibleWindowNames();

// Hides every window of the program, so that a test starts with none on the screen.
void HideAllWindows();

// Deletes the windows closed so far (a closed graph window deletes itself later).
void DestroyClosedWindows();

// Triggers an owner's graph command and returns the graph window it made, or null.
template <class Graph> Graph* OpenNewGraph(QWidget* owner, QAction* command) {
    const auto before = owner->findChildren<Graph*>();
    command->trigger();
    for (Graph* graph : owner->findChildren<Graph*>())
        if (!before.contains(graph))
            return graph;
    return nullptr;
}

// Closes every graph window an owner still shows and deletes them.
template <class Graph> void CloseGraphs(QWidget* owner) {
    for (Graph* graph : owner->findChildren<Graph*>())
        if (graph->isVisible())
            graph->close();
    DestroyClosedWindows();
}
