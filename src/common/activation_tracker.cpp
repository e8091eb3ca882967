// SPDX-License-Identifier: GPL-3.0-or-later
// Which window of the program is its active form, and the handlers that run when one becomes it.
#include "common/activation_tracker.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "common/handler_guard.h"

namespace nm {
namespace {

// A modal box (a message, a progress box) is no form: closing one gives the activation back to
// the window that showed it, which must not count as that window being activated anew.
bool IsForm(const QWidget* window) {
    if (!window || !window->isWindow())
        return false;
    // The help viewer is a tool window, and a form all the same: a method window that the
    // student comes back to from it is activated anew.
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool)
        return false;
    const bool modal = window->isModal() || window->windowModality() != Qt::NonModal;
    return !(modal && qobject_cast<const QDialog*>(window));
}

class ActivationTracker : public QObject {
  public:
    static ActivationTracker& Instance() {
        static ActivationTracker* tracker = [] {
            auto* t = new ActivationTracker(qApp);
            qApp->installEventFilter(t);
            return t;
        }();
        return *tracker;
    }

    void Watch(QWidget* window, std::function<void()> handler) {
        watched_.push_back({window, std::move(handler), false});
    }

    void Activated(QWidget* window) {
        if (running_ || activeForm_ == window)
            return;
        activeForm_ = window;
        // A handler may add watches (a graph created from one): iterate by index.
        for (std::size_t i = 0; i < watched_.size(); ++i) {
            if (watched_[i].window != window)
                continue;
            watched_[i].everActive = true;
            const std::function<void()> handler = watched_[i].handler;
            running_ = true;
            RunGuarded(handler);
            running_ = false;
        }
        Prune();
    }

    bool Ever(const QWidget* window) const {
        for (const Watched& w : watched_)
            if (w.window == window && w.everActive)
                return true;
        return false;
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            auto* window = qobject_cast<QWidget*>(object);
            if (IsForm(window))
                Activated(window);
        }
        return false;
    }

  private:
    using QObject::QObject;
    struct Watched {
        QPointer<QWidget> window;
        std::function<void()> handler;
        bool everActive;
    };

    // Graph windows come and go; their entries leave with them.
    void Prune() {
        std::erase_if(watched_, [](const Watched& w) { return w.window.isNull(); });
    }

    std::vector<Watched> watched_;
    QPointer<QWidget> activeForm_;
    bool running_ = false;
};

} // namespace

void WatchFormActivation(QWidget* window, std::function<void()> handler) {
    ActivationTracker::Instance().Watch(window, std::move(handler));
}

void ActivateForm(QWidget* window) {
    ActivationTracker::Instance().Activated(window);
}

bool EverActivated(const QWidget* window) {
    return ActivationTracker::Instance().Ever(window);
}

} // namespace nm
