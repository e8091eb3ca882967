// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the program answering through a computation that may last: one progress box, one way out.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace nm {

// A run asks KeepGoing() between portions of its work. Once it has lasted kLongRunAfterMs an
// application-modal box (so that nothing the run depends on can change under it) shows what is
// running, with a "Διακοπή" button; from then on events are handled between portions. A
// cancelled run keeps what it had already done: what it leaves in the fields is the caller's
// decision. The box goes when the helper does.
class LongRun {
  public:
    // Short enough that the program never goes unanswered for as long as a student would notice
    // (a tenth of a second), with room for the portion of work in progress when it runs out.
    static constexpr qint64 kLongRunAfterMs = 60;

    // objectName names the box for tests; the box's title is the owner's.
    LongRun(QWidget* owner, const QString& label, const char* objectName);
    ~LongRun();
    LongRun(const LongRun&) = delete;
    LongRun& operator=(const LongRun&) = delete;

    // progress: the part done, 0 … 1, or negative when the run cannot tell. False once the user
    // cancelled (or the owner went away).
    bool KeepGoing(double progress = -1.0);

    // For a caller nobody answers (a random walk over the windows): every long run is cancelled
    // as soon as its box appears, as if "Διακοπή" had been pressed at once.
    static void SetCancelWhenShown(bool cancel);

  private:
    QPointer<QWidget> owner_;
    QString label_;
    const char* objectName_;
    QElapsedTimer clock_;
    QPointer<QProgressDialog> box_;
    bool shown_ = false;
};

} // namespace nm
