// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for a window's first paint, and the start-up moments the whole-process benchmark reads.
#include "app/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace nm {

namespace {

// Ends the loop on the first paint of the window or of one of its children: a child covering
// the whole window may be all that paints.
class PaintWatcher : public QObject {
  public:
    PaintWatcher(QWidget* window, QEventLoop* loop) : window_(window), loop_(loop) {}

    bool painted = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            painted = true;
            // The loop ends once the current batch of events is over, and with it the paint and
            // its flush to the screen, which happen in the same call as this event.
            loop_->quit();
        }
        return false;
    }

  private:
    QWidget* window_;
    QEventLoop* loop_;
};

} // namespace

bool ShowAndWaitForFirstPaint(QWidget* window, int timeoutMs) {
    QEventLoop loop;
    PaintWatcher watcher(window, &loop);
    // Watching before showing: some platforms paint from within show().
    qApp->installEventFilter(&watcher);
    window->show();
    if (!watcher.painted) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    qApp->removeEventFilter(&watcher);
    return watcher.painted;
}

bool StartUpReportRequested() {
    return !qEnvironmentVariableIsEmpty("NM_REPORT_FIRST_PAINT");
}

void ReportStartUpMoment(const char* what) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const double ms = std::chrono::duration<double, std::milli>(now).count();
    std::fprintf(stderr, "nm-start-up %s %.3f\n", what, ms);
    std::fflush(stderr);
}

} // namespace nm
