// SPDX-License-Identifier: GPL-3.0-or-later
// The guard against modal windows nobody answers: finds them, reports them and closes them.
#include "modal_watchdog.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QProgressDialog>

namespace {

int& ExpectationCount() {
    static int count = 0;
    return count;
}

ModalWatchdog*& ProgramWatchdog() {
    static ModalWatchdog* watchdog = nullptr;
    return watchdog;
}

// The windows a user would have to answer before the program goes on.
QList<QWidget*> VisibleModalWindows() {
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal())
            windows << w;
    QWidget* active = QApplication::activeModalWidget();
    if (active && active->isVisible() && !windows.contains(active))
        windows << active;
    return windows;
}

// Ends the window's own event loop, the way its user could.
void Dismiss(QWidget* window) {
    if (auto* progress = qobject_cast<QProgressDialog*>(window)) {
        progress->cancel();
        progress->hide();
    } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->reject();
    } else {
        window->close();
    }
    // A window that refused to close would be found again and again.
    if (window->isVisible())
        window->hide();
}

} // namespace

ModalWatchdog::ModalWatchdog(int patienceMs, Reporter report, QObject* parent)
    : QObject(parent), patienceMs_(patienceMs), report_(std::move(report)) {
    clock_.start();
    timer_.setInterval(std::min(200, std::max(10, patienceMs_ / 4)));
    connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::Inspect);
    timer_.start();
}

ModalWatchdog::~ModalWatchdog() {
    if (ProgramWatchdog() == this)
        ProgramWatchdog() = nullptr;
}

ModalWatchdog* ModalWatchdog::Program() {
    return ProgramWatchdog();
}

void ModalWatchdog::SetProgram(ModalWatchdog* watchdog) {
    ProgramWatchdog() = watchdog;
}

QString ModalWatchdog::Describe(const QWidget* window) {
    QString text;
    if (const auto* box = qobject_cast<const QMessageBox*>(window))
        text = box->text();
    else if (const auto* progress = qobject_cast<const QProgressDialog*>(window))
        text = progress->labelText();
    QString description =
        QStringLiteral("%1 \"%2\"")
            .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
    if (!window->objectName().isEmpty())
        description += QStringLiteral(" named %1").arg(window->objectName());
    if (!text.isEmpty())
        description += QStringLiteral(" saying \"%1\"").arg(text);
    return description;
}

void ModalWatchdog::Inspect() {
    const QList<QWidget*> windows = VisibleModalWindows();
    // Forget the windows that went away, so that a new one at the same address starts afresh.
    for (auto it = firstSeen_.begin(); it != firstSeen_.end();) {
        if (windows.contains(it.key()))
            ++it;
        else
            it = firstSeen_.erase(it);
    }
    if (ExpectModal::Active()) {
        firstSeen_.clear();
        return;
    }
    const qint64 now = clock_.elapsed();
    for (QWidget* window : windows) {
        const qint64 since = firstSeen_.value(window, -1);
        if (since < 0) {
            firstSeen_.insert(window, now);
            continue;
        }
        if (now - since < patienceMs_)
            continue;
        const QString finding = QStringLiteral("unexpected modal window %1, closed after %2 ms")
                                    .arg(Describe(window))
                                    .arg(now - since);
        findings_ << finding;
        firstSeen_.remove(window);
        // Closed before the report: a reporter that fails the test must not leave it up.
        Dismiss(window);
        if (report_)
            report_(finding);
    }
}

ExpectModal::ExpectModal() {
    ++ExpectationCount();
}

ExpectModal::~ExpectModal() {
    --ExpectationCount();
}

bool ExpectModal::Active() {
    return ExpectationCount() > 0;
}
