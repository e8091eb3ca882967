// SPDX-License-Identifier: GPL-3.0-or-later
// Every message box of the program, and the program's one way to end; both replaceable by tests.
#include "common/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace nm {
namespace {

MessageHandler& CurrentMessageHandler() {
    static MessageHandler handler;
    return handler;
}

std::function<void()>& CurrentTerminateHandler() {
    static std::function<void()> handler;
    return handler;
}

// Actions in progress that show one message at most, and whether it has been shown.
struct ActionMessages {
    int open = 0;
    bool shown = false;
};

ActionMessages& CurrentAction() {
    static ActionMessages action;
    return action;
}

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QString ApplicationTitle() {
    return QStringLiteral("Αριθμητικές μέθοδοι");
}

OneMessagePerAction::OneMessagePerAction() {
    ActionMessages& action = CurrentAction();
    if (action.open++ == 0)
        action.shown = false;
}

OneMessagePerAction::~OneMessagePerAction() {
    --CurrentAction().open;
}

void ShowMessage(const QString& text, const QString& title, MessageIcon icon) {
    ActionMessages& action = CurrentAction();
    if (action.open > 0) {
        if (action.shown)
            return;
        action.shown = true;
    }
    if (const auto& handler = CurrentMessageHandler()) {
        handler(text, title, icon);
        return;
    }
    QMessageBox box(ToQt(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void ShowMessage(const Message& message) {
    ShowMessage(QString::fromUtf8(message.text), QString::fromUtf8(message.title), message.icon);
}

void SetMessageHandler(MessageHandler handler) {
    CurrentMessageHandler() = std::move(handler);
}

void ShowErrorReport(const QString& message) {
    QString text = message;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    ShowMessage(text, ApplicationTitle(), MessageIcon::Error);
}

void ShowErrorReport(const std::exception& error) {
    ShowErrorReport(QString::fromUtf8(error.what()));
}

void TerminateApplication() {
    if (const auto& handler = CurrentTerminateHandler()) {
        handler();
        return;
    }
    QCoreApplication::exit(0);
}

void SetTerminateHandler(std::function<void()> handler) {
    CurrentTerminateHandler() = std::move(handler);
}

} // namespace nm
