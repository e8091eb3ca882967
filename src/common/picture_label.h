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

    // Makes the picture a button for the keyboard too: Tab reaches it, Enter or the space bar
    // clicks it and the arrow keys move to the neighbouring control. Once the keyboard is in use
    // an amber band shows the focus and taking the focus reports a mouse movement, so hover
    // effects follow the keyboard; a student using the mouse sees neither.
    void SetKeyboardButton();
    // Whether the picture has the focus and shows it (the keyboard brought it there or was used).
    bool ShowsFocus() const { return hasFocus() && keyboardFocus_; }

  Q_SIGNALS:
    void clicked();
    void mouseMoved();
    // ShowsFocus() changed.
    void focusShown(bool shown);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Renders the picture now when it is on screen, else at its next showing.
    void RenderWhenShown();
    void Render();
    // Whether the focus came by keyboard (or the keyboard was used since); shows or hides it.
    void SetKeyboardFocus(bool keyboard);

    QString picture_;
    bool pressed_ = false;
    bool keyboardFocus_ = false;
    qreal renderedRatio_ = 0;
};

// Names, parents and places a picture; an empty resource makes a transparent hot area.
PictureLabel* MakePicture(QWidget* parent, const char* name, const QRect& geometry,
                          const QString& resource = QString());

// The same, made a keyboard button as well (SetKeyboardButton).
PictureLabel* MakePictureButton(QWidget* parent, const char* name, const QRect& geometry,
                                const QString& resource = QString());

// Renders an image resource at the given logical size and pixel ratio.
QPixmap RenderPicture(const QString& resource, const QSize& size, qreal pixelRatio);

} // namespace nm
