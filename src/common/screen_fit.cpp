// SPDX-License-Identifier: GPL-3.0-or-later
// Windows that fit their screen: placement inside the available area, content that scrolls when
// the screen is smaller than the design, and absolute layouts whose grids grow with the window.
#include "common/screen_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace nm {
namespace {

// The frame's thickness around the client area; zero until the window system has framed it.
QMargins FrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                    frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

// Moves the children of a fixed-size window without a layout into a scroll area of the window's
// size; the window's own size is then free. Only done when the screen is too small for the
// design, so that on a screen that holds it the window stays exactly as built.
void WrapInScrollArea(QWidget* window) {
    if (window->findChild<QScrollArea*>(QStringLiteral("screenFitArea"),
                                        Qt::FindDirectChildrenOnly))
        return;
    const QSize designed = window->size();
    QList<QWidget*> children;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            children.append(child);

    auto* area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("screenFitArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("screenFitContent"));
    content->setFixedSize(designed);
    for (QWidget* child : children) {
        // A new parent hides a widget; the ones on show are shown again.
        const bool hidden = child->isHidden();
        child->setParent(content);
        if (!hidden)
            child->show();
    }
    area->setWidget(content);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    window->setMinimumSize(0, 0);
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    window->setMaximumSize(designed + QSize(bar, bar));
}

// The scroll area that holds the whole content of a window, if it has one.
QScrollArea* ContentArea(QWidget* window) {
    if (auto* main = qobject_cast<QMainWindow*>(window))
        return qobject_cast<QScrollArea*>(main->centralWidget());
    return window->findChild<QScrollArea*>(QStringLiteral("screenFitArea"),
                                           Qt::FindDirectChildrenOnly);
}

bool FittedKind(const QWidget* widget) {
    if (!widget->isWindow())
        return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Tool:
    case Qt::SplashScreen:
        return true;
    default:
        return false;
    }
}

bool FrameInside(const QWidget* window) {
    const QRect area = AvailableArea(window);
    return area.isEmpty() || area.contains(window->frameGeometry());
}

class ScreenFitFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!FittedKind(window))
            return false;
        // A window its code or its user has placed keeps its place as far as the screen allows.
        FitOnScreen(window, !window->testAttribute(Qt::WA_Moved));
        // The window system frames a window only once it is mapped; the frame may then reach
        // past the screen's edge, so the fit is checked again when the frame is known.
        QPointer<QWidget> guard(window);
        for (int delay : {0, 300})
            QTimer::singleShot(delay, window, [guard] {
                if (guard && guard->isVisible() && !FrameInside(guard))
                    FitOnScreen(guard, false);
            });
        return false;
    }
};

// Whether the widget holds an absolute layout of further controls that may be arranged again.
bool Holder(const QWidget* widget) {
    if (widget->isWindow() || widget->layout())
        return false;
    return !(qobject_cast<const QAbstractScrollArea*>(widget) ||
             qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
             qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
             qobject_cast<const QAbstractSpinBox*>(widget) ||
             qobject_cast<const QTabWidget*>(widget) || qobject_cast<const QTabBar*>(widget) ||
             qobject_cast<const QSplitter*>(widget) || qobject_cast<const QProgressBar*>(widget) ||
             qobject_cast<const QAbstractSlider*>(widget));
}

// A map of one axis of a container: each designed coordinate to its coordinate at the present
// size. The room gained is shared among the stretches that only growing widgets occupy, in
// proportion to their lengths, so the coordinates of the design are kept exactly at no gain.
class AxisMap {
  public:
    AxisMap(int length, int gain) : gain_(std::max(gain, 0)), stretch_(length + 1, 0) {}

    void Grow(int from, int to) { Mark(from, to, 1); }
    void Keep(int from, int to) { Mark(from, to, -1); }

    void Finish() {
        running_.assign(stretch_.size(), 0);
        int sum = 0;
        for (std::size_t i = 0; i < stretch_.size(); ++i) {
            running_[i] = sum;
            if (i + 1 < stretch_.size() && stretch_[i] > 0)
                ++sum;
        }
        total_ = sum;
    }

    int operator()(int x) const {
        if (total_ == 0 || gain_ == 0)
            return x;
        const int at = std::clamp(x, 0, static_cast<int>(running_.size()) - 1);
        const long long share = static_cast<long long>(gain_) * running_[at];
        return x + static_cast<int>((share + total_ / 2) / total_);
    }

  private:
    // Cells marked as kept stay kept whatever grows over them.
    void Mark(int from, int to, int value) {
        from = std::clamp(from, 0, static_cast<int>(stretch_.size()) - 1);
        to = std::clamp(to, 0, static_cast<int>(stretch_.size()) - 1);
        for (int i = from; i < to; ++i)
            if (stretch_[i] >= 0)
                stretch_[i] = value;
    }

    int gain_;
    int total_ = 0;
    std::vector<int> stretch_;
    std::vector<int> running_;
};

bool Overlap(int a0, int a1, int b0, int b1) {
    return a0 < b1 && b0 < a1;
}

} // namespace

