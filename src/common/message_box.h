// SPDX-License-Identifier: GPL-3.0-or-later
// Every message box of the program, and the program's one way to end; both replaceable by tests.
#pragma once

#include <QString>
#include <exception>
#include <functional>

#include "common/engine/message.h"
#include "common/engine/message_icon.h"

namespace nm {

using MessageHandler =
    std::function<void(const QString& text, const QString& title, MessageIcon icon)>;

// The application's name, the title of the standard error report.
QString ApplicationTitle();

// The width a message box keeps at least, so that its title bar shows the whole title.
int MessageTitleWidth(const QString& title);

// Shows a task-modal box with one OK button, or hands it to the replacing handler.
void ShowMessage(const QString& text, const QString& title, MessageIcon icon);
// The box an engine decided.
void ShowMessage(const Message& message);
// An empty handler restores the real message box.
void SetMessageHandler(MessageHandler handler);

// While one lives, only the first message of the action it covers is shown; the rest are
// dropped. A paste changes many cells at once and each change is checked on its own, but a
// student asked for one thing and gets one answer, not a box for every cell.
class OneMessagePerAction {
  public:
    OneMessagePerAction();
    ~OneMessagePerAction();
    OneMessagePerAction(const OneMessagePerAction&) = delete;
    OneMessagePerAction& operator=(const OneMessagePerAction&) = delete;
};

// The standard error report of a failed handler: the fault's text with a full stop, the
// application's name as title, the error icon.
void ShowErrorReport(const std::exception& error);
void ShowErrorReport(const QString& message);

// Ends the program with exit status 0; a test replaces it to observe the request.
void TerminateApplication();
void SetTerminateHandler(std::function<void()> handler);

} // namespace nm
