// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window: a picture shown alone at start, replaced by the main menu after 3 s.
#include "app/splash_window.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QTimer>

#include "app/main_menu.h"
#include "app/window_set.h"
#include "common/handler_guard.h"
#include "common/method_window.h"
#include "common/picture_label.h"

namespace nm {

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Timer1(new QTimer(this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(561, 361);
    Image1 = nm::MakePicture(this, "Image1", QRect(0, 0, 561, 361),
                             QStringLiteral(":/images/splash.svg"));
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3000);
    Timer1->setSingleShot(false);
    nm::ConnectGuarded(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TForm1::Timer1Timer() {
    hide();
}

void TForm1::FormHide() {
    // While the other windows are still being created, the window set hands over itself once the
    // last one exists: the main menu must never lead to a window not built yet.
    if (ASKHSEIS && WindowSetComplete())
        ASKHSEIS->show();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        nm::CentreOnScreen(this);
}

void TForm1::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Minimising is not hiding; only a real hide hands over to the main menu.
    if (!event->spontaneous())
        nm::RunGuarded([this] { FormHide(); });
}

} // namespace nm