QRect AvailableArea(const QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void FitOnScreen(QWidget* window, bool centre) {
    const QRect area = AvailableArea(window);
    if (area.isEmpty())
        return;
    const QMargins margins = FrameMargins(window);
    const QSize room(area.width() - margins.left() - margins.right(),
                     area.height() - margins.top() - margins.bottom());
    const QSize size = window->size();
    if (size.width() > room.width() || size.height() > room.height()) {
        const bool fixed = window->minimumSize() == window->maximumSize();
        if (fixed && !window->layout() && !qobject_cast<QMainWindow*>(window))
            WrapInScrollArea(window);
        window->setMinimumSize(window->minimumSize().boundedTo(room));
        QSize fitted = size.boundedTo(room);
        // A scroll bar along one side takes room from the other: where the screen has that room,
        // the window takes it, so that only the side that does not fit scrolls.
        if (QScrollArea* scroll = ContentArea(window)) {
            const int bar =
                scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
            if (size.width() > room.width())
                fitted.setHeight(std::min(room.height(), size.height() + bar));
            if (size.height() > room.height())
                fitted.setWidth(std::min(room.width(), size.width() + bar));
        }
        window->resize(fitted);
    }
    QRect frame = window->frameGeometry();
    if (centre)
        frame.moveCenter(area.center());
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    window->move(frame.topLeft());
}

void InstallScreenFit() {
    static ScreenFitFilter* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new ScreenFitFilter(qApp);
    qApp->installEventFilter(filter);
}

ElasticLayout::ElasticLayout(QWidget* container, QSize designed)
    : QObject(container), container_(container), designed_(designed) {
    container->installEventFilter(this);
}

bool ElasticLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == container_ && event->type() == QEvent::Resize)
        Apply();
    return false;
}

void ElasticLayout::Apply() {
    if (!container_ || applying_)
        return;
    applying_ = true;
    Arrange(container_, designed_, container_->size());
    applying_ = false;
}

QRect ElasticLayout::Designed(QWidget* widget) {
    auto found = geometry_.constFind(widget);
    if (found != geometry_.constEnd())
        return *found;
    geometry_.insert(widget, widget->geometry());
    connect(widget, &QObject::destroyed, this, [this, widget] { geometry_.remove(widget); });
    return widget->geometry();
}

bool ElasticLayout::Grows(QWidget* widget) const {
    if (widget->isWindow() || widget->isHidden())
        return false;
    if (qobject_cast<QAbstractScrollArea*>(widget))
        return true;
    if (!Holder(widget))
        return false;
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (Grows(child))
            return true;
    return false;
}

void ElasticLayout::Arrange(QWidget* container, QSize designed, QSize actual) {
    struct Item {
        QWidget* widget;
        QRect designed;
        bool grows;
    };
    std::vector<Item> items;
    bool anyGrows = false;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        items.push_back({child, Designed(child), Grows(child)});
        anyGrows = anyGrows || items.back().grows;
    }
    // Without growing content nothing moves: the layout is the design at every size.
    if (!anyGrows)
        return;

    AxisMap mapX(designed.width(), actual.width() - designed.width());
    AxisMap mapY(designed.height(), actual.height() - designed.height());
    for (const Item& item : items) {
        if (!item.grows)
            continue;
        const QRect& r = item.designed;
        mapX.Grow(r.left(), r.right() + 1);
        mapY.Grow(r.top(), r.bottom() + 1);
    }
    // A control beside a grid keeps its width there, one above or below keeps its height, so a
    // column of controls never spreads apart.
    for (const Item& item : items) {
        if (item.grows || item.widget->isHidden())
            continue;
        const QRect& r = item.designed;
        for (const Item& other : items) {
            if (!other.grows)
                continue;
            const QRect& g = other.designed;
            if (Overlap(r.top(), r.bottom() + 1, g.top(), g.bottom() + 1))
                mapX.Keep(r.left(), r.right() + 1);
            if (Overlap(r.left(), r.right() + 1, g.left(), g.right() + 1))
                mapY.Keep(r.top(), r.bottom() + 1);
        }
    }
    mapX.Finish();
    mapY.Finish();

    for (const Item& item : items) {
        const QRect& r = item.designed;
        QRect placed;
        if (item.grows) {
            placed = QRect(QPoint(mapX(r.left()), mapY(r.top())),
                           QPoint(mapX(r.right() + 1) - 1, mapY(r.bottom() + 1) - 1));
        } else {
            // A fixed control follows the nearer edge of its container. Held by its left (top)
            // edge, it moves as far as the growing widgets wholly before it have grown, so one
            // beside a grid stays where it is, and one after it moves with the grid's far edge.
            const auto shiftAfter = [&](bool across, int edge) {
                int shift = 0;
                for (const Item& other : items) {
                    if (!other.grows)
                        continue;
                    const int end =
                        across ? other.designed.right() + 1 : other.designed.bottom() + 1;
                    if (end <= edge)
                        shift = std::max(shift, (across ? mapX(end) : mapY(end)) - end);
                }
                return shift;
            };
            const bool left = r.left() <= designed.width() - r.right() - 1;
            const bool top = r.top() <= designed.height() - r.bottom() - 1;
            const int x =
                left ? r.left() + shiftAfter(true, r.left()) : mapX(r.right() + 1) - r.width();
            const int y =
                top ? r.top() + shiftAfter(false, r.top()) : mapY(r.bottom() + 1) - r.height();
            placed = QRect(QPoint(x, y), r.size());
        }
        if (item.widget->geometry() != placed)
            item.widget->setGeometry(placed);
        if (item.grows && Holder(item.widget))
            Arrange(item.widget, r.size(), placed.size());
    }
}

} // namespace nm
