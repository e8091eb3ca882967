// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the program answering through a computation that may last: one progress box, one way out.
#include "common/long_run.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QWidget>

namespace nm {

namespace {
// Shared by every LongRun; it is read only at the moment a box first appears.
bool cancelWhenShown = false;
} // namespace

void LongRun::SetCancelWhenShown(bool cancel) {
    cancelWhenShown = cancel;
}

LongRun::LongRun(QWidget* owner, const QString& label, const char* objectName)
    : owner_(owner), label_(label), objectName_(objectName) {
    clock_.start();
}

LongRun::~LongRun() {
    delete box_.data();
}

bool LongRun::KeepGoing(double progress) {
    if (!shown_) {
        // Until the threshold passes, no box is made and no events are handled, so a short run
        // pays only for the clock check.
        if (clock_.elapsed() < kLongRunAfterMs)
            return true;
        if (!owner_)
            return false;
        shown_ = true;
        // A range of 0 to 0 shows a busy indicator until a first known progress arrives.
        box_ = new QProgressDialog(label_, QStringLiteral("Διακοπή"), 0, 0, owner_);
        box_->setObjectName(QString::fromLatin1(objectName_));
        box_->setWindowTitle(owner_->windowTitle());
        box_->setWindowModality(Qt::ApplicationModal);
        box_->setMinimumDuration(0);
        box_->setAutoReset(false);
        box_->setAutoClose(false);
        box_->show();
        if (cancelWhenShown)
            box_->cancel();
    }
    if (box_ && progress >= 0.0) {
        // The first non-negative progress switches to a 0 to 1000 scale, so 0.25 shows as 250.
        if (box_->maximum() == 0)
            box_->setRange(0, 1000);
        box_->setValue(static_cast<int>(progress * 1000));
    }
    QCoreApplication::processEvents();
    // QPointer turns null if the owner or the box is destroyed during processEvents, which also
    // ends the run.
    return owner_ && box_ && !box_->wasCanceled();
}

} // namespace nm
