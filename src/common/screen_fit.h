// SPDX-License-Identifier: GPL-3.0-or-later
// Windows that fit their screen: placement inside the available area, content that scrolls when
// the screen is smaller than the design, and absolute layouts whose grids grow with the window.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

namespace nm {

// The part of the window's screen that windows may cover (without panels and docks).
QRect AvailableArea(const QWidget* window);

// Makes the window fit its screen now: a window larger than the available area is made as large
// as the area (a fixed-size window without a layout gets its content in a scroll area), then its
// frame is moved inside the area, centred when centre is set, otherwise from where it is by the
// least distance.
void FitOnScreen(QWidget* window, bool centre);

// From now on every top-level window of the program is fitted each time it is shown: one that
// was never placed is centred, one placed by its code or by the user is moved inside the screen.
// Idempotent; the window set and the window bases call it.
void InstallScreenFit();

// Lets the widgets of an absolute layout follow the size of their container, as anchors would:
// at the designed size every widget is where its code put it; a larger container gives the room
// gained to its grids, tables and charts (and to the groups that hold them), and the widgets
// beside or below them move with their nearer edge. Widgets without such content keep their place
// and size. The designed geometry of a widget is taken the first time the container is laid out
// again, so the code may place its widgets freely until then.
class ElasticLayout : public QObject {
    Q_OBJECT
  public:
    // container: the widget whose children follow it; designed: its size in the design.
    ElasticLayout(QWidget* container, QSize designed);

    // Lays the children out again for the container's present size.
    void Apply();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Arrange(QWidget* container, QSize designed, QSize actual);
    bool Grows(QWidget* widget) const;
    QRect Designed(QWidget* widget);

    QPointer<QWidget> container_;
    QSize designed_;
    QHash<QWidget*, QRect> geometry_;
    bool applying_ = false;
};

} // namespace nm
