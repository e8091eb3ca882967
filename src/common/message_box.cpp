// SPDX-License-Identifier: GPL-3.0-or-later
// Every message box of the program, and the program's one way to end; both replaceable by tests.
#include "common/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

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

// The box sizes itself to its text and buttons; a short text ("0,5") under a title such as
// "L (2 , 1)" would leave the title bar too narrow for the title beside its buttons. An empty
// row as wide as the title needs keeps the box that wide.
void WidenForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    grid->addItem(new QSpacerItem(MessageTitleWidth(box.windowTitle()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

int MessageTitleWidth(const QString& title) {
    // The title bar's font is the window manager's; the program's own font, bold as most title
    // bars draw it, is a close measure. Beside the title: the window icon and the close button
    // at either end, and the margins of a title bar.
    QFont font = QApplication::font();
    font.setBold(true);
    constexpr int kTitleBarButtons = 96;
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarButtons;
}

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
    WidenForTitle(box);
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
