// SPDX-License-Identifier: GPL-3.0-or-later
// A picture control that reports clicks and mouse movement, and draws SVG artwork crisply.
#include "common/picture_label.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <cmath>

namespace nm {

// The logical size is scaled by the ratio and rounded up. For example, 101×40 at ratio 1.5 gives
// 151.5→152 by 60 pixels. A non-positive ratio counts as 1. SVGs are drawn directly at that pixel
// size and other images are scaled smoothly, both stretched without keeping the aspect ratio. An
// empty resource or size, an invalid SVG or an unreadable image gives a null pixmap.
QPixmap RenderPicture(const QString& resource, const QSize& size, qreal pixelRatio) {
    if (resource.isEmpty() || size.isEmpty())
        return {};
    const qreal ratio = pixelRatio > 0 ? pixelRatio : 1.0;
    const QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio)));
    QImage image;
    if (resource.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(resource);
        if (!renderer.isValid())
            return {};
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                               QPainter::TextAntialiasing);
        renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    } else {
        image = QImage(resource);
        if (image.isNull())
            return {};
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    // Tagging the pixmap with the ratio makes it paint at the label's logical size.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureLabel::SetPicture(const QString& resource) {
    picture_ = resource;
    RenderWhenShown();
}

// A hidden label drops its stale pixmap, and renderedRatio_ of 0 tells showEvent to render again
// before the first paint.
void PictureLabel::RenderWhenShown() {
    // Whatever was rendered before no longer fits the picture or the size.
    renderedRatio_ = 0;
    if (isVisible())
        Render();
    else if (!pixmap().isNull())
        clear();
}

void PictureLabel::Render() {
    if (picture_.isEmpty()) {
        clear();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    setPixmap(RenderPicture(picture_, size(), ratio));
    // The recorded ratio is what changeEvent compares against after a screen change.
    renderedRatio_ = ratio;
}

// Any press clears the keyboard highlight. Only a left press sets pressed_, so a release whose
// press began elsewhere emits nothing.
void PictureLabel::mousePressEvent(QMouseEvent* event) {
    SetKeyboardFocus(false);
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void PictureLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        event->accept();
        // Like a button: releasing outside the picture cancels the click.
        if (rect().contains(event->position().toPoint()))
            Q_EMIT clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

// Mouse tracking is set in the constructor, so movement is reported even without a button held.
void PictureLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT mouseMoved();
}

void PictureLabel::SetKeyboardButton() {
    setFocusPolicy(Qt::StrongFocus);
}

// Repaint and signals happen only when ShowsFocus actually changes, so repeated key presses do not
// emit again.
void PictureLabel::SetKeyboardFocus(bool keyboard) {
    const bool wasShown = ShowsFocus();
    keyboardFocus_ = keyboard;
    if (ShowsFocus() == wasShown)
        return;
    update();
    if (ShowsFocus())
        Q_EMIT mouseMoved();
    Q_EMIT focusShown(ShowsFocus());
}

// Only unmodified keys are handled here. Return, Enter and Space act as a click, and the arrow
// keys move along the focus chain as Tab would. Every other key goes to QLabel.
void PictureLabel::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier) {
        SetKeyboardFocus(true);
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            event->accept();
            Q_EMIT clicked();
            return;
        case Qt::Key_Down:
        case Qt::Key_Right:
            event->accept();
            focusNextChild();
            return;
        case Qt::Key_Up:
        case Qt::Key_Left:
            event->accept();
            focusPreviousChild();
            return;
        default:
            break;
        }
    }
    QLabel::keyPressEvent(event);
}

// A return from window activation or a popup leaves keyboardFocus_ as it was. Any other reason
// sets it, to true only for Tab, Backtab or a shortcut.
void PictureLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        // Back in an active window: the focus shows again if it did when the window was left.
        update();
        Q_EMIT focusShown(ShowsFocus());
        return;
    }
    SetKeyboardFocus(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                     reason == Qt::ShortcutFocusReason);
}

void PictureLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    // The window losing the activation keeps the keyboard's place for its return.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        update();
        Q_EMIT focusShown(false);
        return;
    }
    SetKeyboardFocus(false);
}

// The highlight is drawn over the picture after QLabel paints it. The band is amber at alpha 48
// out of 255, with a 3-pixel solid bar along the left edge.
void PictureLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!ShowsFocus())
        return;
    // The pictures lie on dark artwork: a light amber band with a bar at its left edge stands
    // out on every one of them and draws nothing across the title beneath.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor amber(0xFF, 0xD1, 0x66);
    QColor band = amber;
    band.setAlpha(48);
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    painter.drawRoundedRect(QRectF(rect()), 3, 3);
    painter.setBrush(amber);
    painter.drawRoundedRect(QRectF(0, 0, 3, height()), 1.5, 1.5);
}

// A label without a picture skips rendering on resize.
void PictureLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (!picture_.isEmpty())
        RenderWhenShown();
}

void PictureLabel::showEvent(QShowEvent* event) {
    // Before the first paint, so the picture never appears late.
    if (!picture_.isEmpty() && renderedRatio_ == 0)
        Render();
    QLabel::showEvent(event);
}

// A renderedRatio_ of 0 means there is no current render, so nothing needs to be compared.
void PictureLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // Moving to a screen of another density re-renders the artwork for it.
    if (event->type() == QEvent::ScreenChangeInternal && !picture_.isEmpty() &&
        renderedRatio_ != 0 && devicePixelRatioF() != renderedRatio_)
        RenderWhenShown();
}

PictureLabel* MakePicture(QWidget* parent, const char* name, const QRect& geometry,
                          const QString& resource) {
    auto* picture = new PictureLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(geometry);
    if (!resource.isEmpty())
        picture->SetPicture(resource);
    return picture;
}

// Strong focus lets Tab and clicks give the label focus, which keyPressEvent needs in order to
// receive keys.
PictureLabel* MakePictureButton(QWidget* parent, const char* name, const QRect& geometry,
                                const QString& resource) {
    PictureLabel* picture = MakePicture(parent, name, geometry, resource);
    picture->SetKeyboardButton();
    return picture;
}

} // namespace nm
