// SPDX-License-Identifier: GPL-3.0-or-later
// The chapter menus between the main menu and the method windows: one picture button a method.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "common/window_lookup.h"

class QLabel;

namespace nm {

class PictureLabel;

// A borderless menu window: background picture, grey chapter title, prompt, and a column of
// picture buttons (button picture, bullet, white caption, transparent hot area on top). It keeps
// no state and is left only through its buttons.
class ChapterMenu : public QWidget {
    Q_OBJECT
  public:
    nm::PictureLabel* Image1; // background
    QLabel* TitleLabel;
    QLabel* PromptLabel;

  protected:
    ChapterMenu(const char* objectName, const QString& caption, QSize clientSize,
                const QString& background);

    // Adds the next picture button of the column; the hot area is named hotName.
    nm::PictureLabel* AddMethodButton(const char* hotName, const QString& caption,
                                      std::function<void()> handler);
    // The button back to the main menu, at the foot of the window.
    nm::PictureLabel* AddReturnButton(const char* hotName, const QString& caption);

    // The buttons of the methods the window table puts in this menu, in their order.
    void AddMethodButtons(MenuWindow menu);
    void ReturnToMainMenu();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Lights a button's picture while the mouse rests on its hot area.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct ButtonFace {
        nm::PictureLabel* picture;
        QString normal;
        QString lit;
    };
    static void ShowFace(const ButtonFace& face, bool lit);
    nm::PictureLabel* AddButton(const char* hotName, const QString& caption, const QRect& area,
                                const QString& face, std::function<void()> handler);
    int nextButtonY_;
    // Lights a button while the mouse is over it or the keyboard has brought the focus there.
    void ShowFaceOf(nm::PictureLabel* hot, bool underMouse);

    std::vector<std::pair<QObject*, ButtonFace>> faces_;
};

class TForm2 : public ChapterMenu { // roots of equations
    Q_OBJECT
  public:
    explicit TForm2();
    nm::PictureLabel* Image15; // back to the main menu
    void Image15Click();
};

class TForm11 : public ChapterMenu { // systems of linear equations
    Q_OBJECT
  public:
    explicit TForm11();
    nm::PictureLabel* Image7; // back to the main menu
    void Image7Click();
};

class TForm17 : public ChapterMenu { // interpolation
    Q_OBJECT
  public:
    explicit TForm17();
    nm::PictureLabel* Image6; // back to the main menu
    void Image6Click();
};

class TForm28 : public ChapterMenu { // interpolation by splines
    Q_OBJECT
  public:
    explicit TForm28();
    nm::PictureLabel* Image3; // back to the main menu
    void Image3Click();
};

class TForm21 : public ChapterMenu { // eigenvalues and eigenvectors
    Q_OBJECT
  public:
    explicit TForm21();
    nm::PictureLabel* Image3; // back to the main menu
    void Image3Click();
};

class TForm24 : public ChapterMenu { // numerical integration
    Q_OBJECT
  public:
    explicit TForm24();
    nm::PictureLabel* Image15; // back to the main menu
    void Image15Click();
};

} // namespace nm
