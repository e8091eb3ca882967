// SPDX-License-Identifier: GPL-3.0-or-later
// A picture control that reports clicks and mouse movement, and draws SVG artwork crisply.
#pragma once

#include <QLabel>
#include <QRect>
#include <QString>

namespace nm {

// A label holding a picture (or nothing, as a transparent hot area). It emits clicked() when a
// left button press is released over it and mouseMoved() for every movement over it, pressed or
// not, so that hover effects work without a button held down.
class PictureLabel : public QLabel {
    Q_OBJECT
  public:
    explicit PictureLabel(QWidget* parent = nullptr);

    // Shows an image resource (SVG or bitmap) stretched to the label's size. SVG artwork is
    // rendered at the screen's pixel density, so it stays sharp on high-resolution screens. A
    // picture is rendered when it is first shown, not before: most windows start hidden, and
    // their artwork would otherwise weigh on the program's start-up and memory from the start.
    void SetPicture(const QString& resource);
    QString Picture() const { return picture_; }

  Q_SIGNALS:
    void clicked();
    void mouseMoved();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Renders the picture now when it is on screen, else at its next showing.
    void RenderWhenShown();
    void Render();

    QString picture_;
    bool pressed_ = false;
    qreal renderedRatio_ = 0;
};

// Names, parents and places a picture; an empty resource makes a transparent hot area.
PictureLabel* MakePicture(QWidget* parent, const char* name, const QRect& geometry,
                          const QString& resource = QString());

// Renders an image resource at the given logical size and pixel ratio.
QPixmap RenderPicture(const QString& resource, const QSize& size, qreal pixelRatio);

} // namespace nm
