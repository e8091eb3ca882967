// SPDX-License-Identifier: GPL-3.0-or-later
// The two panel colours by which a method window with two parts marks the part in use.
#include "common/panel_colours.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPalette>
#include <QWidget>
#include <utility>

#include "common/handler_guard.h"

namespace nm {

namespace {

// A watcher has the panel as its QObject parent, so it is destroyed with the panel. It only
// observes events and never consumes them, since eventFilter always returns false.
class PanelUseWatcher : public QObject {
  public:
    PanelUseWatcher(QWidget* panel, std::function<void()> activate)
        : QObject(panel), activate_(std::move(activate)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || MovedInByTheStudent(event))
            RunGuarded(activate_);
        return false;
    }

  private:
    // Tab, Backtab, mouse and shortcut focus count as the student's choice. Window reactivation,
    // popups and focus set by code do not.
    static bool MovedInByTheStudent(QEvent* event) {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
               reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
    }

    std::function<void()> activate_;
};

} // namespace

QColor ButtonFaceColour() {
    return QPalette().color(QPalette::Button);
}

// Silver is a fixed colour, while the button face follows the current application palette.
QColor SilverColour() {
    return QColor(0xC0, 0xC0, 0xC0);
}

void SetPanelColour(QWidget* panel, const QColor& colour) {
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}

QColor PanelColour(const QWidget* panel) {
    return panel->palette().color(QPalette::Window);
}

// One watcher is shared by the panel and by every descendant widget that exists at this moment.
// Widgets added to the panel later are not watched.
void WatchPanelUse(QWidget* panel, std::function<void()> activate) {
    auto* watcher = new PanelUseWatcher(panel, std::move(activate));
    panel->installEventFilter(watcher);
    for (QWidget* child : panel->findChildren<QWidget*>())
        child->installEventFilter(watcher);
}

} // namespace nm
