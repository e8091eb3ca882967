// SPDX-License-Identifier: GPL-3.0-or-later
// The guard against modal windows nobody answers: finds them, reports them and closes them.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

// A modal window that stays up in a test waits for a click that never comes: the test would
// hang until the CTest time limit and say nothing about why. The watchdog looks at the visible
// modal windows a few times a second (its timer runs inside every nested event loop, the
// modal window's own included); one that stays longer than the patience while no ExpectModal
// is alive is reported by its class, title and text, and then closed so that the event loop
// which shows it returns: a progress box is cancelled, a dialog rejected, anything else closed.
class ModalWatchdog : public QObject {
    Q_OBJECT
  public:
    using Reporter = std::function<void(const QString& finding)>;

    ModalWatchdog(int patienceMs, Reporter report, QObject* parent = nullptr);
    ~ModalWatchdog() override;

    // Every finding so far, in the words given to the reporter.
    QStringList Findings() const { return findings_; }

    // How a modal window is named in a finding: class, title and, for a message box or a
    // progress box, its text.
    static QString Describe(const QWidget* window);

    // The watchdog of the test program, installed by the test main; null elsewhere.
    static ModalWatchdog* Program();
    static void SetProgram(ModalWatchdog* watchdog);

    // Makes one round at once, as the timer does (for a caller that cannot let events pass).
    void Inspect();

  private:
    int patienceMs_;
    Reporter report_;
    QTimer timer_;
    QElapsedTimer clock_;
    // When each modal window was first seen unexpected, on clock_.
    QHash<QWidget*, qint64> firstSeen_;
    QStringList findings_;
};

// While one lives, modal windows are expected: a test that shows one on purpose (and answers
// or cancels it itself) declares so, and no watchdog touches any modal window meanwhile.
class ExpectModal {
  public:
    ExpectModal();
    ~ExpectModal();
    ExpectModal(const ExpectModal&) = delete;
    ExpectModal& operator=(const ExpectModal&) = delete;

    static bool Active();
};
